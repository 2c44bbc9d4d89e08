object MD: TZpdMetaData
  Cols = <
    item
      Width = 50
      RightMargin = 0.5
    end
    item
      Width = 80
      RightMargin = 0.5
    end
    item
      Width = 56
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
          FixCap = #1705#1583': $'
          DataSetDef = WExportDD_DM.dsd_PrnWTRDBFExpDefs
          FieldName = 'ded_Code'
          FieldDesc = #1705#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          FixCap = #1606#1575#1605': $'
          DataSetDef = WExportDD_DM.dsd_PrnWTRDBFExpDefs
          FieldName = 'ded_Name'
          FieldDesc = #1606#1575#1605
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          FixCap = #1606#1575#1605' '#1606#1608#1593' '#1585#1582#1583#1575#1583': $'
          DataSetDef = WExportDD_DM.dsd_PrnWTRDBFExpDefs
          FieldName = 'ded_TRKindName'
          FieldDesc = #1606#1575#1605' '#1606#1608#1593' '#1585#1582#1583#1575#1583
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
          FixCap = #1601#1740#1604#1583' '#1605#1602#1589#1583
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
          FixCap = #1606#1608#1593' '#1605#1581#1578#1608#1740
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
          FixCap = #1593#1576#1575#1585#1578' '#1579#1575#1576#1578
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
          DataSetDef = WExportDD_DM.dsd_PrnWTRDBFExpLines
          FieldName = 'del_DstFieldNum'
          FieldDesc = #1601#1610#1604#1583' '#1605#1602#1589#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WExportDD_DM.dsd_PrnWTRDBFExpLines
          FieldName = 'del_ContentType'
          FieldDesc = #1606#1608#1593' '#1605#1581#1578#1608#1575
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = WExportDD_DM.dsd_PrnWTRDBFExpLines
          FieldName = 'del_FixStr'
          FieldDesc = #1593#1576#1575#1585#1578' '#1579#1575#1576#1578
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
        end>
      BandName = 'DetailFtrBnd'
      BandType = btFtr
      Height = 6
      TopMargin = 1
      Enabled = False
    end>
  VLine.Exists = True
end
