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
      Width = 24
      RightMargin = 0.5
    end
    item
      Width = 70
      RightMargin = 0.5
    end
    item
      Width = 28
      RightMargin = 0.5
    end
    item
      Width = 28
      RightMargin = 0.5
    end>
  Rows = <
    item
      Cells = <
        item
          ColSpan = 6
          CellContentKind = ckVField
          DataSetDef = ArtJrnlDD_DM.dsd_ArtJrnl
          ContentId = 102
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
      BandName = 'HdrBand'
      BandType = btHdr
      Height = 7
    end
    item
      Cells = <
        item
          Alignment = taCenter
          WordWrap = True
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckFixStr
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
          DataSetDef = ArtJrnlDD_DM.dsd_ArtJrnl
          FieldName = 'art_Num'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ArtJrnlDD_DM.dsd_ArtJrnl
          FieldName = 'art_Date'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ArtJrnlDD_DM.dsd_ArtJrnl
          FieldName = 'tr_AccCode'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ArtJrnlDD_DM.dsd_ArtJrnl
          FieldName = 'tr_AccName'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ArtJrnlDD_DM.dsd_ArtJrnl
          FieldName = 'bal_Deb'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = ArtJrnlDD_DM.dsd_ArtJrnl
          FieldName = 'bal_Cre'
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
          CellContentKind = ckField
          DataSetDef = ArtJrnlDD_DM.dsd_ArtJrnl
          FieldName = 'bal_Deb'
          AggOp = paoSum
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          TopLine.Exists = True
          BottomLine.Exists = True
          CellContentKind = ckField
          DataSetDef = ArtJrnlDD_DM.dsd_ArtJrnl
          FieldName = 'bal_Cre'
          AggOp = paoSum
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
