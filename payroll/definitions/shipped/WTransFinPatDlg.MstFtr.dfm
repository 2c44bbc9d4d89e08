object MstFtr: TZfdFrame
  Width = 520
  Height = 40
  object btn_OK: TZfdBitBtn
    Left = 100
    Top = 8
    Width = 80
    Height = 25
    Caption = 'تصويب'
    TabOrder = 0
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPats
    ZfdKeyActive = False
  end
  object btn_Cancel: TZfdBitBtn
    Left = 10
    Top = 8
    Width = 80
    Height = 25
    Caption = 'لغو'
    TabOrder = 1
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPats
    ZfdCancel = True
  end
end
