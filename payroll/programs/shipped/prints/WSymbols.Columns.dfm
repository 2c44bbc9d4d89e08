object MD: TZpdMetaData
  Cols = <
    item
      Width = 50
      RightMargin = 0.5
    end
    item
      Width = 25
      RightMargin = 0.5
    end
    item
      Width = 75
      RightMargin = 0.5
    end
    item
      Width = 20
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
          FixCap = #1606#1608#1593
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
          FixCap = #1606#1605#1575#1583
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
          FixCap = #1578#1594#1740#1740#1585' '#1705#1585#1583#1607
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
          DataSetDef = WPrgsDD_DM.dsd_WSymbols
          FieldName = 'wsl_Kind'
          FieldDesc = #1606#1608#1593
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WPrgsDD_DM.dsd_WSymbols
          FieldName = 'wsl_Symbol'
          FieldDesc = #1606#1605#1575#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WPrgsDD_DM.dsd_WSymbols
          FieldName = 'wsl_Desc'
          FieldDesc = #1606#1575#1605
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WPrgsDD_DM.dsd_WSymbols
          FieldName = 'wsl_Changed'
          FieldDesc = #1578#1594#1740#1740#1585' '#1705#1585#1583#1607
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
