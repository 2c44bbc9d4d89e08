object Det: TZfdFrame
  Width = 760
  Height = 360
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 360
    Align = alClient
    DataSetDef = SetAnalysisDD_DM.dsd_AccSetDet
    TabOrder = 0
    Columns = <
      item
        Width = 90
        _FieldName = 'asd_AccCode'
      end
      item
        Width = 220
        _FieldName = 'asd_AccName'
      end
      item
        Width = 105
        _FieldName = 'asd_Deb'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'asd_Cre'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'asd_DebRemPos'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'asd_CreRemPos'
        CommaSep = True
      end>
  end
end
