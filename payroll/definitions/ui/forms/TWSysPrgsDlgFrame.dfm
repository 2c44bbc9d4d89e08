inherited ChildFrame: TWSysPrgsDlgFrame
  Width = 520
  Height = 220
  object edt_Month: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 320
    Height = 21
    TabOrder = 3
    ReadOnly = True
    BoundLabel.Caption = 'ماه و سال'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WSysPrgs
    FieldName = 'sp_MonthStr'
  end
  object mem_Note: TZfdDBMemo
    Left = 8
    Top = 84
    Width = 320
    Height = 80
    TabOrder = 4
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WSysPrgs
    FieldName = 'sp_Note'
  end
end
