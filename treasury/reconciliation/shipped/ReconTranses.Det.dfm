object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_Transes: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = ReconDD_DM.dsd_Transes
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'art_CalcNum'
      end
      item
        Width = 90
        _FieldName = 'art_Date'
      end
      item
        Width = 180
        _FieldName = 'tr_Desc'
      end
      item
        Width = 180
        _FieldName = 'tr_DueNum'
      end
      item
        Width = 180
        _FieldName = 'tr_RefNum'
      end
      item
        Width = 180
        _FieldName = 'tr_OtherNum'
      end
      item
        Width = 70
        _FieldName = 'tr_FocusedNum'
      end
      item
        Alignment = taRightJustify
        Width = 110
        _FieldName = 'tr_EffDeb'
        CommaSep = True
      end
      item
        Alignment = taRightJustify
        Width = 110
        _FieldName = 'tr_EffCre'
        CommaSep = True
      end
      item
        Width = 120
        _FieldName = 'tr_CheckRef'
      end
      item
        Width = 90
        _FieldName = 'tr_AccCode'
      end
      item
        Width = 90
        _FieldName = 'tr_Det1Code'
      end>
  end
end
