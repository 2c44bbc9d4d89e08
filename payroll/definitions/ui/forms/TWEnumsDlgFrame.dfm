inherited ChildFrame: TWEnumsDlgFrame
  Width = 520
  Height = 300
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 320
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'کد'
    BoundLabel.Exists = True
    DataSetDef = WEnumsDD_DM.dsd_WEnums
    FieldName = 'en_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 320
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = WEnumsDD_DM.dsd_WEnums
    FieldName = 'en_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 320
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = WEnumsDD_DM.dsd_WEnums
    FieldName = 'en_OName'
  end
  object edt_DetCode: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 320
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'کد تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = WEnumsDD_DM.dsd_WEnums
    FieldName = 'en_DetCode'
  end
  object edt_AccCode: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 320
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'کد حساب'
    BoundLabel.Exists = True
    DataSetDef = WEnumsDD_DM.dsd_WEnums
    FieldName = 'en_AccCode'
  end
end
