object Det: TZfdFrame
  Width = 760
  Height = 360
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 360
    Align = alClient
    DataSetDef = CFCDocTransDD_DM.dsd_Transes
    TabOrder = 0
    Columns = <
      item
        Width = 80
        _FieldName = 'art_Date'
      end
      item
        Width = 60
        _FieldName = 'art_CalcNum'
      end
      item
        Width = 90
        _FieldName = 'tr_AccCode'
      end
      item
        Width = 150
        _FieldName = 'tr_AccName'
      end
      item
        Width = 200
        _FieldName = 'tr_Desc'
      end
      item
        Width = 105
        _FieldName = 'tr_Deb'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'tr_Cre'
        CommaSep = True
      end
      item
        Width = 80
        _FieldName = 'tr_DueDate'
      end
      item
        Width = 110
        _FieldName = 'tr_CFCDocRel'
      end>
  end
end
