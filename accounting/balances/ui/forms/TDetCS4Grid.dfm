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
      end
      item
        Width = 110
        _FieldName = 'det_Cre'
      end
      item
        Width = 110
        _FieldName = 'det_RemDeb'
      end
      item
        Width = 110
        _FieldName = 'det_RemCre'
      end>
  end
end
