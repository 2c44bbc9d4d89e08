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
        Width = 120
        _FieldName = 'agr_KindStr'
      end
      item
        Width = 90
        _FieldName = 'agr_Code'
      end
      item
        Width = 220
        _FieldName = 'agr_Name'
      end
      item
        Width = 260
        _FieldName = 'agr_LvlNamePath'
      end>
  end
end
