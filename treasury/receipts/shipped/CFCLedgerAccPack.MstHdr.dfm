object MstHdr: TZfdFrame
  Width = 760
  Height = 84
  object edt_Code: TZfdDBEdit
    Left = 552
    Top = 8
    Width = 110
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'کد نهاد'
    BoundLabel.Exists = True
    DataSetDef = CFCLedgerDD_DM.dsd_AccPack
    FieldName = 'cfcap_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 192
    Top = 8
    Width = 260
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'نام نهاد'
    BoundLabel.Exists = True
    DataSetDef = CFCLedgerDD_DM.dsd_AccPack
    FieldName = 'cfcap_Name'
  end
  object lbl_Period: TZfdLabel
    Left = 8
    Top = 38
    Width = 662
    Height = 17
    DataSetDef = CFCLedgerDD_DM.dsd_AccPack
    FixCap = 'دوره: '
    ContentId = 101
  end
  object lbl_DueRange: TZfdLabel
    Left = 8
    Top = 58
    Width = 662
    Height = 17
    DataSetDef = CFCLedgerDD_DM.dsd_AccPack
    FixCap = 'محدوده تاريخ سررسيد: '
    ContentId = 200
  end
end
