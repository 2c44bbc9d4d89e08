inherited ChildFrame: TAccSetListCDSFrame
  object dbg_SetList: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 520
    Height = 330
    Align = alClient
    DataSetDef = AccSetDD_DM.dsd_SimpleAccSets
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'as_DisplayOrder'
      end
      item
        Width = 260
        _FieldName = 'as_Name'
      end
      item
        Width = 160
        _FieldName = 'as_OtherName'
      end>
  end
end
