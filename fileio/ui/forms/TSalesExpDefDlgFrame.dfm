inherited ChildFrame: TSalesExpDefDlgFrame
  Width = 520
  Height = 300
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 300
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد'
    BoundLabel.Exists = True
    DataSetDef = SalesExportDD_DM.dsd_SalesExpDefs
    FieldName = 'sed_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 300
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = SalesExportDD_DM.dsd_SalesExpDefs
    FieldName = 'sed_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 300
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = SalesExportDD_DM.dsd_SalesExpDefs
    FieldName = 'sed_OName'
  end
  object edt_FileName: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 300
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'فايل Access'
    BoundLabel.Exists = True
    DataSetDef = SalesExportDD_DM.dsd_SalesExpDefs
    FieldName = 'sed_FileName'
  end
  object edt_TableName: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 300
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'جدول مقصد'
    BoundLabel.Exists = True
    DataSetDef = SalesExportDD_DM.dsd_SalesExpDefs
    FieldName = 'sed_TableName'
  end
  object edt_Note: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 300
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = SalesExportDD_DM.dsd_SalesExpDefs
    FieldName = 'sed_Note'
  end
  object cb_IsTotal: TZfdDBCheckBox
    Left = 8
    Top = 224
    Width = 300
    Height = 21
    TabOrder = 9
    Caption = 'فقط یک رکورد حاوی جمع دادهها صادر شود'
    DataSetDef = SalesExportDD_DM.dsd_SalesExpDefs
    FieldName = 'sed_IsTotal'
  end
end
