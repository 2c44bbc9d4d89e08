inherited ChildFrame: TWFixFieldDefCDSFrame
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 370
    Align = alClient
    DataSetDef = WFieldDefDD_DM.dsd_WFixDef
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'fd_DisplayOrder'
      end
      item
        Width = 50
        _FieldName = 'fd_Num'
      end
      item
        Width = 200
        _FieldName = 'fd_Name'
      end
      item
        Width = 110
        _FieldName = 'fd_DataType'
      end
      item
        Width = 80
        _FieldName = 'fd_Kind'
      end
      item
        Width = 50
        _FieldName = 'fd_StrLen'
      end
      item
        Width = 120
        _FieldName = 'fd_EnumGroupName'
      end
      item
        Width = 120
        _FieldName = 'fd_CurrUnitFieldNumName'
      end
      item
        Width = 60
        _FieldName = 'fd_Nullable'
      end
      item
        Width = 140
        _FieldName = 'fd_Note'
      end>
  end
end
