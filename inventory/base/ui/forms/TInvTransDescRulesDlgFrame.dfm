inherited ChildFrame: TInvTransDescRulesDlgFrame
  Width = 620
  Height = 410
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 360
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد'
    BoundLabel.Exists = True
    DataSetDef = InvTransDescRulesDD_DM.dsd_InvTransDescRules
    FieldName = 'itdr_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 360
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = InvTransDescRulesDD_DM.dsd_InvTransDescRules
    FieldName = 'itdr_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 360
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvTransDescRulesDD_DM.dsd_InvTransDescRules
    FieldName = 'itdr_OName'
  end
  object clb_TransKinds: TZfdCheckListBox
    Left = 8
    Top = 140
    Width = 360
    Height = 200
    TabOrder = 6
    DataSetDef = InvTransDescRulesDD_DM.dsd_InvTransDescRules
    FieldName = 'itdr_TransKinds'
  end
  object edt_TransDesc: TZfdDBEdit
    Left = 8
    Top = 348
    Width = 360
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'شرح رخداد'
    BoundLabel.Exists = True
    DataSetDef = InvTransDescRulesDD_DM.dsd_InvTransDescRules
    FieldName = 'itdr_TransDesc'
  end
end
