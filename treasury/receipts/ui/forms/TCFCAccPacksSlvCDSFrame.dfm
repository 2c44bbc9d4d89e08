inherited ChildFrame: TCFCAccPacksSlvCDSFrame
  Width = 520
  Height = 540
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 320
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'کد نهاد'
    BoundLabel.Exists = True
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    FieldName = 'cfcap_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 320
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام نهاد'
    BoundLabel.Exists = True
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    FieldName = 'cfcap_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 320
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين) نهاد'
    BoundLabel.Exists = True
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    FieldName = 'cfcap_OName'
  end
  object edt_OpCode: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 320
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'كد مركز'
    BoundLabel.Exists = True
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    FieldName = 'op_Code'
  end
  object edt_OpName: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 320
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام مركز'
    BoundLabel.Exists = True
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    FieldName = 'op_Name'
  end
  object edt_AccCode: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 320
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'كد حساب'
    BoundLabel.Exists = True
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    FieldName = 'acc_Code'
  end
  object edt_AccName: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 320
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نام حساب'
    BoundLabel.Exists = True
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    FieldName = 'acc_Name'
  end
  object edt_Det1Code: TZfdDBEdit
    Left = 8
    Top = 252
    Width = 320
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'كد تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    FieldName = 'cfcap_Det1Code'
  end
  object edt_Det2Code: TZfdDBEdit
    Left = 8
    Top = 280
    Width = 320
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'كد تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    FieldName = 'cfcap_Det2Code'
  end
  object edt_Det3Code: TZfdDBEdit
    Left = 8
    Top = 308
    Width = 320
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'كد تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    FieldName = 'cfcap_Det3Code'
  end
  object edt_Det4Code: TZfdDBEdit
    Left = 8
    Top = 336
    Width = 320
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'كد تفصيلي 4'
    BoundLabel.Exists = True
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    FieldName = 'cfcap_Det4Code'
  end
  object edt_Det5Code: TZfdDBEdit
    Left = 8
    Top = 364
    Width = 320
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'كد تفصيلي 5'
    BoundLabel.Exists = True
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    FieldName = 'cfcap_Det5Code'
  end
  object cb_Type: TZfdDBComboBox
    Left = 8
    Top = 392
    Width = 320
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'ماهيت نهاد'
    BoundLabel.Exists = True
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    FieldName = 'cfcap_Type'
  end
  object chk_IsUnfin: TZfdDBCheckBox
    Left = 8
    Top = 420
    Width = 320
    Height = 21
    TabOrder = 16
    Caption = 'انتظامي'
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    FieldName = 'cfcap_IsUnfin'
  end
  object mem_Note: TZfdDBMemo
    Left = 8
    Top = 448
    Width = 320
    Height = 44
    TabOrder = 17
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    FieldName = 'cfcap_Note'
  end
end
