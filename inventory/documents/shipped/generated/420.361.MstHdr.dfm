object MstHdr: TZfdFrame
  Width = 640
  Height = 74
  object edt_ms_Name: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'نام مجموعه'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MSDLMatSet
    FieldName = 'ms_Name'
  end
  object edt_ms_OName: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'نام ديگر (لاتين) مجموعه'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MSDLMatSet
    FieldName = 'ms_OName'
  end
end
