inherited ChildFrame: TCFCDocsSlvFrame
  Width = 520
  Height = 588
  inherited tb_Master: TToolBar
    object btn_StdTexts: TToolButton
      Hint = 'تعريف عبارتهاي استاندارد براي "در وجه" و "بابت"'
      ImageIndex = 14
      OnClick = btn_StdTextsClick
    end
  end
  object edt_Kind: TZfdDBComboBox
    Left = 8
    Top = 56
    Width = 320
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نوع مدرك'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_Kind'
  end
  object edt_Type: TZfdDBComboBox
    Left = 8
    Top = 84
    Width = 320
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'ماهيت مدرك'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_Type'
  end
  object edt_CBDesc: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 320
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'دسته چك'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfccb_Desc'
  end
  object edt_Num: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 320
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'شماره مدرك'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_Num'
  end
  object edt_Date: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 320
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'تاريخ مدرك'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_Date'
  end
  object edt_Amount: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 320
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'مبلغ'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_Amount'
  end
  object edt_Curr: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 320
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'ارز'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_CurrName'
  end
  object edt_CurrAmount: TZfdDBEdit
    Left = 8
    Top = 252
    Width = 320
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'مبلغ ارزي'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_CurrAmount'
  end
  object edt_BankName: TZfdDBEdit
    Left = 8
    Top = 280
    Width = 320
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'بانك'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_BankName'
  end
  object edt_BankBranch: TZfdDBEdit
    Left = 8
    Top = 308
    Width = 320
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'شعبه'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_BankBranch'
  end
  object edt_BankAccNum: TZfdDBEdit
    Left = 8
    Top = 336
    Width = 320
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'شماره حساب'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_BankAccNum'
  end
  object edt_DueTo: TZfdDBEdit
    Left = 8
    Top = 364
    Width = 320
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'در وجه'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_DueTo'
  end
  object edt_About: TZfdDBEdit
    Left = 8
    Top = 392
    Width = 320
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'بابت'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_About'
  end
  object edt_DetCode: TZfdDBEdit
    Left = 8
    Top = 420
    Width = 320
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'كد تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_DetCode'
  end
  object edt_DetName: TZfdDBEdit
    Left = 8
    Top = 448
    Width = 320
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'نام تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_DetName'
  end
  object edt_WaitDays: TZfdDBEdit
    Left = 8
    Top = 476
    Width = 320
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'مهلت (روز)'
    BoundLabel.Exists = True
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_WaitDays'
  end
  object chk_Carrier: TZfdDBCheckBox
    Left = 8
    Top = 504
    Width = 320
    Height = 21
    TabOrder = 19
    Caption = 'در وجه حامل'
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_Carrier'
  end
  object chk_Void: TZfdDBCheckBox
    Left = 8
    Top = 532
    Width = 320
    Height = 21
    TabOrder = 20
    Caption = 'باطل شده'
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    FieldName = 'cfcd_Void'
  end
end
