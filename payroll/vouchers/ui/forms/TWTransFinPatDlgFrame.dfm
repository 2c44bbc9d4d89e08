inherited ChildFrame: TWFinPatDlgFrame
  Width = 520
  Height = 220
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 300
    Height = 21
    TabOrder = 3
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPats
    FieldName = 'trfp_Code'
  end
  object edt_TRKindName: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 300
    Height = 21
    TabOrder = 4
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPats
    FieldName = 'trfp_TRKindName'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 300
    Height = 21
    TabOrder = 5
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPats
    FieldName = 'trfp_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 300
    Height = 21
    TabOrder = 6
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPats
    FieldName = 'trfp_OName'
  end
  object edt_Note: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 300
    Height = 21
    TabOrder = 7
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPats
    FieldName = 'trfp_Note'
  end
end
