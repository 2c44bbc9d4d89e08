object MD: TZpdMetaData
  Cols = <
    item
      Width = 11.4
      RightMargin = 0.5
    end
    item
      Width = 11.4
      RightMargin = 0.5
    end
    item
      Width = 42.9
      RightMargin = 0.5
    end
    item
      Width = 11.4
      RightMargin = 0.5
    end
    item
      Width = 11.4
      RightMargin = 0.5
    end
    item
      Width = 11.4
      RightMargin = 0.5
    end
    item
      Width = 42.9
      RightMargin = 0.5
    end
    item
      Width = 42.9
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
          FixCap = #1588#1605#1575#1585#1607' '#1608#1575#1581#1583' ('#1583#1585' '#1711#1585#1608#1607')'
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
          FixCap = #1603#1583' '#1608#1575#1581#1583' '#1587#1575#1586#1605#1575#1606#1610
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
          FixCap = #1588#1605#1575#1585#1607' '#1587#1591#1581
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
          FixCap = #1608#1590#1593#1610#1578' '#1586#1610#1585#1711#1585#1608#1607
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
          FixCap = #1583#1585#1580' '#39'/'#39' '#1583#1585' '#1603#1583' '#1608#1575#1581#1583#1607#1575#1610' '#1586#1610#1585#1711#1585#1608#1607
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
          FixCap = #1606#1575#1605' '#1608#1575#1581#1583' '#1587#1575#1586#1605#1575#1606#1610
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
          FixCap = #1606#1575#1605' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606') '#1608#1575#1581#1583' '#1587#1575#1586#1605#1575#1606#1610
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
          DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
          FieldName = 'ou_Order'
          FieldDesc = #1585#1583#1610#1601
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
          FieldName = 'ou_Num'
          FieldDesc = #1588#1605#1575#1585#1607' '#1608#1575#1581#1583' ('#1583#1585' '#1711#1585#1608#1607')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
          FieldName = 'ou_Code'
          FieldDesc = #1603#1583' '#1608#1575#1581#1583' '#1587#1575#1586#1605#1575#1606#1610
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
          FieldName = 'ou_Level'
          FieldDesc = #1588#1605#1575#1585#1607' '#1587#1591#1581
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
          FieldName = 'ou_CDC'
          FieldDesc = #1608#1590#1593#1610#1578' '#1586#1610#1585#1711#1585#1608#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
          FieldName = 'ou_DCC'
          FieldDesc = #1583#1585#1580' '#39'/'#39' '#1583#1585' '#1603#1583' '#1608#1575#1581#1583#1607#1575#1610' '#1586#1610#1585#1711#1585#1608#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
          FieldName = 'ou_Name'
          FieldDesc = #1606#1575#1605' '#1608#1575#1581#1583' '#1587#1575#1586#1605#1575#1606#1610
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
          FieldName = 'ou_OName'
          FieldDesc = #1606#1575#1605' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606') '#1608#1575#1581#1583' '#1587#1575#1586#1605#1575#1606#1610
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
