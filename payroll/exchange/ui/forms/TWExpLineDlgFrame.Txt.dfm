inherited ChildFrame: TWExpLineDlgFrame
  Width = 520
  Height = 620
  object cb_ContentType: TZfdDBComboBox
    Left = 8
    Top = 56
    Width = 300
    Height = 21
    TabOrder = 3
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_ContentType'
  end
  object edt_ContentFixFieldNumName: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 300
    Height = 21
    TabOrder = 4
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_ContentFixFieldNumName'
  end
  object edt_ContentWRFieldNumName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 300
    Height = 21
    TabOrder = 5
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_ContentWRFieldNumName'
  end
  object edt_ContentMainFieldNumName: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 300
    Height = 21
    TabOrder = 6
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_ContentMainFieldNumName'
  end
  object cb_ContentProgVar: TZfdDBComboBox
    Left = 8
    Top = 168
    Width = 300
    Height = 21
    TabOrder = 7
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_ContentProgVar'
  end
  object cb_ContentExpVar: TZfdDBComboBox
    Left = 8
    Top = 196
    Width = 300
    Height = 21
    TabOrder = 8
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_ContentExpVar'
  end
  object cb_DstFieldIsNum: TZfdDBCheckBox
    Left = 8
    Top = 224
    Width = 300
    Height = 21
    TabOrder = 9
    Caption = 'مقدار عددي است'
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_DstFieldIsNum'
  end
  object edt_Width: TZfdDBEdit
    Left = 8
    Top = 252
    Width = 300
    Height = 21
    TabOrder = 10
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_Width'
  end
  object edt_LM: TZfdDBEdit
    Left = 8
    Top = 280
    Width = 300
    Height = 21
    TabOrder = 11
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_LM'
  end
  object edt_RM: TZfdDBEdit
    Left = 8
    Top = 308
    Width = 300
    Height = 21
    TabOrder = 12
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_RM'
  end
  object edt_NullChar: TZfdDBEdit
    Left = 8
    Top = 336
    Width = 300
    Height = 21
    TabOrder = 13
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_NullChar'
  end
  object cb_IsTotal: TZfdDBCheckBox
    Left = 8
    Top = 364
    Width = 300
    Height = 21
    TabOrder = 14
    Caption = 'در سطر جمع درج شود'
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_IsTotal'
  end
  object cb_RightAlign: TZfdDBCheckBox
    Left = 8
    Top = 392
    Width = 300
    Height = 21
    TabOrder = 15
    Caption = 'متن با تراز راست صادر شود'
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_RightAlign'
  end
  object edt_FixStr: TZfdDBEdit
    Left = 8
    Top = 420
    Width = 300
    Height = 21
    TabOrder = 16
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_FixStr'
  end
  object cb_Invert: TZfdDBCheckBox
    Left = 8
    Top = 448
    Width = 300
    Height = 21
    TabOrder = 17
    Caption = 'وارون'
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_Invert'
  end
  object cb_LatinDigits: TZfdDBCheckBox
    Left = 8
    Top = 476
    Width = 300
    Height = 21
    TabOrder = 18
    Caption = 'استفاده از ارقام لاتین'
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_LatinDigits'
  end
  object cb_Enum_UnitCode: TZfdDBCheckBox
    Left = 8
    Top = 504
    Width = 300
    Height = 21
    TabOrder = 19
    Caption = 'كد به جاي نام'
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_Enum_UnitCode'
  end
  object edt_DecDigits: TZfdDBEdit
    Left = 8
    Top = 532
    Width = 300
    Height = 21
    TabOrder = 20
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_DecDigits'
  end
  object edt_DateTimeDurFormat: TZfdDBEdit
    Left = 8
    Top = 560
    Width = 300
    Height = 21
    TabOrder = 21
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    FieldName = 'tel_DateTimeDurFormat'
  end
  object btn_OK: TZfdBitBtn
    Left = 100
    Top = 588
    Width = 80
    Height = 25
    Caption = 'تصويب'
    TabOrder = 22
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    ZfdKeyActive = False
  end
  object btn_Cancel: TZfdBitBtn
    Left = 10
    Top = 588
    Width = 80
    Height = 25
    Caption = 'لغو'
    TabOrder = 23
    DataSetDef = WExportDD_DM.dsd_WTxtExpLines
    ZfdCancel = True
  end
end
