inherited ChildFrame: TAccSetLinesCDSFrame
  Width = 640
  Height = 420
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 640
    Height = 370
    Align = alClient
    DataSetDef = AccSetDD_DM.dsd_AccSetLines
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'asl_DisplayOrder'
      end
      item
        Width = 120
        _FieldName = 'acc_Code'
      end
      item
        Width = 240
        _FieldName = 'acc_Name'
      end
      item
        Width = 160
        _FieldName = 'acc_OtherName'
      end>
  end
end
