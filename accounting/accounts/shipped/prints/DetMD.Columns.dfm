object MD: TZpdMetaData
  Cols = <
    item
      Width = 9.8
      RightMargin = 0.5
    end
    item
      Width = 36.7
      RightMargin = 0.5
    end
    item
      Width = 36.7
      RightMargin = 0.5
    end
    item
      Width = 36.7
      RightMargin = 0.5
    end
    item
      Width = 36.7
      RightMargin = 0.5
    end
    item
      Width = 9.8
      RightMargin = 0.5
    end
    item
      Width = 9.8
      RightMargin = 0.5
    end
    item
      Width = 9.8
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
          FixCap = #1585#1583#1610#1601': $'
          DataSetDef = DetMD_DD_DM.dsd_DetTree
          FieldName = 'det_Order'
          FieldDesc = #1585#1583#1610#1601
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          FixCap = #1588#1605#1575#1585#1607' '#1578#1601#1589#1610#1604#1610' ('#1583#1585' '#1711#1585#1608#1607'): $'
          DataSetDef = DetMD_DD_DM.dsd_DetTree
          FieldName = 'det_Num'
          FieldDesc = #1588#1605#1575#1585#1607' '#1578#1601#1589#1610#1604#1610' ('#1583#1585' '#1711#1585#1608#1607')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          FixCap = #1603#1583' '#1578#1601#1589#1610#1604#1610': $'
          DataSetDef = DetMD_DD_DM.dsd_DetTree
          FieldName = 'det_Code'
          FieldDesc = #1603#1583' '#1578#1601#1589#1610#1604#1610
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          FixCap = #1606#1575#1605' '#1578#1601#1589#1610#1604#1610': $'
          DataSetDef = DetMD_DD_DM.dsd_DetTree
          FieldName = 'det_Name'
          FieldDesc = #1606#1575#1605' '#1578#1601#1589#1610#1604#1610
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          FixCap = #1606#1575#1605' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606'): $'
          DataSetDef = DetMD_DD_DM.dsd_DetTree
          FieldName = 'det_OtherName'
          FieldDesc = #1606#1575#1605' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          FixCap = #1588#1605#1575#1585#1607' '#1591#1576#1602#1607#1576#1606#1583#1740' '#1583#1608#1604#1578#1740' '#1578#1601#1589#1740#1604#1740': $'
          DataSetDef = DetMD_DD_DM.dsd_DetTree
          FieldName = 'det_GovCode'
          FieldDesc = #1588#1605#1575#1585#1607' '#1591#1576#1602#1607#1576#1606#1583#1740' '#1583#1608#1604#1578#1740' '#1578#1601#1589#1740#1604#1740
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          FixCap = #1608#1590#1593#1610#1578' '#1586#1610#1585#1711#1585#1608#1607': $'
          DataSetDef = DetMD_DD_DM.dsd_DetTree
          FieldName = 'det_ChildrenDigitCount'
          FieldDesc = #1608#1590#1593#1610#1578' '#1586#1610#1585#1711#1585#1608#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          FixCap = #1583#1585#1580' '#39'/'#39' '#1583#1585' '#1603#1583' '#1578#1601#1589#1610#1604#1610#1607#1575#1610' '#1586#1610#1585#1711#1585#1608#1607': $'
          DataSetDef = DetMD_DD_DM.dsd_DetTree
          FieldName = 'det_DashChildrenCode'
          FieldDesc = #1583#1585#1580' '#39'/'#39' '#1583#1585' '#1603#1583' '#1578#1601#1589#1610#1604#1610#1607#1575#1610' '#1586#1610#1585#1711#1585#1608#1607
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
          FixCap = #1588#1605#1575#1585#1607' '#1578#1601#1589#1610#1604#1610' ('#1583#1585' '#1711#1585#1608#1607')'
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
          FixCap = #1603#1583' '#1578#1601#1589#1610#1604#1610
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
          FixCap = #1606#1575#1605' '#1578#1601#1589#1610#1604#1610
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
          FixCap = #1588#1605#1575#1585#1607' '#1591#1576#1602#1607#1576#1606#1583#1740' '#1583#1608#1604#1578#1740' '#1578#1601#1589#1740#1604#1740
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
          FixCap = #1608#1590#1593#1610#1578' '#1586#1610#1585#1711#1585#1608#1607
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
          FixCap = #1583#1585#1580' '#39'/'#39' '#1583#1585' '#1603#1583' '#1578#1601#1589#1610#1604#1610#1607#1575#1610' '#1586#1610#1585#1711#1585#1608#1607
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
          FixCap = #1588#1605#1575#1585#1607' '#1587#1591#1581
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
          DataSetDef = DetMD_DD_DM.dsd_DetTreeDetail
          FieldName = 'det_Num'
          FieldDesc = #1588#1605#1575#1585#1607' '#1578#1601#1589#1610#1604#1610' ('#1583#1585' '#1711#1585#1608#1607')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = DetMD_DD_DM.dsd_DetTreeDetail
          FieldName = 'det_Code'
          FieldDesc = #1603#1583' '#1578#1601#1589#1610#1604#1610
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = DetMD_DD_DM.dsd_DetTreeDetail
          FieldName = 'det_Name'
          FieldDesc = #1606#1575#1605' '#1578#1601#1589#1610#1604#1610
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = DetMD_DD_DM.dsd_DetTreeDetail
          FieldName = 'det_OtherName'
          FieldDesc = #1606#1575#1605' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606')'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = DetMD_DD_DM.dsd_DetTreeDetail
          FieldName = 'det_GovCode'
          FieldDesc = #1588#1605#1575#1585#1607' '#1591#1576#1602#1607#1576#1606#1583#1740' '#1583#1608#1604#1578#1740' '#1578#1601#1589#1740#1604#1740
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = DetMD_DD_DM.dsd_DetTreeDetail
          FieldName = 'det_ChildrenDigitCount'
          FieldDesc = #1608#1590#1593#1610#1578' '#1586#1610#1585#1711#1585#1608#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = DetMD_DD_DM.dsd_DetTreeDetail
          FieldName = 'det_DashChildrenCode'
          FieldDesc = #1583#1585#1580' '#39'/'#39' '#1583#1585' '#1603#1583' '#1578#1601#1589#1610#1604#1610#1607#1575#1610' '#1586#1610#1585#1711#1585#1608#1607
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = DetMD_DD_DM.dsd_DetTreeDetail
          FieldName = 'det_Level'
          FieldDesc = #1588#1605#1575#1585#1607' '#1587#1591#1581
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
      BandName = 'DetailFtrBnd'
      BandType = btFtr
      Height = 6
      TopMargin = 1
      Enabled = False
    end>
  VLine.Exists = True
end
