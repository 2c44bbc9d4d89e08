object MstHdr: TZfdFrame
  Width = 640
  Height = 344
  object edt_acd_AccKey: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'كليد حساب'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_AccKey'
  end
  object edt_acd_AccCode: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'كد حساب'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_AccCode'
  end
  object edt_acd_AccName: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نام حساب'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_AccName'
  end
  object edt_acd_AccOName: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نام ديگر (لاتين) حساب'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_AccOName'
  end
  object edt_acd_Det1Key: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'كليد تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det1Key'
  end
  object edt_acd_Det1Code: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'كد تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det1Code'
  end
  object edt_acd_Det1Name: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نام تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det1Name'
  end
  object edt_acd_Det1OName: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det1OName'
  end
  object edt_acd_Det2Key: TZfdDBEdit
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'كليد تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det2Key'
  end
  object edt_acd_Det2Code: TZfdDBEdit
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'كد تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det2Code'
  end
  object edt_acd_Det2Name: TZfdDBEdit
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'نام تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det2Name'
  end
  object edt_acd_Det2OName: TZfdDBEdit
    Left = 330
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det2OName'
  end
  object edt_acd_Det3Key: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'كليد تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det3Key'
  end
  object edt_acd_Det3Code: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'كد تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det3Code'
  end
  object edt_acd_Det3Name: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'نام تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det3Name'
  end
  object edt_acd_Det3OName: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det3OName'
  end
  object edt_acd_Det4Key: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'كليد تفصيلي 4'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det4Key'
  end
  object edt_acd_Det4Code: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'كد تفصيلي 4'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det4Code'
  end
  object edt_acd_Det4Name: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'نام تفصيلي 4'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det4Name'
  end
  object edt_acd_Det4OName: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 4'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det4OName'
  end
  object edt_acd_Det5Key: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'كليد تفصيلي 5'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det5Key'
  end
  object edt_acd_Det5Code: TZfdDBEdit
    Left = 20
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'كد تفصيلي 5'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det5Code'
  end
  object edt_acd_Det5Name: TZfdDBEdit
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'نام تفصيلي 5'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det5Name'
  end
  object edt_acd_Det5OName: TZfdDBEdit
    Left = 20
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 23
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 5'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det5OName'
  end
end
