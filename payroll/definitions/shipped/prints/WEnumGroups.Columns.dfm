object MD: TZpdMetaData
  Cols = <
    item
      Width = 20
      RightMargin = 0.5
    end
    item
      Width = 70
      RightMargin = 0.5
    end
    item
      Width = 50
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
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1603#1583' '#1711#1585#1608#1607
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
          FixCap = #1606#1575#1605' '#1711#1585#1608#1607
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
          FixCap = #1606#1575#1605' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606')'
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
          FixCap = #1606#1575#1605' '#1602#1575#1576#1604' '#1575#1606#1578#1582#1575#1576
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
          DataSetDef = WEnumsDD_DM.dsd_WEnumGroups
          FieldName = 'eg_Code'
          FieldDesc = #1705#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WEnumsDD_DM.dsd_WEnumGroups
          FieldName = 'eg_Name'
          FieldDesc = #1606#1575#1605
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WEnumsDD_DM.dsd_WEnumGroups
          FieldName = 'eg_OName'
          FieldDesc = #1606#1575#1605' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WEnumsDD_DM.dsd_WEnumGroups
          FieldName = 'eg_HasLookup'
          FieldDesc = #1575#1593#1590#1575' '#1605#1593#1740#1606' '#1705#1606#1606#1583#1607' '#1583#1575#1585#1575#1740' '#1601#1740#1604#1583' "'#1606#1575#1605' ('#1602#1575#1576#1604' '#1575#1606#1578#1582#1575#1576')" '#1576#1575#1588#1606#1583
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
      BandName = 'FtrBand'
      BandType = btFtr
      Height = 6
      TopMargin = 1
      Enabled = False
    end>
  VLine.Exists = True
end
