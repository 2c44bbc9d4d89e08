inherited ChildFrame: TInvPreArtKindsSlvCDSFrame
  Width = 560
  Height = 470
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 340
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_InvPreArtKinds
    FieldName = 'ipak_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 340
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_InvPreArtKinds
    FieldName = 'ipak_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 340
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_InvPreArtKinds
    FieldName = 'ipak_OName'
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
    DataSetDef = InvArtKindsDD_DM.dsd_InvPreArtKinds
    FieldName = 'ipak_TransKinds'
  end
  object edt_DefaultTransKind: TZfdDBEdit
    Left = 8
    Top = 258
    Width = 340
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نوع رخداد پيشفرض'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_InvPreArtKinds
    FieldName = 'ipak_DefaultTransKind'
  end
  object edt_DefaultSeries: TZfdDBEdit
    Left = 8
    Top = 286
    Width = 340
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'سري پيشفرض'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_InvPreArtKinds
    FieldName = 'ipak_DefaultSeries'
  end
  object edt_PositionInMenu: TZfdDBEdit
    Left = 8
    Top = 314
    Width = 340
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'محل در منو'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_InvPreArtKinds
    FieldName = 'ipak_PositionInMenu'
  end
  object edt_ZfdName: TZfdDBEdit
    Left = 8
    Top = 342
    Width = 340
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'فرم صفحه برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_InvPreArtKinds
    FieldName = 'ipak_ZfdName'
  end
  object edt_ZfdArtDlgName: TZfdDBEdit
    Left = 8
    Top = 370
    Width = 340
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'فرم محاوره برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_InvPreArtKinds
    FieldName = 'ipak_ZfdArtDlgName'
  end
  object edt_ZfdTransDlgName: TZfdDBEdit
    Left = 8
    Top = 398
    Width = 340
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'فرم محاوره رخداد'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_InvPreArtKinds
    FieldName = 'ipak_ZfdTransDlgName'
  end
  object edt_MDName: TZfdDBEdit
    Left = 8
    Top = 426
    Width = 340
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'ستونهاي چاپ برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtKindsDD_DM.dsd_InvPreArtKinds
    FieldName = 'ipak_MDName'
  end
end
