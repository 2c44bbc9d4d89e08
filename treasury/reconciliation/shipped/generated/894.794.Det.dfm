object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_CLRFNums: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = ReconDD_DM.dsd_CLRFNums
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'clr_DisplayOrder'
      end
      item
        Width = 70
        _FieldName = 'clr_Num'
      end
      item
        Width = 60
        _FieldName = 'clr_IsCleared'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'clr_EffDeb'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'clr_EffCre'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'clr_RemDeb'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'clr_RemCre'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'clr_RemDebPos'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'clr_RemCrePos'
      end
      item
        Width = 60
        _FieldName = 'clr_IncludedInCurArt'
      end>
  end
end
