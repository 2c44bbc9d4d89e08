inherited ChildFrame: TWWRFieldDefCDSFrame
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 370
    Align = alClient
    DataSetDef = WFieldDefDD_DM.dsd_WWRDef
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'wrd_DisplayOrder'
      end
      item
        Width = 50
        _FieldName = 'wrd_Num'
      end
      item
        Width = 200
        _FieldName = 'wrd_Name'
      end
      item
        Width = 110
        _FieldName = 'wrd_DataType'
      end
      item
        Width = 120
        _FieldName = 'wrd_EnumGroupName'
      end
      item
        Width = 120
        _FieldName = 'wrd_CurrUnitFieldNumName'
      end
      item
        Width = 120
        _FieldName = 'wrd_AmntUnitFieldNumName'
      end
      item
        Width = 60
        _FieldName = 'wrd_Nullable'
      end
      item
        Width = 140
        _FieldName = 'wrd_Note'
      end>
  end
end
