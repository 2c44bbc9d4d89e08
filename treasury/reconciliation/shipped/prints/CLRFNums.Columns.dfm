object MD: TZpdMetaData
  Cols = <
    item
      Width = 26
      RightMargin = 0.5
    end
    item
      Width = 32
      RightMargin = 0.5
    end
    item
      Width = 32
      RightMargin = 0.5
    end
    item
      Width = 32
      RightMargin = 0.5
    end
    item
      Width = 32
      RightMargin = 0.5
    end
    item
      Width = 32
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
          FixCap = #1588#1605#1575#1585#1607' '#1605#1608#1603#1583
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
          FixCap = #1576#1583#1607#1603#1575#1585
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
          FixCap = #1576#1587#1578#1575#1606#1603#1575#1585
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
          FixCap = #1605#1575#1606#1583#1607' '#1576#1583#1607#1603#1575#1585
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
          FixCap = #1605#1575#1606#1583#1607' '#1576#1587#1578#1575#1606#1603#1575#1585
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
          FixCap = #1578#1587#1608#1610#1607' '#1588#1583#1607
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
          DataSetDef = ReconDD_DM.dsd_CLRFNums
          FieldName = 'clr_Num'
          FieldDesc = #1588#1605#1575#1585#1607' '#1605#1608#1705#1583' '
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = ReconDD_DM.dsd_CLRFNums
          FieldName = 'clr_EffDeb'
          FieldDesc = #1605#1576#1604#1594' '#1576#1583#1607#1705#1575#1585' '#1605#1608#1579#1585' '#1583#1585' '#1578#1587#1608#1740#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = ReconDD_DM.dsd_CLRFNums
          FieldName = 'clr_EffCre'
          FieldDesc = #1605#1576#1604#1594' '#1576#1587#1578#1575#1606#1705#1575#1585' '#1605#1608#1579#1585' '#1583#1585' '#1578#1587#1608#1740#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = ReconDD_DM.dsd_CLRFNums
          FieldName = 'clr_RemDeb'
          FieldDesc = #1605#1575#1606#1583#1607' '#1576#1583#1607#1705#1575#1585
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = ReconDD_DM.dsd_CLRFNums
          FieldName = 'clr_RemCre'
          FieldDesc = #1605#1575#1606#1583#1607' '#1576#1587#1578#1575#1606#1705#1575#1585
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ReconDD_DM.dsd_CLRFNums
          FieldName = 'clr_IsCleared'
          FieldDesc = #1578#1587#1608#1740#1607' '#1588#1583#1607#1567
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
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = ReconDD_DM.dsd_CLRFNums
          FieldName = 'clr_EffDeb'
          FieldDesc = #1605#1576#1604#1594' '#1576#1583#1607#1705#1575#1585' '#1605#1608#1579#1585' '#1583#1585' '#1578#1587#1608#1740#1607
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
          DataSetDef = ReconDD_DM.dsd_CLRFNums
          FieldName = 'clr_EffCre'
          FieldDesc = #1605#1576#1604#1594' '#1576#1587#1578#1575#1606#1705#1575#1585' '#1605#1608#1579#1585' '#1583#1585' '#1578#1587#1608#1740#1607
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
          DataSetDef = ReconDD_DM.dsd_CLRFNums
          FieldName = 'clr_RemDeb'
          FieldDesc = #1605#1575#1606#1583#1607' '#1576#1583#1607#1705#1575#1585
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
          DataSetDef = ReconDD_DM.dsd_CLRFNums
          FieldName = 'clr_RemCre'
          FieldDesc = #1605#1575#1606#1583#1607' '#1576#1587#1578#1575#1606#1705#1575#1585
          AggOp = paoSum
          ResetAfterPrint = True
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
