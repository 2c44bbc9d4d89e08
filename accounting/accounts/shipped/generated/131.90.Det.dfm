object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_DetAux: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = DetAuxDD_DM.dsd_DetAux
    TabOrder = 0
    Columns = <
      item
        Width = 90
        _FieldName = 'det_Code'
      end
      item
        Width = 180
        _FieldName = 'det_Name'
      end
      item
        Width = 180
        _FieldName = 'det_OtherName'
      end
      item
        Width = 90
        _FieldName = 'det_GovCode'
      end
      item
        Width = 60
        _FieldName = 'det_DeptFree'
      end
      item
        Width = 70
        _FieldName = 'det_Dept'
      end
      item
        Width = 180
        _FieldName = 'det_DeptName'
      end>
  end
end
