object MstHdr: TZfdFrame
  Width = 640
  Height = 155
  object edt_ib_Code: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'كد'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_BTBatches
    FieldName = 'ib_Code'
  end
  object edt_ib_Date: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'تاريخ'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_BTBatches
    FieldName = 'ib_Date'
  end
  object edt_ib_Name: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_BTBatches
    FieldName = 'ib_Name'
  end
  object edt_ib_OName: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_BTBatches
    FieldName = 'ib_OName'
  end
  object edt_ib_ExpireDate: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'تاريخ انقضاء'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_BTBatches
    FieldName = 'ib_ExpireDate'
  end
end
