inherited ChildFrame: TWTransFieldDefCDSFrame
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 370
    Align = alClient
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'trd_DisplayOrder'
      end
      item
        Width = 50
        _FieldName = 'trd_Num'
      end
      item
        Width = 200
        _FieldName = 'trd_Name'
      end
      item
        Width = 110
        _FieldName = 'trd_DataType'
      end
      item
        Width = 120
        _FieldName = 'trd_TransKindName'
      end
      item
        Width = 50
        _FieldName = 'trd_StrLen'
      end
      item
        Width = 120
        _FieldName = 'trd_EnumGroupName'
      end
      item
        Width = 120
        _FieldName = 'trd_CurrUnitFieldNumName'
      end
      item
        Width = 140
        _FieldName = 'trd_Note'
      end>
  end
end
