inherited ChildFrame: TMLBalCDSFrame
  Width = 760
  Height = 420
  object dbg_Rep: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 370
    Align = alClient
    DataSetDef = MLBalDD_DM.dsd_MLBal
    TabOrder = 6
    Columns = <
      item
        Width = 80
        _FieldName = 'mlb_Code'
      end
      item
        Width = 220
        _FieldName = 'mlb_Name'
      end
      item
        Width = 110
        _FieldName = 'mlb_Deb'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'mlb_Cre'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'mlb_RemDeb'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'mlb_RemCre'
        CommaSep = True
      end>
  end
end
