object Det: TZfdFrame
  Width = 720
  Height = 360
  object dbg_Fix: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 720
    Height = 140
    Align = alTop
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
        Width = 150
        _FieldName = 'fi_OrgUnitName'
      end>
  end
  object dbg_Main: TZfdDBGrid
    Left = 0
    Top = 140
    Width = 720
    Height = 220
    Align = alClient
    DataSetDef = WDDDetDSD
    TabOrder = 1
    Columns = <
      item
        Width = 90
        _FieldName = 'mi_MonthStr'
      end
      item
        Width = 130
        _FieldName = 'mi_DeptName'
      end
      item
        Width = 150
        _FieldName = 'mi_OrgUnitName'
      end>
  end
end
