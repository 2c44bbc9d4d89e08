object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_CalenOccasions: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = OrvaCltApp.dsd_CalenOccasions
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'co_Order'
      end
      item
        Width = 70
        _FieldName = 'co_Num'
      end
      item
        Width = 70
        _FieldName = 'co_Day'
      end
      item
        Width = 120
        _FieldName = 'co_Month'
      end
      item
        Width = 120
        _FieldName = 'co_CalenType'
      end
      item
        Width = 60
        _FieldName = 'co_IsHoliday'
      end
      item
        Width = 180
        _FieldName = 'co_Desc'
      end>
  end
end
