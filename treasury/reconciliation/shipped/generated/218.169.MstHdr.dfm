object MstHdr: TZfdFrame
  Width = 640
  Height = 263
  object edt_rc_Date: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'تاريخ'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'rc_Date'
  end
  object edt_tc_ExtDate: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'تاريخ صورتحسابها'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'tc_ExtDate'
  end
  object edt_rc_Desc: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'شرح'
    BoundLabel.Exists = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'rc_Desc'
  end
  object edt_acc_Code: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد حساب'
    BoundLabel.Exists = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'acc_Code'
  end
  object edt_acc_Name: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام حساب'
    BoundLabel.Exists = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'acc_Name'
  end
  object edt_acc_OtherName: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين) حساب'
    BoundLabel.Exists = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'acc_OtherName'
  end
  object edt_det_Code: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'كد تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'det_Code'
  end
  object edt_det_Name: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'det_Name'
  end
  object edt_det_OtherName: TZfdDBEdit
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'det_OtherName'
  end
  object cb_rc_BitName: TZfdDBComboBox
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نوع تصفيه'
    BoundLabel.Exists = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'rc_BitName'
  end
  object edt_rc_Rem: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'مانده رخدادها (بدهكار مثبت)'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'rc_Rem'
  end
  object edt_rc_ExtRem: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'مانده صورتحسابها (بدهكار مثبت)'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'rc_ExtRem'
  end
  object edt_rc_RemNeg: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'مانده رخدادها (بستانكار مثبت)'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'rc_RemNeg'
  end
  object edt_rc_ExtRemNeg: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'مانده صورتحسابها (بستانكار مثبت)'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'rc_ExtRemNeg'
  end
  object lkc_rc_CurrName: TZfdDBLookupComboBox
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'وضعيت واحد پول (ارز)'
    BoundLabel.Exists = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'rc_CurrName'
  end
  object cb_rc_BalRem: TZfdDBComboBox
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'نحوه ذخيره صورت مغايرت'
    BoundLabel.Exists = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'rc_BalRem'
  end
  object edt_rc_StatusStr: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = ReconDD_DM.dsd_ReconInf
    FieldName = 'rc_StatusStr'
  end
end
