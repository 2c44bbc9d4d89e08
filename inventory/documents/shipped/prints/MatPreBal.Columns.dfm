object MD: TZpdMetaData
  Cols = <
    item
      Width = 21.4
      RightMargin = 0.5
    end
    item
      Width = 49.4
      RightMargin = 0.5
    end
    item
      Width = 16.5
      RightMargin = 0.5
    end
    item
      Width = 19.8
      RightMargin = 0.5
    end
    item
      Width = 19.8
      RightMargin = 0.5
    end
    item
      Width = 19.8
      RightMargin = 0.5
    end
    item
      Width = 19.8
      RightMargin = 0.5
    end
    item
      Width = 19.8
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
          FixCap = #1606#1575#1605' '#1608#1575#1581#1583' '#1605#1602#1583#1575#1585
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
          FixCap = #1605#1602#1583#1575#1585' '#1583#1585#1582#1608#1575#1587#1578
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
          FixCap = #1605#1602#1583#1575#1585' '#1578#1581#1608#1740#1604' '#1588#1583#1607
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
          FixCap = #1605#1602#1583#1575#1585' '#1578#1581#1608#1740#1604' '#1606#1588#1583#1607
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
          FixCap = #1605#1602#1583#1575#1585' '#1601#1575#1705#1578#1608#1585' '#1588#1583#1607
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
          FixCap = #1605#1602#1583#1575#1585' '#1601#1575#1705#1578#1608#1585' '#1606#1588#1583#1607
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
          DataSetDef = InvBalDD_DM.dsd_MatPreBal
          FieldName = 'mat_Code'
          FieldDesc = #1603#1583' '#1603#1575#1604#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvBalDD_DM.dsd_MatPreBal
          FieldName = 'mat_Name'
          FieldDesc = #1606#1575#1605' '#1603#1575#1604#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvBalDD_DM.dsd_MatPreBal
          FieldName = 'bip_UnitName'
          FieldDesc = #1606#1575#1605' '#1608#1575#1581#1583' '#1605#1602#1583#1575#1585
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = InvBalDD_DM.dsd_MatPreBal
          FieldName = 'bip_Amount'
          FieldDesc = #1605#1602#1583#1575#1585' '#1583#1585#1582#1608#1575#1587#1578
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = InvBalDD_DM.dsd_MatPreBal
          FieldName = 'bip_MAmount'
          FieldDesc = #1605#1602#1583#1575#1585' '#1578#1581#1608#1740#1604' '#1588#1583#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = InvBalDD_DM.dsd_MatPreBal
          FieldName = 'bip_MRemain'
          FieldDesc = #1605#1602#1583#1575#1585' '#1578#1581#1608#1740#1604' '#1606#1588#1583#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = InvBalDD_DM.dsd_MatPreBal
          FieldName = 'bip_FcAmount'
          FieldDesc = #1605#1602#1583#1575#1585' '#1601#1575#1705#1578#1608#1585' '#1588#1583#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = InvBalDD_DM.dsd_MatPreBal
          FieldName = 'bip_FcRemain'
          FieldDesc = #1605#1602#1583#1575#1585' '#1601#1575#1705#1578#1608#1585' '#1606#1588#1583#1607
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
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = InvBalDD_DM.dsd_MatPreBal
          FieldName = 'bip_Amount'
          FieldDesc = #1605#1602#1583#1575#1585' '#1583#1585#1582#1608#1575#1587#1578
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
          DataSetDef = InvBalDD_DM.dsd_MatPreBal
          FieldName = 'bip_MAmount'
          FieldDesc = #1605#1602#1583#1575#1585' '#1578#1581#1608#1740#1604' '#1588#1583#1607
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
          DataSetDef = InvBalDD_DM.dsd_MatPreBal
          FieldName = 'bip_MRemain'
          FieldDesc = #1605#1602#1583#1575#1585' '#1578#1581#1608#1740#1604' '#1606#1588#1583#1607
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
          DataSetDef = InvBalDD_DM.dsd_MatPreBal
          FieldName = 'bip_FcAmount'
          FieldDesc = #1605#1602#1583#1575#1585' '#1601#1575#1705#1578#1608#1585' '#1588#1583#1607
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
          DataSetDef = InvBalDD_DM.dsd_MatPreBal
          FieldName = 'bip_FcRemain'
          FieldDesc = #1605#1602#1583#1575#1585' '#1601#1575#1705#1578#1608#1585' '#1606#1588#1583#1607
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
