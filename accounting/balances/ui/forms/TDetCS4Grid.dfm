inherited ChildFrame: TDetCSCDSFrame
  object dbg_Rep: TZfdDBGrid
    Left = 0
    Top = 72
    Width = 640
    Height = 348
    Align = alClient
    DataSetDef = CodeSetRepDD_DM.dsd_DetCS4
    TabOrder = 5
    Columns = <
      item
        Width = 110
        _FieldName = 'dcsl_SrchStr'
      end
      item
        Width = 220
        _FieldName = 'dcsl_Desc'
      end
      item
        Width = 110
        _FieldName = 'det_Deb'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'det_Cre'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'det_RemDeb'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'det_RemCre'
        CommaSep = True
      end>
  end
end
