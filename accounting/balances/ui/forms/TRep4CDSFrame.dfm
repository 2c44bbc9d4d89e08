inherited ChildFrame: TRep4CDSFrame
  object dbg_Rep: TZfdDBGrid
    Left = 0
    Top = 94
    Width = 640
    Height = 326
    Align = alClient
    DataSetDef = Bal4BaseDD_DM.dsd_AccBase
    TabOrder = 6
    Columns = <
      item
        Width = 90
        _FieldName = 'acc_Code'
      end
      item
        Width = 220
        _FieldName = 'acc_Name'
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
