inherited ChildFrame: TDetCSCDSFrame
  object dbg_Rep: TZfdDBGrid
    Left = 0
    Top = 72
    Width = 640
    Height = 348
    Align = alClient
    DataSetDef = CodeSetRepDD_DM.dsd_DetCS8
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
        Width = 100
        _FieldName = 'det_RemDeb3'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'det_RemCre3'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'det_Deb4'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'det_Cre4'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'det_RemDeb5'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'det_RemCre5'
        CommaSep = True
      end>
  end
end
