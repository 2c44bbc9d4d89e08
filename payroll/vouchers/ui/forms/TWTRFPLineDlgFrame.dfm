inherited ChildFrame: TWTRFPLineDlgFrame
  Width = 520
  Height = 780
  object cb_ContentType: TZfdDBComboBox
    Left = 8
    Top = 56
    Width = 300
    Height = 21
    TabOrder = 3
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_ContentType'
  end
  object edt_ContentFieldNumName: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 300
    Height = 21
    TabOrder = 4
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_ContentFieldNumName'
  end
  object cb_ContentVar: TZfdDBComboBox
    Left = 8
    Top = 112
    Width = 300
    Height = 21
    TabOrder = 5
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_ContentVar'
  end
  object cb_CurrContentType: TZfdDBComboBox
    Left = 8
    Top = 140
    Width = 300
    Height = 21
    TabOrder = 6
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_CurrContentType'
  end
  object edt_CurrContentFieldNumName: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 300
    Height = 21
    TabOrder = 7
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_CurrContentFieldNumName'
  end
  object cb_CurrContentVar: TZfdDBComboBox
    Left = 8
    Top = 196
    Width = 300
    Height = 21
    TabOrder = 8
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_CurrContentVar'
  end
  object edt_CurrVarUnitNameLU: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 300
    Height = 21
    TabOrder = 9
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_CurrVarUnitNameLU'
  end
  object cb_AmntContentType: TZfdDBComboBox
    Left = 8
    Top = 252
    Width = 300
    Height = 21
    TabOrder = 10
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_AmntContentType'
  end
  object edt_AmntContentFieldNumName: TZfdDBEdit
    Left = 8
    Top = 280
    Width = 300
    Height = 21
    TabOrder = 11
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_AmntContentFieldNumName'
  end
  object cb_AmntContentVar: TZfdDBComboBox
    Left = 8
    Top = 308
    Width = 300
    Height = 21
    TabOrder = 12
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_AmntContentVar'
  end
  object edt_AmntVarUnitNameLU: TZfdDBEdit
    Left = 8
    Top = 336
    Width = 300
    Height = 21
    TabOrder = 13
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_AmntVarUnitNameLU'
  end
  object edt_IsCredit: TZfdDBEdit
    Left = 8
    Top = 364
    Width = 300
    Height = 21
    TabOrder = 14
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_IsCredit'
  end
  object cb_TransWageKind: TZfdDBComboBox
    Left = 8
    Top = 392
    Width = 300
    Height = 21
    TabOrder = 15
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_TransWageKind'
  end
  object cb_TotalState: TZfdDBComboBox
    Left = 8
    Top = 420
    Width = 300
    Height = 21
    TabOrder = 16
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_TotalState'
  end
  object edt_AccCode: TZfdDBEdit
    Left = 8
    Top = 448
    Width = 300
    Height = 21
    TabOrder = 17
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_AccCode'
  end
  object edt_AccName: TZfdDBEdit
    Left = 8
    Top = 476
    Width = 300
    Height = 21
    TabOrder = 18
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_AccName'
  end
  object cb_AccSrc: TZfdDBComboBox
    Left = 8
    Top = 504
    Width = 300
    Height = 21
    TabOrder = 19
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_AccSrc'
  end
  object edt_AccCodePattern: TZfdDBEdit
    Left = 8
    Top = 532
    Width = 300
    Height = 21
    TabOrder = 20
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_AccCodePattern'
  end
  object cb_UseStaffDet: TZfdDBCheckBox
    Left = 8
    Top = 560
    Width = 300
    Height = 21
    TabOrder = 21
    Caption = 'استفاده از تفصيلي پرسنل'
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_UseStaffDet'
  end
  object cb_StaffDetNum: TZfdDBComboBox
    Left = 8
    Top = 588
    Width = 300
    Height = 21
    TabOrder = 22
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_StaffDetNum'
  end
  object cb_UseEnum1: TZfdDBComboBox
    Left = 8
    Top = 616
    Width = 300
    Height = 21
    TabOrder = 23
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_UseEnum1'
  end
  object edt_Enum1TRFieldNumName: TZfdDBEdit
    Left = 8
    Top = 644
    Width = 300
    Height = 21
    TabOrder = 24
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_Enum1TRFieldNumName'
  end
  object cb_UseEnum2: TZfdDBComboBox
    Left = 8
    Top = 672
    Width = 300
    Height = 21
    TabOrder = 25
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_UseEnum2'
  end
  object edt_Enum2TRFieldNumName: TZfdDBEdit
    Left = 8
    Top = 700
    Width = 300
    Height = 21
    TabOrder = 26
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_Enum2TRFieldNumName'
  end
  object edt_TransDesc: TZfdDBEdit
    Left = 8
    Top = 728
    Width = 300
    Height = 21
    TabOrder = 27
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    FieldName = 'trfpl_TransDesc'
  end
  object btn_OK: TZfdBitBtn
    Left = 100
    Top = 754
    Width = 80
    Height = 25
    Caption = 'تصويب'
    TabOrder = 28
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    ZfdKeyActive = False
  end
  object btn_Cancel: TZfdBitBtn
    Left = 10
    Top = 754
    Width = 80
    Height = 25
    Caption = 'لغو'
    TabOrder = 29
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPatLines
    ZfdCancel = True
  end
end
