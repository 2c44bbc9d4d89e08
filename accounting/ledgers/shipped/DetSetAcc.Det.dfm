object Det: TZfdFrame
  Width = 760
  Height = 360
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 360
    Align = alClient
    DataSetDef = SetAnalysisDD_DM.dsd_DetSetAcc
    TabOrder = 0
    Columns = <
      item
        Width = 90
        _FieldName = 'dsd_DetCode'
      end
      item
        Width = 220
        _FieldName = 'dsd_DetName'
      end
      item
        Width = 105
        _FieldName = 'dsd_Deb'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'dsd_Cre'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'dsd_DebRemPos'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'dsd_CreRemPos'
        CommaSep = True
      end>
  end
end
