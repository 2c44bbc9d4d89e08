object MD: TZpdMetaData
  Cols = <
    item
      Width = 26
      RightMargin = 0.5
    end
    item
      Width = 56
      RightMargin = 0.5
    end
    item
      Width = 16
      RightMargin = 0.5
    end
    item
      Width = 20
      RightMargin = 0.5
    end
    item
      Width = 20
      RightMargin = 0.5
    end
    item
      Width = 20
      RightMargin = 0.5
    end
    item
      Width = 20
      RightMargin = 0.5
    end>
  Rows = <
    item
      Cells = <
        item
          CellContentKind = ckField
          FixCap = #1603#1583' '#1576#1585#1711#1607': $'
          DataSetDef = InvCntArtsDD_DM.dsd_InvCntArt
          FieldName = 'icart_Code'
          FieldDesc = #1603#1583' '#1576#1585#1711#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          ColSpan = 2
          CellContentKind = ckField
          FixCap = #1578#1575#1585#1610#1582' '#1576#1585#1711#1607': $'
          DataSetDef = InvCntArtsDD_DM.dsd_InvCntArt
          FieldName = 'icart_Date'
          FieldDesc = #1578#1575#1585#1610#1582' '#1576#1585#1711#1607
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
          FixCap = #1606#1575#1605' '#1575#1606#1576#1575#1585': $'
          DataSetDef = InvCntArtsDD_DM.dsd_InvCntArt
          FieldName = 'icart_StockName'
          FieldDesc = #1606#1575#1605' '#1575#1606#1576#1575#1585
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
          FixCap = #1588#1585#1581' '#1576#1585#1711#1607': $'
          DataSetDef = InvCntArtsDD_DM.dsd_InvCntArt
          FieldName = 'icart_Desc'
          FieldDesc = #1588#1585#1581' '#1576#1585#1711#1607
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
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1603#1583' '#1603#1575#1604#1575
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
          FixCap = #1606#1575#1605' '#1603#1575#1604#1575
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
          FixCap = #1603#1583' '#1576#1670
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
          FixCap = #1606#1575#1605' '#1608#1575#1581#1583' '#1603#1575#1604#1575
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
          FixCap = #1588#1605#1575#1585#1588' '#1575#1608#1604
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
          FixCap = #1588#1605#1575#1585#1588' '#1583#1608#1605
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
          FixCap = #1588#1605#1575#1585#1588' '#1587#1608#1605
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
          DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
          FieldName = 'ictr_MatCode'
          FieldDesc = #1603#1583' '#1603#1575#1604#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
          FieldName = 'ictr_MatName'
          FieldDesc = #1606#1575#1605' '#1603#1575#1604#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
          FieldName = 'ictr_InvBatchCode'
          FieldDesc = #1603#1583' '#1576#1670
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
          FieldName = 'ictr_MatUnitName'
          FieldDesc = #1606#1575#1605' '#1608#1575#1581#1583' '#1603#1575#1604#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
          FieldName = 'ictr_Cnt1'
          FieldDesc = #1588#1605#1575#1585#1588' '#1575#1608#1604
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
          FieldName = 'ictr_Cnt2'
          FieldDesc = #1588#1605#1575#1585#1588' '#1583#1608#1605
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
          FieldName = 'ictr_Cnt3'
          FieldDesc = #1588#1605#1575#1585#1588' '#1587#1608#1605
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
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1580#1605#1593
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          TopLine.Exists = True
          BottomLine.Exists = True
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
          FieldName = 'ictr_Cnt1'
          FieldDesc = #1588#1605#1575#1585#1588' '#1575#1608#1604
          AggOp = paoSum
          ResetAfterPrint = True
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          TopLine.Exists = True
          BottomLine.Exists = True
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
          FieldName = 'ictr_Cnt2'
          FieldDesc = #1588#1605#1575#1585#1588' '#1583#1608#1605
          AggOp = paoSum
          ResetAfterPrint = True
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          TopLine.Exists = True
          BottomLine.Exists = True
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
          FieldName = 'ictr_Cnt3'
          FieldDesc = #1588#1605#1575#1585#1588' '#1587#1608#1605
          AggOp = paoSum
          ResetAfterPrint = True
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'DetailFtrBnd'
      BandType = btFtr
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -13
      Font.Name = 'Nazli'
      Font.Style = [fsBold]
      ParentFont = False
      Height = 6
      TopMargin = 1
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
    end>
  VLine.Exists = True
end
