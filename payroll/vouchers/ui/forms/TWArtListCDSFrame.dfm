inherited ChildFrame: TWArtListCDSFrame
  Width = 900
  Height = 420
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 900
    Height = 370
    Align = alClient
    DataSetDef = ArtBaseDD_DM.dsd_WArtList
    TabOrder = 3
    Columns = <
      item
        Width = 60
        _FieldName = 'art_Num'
      end
      item
        Width = 80
        _FieldName = 'art_Date'
      end
      item
        Width = 220
        _FieldName = 'art_Desc'
      end
      item
        Width = 70
        _FieldName = 'art_State'
      end
      item
        Width = 100
        _FieldName = 'art_DeptName'
      end
      item
        Width = 50
        _FieldName = 'art_ATSCount'
      end
      item
        Width = 130
        _FieldName = 'art_ATSDeb'
        CommaSep = True
      end
      item
        Width = 130
        _FieldName = 'art_ATSCre'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'art_InserterName'
      end
      item
        Width = 110
        _FieldName = 'art_VerifierName'
      end>
  end
end
