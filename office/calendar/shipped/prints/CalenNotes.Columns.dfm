object MD: TZpdMetaData
  Cols = <
    item
      Width = 16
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
      Width = 16
      RightMargin = 0.5
    end
    item
      Width = 16
      RightMargin = 0.5
    end
    item
      Width = 60
      RightMargin = 0.5
    end
    item
      Width = 16
      RightMargin = 0.5
    end
    item
      Width = 16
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
          FixCap = #1585#1608#1586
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
          FixCap = #1605#1575#1607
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
          FixCap = #1587#1575#1604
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
          FixCap = #1586#1605#1575#1606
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
          FixCap = #1588#1585#1581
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
          FixCap = #1606#1608#1593' '#1608' '#1575#1608#1604#1608#1610#1578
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
          FixCap = #1610#1575#1583#1583#1575#1588#1578' '#1576#1585#1575#1610' '#1578#1605#1575#1605' '#1603#1575#1585#1576#1585#1575#1606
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
          DataSetDef = OrvaCltApp.dsd_CalenNotes
          FieldName = 'cn_Order'
          FieldDesc = #1585#1583#1610#1601
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenNotes
          FieldName = 'cn_Day'
          FieldDesc = #1585#1608#1586
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenNotes
          FieldName = 'cn_Month'
          FieldDesc = #1605#1575#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenNotes
          FieldName = 'cn_Year'
          FieldDesc = #1587#1575#1604
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenNotes
          FieldName = 'cn_Time'
          FieldDesc = #1586#1605#1575#1606
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenNotes
          FieldName = 'cn_Desc'
          FieldDesc = #1588#1585#1581
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenNotes
          FieldName = 'cn_AlertKind'
          FieldDesc = #1606#1608#1593' '#1608' '#1575#1608#1604#1608#1610#1578
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenNotes
          FieldName = 'cn_AlertAllUsers'
          FieldDesc = #1610#1575#1583#1583#1575#1588#1578' '#1576#1585#1575#1610' '#1578#1605#1575#1605' '#1603#1575#1585#1576#1585#1575#1606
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
