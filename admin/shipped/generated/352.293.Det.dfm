object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_InvCenters: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = InvUsersDD_DM.dsd_InvCenters
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'ui_Order'
      end
      item
        Width = 90
        _FieldName = 'ui_InvCenterCode'
      end
      item
        Width = 180
        _FieldName = 'ui_InvCenterNameCalc'
      end
      item
        Width = 180
        _FieldName = 'ui_InvCenterOName'
      end
      item
        Width = 70
        _FieldName = 'ui_InvCenterRoles'
      end
      item
        Width = 60
        _FieldName = 'ui_IsDefault'
      end
      item
        Width = 60
        _FieldName = 'ui_IsDefServicer'
      end>
  end
end
