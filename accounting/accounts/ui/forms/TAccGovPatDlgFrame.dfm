inherited ChildFrame: TAccGovPatDlgFrame
  Width = 520
  Height = 420
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 300
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 300
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 300
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_OName'
  end
  object edt_ManDets: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 300
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'تفصیلیهای اجباری'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_ManDets'
  end
  object edt_AccOpTags: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 300
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'برچسبهای اختیاری حساب'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_AccOpTags'
  end
  object edt_AccManTags: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 300
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'برچسبهای اجباری حساب'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_AccManTags'
  end
  object edt_TransOpTags: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 300
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'برچسبهای اختیاری رخدادهای مالی'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_TransOpTags'
  end
  object edt_TransManTags: TZfdDBEdit
    Left = 8
    Top = 252
    Width = 300
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'برچسبهای اجباری رخدادهای مالی'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_TransManTags'
  end
  object edt_RemCtrl: TZfdDBEdit
    Left = 8
    Top = 280
    Width = 300
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'کنترل مانده'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_RemCtrl'
  end
  object edt_RemDets: TZfdDBEdit
    Left = 8
    Top = 308
    Width = 300
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'تفصیلیهای موثر در کنترل مانده'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_RemDets'
  end
  object edt_RemTransTags: TZfdDBEdit
    Left = 8
    Top = 336
    Width = 300
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'برچسبهای موثر در کنترل مانده'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_RemTransTags'
  end
  object mem_Note: TZfdDBMemo
    Left = 8
    Top = 364
    Width = 300
    Height = 44
    TabOrder = 14
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_Note'
  end
end
