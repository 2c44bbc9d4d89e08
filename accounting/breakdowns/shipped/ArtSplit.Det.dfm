object Det: TZfdFrame
  Width = 760
  Height = 360
  object dbg_Arts: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 360
    Align = alClient
    DataSetDef = ArtSplitDD_DM.dsd_ArtSplit
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'art_Num'
      end
      item
        Width = 80
        _FieldName = 'art_Date'
      end
      item
        Width = 240
        _FieldName = 'art_Desc'
      end
      item
        Width = 105
        _FieldName = 'art_Deb_'
        CommaSep = True
        XMLData = '<_VQXML ApplySum="1"/>'
      end
      item
        Width = 105
        _FieldName = 'art_Cre_'
        CommaSep = True
        XMLData = '<_VQXML ApplySum="1"/>'
      end
      item
        Width = 70
        _FieldName = 'art_TransCount'
      end>
  end
end
