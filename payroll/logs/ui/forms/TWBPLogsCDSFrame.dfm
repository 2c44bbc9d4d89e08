inherited ChildFrame: TWBPLogsCDSFrame
  Width = 900
  Height = 420
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 900
    Height = 370
    Align = alClient
    DataSetDef = WLogsDD_DM.dsd_WBPLog
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'bpl_Order'
      end
      item
        Width = 50
        _FieldName = 'bpl_Month'
      end
      item
        Width = 110
        _FieldName = 'bpl_MonthStr'
      end
      item
        Width = 220
        _FieldName = 'bpl_Desc'
      end
      item
        Width = 60
        _FieldName = 'bpl_RecCount'
      end
      item
        Width = 140
        _FieldName = 'bpl_InserterName'
      end
      item
        Width = 130
        _FieldName = 'bpl_DateTime'
      end
      item
        Width = 140
        _FieldName = 'bpl_ODesc'
      end>
  end
end
