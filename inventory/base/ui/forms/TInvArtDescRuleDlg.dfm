inherited ChildFrame: TInvArtDescRuleDlg
  Width = 620
  Height = 712
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 360
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 360
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 360
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_OName'
  end
  object edt_InvArtClass: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 360
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'كلاس برگه انبار'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_InvArtClass'
  end
  object edt_StInvArtKindCode: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 360
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'محدوده كد نوع برگه انبار - شروع'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_StInvArtKindCode'
  end
  object edt_EndInvArtKindCode: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 360
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'محدوده كد نوع برگه انبار - خاتمه'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_EndInvArtKindCode'
  end
  object edt_StStockCode: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 360
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'محدوده كد انبار - شروع'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_StStockCode'
  end
  object edt_EndStockCode: TZfdDBEdit
    Left = 8
    Top = 252
    Width = 360
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'محدوده كد انبار - خاتمه'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_EndStockCode'
  end
  object edt_CenterCodePat: TZfdDBEdit
    Left = 8
    Top = 280
    Width = 360
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'الگوي كد مركز'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_CenterCodePat'
  end
  object edt_AccCode: TZfdDBEdit
    Left = 8
    Top = 308
    Width = 360
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'كد حساب'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_AccCode'
  end
  object edt_AccName: TZfdDBEdit
    Left = 8
    Top = 336
    Width = 360
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'نام حساب'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_AccName'
  end
  object edt_Det1Code: TZfdDBEdit
    Left = 8
    Top = 364
    Width = 360
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'كد تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_Det1Code'
  end
  object edt_Det1Name: TZfdDBEdit
    Left = 8
    Top = 392
    Width = 360
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'نام تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_Det1Name'
  end
  object edt_Det2Code: TZfdDBEdit
    Left = 8
    Top = 420
    Width = 360
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'كد تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_Det2Code'
  end
  object edt_Det2Name: TZfdDBEdit
    Left = 8
    Top = 448
    Width = 360
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'نام تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_Det2Name'
  end
  object edt_Det3Code: TZfdDBEdit
    Left = 8
    Top = 476
    Width = 360
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'كد تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_Det3Code'
  end
  object edt_Det3Name: TZfdDBEdit
    Left = 8
    Top = 504
    Width = 360
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'نام تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_Det3Name'
  end
  object edt_Det4Code: TZfdDBEdit
    Left = 8
    Top = 532
    Width = 360
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'كد تفصيلي 4'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_Det4Code'
  end
  object edt_Det4Name: TZfdDBEdit
    Left = 8
    Top = 560
    Width = 360
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'نام تفصيلي 4'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_Det4Name'
  end
  object edt_Det5Code: TZfdDBEdit
    Left = 8
    Top = 588
    Width = 360
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'كد تفصيلي 5'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_Det5Code'
  end
  object edt_Det5Name: TZfdDBEdit
    Left = 8
    Top = 616
    Width = 360
    Height = 21
    TabOrder = 23
    BoundLabel.Caption = 'نام تفصيلي 5'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_Det5Name'
  end
  object edt_TransDesc: TZfdDBEdit
    Left = 8
    Top = 644
    Width = 360
    Height = 21
    TabOrder = 24
    BoundLabel.Caption = 'شرح رخداد مالي طرف حساب عمومي'
    BoundLabel.Exists = True
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    FieldName = 'iadr_TransDesc'
  end
end
