object MstHdr: TZfdFrame
  Width = 760
  Height = 96
  object edt_Kind: TZfdDBEdit
    Left = 592
    Top = 8
    Width = 80
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'نوع مدرك'
    BoundLabel.Exists = True
    DataSetDef = CFCDocTransDD_DM.dsd_CFCDoc
    FieldName = 'cfcd_Kind'
  end
  object edt_Type: TZfdDBEdit
    Left = 400
    Top = 8
    Width = 100
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'ماهيت'
    BoundLabel.Exists = True
    DataSetDef = CFCDocTransDD_DM.dsd_CFCDoc
    FieldName = 'cfcd_Type'
  end
  object edt_Num: TZfdDBEdit
    Left = 192
    Top = 8
    Width = 110
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'شماره مدرك'
    BoundLabel.Exists = True
    DataSetDef = CFCDocTransDD_DM.dsd_CFCDoc
    FieldName = 'cfcd_Num'
  end
  object edt_Date: TZfdDBEdit
    Left = 592
    Top = 38
    Width = 80
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'تاريخ مدرك'
    BoundLabel.Exists = True
    DataSetDef = CFCDocTransDD_DM.dsd_CFCDoc
    FieldName = 'cfcd_Date'
  end
  object edt_Amount: TZfdDBEdit
    Left = 400
    Top = 38
    Width = 100
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'مبلغ'
    BoundLabel.Exists = True
    DataSetDef = CFCDocTransDD_DM.dsd_CFCDoc
    FieldName = 'cfcd_Amount'
  end
  object edt_DueTo: TZfdDBEdit
    Left = 8
    Top = 38
    Width = 294
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'در وجه'
    BoundLabel.Exists = True
    DataSetDef = CFCDocTransDD_DM.dsd_CFCDoc
    FieldName = 'cfcd_DueTo'
  end
  object lbl_Period: TZfdLabel
    Left = 8
    Top = 70
    Width = 662
    Height = 17
    DataSetDef = CFCDocTransDD_DM.dsd_CFCDoc
    FixCap = 'دوره: '
    ContentId = 101
  end
end
