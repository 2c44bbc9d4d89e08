object MD: TZpdMetaData
  Cols = <
    item
      Width = 7.6
      RightMargin = 0.5
    end
    item
      Width = 7.6
      RightMargin = 0.5
    end
    item
      Width = 28.5
      RightMargin = 0.5
    end
    item
      Width = 28.5
      RightMargin = 0.5
    end
    item
      Width = 28.5
      RightMargin = 0.5
    end
    item
      Width = 28.5
      RightMargin = 0.5
    end
    item
      Width = 28.5
      RightMargin = 0.5
    end
    item
      Width = 28.5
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
          FixCap = #1606#1608#1593' ('#1581#1602#1610#1602#1610' '#1610#1575' '#1581#1602#1608#1602#1610')'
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
          FixCap = #1606#1575#1605' '#1582#1575#1606#1608#1575#1583#1711#1610' '#1610#1575' '#1606#1575#1605' '#1588#1585#1603#1578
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
          FixCap = #1606#1575#1605' '#1582#1575#1606#1608#1575#1583#1711#1610' '#1610#1575' '#1606#1575#1605' '#1588#1585#1603#1578' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606')'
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
          FixCap = #1603#1583' '#1605#1581#1604' '#1580#1594#1585#1575#1601#1610#1575#1610#1610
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
          FixCap = #1606#1575#1605' '#1605#1581#1604' '#1580#1594#1585#1575#1601#1610#1575#1610#1610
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
          DataSetDef = AddrBookDD_DM.dsd_AddrBook
          FieldName = 'ab_DisplayOrder'
          FieldDesc = #1585#1583#1610#1601
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AddrBookDD_DM.dsd_AddrBook
          FieldName = 'ab_IsFirm'
          FieldDesc = #1606#1608#1593' ('#1581#1602#1610#1602#1610' '#1610#1575' '#1581#1602#1608#1602#1610')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AddrBookDD_DM.dsd_AddrBook
          FieldName = 'ab_SurnameFirm'
          FieldDesc = #1606#1575#1605' '#1582#1575#1606#1608#1575#1583#1711#1610' '#1610#1575' '#1606#1575#1605' '#1588#1585#1603#1578
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AddrBookDD_DM.dsd_AddrBook
          FieldName = 'ab_Name'
          FieldDesc = #1606#1575#1605
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AddrBookDD_DM.dsd_AddrBook
          FieldName = 'ab_OSurnameFirm'
          FieldDesc = #1606#1575#1605' '#1582#1575#1606#1608#1575#1583#1711#1610' '#1610#1575' '#1606#1575#1605' '#1588#1585#1603#1578' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AddrBookDD_DM.dsd_AddrBook
          FieldName = 'ab_OName'
          FieldDesc = #1606#1575#1605' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AddrBookDD_DM.dsd_AddrBook
          FieldName = 'ab_GeoLocCode'
          FieldDesc = #1603#1583' '#1605#1581#1604' '#1580#1594#1585#1575#1601#1610#1575#1610#1610
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AddrBookDD_DM.dsd_AddrBook
          FieldName = 'ab_GeoLocName'
          FieldDesc = #1606#1575#1605' '#1605#1581#1604' '#1580#1594#1585#1575#1601#1610#1575#1610#1610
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
