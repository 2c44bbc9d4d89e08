object MD: TZpdMetaData
  Cols = <
    item
      Width = 16
      RightMargin = 0.5
    end
    item
      Width = 20
      RightMargin = 0.5
    end
    item
      Width = 20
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
          FixCap = #1588#1605#1575#1585#1607' '#1585#1608#1586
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
          FixCap = #1578#1575#1585#1610#1582' '#1607#1580#1585#1610' '#1588#1605#1587#1610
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
          FixCap = #1578#1575#1585#1610#1582' '#1605#1610#1604#1575#1583#1610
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
          FixCap = #1578#1593#1591#1610#1604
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
          FixCap = #1575#1605#1585#1608#1586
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
          FixCap = #1605#1606#1575#1587#1576#1578#1607#1575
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
          FixCap = #1585#1608#1586' '#1602#1605#1585#1610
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
          FixCap = #1605#1575#1607' '#1602#1605#1585#1610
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
          DataSetDef = OrvaCltApp.dsd_CalenBody
          FieldName = 'cb_DayNum'
          FieldDesc = #1588#1605#1575#1585#1607' '#1585#1608#1586
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenBody
          FieldName = 'cb_SolarDate'
          FieldDesc = #1578#1575#1585#1610#1582' '#1607#1580#1585#1610' '#1588#1605#1587#1610
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenBody
          FieldName = 'cb_ChristianDate'
          FieldDesc = #1578#1575#1585#1610#1582' '#1605#1610#1604#1575#1583#1610
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenBody
          FieldName = 'cb_IsHoliday'
          FieldDesc = #1578#1593#1591#1610#1604
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenBody
          FieldName = 'cb_IsToday'
          FieldDesc = #1575#1605#1585#1608#1586
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenBody
          FieldName = 'cb_Occasions'
          FieldDesc = #1605#1606#1575#1587#1576#1578#1607#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenBody
          FieldName = 'cb_LunarDay'
          FieldDesc = #1585#1608#1586' '#1602#1605#1585#1610
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenBody
          FieldName = 'cb_LunarMonth'
          FieldDesc = #1605#1575#1607' '#1602#1605#1585#1610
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
