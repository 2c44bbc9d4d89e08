object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_CLRTranses: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = ReconDD_DM.dsd_CLRTranses
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'tr_CLRNum'
      end
      item
        Width = 70
        _FieldName = 'art_CalcNum'
      end
      item
        Width = 90
        _FieldName = 'art_Date'
      end
      item
        Width = 200
        _FieldName = 'tr_Desc'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_CLREffDeb'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_CLREffCre'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_CLRDeb'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_CLRCre'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_CLRRemDebPos'
      end
      item
        Width = 70
        _FieldName = 'tr_CLRIsCleared'
      end
      item
        Width = 80
        _FieldName = 'tr_DueNum'
      end
      item
        Width = 80
        _FieldName = 'tr_RefNum'
      end
      item
        Width = 80
        _FieldName = 'tr_OtherNum'
      end
      item
        Width = 90
        _FieldName = 'tr_Det1Code'
      end>
  end
end
