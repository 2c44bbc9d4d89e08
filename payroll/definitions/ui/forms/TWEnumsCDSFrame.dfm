inherited ChildFrame: TWEnumsCDSFrame
  Width = 760
  Height = 420
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 370
    Align = alClient
    DataSetDef = WEnumsDD_DM.dsd_WEnums
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'en_Order'
      end
      item
        Width = 60
        _FieldName = 'en_Code'
      end
      item
        Width = 200
        _FieldName = 'en_Name'
      end
      item
        Width = 140
        _FieldName = 'en_OName'
      end
      item
        Width = 90
        _FieldName = 'en_DetCode'
      end
      item
        Width = 150
        _FieldName = 'en_DetName'
      end
      item
        Width = 90
        _FieldName = 'en_AccCode'
      end
      item
        Width = 150
        _FieldName = 'en_AccName'
      end>
  end
end
