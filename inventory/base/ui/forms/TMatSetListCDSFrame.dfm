inherited ChildFrame: TMatSetListCDSFrame
  object dbg_SetList: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 520
    Height = 330
    Align = alClient
    DataSetDef = MatSetDD_DM.dsd_SimpleMatSets
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'ms_DisplayOrder'
      end
      item
        Width = 260
        _FieldName = 'ms_Name'
      end
      item
        Width = 160
        _FieldName = 'ms_OName'
      end>
  end
end
