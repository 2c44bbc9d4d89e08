object Det: TZfdFrame
  Width = 720
  Height = 360
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 720
    Height = 360
    Align = alClient
    DataSetDef = WDDMstDSD
    TabOrder = 0
    Columns = <
      item
        Width = 80
        _FieldName = 'fi_Num'
      end
      item
        Width = 140
        _FieldName = 'fi_Surname'
      end
      item
        Width = 110
        _FieldName = 'fi_Name'
      end
      item
        Width = 170
        _FieldName = 'fi_DeptName'
      end
      item
        Width = 190
        _FieldName = 'fi_OrgUnitName'
      end>
  end
end
