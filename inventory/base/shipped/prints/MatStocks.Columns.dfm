object MD: TZpdMetaData
  Cols = <
    item
      Width = 22
      RightMargin = 0.5
    end
    item
      Width = 70
      RightMargin = 0.5
    end
    item
      Width = 34
      RightMargin = 0.5
    end
    item
      Width = 60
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
          ColSpan = 2
          CellContentKind = ckField
          FixCap = #1603#1583' '#1603#1575#1604#1575': $'
          DataSetDef = MatsDD_DM.dsd_MatStock
          FieldName = 'mat_Code'
          FieldDesc = #1603#1583' '#1603#1575#1604#1575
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
          ColSpan = 2
          CellContentKind = ckField
          FixCap = #1606#1575#1605' '#1603#1575#1604#1575': $'
          DataSetDef = MatsDD_DM.dsd_MatStock
          FieldName = 'mat_Name'
          FieldDesc = #1606#1575#1605' '#1603#1575#1604#1575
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
          FixCap = #1603#1583' '#1575#1606#1576#1575#1585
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
          FixCap = #1606#1575#1605' '#1575#1606#1576#1575#1585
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
          FixCap = #1603#1575#1604#1575#1607#1575#1610' '#1575#1606#1576#1575#1585' '#1602#1575#1576#1604' '#1601#1585#1608#1588' '#1605#1610#1576#1575#1588#1606#1583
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
          FixCap = #1605#1581#1604' '#1603#1575#1604#1575' '#1583#1585' '#1575#1606#1576#1575#1585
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
          DataSetDef = MatsDD_DM.dsd_Stock
          FieldName = 'mst_StockCode'
          FieldDesc = #1603#1583' '#1575#1606#1576#1575#1585
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatsDD_DM.dsd_Stock
          FieldName = 'mst_StockName'
          FieldDesc = #1606#1575#1605' '#1575#1606#1576#1575#1585
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatsDD_DM.dsd_Stock
          FieldName = 'mst_StockIsSellable'
          FieldDesc = #1603#1575#1604#1575#1607#1575#1610' '#1575#1606#1576#1575#1585' '#1602#1575#1576#1604' '#1601#1585#1608#1588' '#1605#1610#1576#1575#1588#1606#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = MatsDD_DM.dsd_Stock
          FieldName = 'mst_Location'
          FieldDesc = #1605#1581#1604' '#1603#1575#1604#1575' '#1583#1585' '#1575#1606#1576#1575#1585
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
      BandName = 'DetailFtrBnd'
      BandType = btFtr
      Height = 6
      TopMargin = 1
      Enabled = False
    end>
  VLine.Exists = True
end
