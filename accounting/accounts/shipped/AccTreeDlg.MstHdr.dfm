object MstHdr: TZfdFrame
  Width = 560
  Height = 430
  object edt_Num: TZfdDBEdit
    Left = 280
    Top = 10
    Width = 120
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'شماره حساب (در گروه)'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    FieldName = 'acc_Num'
  end
  object edt_Code: TZfdDBEdit
    Left = 240
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'كد حساب'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    FieldName = 'acc_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 100
    Top = 64
    Width = 300
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نام حساب'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    FieldName = 'acc_Name'
  end
  object edt_OtherName: TZfdDBEdit
    Left = 100
    Top = 91
    Width = 300
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نام لاتين'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    FieldName = 'acc_OtherName'
  end
  object cb_ChildrenDigitCount: TZfdDBComboBox
    Left = 240
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'وضعيت زيرگروه'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    FieldName = 'acc_ChildrenDigitCount'
  end
  object chk_DashChildrenCode: TZfdDBCheckBox
    Left = 230
    Top = 145
    Width = 300
    Height = 21
    TabOrder = 5
    Caption = 'درج ''/'' در كد حسابهاي زيرگروه'
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    FieldName = 'acc_DashChildrenCode'
  end
  object chk_DeptFree: TZfdDBCheckBox
    Left = 230
    Top = 172
    Width = 300
    Height = 21
    TabOrder = 6
    Caption = 'غير وابسته به يک بخش خاص'
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    FieldName = 'acc_DeptFree'
  end
  object edt_Dept: TZfdDBEdit
    Left = 280
    Top = 199
    Width = 120
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'بخش (شعبه)'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    FieldName = 'acc_Dept'
  end
  object cb_UnitState: TZfdDBComboBox
    Left = 100
    Top = 226
    Width = 300
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'مقدار - تعداد'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    FieldName = 'acc_UnitState'
  end
  object cb_CurrState: TZfdDBComboBox
    Left = 100
    Top = 253
    Width = 300
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'عمليات ارزي'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    FieldName = 'acc_CurrState'
  end
  object cb_TransCtrl: TZfdDBComboBox
    Left = 100
    Top = 280
    Width = 300
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'كنترل عمليات'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    FieldName = 'acc_TransCtrl'
  end
  object cb_BalKind: TZfdDBComboBox
    Left = 100
    Top = 307
    Width = 300
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'نوع حساب'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    FieldName = 'acc_BalKind'
  end
  object chk_HasDueDate: TZfdDBCheckBox
    Left = 230
    Top = 334
    Width = 300
    Height = 21
    TabOrder = 12
    Caption = 'حساب داراي تاريخ سررسيد است'
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    FieldName = 'acc_HasDueDate'
  end
  object chk_Blocked: TZfdDBCheckBox
    Left = 230
    Top = 361
    Width = 300
    Height = 21
    TabOrder = 13
    Caption = 'حساب مسدود است'
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    FieldName = 'acc_Blocked'
  end
  object btn_OK: TZfdBitBtn
    Left = 100
    Top = 395
    Width = 80
    Height = 25
    Caption = 'تصويب'
    TabOrder = 14
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    ZfdKeyActive = False
  end
  object btn_Cancel: TZfdBitBtn
    Left = 10
    Top = 395
    Width = 80
    Height = 25
    Caption = 'لغو'
    TabOrder = 15
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    ZfdCancel = True
  end
end
