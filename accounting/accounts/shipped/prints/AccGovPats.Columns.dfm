object MD: TZpdMetaData
  Cols = <
    item
      Width = 13.8
      RightMargin = 0.5
    end
    item
      Width = 13.8
      RightMargin = 0.5
    end
    item
      Width = 51.7
      RightMargin = 0.5
    end
    item
      Width = 51.7
      RightMargin = 0.5
    end
    item
      Width = 13.8
      RightMargin = 0.5
    end
    item
      Width = 13.8
      RightMargin = 0.5
    end
    item
      Width = 13.8
      RightMargin = 0.5
    end
    item
      Width = 13.8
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
          FixCap = #1585#1583#1610#1601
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
          FixCap = #1603#1583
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
          FixCap = #1578#1601#1589#1740#1604#1740#1607#1575#1740' '#1575#1580#1576#1575#1585#1740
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
          FixCap = #1576#1585#1670#1587#1576#1607#1575#1740' '#1575#1582#1578#1740#1575#1585#1740' '#1581#1587#1575#1576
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
          FixCap = #1576#1585#1670#1587#1576#1607#1575#1740' '#1575#1580#1576#1575#1585#1740' '#1581#1587#1575#1576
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
          FixCap = #1576#1585#1670#1587#1576#1607#1575#1740' '#1575#1582#1578#1740#1575#1585#1740' '#1585#1582#1583#1575#1583#1607#1575#1740' '#1605#1575#1604#1740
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
          DataSetDef = AccTreeDD_DM.dsd_AccGovPats
          FieldName = 'ap_DisplayOrder'
          FieldDesc = #1585#1583#1610#1601
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AccTreeDD_DM.dsd_AccGovPats
          FieldName = 'ap_Code'
          FieldDesc = #1603#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AccTreeDD_DM.dsd_AccGovPats
          FieldName = 'ap_Name'
          FieldDesc = #1606#1575#1605
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AccTreeDD_DM.dsd_AccGovPats
          FieldName = 'ap_OName'
          FieldDesc = #1606#1575#1605' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AccTreeDD_DM.dsd_AccGovPats
          FieldName = 'ap_ManDets'
          FieldDesc = #1578#1601#1589#1740#1604#1740#1607#1575#1740' '#1575#1580#1576#1575#1585#1740
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AccTreeDD_DM.dsd_AccGovPats
          FieldName = 'ap_AccOpTags'
          FieldDesc = #1576#1585#1670#1587#1576#1607#1575#1740' '#1575#1582#1578#1740#1575#1585#1740' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AccTreeDD_DM.dsd_AccGovPats
          FieldName = 'ap_AccManTags'
          FieldDesc = #1576#1585#1670#1587#1576#1607#1575#1740' '#1575#1580#1576#1575#1585#1740' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AccTreeDD_DM.dsd_AccGovPats
          FieldName = 'ap_TransOpTags'
          FieldDesc = #1576#1585#1670#1587#1576#1607#1575#1740' '#1575#1582#1578#1740#1575#1585#1740' '#1585#1582#1583#1575#1583#1607#1575#1740' '#1605#1575#1604#1740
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
