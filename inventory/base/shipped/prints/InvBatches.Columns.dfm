object MD: TZpdMetaData
  Cols = <
    item
      Width = 20
      RightMargin = 0.5
    end
    item
      Width = 24
      RightMargin = 0.5
    end
    item
      Width = 60
      RightMargin = 0.5
    end
    item
      Width = 24
      RightMargin = 0.5
    end
    item
      Width = 26
      RightMargin = 0.5
    end
    item
      Width = 30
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
          FixCap = #1603#1583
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
          FixCap = #1578#1575#1585#1610#1582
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
          FixCap = #1578#1575#1585#1610#1582' '#1575#1606#1602#1590#1575#1569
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
          FixCap = #1608#1590#1593#1610#1578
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
          FixCap = #1605#1608#1580#1608#1583#1740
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
          DataSetDef = InvBatchesDD_DM.dsd_InvBatches
          FieldName = 'ib_Code'
          FieldDesc = #1603#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvBatchesDD_DM.dsd_InvBatches
          FieldName = 'ib_Date'
          FieldDesc = #1578#1575#1585#1610#1582
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvBatchesDD_DM.dsd_InvBatches
          FieldName = 'ib_Name'
          FieldDesc = #1606#1575#1605
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvBatchesDD_DM.dsd_InvBatches
          FieldName = 'ib_ExpireDate'
          FieldDesc = #1578#1575#1585#1610#1582' '#1575#1606#1602#1590#1575#1569
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = InvBatchesDD_DM.dsd_InvBatches
          FieldName = 'ib_State'
          FieldDesc = #1608#1590#1593#1610#1578
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          FormatDef.CommaSep = True
          CellContentKind = ckField
          DataSetDef = InvBatchesDD_DM.dsd_InvBatches
          FieldName = 'ib_Rem'
          FieldDesc = #1605#1608#1580#1608#1583#1740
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
          DataSetDef = InvBatchesDD_DM.dsd_InvBatches
          FieldName = 'ib_Rem'
          FieldDesc = #1605#1608#1580#1608#1583#1740
          AggOp = paoSum
          ResetAfterPrint = True
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'FtrBand'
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
