inherited ChildFrame: TWFinPatDlgFrame
  Width = 520
  Height = 220
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 300
    Height = 21
    TabOrder = 3
    DataSetDef = WPrgsDD_DM.dsd_WFinPats
    FieldName = 'fp_Code'
  end
  object cb_Kind: TZfdDBComboBox
    Left = 8
    Top = 84
    Width = 300
    Height = 21
    TabOrder = 4
    DataSetDef = WPrgsDD_DM.dsd_WFinPats
    FieldName = 'fp_Kind'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 300
    Height = 21
    TabOrder = 5
    DataSetDef = WPrgsDD_DM.dsd_WFinPats
    FieldName = 'fp_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 300
    Height = 21
    TabOrder = 6
    DataSetDef = WPrgsDD_DM.dsd_WFinPats
    FieldName = 'fp_OName'
  end
  object edt_Note: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 300
    Height = 21
    TabOrder = 7
    DataSetDef = WPrgsDD_DM.dsd_WFinPats
    FieldName = 'fp_Note'
  end
end
