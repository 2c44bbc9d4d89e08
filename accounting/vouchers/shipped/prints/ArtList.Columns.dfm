object MD: TZpdMetaData
  Cols = <
    item
      Width = 13.5
      RightMargin = 0.5
    end
    item
      Width = 13.5
      RightMargin = 0.5
    end
    item
      Width = 13.5
      RightMargin = 0.5
    end
    item
      Width = 13.5
      RightMargin = 0.5
    end
    item
      Width = 16.9
      RightMargin = 0.5
    end
    item
      Width = 50.7
      RightMargin = 0.5
    end
    item
      Width = 50.7
      RightMargin = 0.5
    end
    item
      Width = 13.5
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
          FixCap = #1588#1605#1575#1585#1607' '#1587#1606#1583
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
          FixCap = #1588#1605#1575#1585#1607' '#1587#1606#1583' '#1583#1585' '#1578#1605#1575#1605' '#1576#1582#1588#1607#1575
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
          FixCap = #1588#1605#1575#1585#1607' '#1587#1606#1583' '#1583#1585' '#1576#1582#1588' '#1605#1585#1576#1608#1591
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
          FixCap = #1588#1605#1575#1585#1607' '#1605#1576#1606#1575#1610' '#1587#1606#1583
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
          FixCap = #1578#1575#1585#1610#1582' '#1587#1606#1583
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
          FixCap = #1588#1585#1581' '#1587#1606#1583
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
          FixCap = #1588#1585#1581' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606') '#1587#1606#1583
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
          FixCap = #1576#1582#1588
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
          DataSetDef = ArtBaseDD_DM.dsd_Art
          FieldName = 'art_CalcNum'
          FieldDesc = #1588#1605#1575#1585#1607' '#1587#1606#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ArtBaseDD_DM.dsd_Art
          FieldName = 'art_Num'
          FieldDesc = #1588#1605#1575#1585#1607' '#1587#1606#1583' '#1583#1585' '#1578#1605#1575#1605' '#1576#1582#1588#1607#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ArtBaseDD_DM.dsd_Art
          FieldName = 'art_NumInDept'
          FieldDesc = #1588#1605#1575#1585#1607' '#1587#1606#1583' '#1583#1585' '#1576#1582#1588' '#1605#1585#1576#1608#1591
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ArtBaseDD_DM.dsd_Art
          FieldName = 'art_BaseNum'
          FieldDesc = #1588#1605#1575#1585#1607' '#1605#1576#1606#1575#1610' '#1587#1606#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ArtBaseDD_DM.dsd_Art
          FieldName = 'art_Date'
          FieldDesc = #1578#1575#1585#1610#1582' '#1587#1606#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ArtBaseDD_DM.dsd_Art
          FieldName = 'art_Desc'
          FieldDesc = #1588#1585#1581' '#1587#1606#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ArtBaseDD_DM.dsd_Art
          FieldName = 'art_OtherDesc'
          FieldDesc = #1588#1585#1581' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606') '#1587#1606#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ArtBaseDD_DM.dsd_Art
          FieldName = 'art_Dept'
          FieldDesc = #1576#1582#1588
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
