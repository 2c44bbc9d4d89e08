object MD: TZpdMetaData
  Cols = <
    item
      Width = 36
      RightMargin = 0.5
    end
    item
      Width = 34
      RightMargin = 0.5
    end
    item
      Width = 34
      RightMargin = 0.5
    end
    item
      Width = 30
      RightMargin = 0.5
    end
    item
      Width = 52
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
          FixCap = #1605#1575#1607' '#1608' '#1587#1575#1604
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
          FixCap = #1575#1606#1583#1575#1586#1607' '#1576#1585#1606#1575#1605#1607' '#1579#1576#1578' '#1581#1602#1608#1602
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
          FixCap = #1575#1606#1583#1575#1586#1607' '#1576#1585#1606#1575#1605#1607' '#1581#1584#1601' '#1581#1602#1608#1602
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
          FixCap = #1580#1583#1608#1604' '#1605#1602#1575#1583#1610#1585' '#1579#1575#1576#1578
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
          FixCap = #1610#1575#1583#1583#1575#1588#1578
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
          DataSetDef = WPrgsDD_DM.dsd_WSysPrgs
          FieldName = 'sp_MonthStr'
          FieldDesc = #1605#1575#1607' '#1608' '#1587#1575#1604
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WPrgsDD_DM.dsd_WSysPrgs
          FieldName = 'sp_PostSrcSize'
          FieldDesc = #1575#1606#1583#1575#1586#1607' '#1605#1578#1606' '#1576#1585#1606#1575#1605#1607' '#1579#1576#1578' '#1581#1602#1608#1602' ('#1705#1575#1585#1575#1705#1578#1585')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WPrgsDD_DM.dsd_WSysPrgs
          FieldName = 'sp_DepostSrcSize'
          FieldDesc = #1575#1606#1583#1575#1586#1607' '#1605#1578#1606' '#1576#1585#1606#1575#1605#1607' '#1581#1584#1601' '#1581#1602#1608#1602' ('#1705#1575#1585#1575#1705#1578#1585')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WPrgsDD_DM.dsd_WSysPrgs
          FieldName = 'sp_TCExists'
          FieldDesc = #1580#1583#1608#1604' '#1605#1602#1575#1583#1610#1585' '#1579#1575#1576#1578' '#1578#1593#1585#1610#1601' '#1588#1583#1607' '#1575#1587#1578
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WPrgsDD_DM.dsd_WSysPrgs
          FieldName = 'sp_Note'
          FieldDesc = #1610#1575#1583#1583#1575#1588#1578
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
