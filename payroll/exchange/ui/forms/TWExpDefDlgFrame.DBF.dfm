inherited ChildFrame: TWExpDefDlgFrame
  Width = 520
  Height = 340
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 300
    Height = 21
    TabOrder = 3
    DataSetDef = WExportDD_DM.dsd_WDBFExpDefs
    FieldName = 'ded_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 300
    Height = 21
    TabOrder = 4
    DataSetDef = WExportDD_DM.dsd_WDBFExpDefs
    FieldName = 'ded_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 300
    Height = 21
    TabOrder = 5
    DataSetDef = WExportDD_DM.dsd_WDBFExpDefs
    FieldName = 'ded_OName'
  end
  object edt_TRKindName: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 300
    Height = 21
    TabOrder = 6
    DataSetDef = WExportDD_DM.dsd_WDBFExpDefs
    FieldName = 'ded_TRKindName'
  end
  object edt_PrgDesc: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 300
    Height = 21
    TabOrder = 7
    DataSetDef = WExportDD_DM.dsd_WDBFExpDefs
    FieldName = 'ded_PrgDesc'
  end
  object edt_FileName: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 300
    Height = 21
    TabOrder = 8
    DataSetDef = WExportDD_DM.dsd_WDBFExpDefs
    FieldName = 'ded_FileName'
  end
  object cb_CodePage: TZfdDBComboBox
    Left = 8
    Top = 224
    Width = 300
    Height = 21
    TabOrder = 9
    DataSetDef = WExportDD_DM.dsd_WDBFExpDefs
    FieldName = 'ded_CodePage'
  end
  object cb_IsTotal: TZfdDBCheckBox
    Left = 8
    Top = 252
    Width = 300
    Height = 21
    TabOrder = 10
    Caption = 'فقط یک رکورد حاوی جمع دادهها صادر شود'
    DataSetDef = WExportDD_DM.dsd_WDBFExpDefs
    FieldName = 'ded_IsTotal'
  end
  object edt_Note: TZfdDBEdit
    Left = 8
    Top = 280
    Width = 300
    Height = 21
    TabOrder = 11
    DataSetDef = WExportDD_DM.dsd_WDBFExpDefs
    FieldName = 'ded_Note'
  end
end
