object MD: TZpdMetaData
  Cols = <
    item
      Width = 20
      RightMargin = 0.5
    end
    item
      Width = 22
      RightMargin = 0.5
    end
    item
      Width = 30
      RightMargin = 0.5
    end
    item
      Width = 16
      RightMargin = 0.5
    end
    item
      Width = 16
      RightMargin = 0.5
    end
    item
      Width = 26
      RightMargin = 0.5
    end
    item
      Width = 28
      RightMargin = 0.5
    end
    item
      Width = 28
      RightMargin = 0.5
    end>
  Rows = <
    item
      Cells = <
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1578#1575#1585#1610#1582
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
        end
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1603#1583' '#1578#1601#1589#1610#1604#1610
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
          FixCap = #1606#1608#1593' '#1578#1589#1601#1610#1607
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
          FixCap = #1588#1585#1581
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
          FixCap = #1605#1575#1606#1583#1607' '#1585#1582#1583#1575#1583#1607#1575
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
          FixCap = #1605#1575#1606#1583#1607' '#1589#1608#1585#1578#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'HdrBand'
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
          DataSetDef = ReconDD_DM.dsd_ReconList
          FieldName = 'rc_Date'
          FieldDesc = #1578#1575#1585#1610#1582
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ReconDD_DM.dsd_ReconList
          FieldName = 'acc_Code'
          FieldDesc = #1603#1583' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ReconDD_DM.dsd_ReconList
          FieldName = 'acc_Name'
          FieldDesc = #1606#1575#1605' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ReconDD_DM.dsd_ReconList
          FieldName = 'det_Code'
          FieldDesc = #1603#1583' '#1578#1601#1589#1610#1604#1610
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ReconDD_DM.dsd_ReconList
          FieldName = 'rc_BitName'
          FieldDesc = #1606#1608#1593' '#1578#1589#1601#1610#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ReconDD_DM.dsd_ReconList
          FieldName = 'rc_Desc'
          FieldDesc = #1588#1585#1581
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = ReconDD_DM.dsd_ReconList
          FieldName = 'rc_Rem'
          FieldDesc = #1605#1575#1606#1583#1607' '#1585#1582#1583#1575#1583#1607#1575' ('#1576#1583#1607#1603#1575#1585' '#1605#1579#1576#1578')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = ReconDD_DM.dsd_ReconList
          FieldName = 'rc_ExtRem'
          FieldDesc = #1605#1575#1606#1583#1607' '#1589#1608#1585#1578#1581#1587#1575#1576#1607#1575' ('#1576#1583#1607#1603#1575#1585' '#1605#1579#1576#1578')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'DetailBand'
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
          DataSetDef = ReconDD_DM.dsd_ReconList
          FieldName = 'rc_Rem'
          FieldDesc = #1605#1575#1606#1583#1607' '#1585#1582#1583#1575#1583#1607#1575' ('#1576#1583#1607#1603#1575#1585' '#1605#1579#1576#1578')'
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
          DataSetDef = ReconDD_DM.dsd_ReconList
          FieldName = 'rc_ExtRem'
          FieldDesc = #1605#1575#1606#1583#1607' '#1589#1608#1585#1578#1581#1587#1575#1576#1607#1575' ('#1576#1583#1607#1603#1575#1585' '#1605#1579#1576#1578')'
          AggOp = paoSum
          ResetAfterPrint = True
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'FtrBand'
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
    end>
  VLine.Exists = True
end
