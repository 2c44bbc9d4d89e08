object MD: TZpdMetaData
  Cols = <
    item
      Width = 16
      RightMargin = 0.5
    end
    item
      Width = 44
      RightMargin = 0.5
    end
    item
      Width = 24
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
      Width = 24
      RightMargin = 0.5
    end
    item
      Width = 46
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
          FixCap = #1603#1604#1575#1587' '#1576#1585#1711#1607' '#1575#1606#1576#1575#1585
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
          DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
          FieldName = 'iadr_Code'
          FieldDesc = #1603#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
          FieldName = 'iadr_Name'
          FieldDesc = #1606#1575#1605
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
          FieldName = 'iadr_InvArtClass'
          FieldDesc = #1603#1604#1575#1587' '#1576#1585#1711#1607' '#1575#1606#1576#1575#1585
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
          FieldName = 'iadr_StStockCode'
          FieldDesc = #1605#1581#1583#1608#1583#1607' '#1603#1583' '#1575#1606#1576#1575#1585' - '#1588#1585#1608#1593
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
          FieldName = 'iadr_EndStockCode'
          FieldDesc = #1605#1581#1583#1608#1583#1607' '#1603#1583' '#1575#1606#1576#1575#1585' - '#1582#1575#1578#1605#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
          FieldName = 'iadr_AccCode'
          FieldDesc = #1603#1583' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
          FieldName = 'iadr_AccName'
          FieldDesc = #1606#1575#1605' '#1581#1587#1575#1576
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
        end>
      BandName = 'FtrBand'
      BandType = btFtr
      Height = 6
      TopMargin = 1
      Enabled = False
    end>
  VLine.Exists = True
end
