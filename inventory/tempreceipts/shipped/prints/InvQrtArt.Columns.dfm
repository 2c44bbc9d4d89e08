object MD: TZpdMetaData
  Cols = <
    item
      Width = 13.7
      RightMargin = 0.5
    end
    item
      Width = 25.5
      RightMargin = 0.5
    end
    item
      Width = 58.7
      RightMargin = 0.5
    end
    item
      Width = 27.4
      RightMargin = 0.5
    end
    item
      Width = 21.5
      RightMargin = 0.5
    end
    item
      Width = 39.2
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
          FixCap = #1587#1585#1740': $'
          DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
          FieldName = 'iqart_Series'
          FieldDesc = #1587#1585#1740
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          FixCap = #1588#1605#1575#1585#1607': $'
          DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
          FieldName = 'iqart_Num'
          FieldDesc = #1588#1605#1575#1585#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          FixCap = #1578#1575#1585#1740#1582': $'
          DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
          FieldName = 'iqart_Date'
          FieldDesc = #1578#1575#1585#1740#1582
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          FixCap = #1606#1575#1605' '#1575#1606#1576#1575#1585': $'
          DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
          FieldName = 'iqart_StockName'
          FieldDesc = #1606#1575#1605' '#1575#1606#1576#1575#1585
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          ColSpan = 2
          CellContentKind = ckField
          FixCap = #1588#1585#1581': $'
          DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
          FieldName = 'iqart_Desc'
          FieldDesc = #1588#1585#1581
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
          FixCap = #1585#1583#1610#1601' '#1608#1585#1608#1583' '#1575#1591#1604#1575#1593#1575#1578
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
          FixCap = #1603#1583' '#1603#1575#1604#1575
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
          FixCap = #1606#1575#1605' '#1603#1575#1604#1575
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
          FixCap = #1605#1602#1583#1575#1585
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
          FixCap = #1606#1575#1605' '#1608#1575#1581#1583' '#1705#1575#1604#1575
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
          DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtTranses
          FieldName = 'iqtr_Order'
          FieldDesc = #1585#1583#1610#1601' '#1608#1585#1608#1583' '#1575#1591#1604#1575#1593#1575#1578
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtTranses
          FieldName = 'iqtr_MatCode'
          FieldDesc = #1603#1583' '#1603#1575#1604#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtTranses
          FieldName = 'iqtr_MatName'
          FieldDesc = #1606#1575#1605' '#1603#1575#1604#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtTranses
          FieldName = 'iqtr_Amount'
          FieldDesc = #1605#1602#1583#1575#1585
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtTranses
          FieldName = 'iqtr_MatUnitName'
          FieldDesc = #1606#1575#1605' '#1608#1575#1581#1583' '#1705#1575#1604#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtTranses
          FieldName = 'iqtr_Desc'
          FieldDesc = #1588#1585#1581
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
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          FixCap = #1580#1605#1593
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          TopLine.Exists = True
          BottomLine.Exists = True
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtTranses
          FieldName = 'iqtr_Amount'
          FieldDesc = #1605#1602#1583#1575#1585
          AggOp = paoSum
          ResetAfterPrint = True
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'DetailFtrBnd'
      BandType = btFtr
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -13
      Font.Name = 'Nazli'
      Font.Style = [fsBold]
      ParentFont = False
      Height = 6
      TopMargin = 1
      ZpdFontSize = 10
    end>
  VLine.Exists = True
end
