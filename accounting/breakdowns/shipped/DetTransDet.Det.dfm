object Det: TZfdFrame
  Width = 760
  Height = 360
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 360
    Align = alClient
    DataSetDef = DetTransDetDD_DM.dsd_Transes
    TabOrder = 0
    Columns = <
      item
        Width = 90
        _FieldName = 'ad_DetCode'
      end
      item
        Width = 160
        _FieldName = 'ad_DetName'
      end
      item
        Width = 70
        _FieldName = 'art_Num'
      end
      item
        Width = 80
        _FieldName = 'art_Date'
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
        Width = 105
        _FieldName = 'tr_GroupDebRemPos'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'tr_GroupCreRemPos'
        CommaSep = True
      end>
  end
end
