object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_FreeOppTransesTmpl: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'tr_DisplayOrder'
      end
      item
        Width = 90
        _FieldName = 'tr_AccCode'
      end
      item
        Width = 180
        _FieldName = 'tr_AccName'
      end
      item
        Width = 180
        _FieldName = 'tr_AccOtherName'
      end
      item
        Width = 90
        _FieldName = 'tr_Det1Code'
      end
      item
        Width = 180
        _FieldName = 'tr_Det1Name'
      end
      item
        Width = 180
        _FieldName = 'tr_Det1OtherName'
      end
      item
        Width = 90
        _FieldName = 'tr_Det2Code'
      end
      item
        Width = 180
        _FieldName = 'tr_Det2Name'
      end
      item
        Width = 180
        _FieldName = 'tr_Det2OtherName'
      end
      item
        Width = 90
        _FieldName = 'tr_Det3Code'
      end
      item
        Width = 180
        _FieldName = 'tr_Det3Name'
      end
      item
        Width = 180
        _FieldName = 'tr_Det3OtherName'
      end
      item
        Width = 90
        _FieldName = 'tr_Det4Code'
      end
      item
        Width = 180
        _FieldName = 'tr_Det4Name'
      end
      item
        Width = 180
        _FieldName = 'tr_Det4OtherName'
      end
      item
        Width = 90
        _FieldName = 'tr_Det5Code'
      end
      item
        Width = 180
        _FieldName = 'tr_Det5Name'
      end
      item
        Width = 180
        _FieldName = 'tr_Det5OtherName'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_Deb'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_Cre'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_DebPos'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_CrePos'
      end
      item
        Width = 60
        _FieldName = 'tr_IsCre'
      end
      item
        Width = 180
        _FieldName = 'tr_Desc'
      end
      item
        Width = 180
        _FieldName = 'tr_OtherDesc'
      end
      item
        Width = 70
        _FieldName = 'tr_DueNum'
      end
      item
        Width = 90
        _FieldName = 'tr_DueDate'
      end
      item
        Width = 70
        _FieldName = 'tr_RefNum'
      end
      item
        Width = 90
        _FieldName = 'tr_RefDate'
      end
      item
        Width = 70
        _FieldName = 'tr_OtherNum'
      end
      item
        Width = 90
        _FieldName = 'tr_OtherDate'
      end>
  end
end
