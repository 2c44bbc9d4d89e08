object MstHdr: TZfdFrame
  Width = 640
  Height = 263
  object edt_acd_AccCode: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'كد حساب'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_AccCode'
  end
  object edt_acd_AccName: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'نام حساب'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_AccName'
  end
  object edt_acd_AccOName: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نام ديگر (لاتين) حساب'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_AccOName'
  end
  object edt_acd_Det1Code: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det1Code'
  end
  object edt_acd_Det1Name: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det1Name'
  end
  object edt_acd_Det1OName: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det1OName'
  end
  object edt_acd_Det2Code: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'كد تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det2Code'
  end
  object edt_acd_Det2Name: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det2Name'
  end
  object edt_acd_Det2OName: TZfdDBEdit
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det2OName'
  end
  object edt_acd_Det3Code: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'كد تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det3Code'
  end
  object edt_acd_Det3Name: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'نام تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det3Name'
  end
  object edt_acd_Det3OName: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det3OName'
  end
  object edt_acd_Det4Code: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'كد تفصيلي 4'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det4Code'
  end
  object edt_acd_Det4Name: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'نام تفصيلي 4'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det4Name'
  end
  object edt_acd_Det4OName: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 4'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det4OName'
  end
  object edt_acd_Det5Code: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'كد تفصيلي 5'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det5Code'
  end
  object edt_acd_Det5Name: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'نام تفصيلي 5'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det5Name'
  end
  object edt_acd_Det5OName: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي 5'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_IADATAccDets
    FieldName = 'acd_Det5OName'
  end
end
