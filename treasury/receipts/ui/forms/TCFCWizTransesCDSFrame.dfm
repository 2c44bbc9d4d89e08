inherited ChildFrame: TCFCWizTransesCDSFrame
  Width = 760
  Height = 360
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 310
    Align = alClient
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    TabOrder = 3
    Columns = <
      item
        Width = 80
        _FieldName = 'tr_CFCAccPackCode'
      end
      item
        Width = 80
        _FieldName = 'tr_AccCode'
      end
      item
        Width = 150
        _FieldName = 'tr_AccName'
      end
      item
        Width = 70
        _FieldName = 'tr_Det1Code'
      end
      item
        Width = 110
        _FieldName = 'tr_Det1Name'
      end
      item
        Width = 70
        _FieldName = 'tr_Det2Code'
      end
      item
        Width = 110
        _FieldName = 'tr_Det2Name'
      end
      item
        Width = 80
        _FieldName = 'cfcd_Num'
      end
      item
        Width = 100
        _FieldName = 'tr_Amount'
      end
      item
        Width = 60
        _FieldName = 'tr_IsCreCalc'
      end
      item
        Width = 80
        _FieldName = 'tr_CurrName'
      end
      item
        Width = 90
        _FieldName = 'tr_CurrAmount'
      end
      item
        Width = 60
        _FieldName = 'tr_DueNum'
      end
      item
        Width = 80
        _FieldName = 'tr_DueDate'
      end>
  end
end
