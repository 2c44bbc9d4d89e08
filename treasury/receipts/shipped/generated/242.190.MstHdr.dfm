object MstHdr: TZfdFrame
  Width = 640
  Height = 599
  object edt_cfcap_Code: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'کد نهاد'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Code'
  end
  object edt_cfcap_Name: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'نام نهاد'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Name'
  end
  object edt_cfcap_OName: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نام ديگر (لاتين) نهاد'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_OName'
  end
  object edt_op_Code: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد مركز'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'op_Code'
  end
  object edt_op_Name: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام مركز'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'op_Name'
  end
  object edt_op_OName: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين) مركز'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'op_OName'
  end
  object edt_op_RefStr: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'توضيحات مركز'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'op_RefStr'
  end
  object edt_op_BankName: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام بانك مركز'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'op_BankName'
  end
  object edt_op_BankBranch: TZfdDBEdit
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'نام شعبه مركز'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'op_BankBranch'
  end
  object edt_op_BankAccKind: TZfdDBEdit
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نوع حساب بانكي مركز'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'op_BankAccKind'
  end
  object edt_op_BankAccNum: TZfdDBEdit
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'شماره حساب بانكي مركز'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'op_BankAccNum'
  end
  object edt_op_PersonInCharge: TZfdDBEdit
    Left = 330
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'نام مسئول مركز (صندوقدار، تنخواهدار، صادر كننده چك)'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'op_PersonInCharge'
  end
  object cb_op_Kind: TZfdDBComboBox
    Left = 330
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'نوع مركز'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'op_Kind'
  end
  object edt_acc_Code: TZfdDBEdit
    Left = 330
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'كد حساب'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'acc_Code'
  end
  object edt_acc_Name: TZfdDBEdit
    Left = 330
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'نام حساب'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'acc_Name'
  end
  object edt_acc_OtherName: TZfdDBEdit
    Left = 330
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'نام ديگر (لاتين) حساب'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'acc_OtherName'
  end
  object edt_cfcap_Det1Code: TZfdDBEdit
    Left = 330
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'كد تفصيلي 1'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Det1Code'
  end
  object edt_cfcap_Det1Name: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'نام تفصيلي 1'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Det1Name'
  end
  object edt_cfcap_Det1OtherName: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Det1OtherName'
  end
  object edt_cfcap_Det2Code: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'كد تفصيلي 2'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Det2Code'
  end
  object edt_cfcap_Det2Name: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'نام تفصيلي 2'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Det2Name'
  end
  object edt_cfcap_Det2OtherName: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Det2OtherName'
  end
  object edt_cfcap_Det3Code: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'كد تفصيلي 3'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Det3Code'
  end
  object edt_cfcap_Det3Name: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 23
    BoundLabel.Caption = 'نام تفصيلي 3'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Det3Name'
  end
  object edt_cfcap_Det3OtherName: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 24
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Det3OtherName'
  end
  object edt_cfcap_Det4Code: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 25
    BoundLabel.Caption = 'كد تفصيلي 4'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Det4Code'
  end
  object edt_cfcap_Det4Name: TZfdDBEdit
    Left = 20
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 26
    BoundLabel.Caption = 'نام تفصيلي 4'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Det4Name'
  end
  object edt_cfcap_Det4OtherName: TZfdDBEdit
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 27
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 4'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Det4OtherName'
  end
  object edt_cfcap_Det5Code: TZfdDBEdit
    Left = 20
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 28
    BoundLabel.Caption = 'كد تفصيلي 5'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Det5Code'
  end
  object edt_cfcap_Det5Name: TZfdDBEdit
    Left = 20
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 29
    BoundLabel.Caption = 'نام تفصيلي 5'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Det5Name'
  end
  object edt_cfcap_Det5OtherName: TZfdDBEdit
    Left = 20
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 30
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 5'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Det5OtherName'
  end
  object cb_cfcap_Type: TZfdDBComboBox
    Left = 20
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 31
    BoundLabel.Caption = 'ماهيت نهاد'
    BoundLabel.Exists = True
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_Type'
  end
  object chk_cfcap_IsUnfin: TZfdDBCheckBox
    Left = 20
    Top = 415
    Width = 290
    Height = 21
    TabOrder = 32
    Caption = 'مالي - انتظامي'
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_IsUnfin'
  end
  object lbl_cfcap_DocStates: TZfdLabel
    Left = 330
    Top = 469
    Width = 160
    Height = 17
    FixCap = 'وضعيت مدارك'
  end
  object clb_cfcap_DocStates: TZfdCheckListBox
    Left = 330
    Top = 489
    Width = 160
    Height = 90
    TabOrder = 33
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTr
    FieldName = 'cfcap_DocStates'
  end
end
