object Det: TZfdFrame
  Width = 760
  Height = 360
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 360
    Align = alClient
    DataSetDef = CFCLedgerDD_DM.dsd_DetLedgerTranses
    TabOrder = 0
    Columns = <
      item
        Width = 40
        _FieldName = 'tr_RepOrder'
      end
      item
        Width = 80
        _FieldName = 'tr_DueDate'
      end
      item
        Width = 80
        _FieldName = 'art_Date'
      end
      item
        Width = 60
        _FieldName = 'art_CalcNum'
      end
      item
        Width = 200
        _FieldName = 'tr_Desc'
      end
      item
        Width = 100
        _FieldName = 'tr_Deb'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'tr_Cre'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'tr_FloatDeb'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'tr_FloatCre'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'tr_RemDebPos'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'tr_RemCrePos'
        CommaSep = True
      end>
  end
end
