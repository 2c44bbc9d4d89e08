object MstHdr: TZfdFrame
  Width = 760
  Height = 64
  object edt_Name: TZfdDBEdit
    Left = 402
    Top = 8
    Width = 260
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'مجموعه حساب'
    BoundLabel.Exists = True
    DataSetDef = SetTransDD_DM.dsd_AccSet
    FieldName = 'as_Name'
  end
  object lbl_Period: TZfdLabel
    Left = 8
    Top = 38
    Width = 662
    Height = 17
    DataSetDef = SetTransDD_DM.dsd_AccSet
    FixCap = 'دوره: '
    ContentId = 101
  end
end
