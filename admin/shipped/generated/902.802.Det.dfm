object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_WTransKinds: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = WageUsersDD_DM.dsd_WTransKinds
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'uwtrk_Order'
      end
      item
        Width = 70
        _FieldName = 'uwtrk_WTransKindCode'
      end
      item
        Width = 180
        _FieldName = 'uwtrk_WTransKindName'
      end
      item
        Width = 180
        _FieldName = 'uwtrk_WTransKindOName'
      end
      item
        Width = 60
        _FieldName = 'uwtrk_Deny'
      end>
  end
end
