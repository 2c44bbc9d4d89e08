object Det: TZfdFrame
  Width = 760
  Height = 360
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 360
    Align = alClient
    DataSetDef = DetAccDD_DM.dsd_Acc
    TabOrder = 0
    Columns = <
      item
        Width = 110
        _FieldName = 'ad_AccCode'
      end
      item
        Width = 230
        _FieldName = 'ad_AccName'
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
