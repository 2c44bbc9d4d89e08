object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_Depts: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = UserDeptDD_DM.dsd_Depts
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'us_Order'
      end
      item
        Width = 70
        _FieldName = 'ud_DeptNum'
      end
      item
        Width = 180
        _FieldName = 'ud_DeptLUName'
      end
      item
        Width = 70
        _FieldName = 'ud_DeptCode'
      end
      item
        Width = 180
        _FieldName = 'ud_DeptName'
      end
      item
        Width = 180
        _FieldName = 'ud_DeptOName'
      end
      item
        Width = 60
        _FieldName = 'ud_Deny'
      end>
  end
end
