object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_AccAux: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = AccAuxDD_DM.dsd_AccAux
    TabOrder = 0
    Columns = <
      item
        Width = 90
        _FieldName = 'acc_Code'
      end
      item
        Width = 180
        _FieldName = 'acc_Name'
      end
      item
        Width = 180
        _FieldName = 'acc_OCode'
      end
      item
        Width = 180
        _FieldName = 'acc_OtherName'
      end
      item
        Width = 90
        _FieldName = 'acc_GovCode'
      end
      item
        Width = 90
        _FieldName = 'acc_GovAccCode'
      end
      item
        Width = 180
        _FieldName = 'acc_Shaba'
      end
      item
        Width = 180
        _FieldName = 'acc_GovDesc'
      end
      item
        Width = 60
        _FieldName = 'acc_DeptFree'
      end
      item
        Width = 70
        _FieldName = 'acc_Dept'
      end
      item
        Width = 180
        _FieldName = 'acc_DeptName'
      end>
  end
end
