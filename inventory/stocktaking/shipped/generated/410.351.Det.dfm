object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_InvCntTranses: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'ictr_DisplayOrder'
      end
      item
        Width = 70
        _FieldName = 'ictr_MatUnitCode'
      end
      item
        Width = 180
        _FieldName = 'ictr_MatUnitName'
      end
      item
        Width = 180
        _FieldName = 'ictr_MatUnitLUName'
      end
      item
        Width = 180
        _FieldName = 'ictr_MatUnitOName'
      end
      item
        Width = 180
        _FieldName = 'ictr_MatUnitAbbrev'
      end
      item
        Width = 90
        _FieldName = 'ictr_MatCode'
      end
      item
        Width = 180
        _FieldName = 'ictr_MatName'
      end
      item
        Width = 180
        _FieldName = 'ictr_MatOName'
      end
      item
        Width = 180
        _FieldName = 'ictr_MatPartNum'
      end
      item
        Width = 180
        _FieldName = 'ictr_MatDesc'
      end
      item
        Width = 180
        _FieldName = 'ictr_MatODesc'
      end
      item
        Width = 180
        _FieldName = 'ictr_MatBarCode'
      end
      item
        Width = 180
        _FieldName = 'mst_Location'
      end
      item
        Width = 60
        _FieldName = 'ictr_MatBatchBased'
      end
      item
        Width = 70
        _FieldName = 'ictr_MatFinPatCode'
      end
      item
        Width = 180
        _FieldName = 'ictr_MatFinPatName'
      end
      item
        Width = 180
        _FieldName = 'ictr_MatFinPatOName'
      end
      item
        Width = 120
        _FieldName = 'ictr_PriceMethod'
      end
      item
        Width = 60
        _FieldName = 'ictr_HasStd'
      end
      item
        Width = 70
        _FieldName = 'ictr_InvBatchCode'
      end
      item
        Width = 90
        _FieldName = 'ictr_InvBatchDate'
      end
      item
        Width = 180
        _FieldName = 'ictr_InvBatchName'
      end
      item
        Width = 180
        _FieldName = 'ictr_InvBatchOName'
      end
      item
        Width = 90
        _FieldName = 'ictr_InvBatchExpireDate'
      end
      item
        Width = 90
        _FieldName = 'ictr_PriceRefSeriesNum'
      end
      item
        Width = 180
        _FieldName = 'ictr_SerialNum'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'ictr_Cnt1'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'ictr_Cnt2'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'ictr_Cnt3'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'ictr_CntFinal'
      end
      item
        Width = 180
        _FieldName = 'ictr_Desc1'
      end
      item
        Width = 180
        _FieldName = 'ictr_Desc2'
      end
      item
        Width = 180
        _FieldName = 'ictr_Desc3'
      end
      item
        Width = 180
        _FieldName = 'ictr_DescFinal'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'ictr_MatAmount'
      end>
  end
end
