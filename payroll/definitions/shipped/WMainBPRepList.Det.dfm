object Det: TZfdFrame
  Width = 720
  Height = 360
  object dbg_Main: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 720
    Height = 110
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
        Width = 90
        _FieldName = 'mi_MonthStr'
      end
      item
        Width = 150
        _FieldName = 'mi_DeptName'
      end>
  end
  object dbg_BP: TZfdDBGrid
    Left = 0
    Top = 110
    Width = 720
    Height = 250
    Align = alClient
    DataSetDef = WDDDetDSD
    TabOrder = 1
    Columns = <
      item
        Width = 140
        _FieldName = 'bpi_BPLDateTime'
      end
      item
        Width = 220
        _FieldName = 'bpi_BPLDesc'
      end
      item
        Width = 140
        _FieldName = 'bpi_BPLInserterName'
      end
      item
        Width = 150
        _FieldName = 'bpi_HasArt'
      end>
  end
end
