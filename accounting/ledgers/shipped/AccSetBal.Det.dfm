object Det: TZfdFrame
  Width = 760
  Height = 360
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 360
    Align = alClient
    DataSetDef = SetBalDD_DM.dsd_AccSetBal
    TabOrder = 0
    Columns = <
      item
        Width = 90
        _FieldName = 'bal_AccCode'
      end
      item
        Width = 220
        _FieldName = 'bal_AccName'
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
        _FieldName = 'bal_DebRemPos'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'bal_CreRemPos'
        CommaSep = True
      end>
  end
end
