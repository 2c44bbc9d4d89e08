object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_ExtTranses: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = ReconDD_DM.dsd_ExtTranses
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'etr_OrderNum'
      end
      item
        Width = 70
        _FieldName = 'etr_Num'
      end
      item
        Width = 70
        _FieldName = 'etr_RefNum'
      end
      item
        Width = 70
        _FieldName = 'etr_FocusedNum'
      end
      item
        Width = 90
        _FieldName = 'etr_Date'
      end
      item
        Width = 90
        _FieldName = 'etr_RefDate'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'etr_Deb'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'etr_Cre'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'etr_Amount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'etr_CheckedDeb'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'etr_CheckedCre'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'etr_CheckedDebPos'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'etr_CheckedCrePos'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'etr_UncheckedDeb'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'etr_UnCheckedCre'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'etr_UncheckedDebPos'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'etr_UnCheckedCrePos'
      end
      item
        Width = 180
        _FieldName = 'etr_Desc'
      end
      item
        Width = 180
        _FieldName = 'etr_ODesc'
      end>
  end
end
