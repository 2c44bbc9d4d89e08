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
          FixCap = #1587#1575#1604' '#1607#1580#1585#1610' '#1588#1605#1587#1610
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
          FixCap = #1587#1575#1604' '#1602#1605#1585#1610' '#1605#1578#1606#1575#1592#1585' '#1576#1575' '#1575#1606#1578#1607#1575#1610' '#1587#1575#1604' '#1602#1576#1604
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
          FixCap = #1605#1575#1607' '#1602#1605#1585#1610' '#1605#1578#1606#1575#1592#1585' '#1576#1575' '#1575#1606#1578#1607#1575#1610' '#1587#1575#1604' '#1602#1576#1604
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
          FixCap = #1585#1608#1586' '#1602#1605#1585#1610' '#1605#1578#1606#1575#1592#1585' '#1576#1575' '#1575#1606#1578#1607#1575#1610' '#1587#1575#1604' '#1602#1576#1604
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
          FixCap = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1605#1575#1607' '#1602#1605#1585#1610' '#1605#1578#1606#1575#1592#1585' '#1576#1575' '#1601#1585#1608#1585#1583#1610#1606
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
          FixCap = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1605#1581#1585#1605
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
          FixCap = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1589#1601#1585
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
          FixCap = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1585#1576#1610#1593#1575#1604#1575#1608#1604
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
          DataSetDef = OrvaCltApp.dsd_CalenLunar
          FieldName = 'cl_Year'
          FieldDesc = #1587#1575#1604' '#1607#1580#1585#1610' '#1588#1605#1587#1610
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenLunar
          FieldName = 'cl_BaseYear'
          FieldDesc = #1587#1575#1604' '#1602#1605#1585#1610' '#1605#1578#1606#1575#1592#1585' '#1576#1575' '#1575#1606#1578#1607#1575#1610' '#1587#1575#1604' '#1602#1576#1604
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenLunar
          FieldName = 'cl_BaseMonth'
          FieldDesc = #1605#1575#1607' '#1602#1605#1585#1610' '#1605#1578#1606#1575#1592#1585' '#1576#1575' '#1575#1606#1578#1607#1575#1610' '#1587#1575#1604' '#1602#1576#1604
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenLunar
          FieldName = 'cl_BaseDay'
          FieldDesc = #1585#1608#1586' '#1602#1605#1585#1610' '#1605#1578#1606#1575#1592#1585' '#1576#1575' '#1575#1606#1578#1607#1575#1610' '#1587#1575#1604' '#1602#1576#1604
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenLunar
          FieldName = 'cl_BaseMonthLen'
          FieldDesc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1605#1575#1607' '#1602#1605#1585#1610' '#1605#1578#1606#1575#1592#1585' '#1576#1575' '#1601#1585#1608#1585#1583#1610#1606
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenLunar
          FieldName = 'cl_MonthLen1'
          FieldDesc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1605#1581#1585#1605
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenLunar
          FieldName = 'cl_MonthLen2'
          FieldDesc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1589#1601#1585
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OrvaCltApp.dsd_CalenLunar
          FieldName = 'cl_MonthLen3'
          FieldDesc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1585#1576#1610#1593#1575#1604#1575#1608#1604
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
