object Det: TZfdFrame
  Width = 760
  Height = 360
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 360
    Align = alClient
    DataSetDef = DetDetDD_DM.dsd_Det
    TabOrder = 0
    Columns = <
      item
        Width = 110
        _FieldName = 'ad_DetCode'
      end
      item
        Width = 230
        _FieldName = 'ad_DetName'
      end
      item
        Width = 105
        _FieldName = 'ad_Deb'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'ad_Cre'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'ad_RemDebPositive'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'ad_RemCrePositive'
        CommaSep = True
      end>
  end
end
