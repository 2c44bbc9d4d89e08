object Det: TZfdFrame
  Width = 720
  Height = 360
  object dbg_OU: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 720
    Height = 80
    Align = alTop
    DataSetDef = WDDMstDSD
    TabOrder = 0
    Columns = <
      item
        Width = 100
        _FieldName = 'ou_Code'
      end
      item
        Width = 220
        _FieldName = 'ou_Name'
      end>
  end
  object dbg_Trans: TZfdDBGrid
    Left = 0
    Top = 80
    Width = 720
    Height = 280
    Align = alClient
    DataSetDef = WDDDetDSD
    TabOrder = 1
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
        Width = 100
        _FieldName = 'wtr_EffDate'
      end
      item
        Width = 70
        _FieldName = 'wtr_Series'
      end
      item
        Width = 80
        _FieldName = 'wtr_Num'
      end>
  end
end
