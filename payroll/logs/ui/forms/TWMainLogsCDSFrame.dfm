inherited ChildFrame: TWMainLogsCDSFrame
  Width = 900
  Height = 420
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 900
    Height = 370
    Align = alClient
    DataSetDef = WLogsDD_DM.dsd_WMainLog
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'ml_Order'
      end
      item
        Width = 50
        _FieldName = 'ml_Month'
      end
      item
        Width = 110
        _FieldName = 'ml_MonthStr'
      end
      item
        Width = 220
        _FieldName = 'ml_Desc'
      end
      item
        Width = 60
        _FieldName = 'ml_RecCount'
      end
      item
        Width = 140
        _FieldName = 'ml_InserterName'
      end
      item
        Width = 130
        _FieldName = 'ml_DateTime'
      end
      item
        Width = 140
        _FieldName = 'ml_ODesc'
      end>
  end
end
