object MD: TZpdMetaData
  Cols = <
    item
      Width = 20
      RightMargin = 0.5
    end
    item
      Width = 50
      RightMargin = 0.5
    end
    item
      Width = 15
      RightMargin = 0.5
    end
    item
      Width = 20
      RightMargin = 0.5
    end
    item
      Width = 18
      RightMargin = 0.5
    end
    item
      Width = 22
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
          FixCap = #1603#1583' '#1605#1585#1603#1586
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
          FixCap = #1606#1575#1605' '#1605#1585#1603#1586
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
          FixCap = #1587#1585#1610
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
          FixCap = #1588#1605#1575#1585#1607' '#1588#1585#1608#1593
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
          FixCap = #1578#1593#1583#1575#1583' '#1576#1585#1711#1607#1575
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
          FixCap = #1576#1575#1602#1610#1605#1575#1606#1583#1607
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
          DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
          FieldName = 'op_Code'
          FieldDesc = #1603#1583' '#1605#1585#1603#1586
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
          FieldName = 'op_Name'
          FieldDesc = #1606#1575#1605' '#1605#1585#1603#1586
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
          FieldName = 'cfccb_Series'
          FieldDesc = #1587#1585#1610
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
          FieldName = 'cfccb_StNum'
          FieldDesc = #1588#1605#1575#1585#1607' '#1588#1585#1608#1593
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
          FieldName = 'cfccb_Count'
          FieldDesc = #1578#1593#1583#1575#1583' '#1576#1585#1711#1607#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
          FieldName = 'cfccb_RemainedCount'
          FieldDesc = #1578#1593#1583#1575#1583' '#1576#1585#1711#1607#1575#1610' '#1576#1575#1602#1610#1605#1575#1606#1583#1607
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
        end>
      BandName = 'FtrBand'
      BandType = btFtr
      Height = 6
      TopMargin = 1
      Enabled = False
    end>
  VLine.Exists = True
end
