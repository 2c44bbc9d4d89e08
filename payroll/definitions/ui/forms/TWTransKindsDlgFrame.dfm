inherited ChildFrame: TWTransKindsDlgFrame
  Width = 520
  Height = 350
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 320
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WTransKinds
    FieldName = 'trk_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 320
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WTransKinds
    FieldName = 'trk_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 320
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WTransKinds
    FieldName = 'trk_OName'
  end
  object edt_DefSeries: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 320
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'سري پيش فرض'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WTransKinds
    FieldName = 'trk_DefSeries'
  end
  object chk_IsContract: TZfdDBCheckBox
    Left = 8
    Top = 168
    Width = 420
    Height = 21
    TabOrder = 7
    Caption = 'در حقوق ماههای بعد از تاریخ رخداد نیز تاثیر خواهد داشت'
    DataSetDef = WPrgsDD_DM.dsd_WTransKinds
    FieldName = 'trk_IsContract'
  end
  object chk_Restricted: TZfdDBCheckBox
    Left = 8
    Top = 196
    Width = 420
    Height = 21
    TabOrder = 8
    Caption = 'کاربران در استفاده از رخدادها محدود باشند'
    DataSetDef = WPrgsDD_DM.dsd_WTransKinds
    FieldName = 'trk_Restricted'
  end
  object mem_Note: TZfdDBMemo
    Left = 8
    Top = 224
    Width = 320
    Height = 80
    TabOrder = 9
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WTransKinds
    FieldName = 'trk_Note'
  end
end
