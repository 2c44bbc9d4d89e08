object MD: TZpdMetaData
  Cols = <
    item
      Width = 56
      RightMargin = 0.5
    end
    item
      Width = 20
      RightMargin = 0.5
    end
    item
      Width = 60
      RightMargin = 0.5
    end
    item
      Width = 50
      RightMargin = 0.5
    end>
  Rows = <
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
      BandName = 'MasterHdrBnd'
      BandType = btHdr
      Height = 6
      TopMargin = 1
      Enabled = False
    end
    item
      Cells = <
        item
          CellContentKind = ckField
          FixCap = #1705#1583': $'
          DataSetDef = WPrgsDD_DM.dsd_PrnWTransFinPats
          FieldName = 'trfp_Code'
          FieldDesc = #1705#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          FixCap = #1606#1575#1605': $'
          DataSetDef = WPrgsDD_DM.dsd_PrnWTransFinPats
          FieldName = 'trfp_Name'
          FieldDesc = #1606#1575#1605
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          ColSpan = 2
          CellContentKind = ckField
          FixCap = #1606#1575#1605' '#1606#1608#1593' '#1585#1582#1583#1575#1583': $'
          DataSetDef = WPrgsDD_DM.dsd_PrnWTransFinPats
          FieldName = 'trfp_TRKindName'
          FieldDesc = #1606#1575#1605' '#1606#1608#1593' '#1585#1582#1583#1575#1583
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
      BandName = 'MasterBnd'
      BandType = btSubDet
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -13
      Font.Name = 'Nazli'
      Font.Style = [fsBold]
      ParentFont = False
      Height = 7
      TopMargin = 1
      PrintIfEmpty = False
      ZpdFontSize = 10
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
      BandName = 'MasterFtrBnd'
      BandType = btFtr
      Height = 6
      TopMargin = 1
      Enabled = False
    end
    item
      Cells = <
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1606#1608#1593' '#1605#1581#1578#1608#1610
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
          FixCap = #1605#1575#1607#1610#1578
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
          FixCap = #1575#1604#1711#1608#1610' '#1705#1583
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
          FixCap = #1587#1575#1610#1585
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'DetailHdrBnd'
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
          DataSetDef = WPrgsDD_DM.dsd_PrnWTransFinPatLines
          FieldName = 'trfpl_ContentType'
          FieldDesc = #1606#1608#1593' '#1605#1581#1578#1608#1610' ('#1606#1581#1608#1607' '#1576#1583#1587#1578' '#1570#1608#1585#1583#1606' '#1605#1576#1604#1594')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WPrgsDD_DM.dsd_PrnWTransFinPatLines
          FieldName = 'trfpl_IsCredit'
          FieldDesc = #1591#1585#1601' '#1587#1591#1585
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WPrgsDD_DM.dsd_PrnWTransFinPatLines
          FieldName = 'trfpl_AccDetPatDesc'
          FieldDesc = #1588#1585#1581' '#1581#1587#1575#1576' '#1608' '#1578#1601#1589#1610#1604#1610#1607#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WPrgsDD_DM.dsd_PrnWTransFinPatLines
          FieldName = 'trfpl_AuxDesc'
          FieldDesc = #1588#1585#1581' '#1578#1705#1605#1610#1604#1610
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'DetailBnd'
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
      BandName = 'DetailFtrBnd'
      BandType = btFtr
      Height = 6
      TopMargin = 1
      Enabled = False
    end>
  VLine.Exists = True
end
