object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_ReconList: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = ReconDD_DM.dsd_ReconList
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'rc_DisplayOrder'
      end
      item
        Width = 90
        _FieldName = 'rc_Date'
      end
      item
        Width = 90
        _FieldName = 'tc_ExtDate'
      end
      item
        Width = 180
        _FieldName = 'rc_Desc'
      end
      item
        Width = 90
        _FieldName = 'acc_Code'
      end
      item
        Width = 180
        _FieldName = 'acc_Name'
      end
      item
        Width = 180
        _FieldName = 'acc_OtherName'
      end
      item
        Width = 90
        _FieldName = 'det_Code'
      end
      item
        Width = 180
        _FieldName = 'det_Name'
      end
      item
        Width = 180
        _FieldName = 'det_OtherName'
      end
      item
        Width = 120
        _FieldName = 'rc_BitName'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rc_Rem'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rc_ExtRem'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rc_RemNeg'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rc_ExtRemNeg'
      end
      item
        Width = 180
        _FieldName = 'rc_CurrName'
      end
      item
        Width = 120
        _FieldName = 'rc_BalRem'
      end
      item
        Width = 180
        _FieldName = 'rc_StatusStr'
      end>
  end
end
