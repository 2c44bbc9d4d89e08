inherited ChildFrame: TInvArtKindsSlvCDSFrame
  Width = 560
  Height = 812
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 340
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 340
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 340
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_OName'
  end
  object lbl_TransKinds: TLabel
    Left = 360
    Top = 140
    Width = 180
    Height = 13
    Caption = 'رخدادهاي قابل قبول'
  end
  object clb_TransKinds: TZfdCheckListBox
    Left = 8
    Top = 140
    Width = 340
    Height = 110
    TabOrder = 6
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_TransKinds'
  end
  object edt_DefaultTransKind: TZfdDBEdit
    Left = 8
    Top = 258
    Width = 340
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نوع رخداد پيشفرض'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_DefaultTransKind'
  end
  object edt_StStockCode: TZfdDBEdit
    Left = 8
    Top = 286
    Width = 340
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'محدوده كد انبار - شروع'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_StStockCode'
  end
  object edt_EndStockCode: TZfdDBEdit
    Left = 8
    Top = 314
    Width = 340
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'محدوده كد انبار - خاتمه'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_EndStockCode'
  end
  object edt_DefaultStockCode: TZfdDBEdit
    Left = 8
    Top = 342
    Width = 340
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'كد انبار پيشفرض'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_DefaultStockCode'
  end
  object lbl_OppKinds: TLabel
    Left = 360
    Top = 370
    Width = 180
    Height = 13
    Caption = 'انواع طرف حساب'
  end
  object clb_OppKinds: TZfdCheckListBox
    Left = 8
    Top = 370
    Width = 340
    Height = 110
    TabOrder = 11
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_OppKinds'
  end
  object edt_NumberByStock: TZfdDBEdit
    Left = 8
    Top = 488
    Width = 340
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'شماره گذاري به تفكيك انبار'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_NumberByStock'
  end
  object edt_DefaultSeries: TZfdDBEdit
    Left = 8
    Top = 516
    Width = 340
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'سري پيشفرض'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_DefaultSeries'
  end
  object edt_PositionInMenu: TZfdDBEdit
    Left = 8
    Top = 544
    Width = 340
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'محل در منو'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_PositionInMenu'
  end
  object edt_ZfdName: TZfdDBEdit
    Left = 8
    Top = 572
    Width = 340
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'فرم صفحه برگه ريالي'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_ZfdName'
  end
  object edt_ZfdArtDlgName: TZfdDBEdit
    Left = 8
    Top = 600
    Width = 340
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'فرم محاوره برگه ريالي'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_ZfdArtDlgName'
  end
  object edt_ZfdTransDlgName: TZfdDBEdit
    Left = 8
    Top = 628
    Width = 340
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'فرم محاوره رخداد ريالي'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_ZfdTransDlgName'
  end
  object edt_MDName: TZfdDBEdit
    Left = 8
    Top = 656
    Width = 340
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'ستونهاي چاپ برگه ريالي'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_MDName'
  end
  object edt_NFZfdName: TZfdDBEdit
    Left = 8
    Top = 684
    Width = 340
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'فرم صفحه برگه مقداري'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_NFZfdName'
  end
  object edt_NFZfdArtDlgName: TZfdDBEdit
    Left = 8
    Top = 712
    Width = 340
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'فرم محاوره برگه مقداري'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_NFZfdArtDlgName'
  end
  object edt_NFZfdTransDlgName: TZfdDBEdit
    Left = 8
    Top = 740
    Width = 340
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'فرم محاوره رخداد مقداري'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_NFZfdTransDlgName'
  end
  object edt_NFMDName: TZfdDBEdit
    Left = 8
    Top = 768
    Width = 340
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'ستونهاي چاپ برگه مقداري'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    FieldName = 'iak_NFMDName'
  end
end
