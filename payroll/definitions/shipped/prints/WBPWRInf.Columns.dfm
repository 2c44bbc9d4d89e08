object MD: TZpdMetaData
  Cols = <
    item
      Width = 22.5
      RightMargin = 0.5
    end
    item
      Width = 43.2
      RightMargin = 0.5
    end
    item
      Width = 33.8
      RightMargin = 0.5
    end
    item
      Width = 43.2
      RightMargin = 0.5
    end
    item
      Width = 43.2
      RightMargin = 0.5
    end>
  Rows = <
    item
      Cells = <
        item
          ColSpan = 5
          CellContentKind = ckVField
          DataSetDef = WDDMstDSD
          ContentId = 400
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
          FixCap = #1588#1605#1575#1585#1607' '#1662#1585#1587#1606#1604#1740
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
          FixCap = #1606#1575#1605' '#1582#1575#1606#1608#1575#1583#1711#1740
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
          FixCap = #1606#1575#1605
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
          FixCap = #1606#1575#1605' '#1576#1582#1588' ('#1605#1588#1582#1589#1575#1578' '#1662#1585#1587#1606#1604')'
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
          FixCap = #1606#1575#1605' '#1608#1575#1581#1583' '#1587#1575#1586#1605#1575#1606#1740' ('#1605#1588#1582#1589#1575#1578' '#1662#1585#1587#1606#1604')'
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
          DataSetDef = WDDMstDSD
          FieldName = 'fi_Num'
          FieldDesc = #1588#1605#1575#1585#1607' '#1662#1585#1587#1606#1604#1740
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WDDMstDSD
          FieldName = 'fi_Surname'
          FieldDesc = #1606#1575#1605' '#1582#1575#1606#1608#1575#1583#1711#1740
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WDDMstDSD
          FieldName = 'fi_Name'
          FieldDesc = #1606#1575#1605
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WDDMstDSD
          FieldName = 'fi_DeptName'
          FieldDesc = #1606#1575#1605' '#1576#1582#1588' ('#1605#1588#1582#1589#1575#1578' '#1662#1585#1587#1606#1604')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WDDMstDSD
          FieldName = 'fi_OrgUnitName'
          FieldDesc = #1606#1575#1605' '#1608#1575#1581#1583' '#1587#1575#1586#1605#1575#1606#1740' ('#1605#1588#1582#1589#1575#1578' '#1662#1585#1587#1606#1604')'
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
