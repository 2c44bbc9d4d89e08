inherited ChildFrame: TWExpLineDlgFrame
  Width = 520
  Height = 620
  object cb_DstFieldNum: TZfdDBComboBox
    Left = 8
    Top = 56
    Width = 300
    Height = 21
    TabOrder = 3
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    FieldName = 'del_DstFieldNum'
  end
  object cb_ContentType: TZfdDBComboBox
    Left = 8
    Top = 84
    Width = 300
    Height = 21
    TabOrder = 4
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    FieldName = 'del_ContentType'
  end
  object edt_ContentFixFieldNumName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 300
    Height = 21
    TabOrder = 5
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    FieldName = 'del_ContentFixFieldNumName'
  end
  object edt_ContentWRFieldNumName: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 300
    Height = 21
    TabOrder = 6
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    FieldName = 'del_ContentWRFieldNumName'
  end
  object edt_ContentMainFieldNumName: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 300
    Height = 21
    TabOrder = 7
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    FieldName = 'del_ContentMainFieldNumName'
  end
  object cb_ContentProgVar: TZfdDBComboBox
    Left = 8
    Top = 196
    Width = 300
    Height = 21
    TabOrder = 8
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    FieldName = 'del_ContentProgVar'
  end
  object cb_ContentExpVar: TZfdDBComboBox
    Left = 8
    Top = 224
    Width = 300
    Height = 21
    TabOrder = 9
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    FieldName = 'del_ContentExpVar'
  end
  object edt_FixStr: TZfdDBEdit
    Left = 8
    Top = 252
    Width = 300
    Height = 21
    TabOrder = 10
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    FieldName = 'del_FixStr'
  end
  object cb_Invert: TZfdDBCheckBox
    Left = 8
    Top = 280
    Width = 300
    Height = 21
    TabOrder = 11
    Caption = 'وارون'
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    FieldName = 'del_Invert'
  end
  object cb_LatinDigits: TZfdDBCheckBox
    Left = 8
    Top = 308
    Width = 300
    Height = 21
    TabOrder = 12
    Caption = 'استفاده از ارقام لاتین'
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    FieldName = 'del_LatinDigits'
  end
  object cb_Enum_UnitCode: TZfdDBCheckBox
    Left = 8
    Top = 336
    Width = 300
    Height = 21
    TabOrder = 13
    Caption = 'كد به جاي نام'
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    FieldName = 'del_Enum_UnitCode'
  end
  object edt_DecDigits: TZfdDBEdit
    Left = 8
    Top = 364
    Width = 300
    Height = 21
    TabOrder = 14
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    FieldName = 'del_DecDigits'
  end
  object edt_DateTimeDurFormat: TZfdDBEdit
    Left = 8
    Top = 392
    Width = 300
    Height = 21
    TabOrder = 15
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    FieldName = 'del_DateTimeDurFormat'
  end
  object btn_OK: TZfdBitBtn
    Left = 100
    Top = 588
    Width = 80
    Height = 25
    Caption = 'تصويب'
    TabOrder = 16
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    ZfdKeyActive = False
  end
  object btn_Cancel: TZfdBitBtn
    Left = 10
    Top = 588
    Width = 80
    Height = 25
    Caption = 'لغو'
    TabOrder = 17
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    ZfdCancel = True
  end
end
