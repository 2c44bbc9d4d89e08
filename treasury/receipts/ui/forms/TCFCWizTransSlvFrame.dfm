inherited ChildFrame: TCFCWizTransSlvFrame
  Width = 620
  Height = 654
  object edt_tr_CFCAccPackCode: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 320
    Height = 21
    TabOrder = 3
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_CFCAccPackCode'
  end
  object edt_tr_AccCode: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 320
    Height = 21
    TabOrder = 4
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_AccCode'
  end
  object edt_tr_AccName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 320
    Height = 21
    TabOrder = 5
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_AccName'
  end
  object edt_tr_Det1Code: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 320
    Height = 21
    TabOrder = 6
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det1Code'
  end
  object edt_tr_Det1Name: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 320
    Height = 21
    TabOrder = 7
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det1Name'
  end
  object edt_tr_Det2Code: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 320
    Height = 21
    TabOrder = 8
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det2Code'
  end
  object edt_tr_Det2Name: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 320
    Height = 21
    TabOrder = 9
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det2Name'
  end
  object edt_tr_Det3Code: TZfdDBEdit
    Left = 8
    Top = 252
    Width = 320
    Height = 21
    TabOrder = 10
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det3Code'
  end
  object edt_tr_Det3Name: TZfdDBEdit
    Left = 8
    Top = 280
    Width = 320
    Height = 21
    TabOrder = 11
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det3Name'
  end
  object edt_tr_Det4Code: TZfdDBEdit
    Left = 8
    Top = 308
    Width = 320
    Height = 21
    TabOrder = 12
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det4Code'
  end
  object edt_tr_Det4Name: TZfdDBEdit
    Left = 8
    Top = 336
    Width = 320
    Height = 21
    TabOrder = 13
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det4Name'
  end
  object edt_tr_Det5Code: TZfdDBEdit
    Left = 8
    Top = 364
    Width = 320
    Height = 21
    TabOrder = 14
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det5Code'
  end
  object edt_tr_Det5Name: TZfdDBEdit
    Left = 8
    Top = 392
    Width = 320
    Height = 21
    TabOrder = 15
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det5Name'
  end
  object edt_tr_IsCreCalc: TZfdDBEdit
    Left = 8
    Top = 420
    Width = 320
    Height = 21
    TabOrder = 16
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_IsCreCalc'
  end
  object edt_tr_Amount: TZfdDBEdit
    Left = 8
    Top = 448
    Width = 320
    Height = 21
    TabOrder = 17
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Amount'
  end
  object edt_tr_CurrName: TZfdDBEdit
    Left = 8
    Top = 476
    Width = 320
    Height = 21
    TabOrder = 18
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_CurrName'
  end
  object edt_tr_CurrAmount: TZfdDBEdit
    Left = 8
    Top = 504
    Width = 320
    Height = 21
    TabOrder = 19
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_CurrAmount'
  end
  object edt_cfcd_Num: TZfdDBEdit
    Left = 8
    Top = 532
    Width = 320
    Height = 21
    TabOrder = 20
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'cfcd_Num'
  end
  object edt_tr_CFCDocRel: TZfdDBComboBox
    Left = 8
    Top = 560
    Width = 320
    Height = 21
    TabOrder = 21
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_CFCDocRel'
  end
  object edt_tr_DueNum: TZfdDBEdit
    Left = 8
    Top = 588
    Width = 320
    Height = 21
    TabOrder = 22
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_DueNum'
  end
  object edt_tr_DueDate: TZfdDBEdit
    Left = 8
    Top = 616
    Width = 320
    Height = 21
    TabOrder = 23
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_DueDate'
  end
end
