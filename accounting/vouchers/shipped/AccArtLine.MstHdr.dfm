object MstHdr: TZfdFrame
  Width = 640
  Height = 250
  object edt_AccCode: TZfdDBEdit
    Left = 400
    Top = 10
    Width = 130
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'کد حساب'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Transes
    FieldName = 'tr_AccCode'
  end
  object edt_AccName: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 270
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'نام حساب'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Transes
    FieldName = 'tr_AccName'
  end
  object edt_Det1Code: TZfdDBEdit
    Left = 400
    Top = 37
    Width = 130
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'کد تفصيلي 1'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Transes
    FieldName = 'tr_Det1Code'
  end
  object edt_Det1Name: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 270
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نام تفصيلي 1'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Transes
    FieldName = 'tr_Det1Name'
  end
  object edt_Det2Code: TZfdDBEdit
    Left = 400
    Top = 64
    Width = 130
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'کد تفصيلي 2'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Transes
    FieldName = 'tr_Det2Code'
  end
  object edt_Det2Name: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 270
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام تفصيلي 2'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Transes
    FieldName = 'tr_Det2Name'
  end
  object edt_Det3Code: TZfdDBEdit
    Left = 400
    Top = 91
    Width = 130
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'کد تفصيلي 3'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Transes
    FieldName = 'tr_Det3Code'
  end
  object edt_Det3Name: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 270
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام تفصيلي 3'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Transes
    FieldName = 'tr_Det3Name'
  end
  object edt_Desc: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 510
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'شرح عمليات'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Transes
    FieldName = 'tr_Desc'
  end
  object edt_Deb: TZfdDBEdit
    Left = 380
    Top = 145
    Width = 150
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'مبلغ بدهکار'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = ArtMD_DD_DM.dsd_Transes
    FieldName = 'tr_Deb'
  end
  object edt_Cre: TZfdDBEdit
    Left = 140
    Top = 145
    Width = 150
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'مبلغ بستانکار'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = ArtMD_DD_DM.dsd_Transes
    FieldName = 'tr_Cre'
  end
  object edt_DueNum: TZfdDBEdit
    Left = 380
    Top = 172
    Width = 150
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'شماره سررسيد'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Transes
    FieldName = 'tr_DueNum'
  end
  object edt_DueDate: TZfdDBEdit
    Left = 140
    Top = 172
    Width = 150
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'تاريخ سررسيد'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Transes
    FieldName = 'tr_DueDate'
  end
  object btn_OK: TZfdBitBtn
    Left = 100
    Top = 210
    Width = 80
    Height = 25
    Caption = 'تصويب'
    TabOrder = 13
    DataSetDef = ArtMD_DD_DM.dsd_Transes
    ZfdKeyActive = False
  end
  object btn_Cancel: TZfdBitBtn
    Left = 10
    Top = 210
    Width = 80
    Height = 25
    Caption = 'لغو'
    TabOrder = 14
    DataSetDef = ArtMD_DD_DM.dsd_Transes
    ZfdCancel = True
  end
end
