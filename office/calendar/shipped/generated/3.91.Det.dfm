object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_CalenLunar: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = OrvaCltApp.dsd_CalenLunar
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'cl_Year'
      end
      item
        Width = 70
        _FieldName = 'cl_BaseYear'
      end
      item
        Width = 120
        _FieldName = 'cl_BaseMonth'
      end
      item
        Width = 70
        _FieldName = 'cl_BaseDay'
      end
      item
        Width = 70
        _FieldName = 'cl_BaseMonthLen'
      end
      item
        Width = 70
        _FieldName = 'cl_MonthLen1'
      end
      item
        Width = 70
        _FieldName = 'cl_MonthLen2'
      end
      item
        Width = 70
        _FieldName = 'cl_MonthLen3'
      end
      item
        Width = 70
        _FieldName = 'cl_MonthLen4'
      end
      item
        Width = 70
        _FieldName = 'cl_MonthLen5'
      end
      item
        Width = 70
        _FieldName = 'cl_MonthLen6'
      end
      item
        Width = 70
        _FieldName = 'cl_MonthLen7'
      end
      item
        Width = 70
        _FieldName = 'cl_MonthLen8'
      end
      item
        Width = 70
        _FieldName = 'cl_MonthLen9'
      end
      item
        Width = 70
        _FieldName = 'cl_MonthLen10'
      end
      item
        Width = 70
        _FieldName = 'cl_MonthLen11'
      end
      item
        Width = 70
        _FieldName = 'cl_MonthLen12'
      end>
  end
end
