inherited ChildFrame: TDetSetLinesCDSFrame
  Width = 640
  Height = 420
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 640
    Height = 370
    Align = alClient
    DataSetDef = DetSetDD_DM.dsd_DetSetLines
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'dsl_DisplayOrder'
      end
      item
        Width = 120
        _FieldName = 'det_Code'
      end
      item
        Width = 240
        _FieldName = 'det_Name'
      end
      item
        Width = 160
        _FieldName = 'det_OtherName'
      end>
  end
end
