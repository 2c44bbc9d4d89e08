inherited ChildFrame: TRep8CDSFrame
  object dbg_Rep: TZfdDBGrid
    Left = 0
    Top = 94
    Width = 640
    Height = 326
    Align = alClient
    DataSetDef = Bal8BaseDD_DM.dsd_AccBase
    TabOrder = 6
    Columns = <
      item
        Width = 90
        _FieldName = 'acc_Code'
      end
      item
        Width = 200
        _FieldName = 'acc_Name'
      end
      item
        Width = 100
        _FieldName = 'acc_Deb1'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'acc_Cre1'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'acc_Deb2'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'acc_Cre2'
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
        _FieldName = 'acc_Deb5'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'acc_Cre5'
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
