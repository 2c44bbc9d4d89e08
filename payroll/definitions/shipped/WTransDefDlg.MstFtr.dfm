object MstFtr: TZfdFrame
  Width = 560
  Height = 40
  object btn_OK: TZfdBitBtn
    Left = 100
    Top = 8
    Width = 80
    Height = 25
    Caption = 'تصويب'
    TabOrder = 0
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    ZfdKeyActive = False
  end
  object btn_Cancel: TZfdBitBtn
    Left = 10
    Top = 8
    Width = 80
    Height = 25
    Caption = 'لغو'
    TabOrder = 1
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    ZfdCancel = True
  end
end
