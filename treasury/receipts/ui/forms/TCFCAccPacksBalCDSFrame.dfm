inherited ChildFrame: TCFCAccPacksBalCDSFrame
  Width = 800
  Height = 440
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 800
    Height = 390
    Align = alClient
    DataSetDef = CFCAccPacksBalDD_DM.dsd_AccPacksBal
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'cfcac_Order'
      end
      item
        Width = 90
        _FieldName = 'cfcap_Code'
      end
      item
        Width = 200
        _FieldName = 'cfcap_Name'
      end
      item
        Width = 100
        _FieldName = 'Bal_Deb1'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'Bal_Cre1'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'Bal_Deb2'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'Bal_Cre2'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'Bal_Deb3'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'Bal_Cre3'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'Bal_Deb3Rem'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'Bal_Cre3Rem'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'Bal_Deb4'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'Bal_Cre4'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'Bal_Deb'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'Bal_Cre'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'Bal_DebRem'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'Bal_CreRem'
        CommaSep = True
      end>
  end
end
