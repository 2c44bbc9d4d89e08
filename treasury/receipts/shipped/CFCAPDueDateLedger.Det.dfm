object Det: TZfdFrame
  Width = 760
  Height = 360
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 360
    Align = alClient
    DataSetDef = CFCAPTransMDRepsDD_DM.dsd_DueLedger
    TabOrder = 0
    Columns = <
      item
        Width = 50
        _FieldName = 'tr_RepOrder'
      end
      item
        Width = 240
        _FieldName = 'tr_Desc'
      end
      item
        Width = 105
        _FieldName = 'bal_Deb'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'bal_Cre'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'tr_RemDeb'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'tr_RemCre'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'tr_RemDebPos'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'tr_RemCrePos'
        CommaSep = True
      end>
  end
end
