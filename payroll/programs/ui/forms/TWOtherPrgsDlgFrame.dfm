inherited ChildFrame: TWOtherPrgsDlgFrame
  Width = 520
  Height = 260
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 320
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد برنامه'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WOtherPrgs
    FieldName = 'op_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 320
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام برنامه'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WOtherPrgs
    FieldName = 'op_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 320
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WOtherPrgs
    FieldName = 'op_OName'
  end
  object mem_Note: TZfdDBMemo
    Left = 8
    Top = 140
    Width = 320
    Height = 80
    TabOrder = 6
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WOtherPrgs
    FieldName = 'op_Note'
  end
end
