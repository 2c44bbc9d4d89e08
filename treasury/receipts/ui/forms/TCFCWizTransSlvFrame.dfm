inherited ChildFrame: TCFCWizTransSlvFrame
  Width = 760
  Height = 380
  object edt_tr_CFCAccPackCode: TZfdDBEdit
    Left = 390
    Top = 40
    Width = 200
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد نهاد'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_CFCAccPackCode'
  end
  object edt_tr_IsCreCalc: TZfdDBEdit
    Left = 8
    Top = 40
    Width = 200
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نوع مبلغ'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_IsCreCalc'
  end
  object edt_tr_AccCode: TZfdDBEdit
    Left = 390
    Top = 70
    Width = 200
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'کد حساب'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_AccCode'
  end
  object edt_tr_AccName: TZfdDBEdit
    Left = 8
    Top = 70
    Width = 200
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نام حساب'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_AccName'
  end
  object edt_tr_Det1Code: TZfdDBEdit
    Left = 390
    Top = 100
    Width = 200
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'کد تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det1Code'
  end
  object edt_tr_Det1Name: TZfdDBEdit
    Left = 8
    Top = 100
    Width = 200
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'نام تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det1Name'
  end
  object edt_tr_Det2Code: TZfdDBEdit
    Left = 390
    Top = 130
    Width = 200
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'کد تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det2Code'
  end
  object edt_tr_Det2Name: TZfdDBEdit
    Left = 8
    Top = 130
    Width = 200
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'نام تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det2Name'
  end
  object edt_tr_Det3Code: TZfdDBEdit
    Left = 390
    Top = 160
    Width = 200
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'کد تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det3Code'
  end
  object edt_tr_Det3Name: TZfdDBEdit
    Left = 8
    Top = 160
    Width = 200
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'نام تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det3Name'
  end
  object edt_tr_Det4Code: TZfdDBEdit
    Left = 390
    Top = 190
    Width = 200
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'کد تفصيلي 4'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det4Code'
  end
  object edt_tr_Det4Name: TZfdDBEdit
    Left = 8
    Top = 190
    Width = 200
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'نام تفصيلي 4'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det4Name'
  end
  object edt_tr_Det5Code: TZfdDBEdit
    Left = 390
    Top = 220
    Width = 200
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'کد تفصيلي 5'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det5Code'
  end
  object edt_tr_Det5Name: TZfdDBEdit
    Left = 8
    Top = 220
    Width = 200
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'نام تفصيلي 5'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Det5Name'
  end
  object edt_tr_Amount: TZfdDBEdit
    Left = 390
    Top = 250
    Width = 200
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'مبلغ'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_Amount'
  end
  object edt_tr_CurrName: TZfdDBEdit
    Left = 8
    Top = 250
    Width = 200
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'نام واحد پول براي عمليات ارزي'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_CurrName'
  end
  object edt_tr_CurrAmount: TZfdDBEdit
    Left = 390
    Top = 280
    Width = 200
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'مبلغ ارز'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_CurrAmount'
  end
  object edt_cfcd_Num: TZfdDBEdit
    Left = 8
    Top = 280
    Width = 200
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'شماره مدرك'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'cfcd_Num'
  end
  object edt_tr_CFCDocRel: TZfdDBComboBox
    Left = 390
    Top = 310
    Width = 200
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'ارتباط رخداد با مدرك دريافت و پرداخت'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_CFCDocRel'
  end
  object edt_tr_DueNum: TZfdDBEdit
    Left = 8
    Top = 310
    Width = 200
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'شماره سررسيد'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_DueNum'
  end
  object edt_tr_DueDate: TZfdDBEdit
    Left = 390
    Top = 340
    Width = 200
    Height = 21
    TabOrder = 23
    BoundLabel.Caption = 'تاريخ سررسيد'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_CFCWizardTranses
    FieldName = 'tr_DueDate'
  end
end
