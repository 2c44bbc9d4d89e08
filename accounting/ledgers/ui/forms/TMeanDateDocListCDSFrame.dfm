inherited ChildFrame: TMeanDateDocListCDSFrame
  Width = 700
  Height = 420
  object dbg_Docs: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 700
    Height = 360
    Align = alClient
    DataSetDef = MeanDateDD_DM.dsd_MeanDateDocs
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'mdd_DisplayOrder'
      end
      item
        Width = 110
        _FieldName = 'mdd_Code'
      end
      item
        Width = 110
        _FieldName = 'mdd_Date'
      end
      item
        Width = 110
        _FieldName = 'mdd_MstDate'
      end
      item
        Width = 110
        _FieldName = 'mdd_EarlyMstDate'
      end
      item
        Width = 110
        _FieldName = 'mdd_Desc'
      end
      item
        Width = 110
        _FieldName = 'mdd_ODesc'
      end>
  end
end
