object MD: TZpdMetaData
  Cols = <
    item
      Width = 30
      RightMargin = 0.5
    end
    item
      Width = 70
      RightMargin = 0.5
    end
    item
      Width = 24
      RightMargin = 0.5
    end
    item
      Width = 32
      RightMargin = 0.5
    end
    item
      Width = 30
      RightMargin = 0.5
    end>
  Rows = <
    item
      Cells = <
        item
          ColSpan = 5
          CellContentKind = ckVField
          DataSetDef = MatListDD_DM.dsd_MatList
          ContentId = 300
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
      BandName = 'HdrBand'
      BandType = btHdr
      Height = 7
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
          FixCap = #1606#1575#1605' '#1608#1575#1581#1583' '#1575#1589#1604#1610' '#1603#1575#1604#1575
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
          FixCap = #1576#1607#1575#1610' '#1606#1585#1605#1575#1604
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
          FixCap = #1605#1581#1604' '#1603#1575#1604#1575' '#1583#1585' '#1575#1606#1576#1575#1585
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
          DataSetDef = MatListDD_DM.dsd_MatList
          FieldName = 'mat_Code'
          FieldDesc = #1603#1583' '#1603#1575#1604#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatListDD_DM.dsd_MatList
          FieldName = 'mat_Name'
          FieldDesc = #1606#1575#1605' '#1603#1575#1604#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatListDD_DM.dsd_MatList
          FieldName = 'mat_UnitName'
          FieldDesc = #1606#1575#1605' '#1608#1575#1581#1583' '#1575#1589#1604#1610' '#1603#1575#1604#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = MatListDD_DM.dsd_MatList
          FieldName = 'mat_NormalUnitPrice'
          FieldDesc = #1576#1607#1575#1610' '#1606#1585#1605#1575#1604
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatListDD_DM.dsd_MatList
          FieldName = 'mst_Location'
          FieldDesc = #1605#1581#1604' '#1603#1575#1604#1575' '#1583#1585' '#1575#1606#1576#1575#1585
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
          DataSetDef = MatListDD_DM.dsd_MatList
          FieldName = 'mat_NormalUnitPrice'
          FieldDesc = #1576#1607#1575#1610' '#1606#1585#1605#1575#1604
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
