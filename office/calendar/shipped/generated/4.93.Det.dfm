object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_CalenNotes: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = OrvaCltApp.dsd_CalenNotes
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'cn_Order'
      end
      item
        Width = 70
        _FieldName = 'cn_Day'
      end
      item
        Width = 120
        _FieldName = 'cn_Month'
      end
      item
        Width = 70
        _FieldName = 'cn_Year'
      end
      item
        Width = 180
        _FieldName = 'cn_Time'
      end
      item
        Width = 180
        _FieldName = 'cn_Desc'
      end
      item
        Width = 120
        _FieldName = 'cn_AlertKind'
      end
      item
        Width = 60
        _FieldName = 'cn_AlertAllUsers'
      end>
  end
end
