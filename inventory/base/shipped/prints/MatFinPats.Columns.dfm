object MD: TZpdMetaData
  Cols = <
    item
      Width = 16
      RightMargin = 0.5
    end
    item
      Width = 22
      RightMargin = 0.5
    end
    item
      Width = 22
      RightMargin = 0.5
    end
    item
      Width = 50
      RightMargin = 0.5
    end
    item
      Width = 26
      RightMargin = 0.5
    end
    item
      Width = 50
      RightMargin = 0.5
    end>
  Rows = <
    item
      Cells = <
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'MasterHdrBnd'
      BandType = btHdr
      Height = 6
      TopMargin = 1
      Enabled = False
    end
    item
      Cells = <
        item
          ColSpan = 2
          CellContentKind = ckField
          FixCap = #1603#1583' '#1575#1604#1711#1608': $'
          DataSetDef = MatFinPatsDD_DM.dsd_MatFinPats
          FieldName = 'mfp_Code'
          FieldDesc = #1603#1583' '#1575#1604#1711#1608
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          ColSpan = 2
          CellContentKind = ckField
          FixCap = #1606#1575#1605' '#1575#1604#1711#1608': $'
          DataSetDef = MatFinPatsDD_DM.dsd_MatFinPats
          FieldName = 'mfp_Name'
          FieldDesc = #1606#1575#1605' '#1575#1604#1711#1608
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          ColSpan = 2
          CellContentKind = ckField
          FixCap = #1585#1608#1588' '#1578#1593#1610#1610#1606' '#1576#1607#1575': $'
          DataSetDef = MatFinPatsDD_DM.dsd_MatFinPats
          FieldName = 'mfp_PriceMethod'
          FieldDesc = #1585#1608#1588' '#1578#1593#1610#1610#1606' '#1576#1607#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'MasterBnd'
      BandType = btSubDet
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -13
      Font.Name = 'Nazli'
      Font.Style = [fsBold]
      ParentFont = False
      Height = 7
      TopMargin = 1
      PrintIfEmpty = False
      ZpdFontSize = 10
    end
    item
      Cells = <
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'MasterFtrBnd'
      BandType = btFtr
      Height = 6
      TopMargin = 1
      Enabled = False
    end
    item
      Cells = <
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1606#1608#1593
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1603#1583' '#1575#1606#1576#1575#1585
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1603#1583' '#1578#1601#1589#1610#1604#1610' 1'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1606#1575#1605' '#1575#1606#1576#1575#1585
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1603#1583' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1606#1575#1605' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'DetailHdrBnd'
      BandType = btHdr
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -13
      Font.Name = 'Nazli'
      Font.Style = [fsBold]
      ParentFont = False
      Height = 7
      TopMargin = 1
      ZpdFontSize = 10
    end
    item
      Cells = <
        item
          CellContentKind = ckField
          DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
          FieldName = 'mfpst_Kind'
          FieldDesc = #1606#1608#1593
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
          FieldName = 'mfpst_StockCode'
          FieldDesc = #1603#1583' '#1575#1606#1576#1575#1585
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
          FieldName = 'mfpst_Det1Code'
          FieldDesc = #1603#1583' '#1578#1601#1589#1610#1604#1610' 1'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
          FieldName = 'mfpst_StockName'
          FieldDesc = #1606#1575#1605' '#1575#1606#1576#1575#1585
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
          FieldName = 'mfpst_AccCode'
          FieldDesc = #1603#1583' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
          FieldName = 'mfpst_AccName'
          FieldDesc = #1606#1575#1605' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'DetailBnd'
      BandType = btSubDet
      Height = 6
      TopMargin = 1
      PrintIfEmpty = False
    end
    item
      Cells = <
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'DetailFtrBnd'
      BandType = btFtr
      Height = 6
      TopMargin = 1
      Enabled = False
    end
    item
      Cells = <
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1585#1583#1610#1601' '#1608#1585#1608#1583' '#1575#1591#1604#1575#1593#1575#1578
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1605#1581#1583#1608#1583#1607' '#1603#1583' '#1575#1606#1576#1575#1585' - '#1588#1585#1608#1593
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1605#1581#1583#1608#1583#1607' '#1603#1583' '#1575#1606#1576#1575#1585' - '#1582#1575#1578#1605#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1575#1606#1608#1575#1593' '#1585#1582#1583#1575#1583#1607#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1603#1583' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1606#1575#1605' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'RulesHdrBnd'
      BandType = btHdr
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -13
      Font.Name = 'Nazli'
      Font.Style = [fsBold]
      ParentFont = False
      Height = 7
      TopMargin = 1
      ZpdFontSize = 10
    end
    item
      Cells = <
        item
          CellContentKind = ckField
          DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
          FieldName = 'mfpor_Order'
          FieldDesc = #1585#1583#1610#1601' '#1608#1585#1608#1583' '#1575#1591#1604#1575#1593#1575#1578
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
          FieldName = 'mfpor_StStockCode'
          FieldDesc = #1605#1581#1583#1608#1583#1607' '#1603#1583' '#1575#1606#1576#1575#1585' - '#1588#1585#1608#1593
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
          FieldName = 'mfpor_EndStockCode'
          FieldDesc = #1605#1581#1583#1608#1583#1607' '#1603#1583' '#1575#1606#1576#1575#1585' - '#1582#1575#1578#1605#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
          FieldName = 'mfpor_TransKinds'
          FieldDesc = #1575#1606#1608#1575#1593' '#1585#1582#1583#1575#1583#1607#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
          FieldName = 'mfpor_AccCode'
          FieldDesc = #1603#1583' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
          FieldName = 'mfpor_AccName'
          FieldDesc = #1606#1575#1605' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'RulesBnd'
      BandType = btSubDet
      Height = 6
      TopMargin = 1
      PrintIfEmpty = False
    end
    item
      Cells = <
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'RulesFtrBnd'
      BandType = btFtr
      Height = 6
      TopMargin = 1
      Enabled = False
    end>
  VLine.Exists = True
end
