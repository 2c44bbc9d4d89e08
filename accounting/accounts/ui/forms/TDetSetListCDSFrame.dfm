inherited ChildFrame: TDetSetListCDSFrame
  object dbg_SetList: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 520
    Height = 330
    Align = alClient
    DataSetDef = DetSetDD_DM.dsd_SimpleDetSets
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'ds_DisplayOrder'
      end
      item
        Width = 260
        _FieldName = 'ds_Name'
      end
      item
        Width = 160
        _FieldName = 'ds_OtherName'
      end>
  end
end
