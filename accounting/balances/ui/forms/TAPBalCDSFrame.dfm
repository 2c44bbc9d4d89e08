inherited ChildFrame: TAPBalCDSFrame
  Width = 760
  Height = 420
  object dbg_Rep: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 370
    Align = alClient
    DataSetDef = MLBalDD_DM.dsd_APBal
    TabOrder = 6
    Columns = <
      item
        Width = 90
        _FieldName = 'apb_AccCode'
      end
      item
        Width = 200
        _FieldName = 'apb_AccName'
      end
      item
        Width = 90
        _FieldName = 'apb_AccGovPatCode'
      end
      item
        Width = 90
        _FieldName = 'apb_Det1Code'
      end
      item
        Width = 160
        _FieldName = 'apb_Det1Name'
      end
      item
        Width = 110
        _FieldName = 'apb_Deb'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'apb_Cre'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'apb_RemDeb'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'apb_RemCre'
        CommaSep = True
      end>
  end
end
