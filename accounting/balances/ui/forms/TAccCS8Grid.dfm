inherited ChildFrame: TAccCSCDSFrame
  object dbg_Rep: TZfdDBGrid
    Left = 0
    Top = 72
    Width = 640
    Height = 348
    Align = alClient
    DataSetDef = CodeSetRepDD_DM.dsd_AccCS8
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
        Width = 100
        _FieldName = 'acc_RemDeb3'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'acc_RemCre3'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'acc_Deb4'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'acc_Cre4'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'acc_RemDeb5'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'acc_RemCre5'
        CommaSep = True
      end>
  end
end
