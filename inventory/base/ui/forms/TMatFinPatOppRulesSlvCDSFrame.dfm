inherited ChildFrame: TMatFinPatOppRulesSlvCDSFrame
  Width = 560
  Height = 620
  object clb_TransKinds: TZfdCheckListBox
    Left = 356
    Top = 56
    Width = 196
    Height = 420
    TabOrder = 3
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_TransKinds'
  end
  object edt_CenterCodePat: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 340
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'الگوي كد مركز'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_CenterCodePat'
  end
  object edt_StStockCode: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 340
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'محدوده كد انبار - شروع'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_StStockCode'
  end
  object edt_EndStockCode: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 340
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'محدوده كد انبار - خاتمه'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_EndStockCode'
  end
  object edt_Estimated: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 340
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'بهاي واقعي يا برآوردي'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_Estimated'
  end
  object edt_UseLastTrans: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 340
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'استفاده از حساب و تفصيليهاي آخرين رخداد مشابه'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_UseLastTrans'
  end
  object edt_AccCode: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 340
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'كد حساب'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_AccCode'
  end
  object edt_AccName: TZfdDBEdit
    Left = 8
    Top = 252
    Width = 340
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'نام حساب'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_AccName'
  end
  object edt_Det1Code: TZfdDBEdit
    Left = 8
    Top = 280
    Width = 340
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'كد تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_Det1Code'
  end
  object edt_Det1Name: TZfdDBEdit
    Left = 8
    Top = 308
    Width = 340
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'نام تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_Det1Name'
  end
  object edt_Det2Code: TZfdDBEdit
    Left = 8
    Top = 336
    Width = 340
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'كد تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_Det2Code'
  end
  object edt_Det2Name: TZfdDBEdit
    Left = 8
    Top = 364
    Width = 340
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'نام تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_Det2Name'
  end
  object edt_Det3Code: TZfdDBEdit
    Left = 8
    Top = 392
    Width = 340
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'كد تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_Det3Code'
  end
  object edt_Det3Name: TZfdDBEdit
    Left = 8
    Top = 420
    Width = 340
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'نام تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_Det3Name'
  end
  object edt_UseCenterDet: TZfdDBEdit
    Left = 8
    Top = 448
    Width = 340
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'استفاده از تفصيلي مركز'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_UseCenterDet'
  end
  object edt_CenterDetNum: TZfdDBEdit
    Left = 8
    Top = 476
    Width = 340
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'شماره تفصيلي براي درج مركز'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_CenterDetNum'
  end
  object edt_ErrorOnNoCenterDet: TZfdDBEdit
    Left = 8
    Top = 504
    Width = 340
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'خطا در صورت عدم وجود تفصيلي مركز'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_ErrorOnNoCenterDet'
  end
  object edt_TransDesc: TZfdDBEdit
    Left = 8
    Top = 532
    Width = 340
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'شرح رخداد مالي طرف حساب'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
    FieldName = 'mfpor_TransDesc'
  end
end
