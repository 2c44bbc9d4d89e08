object Det: TZfdFrame
  Width = 760
  Height = 320
  object dbg_Transes: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 320
    Align = alClient
    DataSetDef = ArtMD_DD_DM.dsd_InvTranses
    TabOrder = 0
    Columns = <
      item
        Width = 80
        _FieldName = 'tr_AccCode'
      end
      item
        Width = 150
        _FieldName = 'tr_AccName'
      end
      item
        Width = 70
        _FieldName = 'itr_MatCode'
      end
      item
        Width = 120
        _FieldName = 'itr_MatName'
      end
      item
        Width = 150
        _FieldName = 'tr_Desc'
      end
      item
        Width = 100
        _FieldName = 'tr_Deb'
        CommaSep = True
        Panel.DBText.AggOp = aoSum
      end
      item
        Width = 100
        _FieldName = 'tr_Cre'
        CommaSep = True
        Panel.DBText.AggOp = aoSum
      end>
  end
end
