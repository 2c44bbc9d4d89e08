inherited ChildFrame: TAccCSCDSFrame
  object dbg_Rep: TZfdDBGrid
    Left = 0
    Top = 72
    Width = 640
    Height = 348
    Align = alClient
    DataSetDef = CodeSetRepDD_DM.dsd_AccCS4
    TabOrder = 5
    Columns = <
      item
        Width = 110
        _FieldName = 'acsl_SrchStr'
      end
      item
        Width = 220
        _FieldName = 'acsl_Desc'
      end
      item
        Width = 110
        _FieldName = 'acc_Deb'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'acc_Cre'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'acc_RemDeb'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'acc_RemCre'
        CommaSep = True
      end>
  end
end
