inherited ChildFrame: TAccGovPatDlgFrame
  Width = 620
  Height = 600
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
  object lbl_ManDets: TLabel
    Left = 316
    Top = 140
    Width = 296
    Height = 13
    Caption = 'تفصیلیهای اجباری'
  end
  object clb_ManDets: TZfdCheckListBox
    Left = 316
    Top = 156
    Width = 296
    Height = 76
    TabOrder = 6
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_ManDets'
  end
  object lbl_RemDets: TLabel
    Left = 8
    Top = 140
    Width = 296
    Height = 13
    Caption = 'تفصیلیهای موثر در کنترل مانده'
  end
  object clb_RemDets: TZfdCheckListBox
    Left = 8
    Top = 156
    Width = 296
    Height = 76
    TabOrder = 7
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_RemDets'
  end
  object lbl_AccOpTags: TLabel
    Left = 316
    Top = 240
    Width = 296
    Height = 13
    Caption = 'برچسبهای اختیاری حساب'
  end
  object clb_AccOpTags: TZfdCheckListBox
    Left = 316
    Top = 256
    Width = 296
    Height = 76
    TabOrder = 8
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_AccOpTags'
  end
  object lbl_AccManTags: TLabel
    Left = 8
    Top = 240
    Width = 296
    Height = 13
    Caption = 'برچسبهای اجباری حساب'
  end
  object clb_AccManTags: TZfdCheckListBox
    Left = 8
    Top = 256
    Width = 296
    Height = 76
    TabOrder = 9
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_AccManTags'
  end
  object lbl_TransOpTags: TLabel
    Left = 316
    Top = 340
    Width = 296
    Height = 13
    Caption = 'برچسبهای اختیاری رخدادهای مالی'
  end
  object clb_TransOpTags: TZfdCheckListBox
    Left = 316
    Top = 356
    Width = 296
    Height = 76
    TabOrder = 10
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_TransOpTags'
  end
  object lbl_TransManTags: TLabel
    Left = 8
    Top = 340
    Width = 296
    Height = 13
    Caption = 'برچسبهای اجباری رخدادهای مالی'
  end
  object clb_TransManTags: TZfdCheckListBox
    Left = 8
    Top = 356
    Width = 296
    Height = 76
    TabOrder = 11
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_TransManTags'
  end
  object lbl_RemTransTags: TLabel
    Left = 316
    Top = 440
    Width = 296
    Height = 13
    Caption = 'برچسبهای موثر در کنترل مانده'
  end
  object clb_RemTransTags: TZfdCheckListBox
    Left = 316
    Top = 456
    Width = 296
    Height = 76
    TabOrder = 12
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_RemTransTags'
  end
  object cb_RemCtrl: TZfdDBComboBox
    Left = 8
    Top = 456
    Width = 200
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'کنترل مانده'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_RemCtrl'
  end
  object mem_Note: TZfdDBMemo
    Left = 8
    Top = 540
    Width = 500
    Height = 44
    TabOrder = 14
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    FieldName = 'ap_Note'
  end
end
