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
          FixCap = #1588#1605#1575#1585#1607' '#1581#1587#1575#1576' ('#1583#1585' '#1711#1585#1608#1607')'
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
        end
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1603#1583' '#1583#1610#1711#1585' ('#1605#1593#1575#1583#1604')'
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
          FixCap = #1588#1605#1575#1585#1607' '#1591#1576#1602#1607#1576#1606#1583#1740' '#1583#1608#1604#1578#1740' '#1581#1587#1575#1576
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
          FixCap = #1705#1583' '#1605#1593#1740#1606' '#1583#1608#1604#1578#1740' '#1581#1587#1575#1576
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
          DataSetDef = AccBaseDD_DM.dsd_AccBase
          FieldName = 'acc_OrderNum'
          FieldDesc = #1585#1583#1610#1601
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AccBaseDD_DM.dsd_AccBase
          FieldName = 'acc_Num'
          FieldDesc = #1588#1605#1575#1585#1607' '#1581#1587#1575#1576' ('#1583#1585' '#1711#1585#1608#1607')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AccBaseDD_DM.dsd_AccBase
          FieldName = 'acc_Code'
          FieldDesc = #1603#1583' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AccBaseDD_DM.dsd_AccBase
          FieldName = 'acc_Name'
          FieldDesc = #1606#1575#1605' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AccBaseDD_DM.dsd_AccBase
          FieldName = 'acc_OCode'
          FieldDesc = #1603#1583' '#1583#1610#1711#1585' ('#1605#1593#1575#1583#1604')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AccBaseDD_DM.dsd_AccBase
          FieldName = 'acc_OtherName'
          FieldDesc = #1606#1575#1605' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AccBaseDD_DM.dsd_AccBase
          FieldName = 'acc_GovCode'
          FieldDesc = #1588#1605#1575#1585#1607' '#1591#1576#1602#1607#1576#1606#1583#1740' '#1583#1608#1604#1578#1740' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = AccBaseDD_DM.dsd_AccBase
          FieldName = 'acc_GovAccCode'
          FieldDesc = #1705#1583' '#1605#1593#1740#1606' '#1583#1608#1604#1578#1740' '#1581#1587#1575#1576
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
