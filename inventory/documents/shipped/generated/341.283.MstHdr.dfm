object MstHdr: TZfdFrame
  Width = 640
  Height = 452
  object edt_tr_AccCode: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'كد حساب'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_AccCode'
  end
  object edt_tr_AccName: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'نام حساب'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_AccName'
  end
  object edt_tr_AccOtherName: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نام ديگر (لاتين) حساب'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_AccOtherName'
  end
  object edt_tr_Det1Code: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد تفصيلي 1'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Det1Code'
  end
  object edt_tr_Det1Name: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام تفصيلي 1'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Det1Name'
  end
  object edt_tr_Det1OtherName: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Det1OtherName'
  end
  object edt_tr_Det2Code: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'كد تفصيلي 2'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Det2Code'
  end
  object edt_tr_Det2Name: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام تفصيلي 2'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Det2Name'
  end
  object edt_tr_Det2OtherName: TZfdDBEdit
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Det2OtherName'
  end
  object edt_tr_Det3Code: TZfdDBEdit
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'كد تفصيلي 3'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Det3Code'
  end
  object edt_tr_Det3Name: TZfdDBEdit
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'نام تفصيلي 3'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Det3Name'
  end
  object edt_tr_Det3OtherName: TZfdDBEdit
    Left = 330
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Det3OtherName'
  end
  object edt_tr_Det4Code: TZfdDBEdit
    Left = 330
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'كد تفصيلي 4'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Det4Code'
  end
  object edt_tr_Det4Name: TZfdDBEdit
    Left = 330
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'نام تفصيلي 4'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Det4Name'
  end
  object edt_tr_Det4OtherName: TZfdDBEdit
    Left = 330
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 4'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Det4OtherName'
  end
  object edt_tr_Det5Code: TZfdDBEdit
    Left = 330
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'كد تفصيلي 5'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Det5Code'
  end
  object edt_tr_Det5Name: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'نام تفصيلي 5'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Det5Name'
  end
  object edt_tr_Det5OtherName: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 5'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Det5OtherName'
  end
  object edt_tr_Deb: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'مبلغ بدهکار'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Deb'
  end
  object edt_tr_Cre: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'مبلغ بستانکار'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Cre'
  end
  object edt_tr_DebPos: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'مبلغ بدهكار مثبت'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_DebPos'
  end
  object edt_tr_CrePos: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'مبلغ بستانكار مثبت'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_CrePos'
  end
  object chk_tr_IsCre: TZfdDBCheckBox
    Left = 20
    Top = 172
    Width = 290
    Height = 21
    TabOrder = 22
    Caption = 'مبلغ بستانكار است'
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_IsCre'
  end
  object edt_tr_Desc: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 23
    BoundLabel.Caption = 'شرح عمليات'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_Desc'
  end
  object edt_tr_OtherDesc: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 24
    BoundLabel.Caption = 'شرح ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_OtherDesc'
  end
  object edt_tr_DueNum: TZfdDBEdit
    Left = 20
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 25
    BoundLabel.Caption = 'شماره سررسيد'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_DueNum'
  end
  object edt_tr_DueDate: TZfdDBEdit
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 26
    BoundLabel.Caption = 'تاريخ سررسيد'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_DueDate'
  end
  object edt_tr_RefNum: TZfdDBEdit
    Left = 20
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 27
    BoundLabel.Caption = 'شماره عطف'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_RefNum'
  end
  object edt_tr_RefDate: TZfdDBEdit
    Left = 20
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 28
    BoundLabel.Caption = 'تاريخ عطف'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_RefDate'
  end
  object edt_tr_OtherNum: TZfdDBEdit
    Left = 20
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 29
    BoundLabel.Caption = 'شماره ارجاع'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_OtherNum'
  end
  object edt_tr_OtherDate: TZfdDBEdit
    Left = 20
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 30
    BoundLabel.Caption = 'تاريخ ارجاع'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_FreeOppTransesTmpl
    FieldName = 'tr_OtherDate'
  end
end
