inherited ChildFrame: TWFixImagesDlgFrame
  Width = 720
  Height = 470
  object edt_Desc: TZfdDBEdit
    Left = 250
    Top = 84
    Width = 280
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'شرح تصوير'
    BoundLabel.Exists = True
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_Desc'
  end
  object edt_ODesc: TZfdDBEdit
    Left = 250
    Top = 113
    Width = 280
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'شرح ديگر (لاتين) تصوير'
    BoundLabel.Exists = True
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_ODesc'
  end
  object edt_InserterName: TZfdDBEdit
    Left = 250
    Top = 142
    Width = 280
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام كاربر ايجاد كننده تصوير'
    BoundLabel.Exists = True
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_InserterName'
  end
  object edt_DateTime: TZfdDBEdit
    Left = 250
    Top = 171
    Width = 280
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'زمان ايجاد تصوير'
    BoundLabel.Exists = True
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_DateTime'
  end
  object edt_ModifierName: TZfdDBEdit
    Left = 250
    Top = 200
    Width = 280
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام كاربر اصلاح كننده تصوير'
    BoundLabel.Exists = True
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_ModifierName'
  end
  object edt_ModifyDateTime: TZfdDBEdit
    Left = 250
    Top = 229
    Width = 280
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'زمان آخرين اصلاح تصوير'
    BoundLabel.Exists = True
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_ModifyDateTime'
  end
  object mem_Note: TZfdDBMemo
    Left = 250
    Top = 258
    Width = 280
    Height = 150
    TabOrder = 9
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_Note'
  end
  object img_Image: TZfdDBImage
    Left = 8
    Top = 84
    Width = 230
    Height = 340
    TabOrder = 10
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_Image'
    Proportional = True
  end
  object btn_OK: TZfdBitBtn
    Left = 340
    Top = 434
    Width = 80
    Height = 25
    Caption = 'تصويب'
    TabOrder = 11
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    ZfdKeyActive = False
  end
  object btn_Cancel: TZfdBitBtn
    Left = 250
    Top = 434
    Width = 80
    Height = 25
    Caption = 'لغو'
    TabOrder = 12
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    ZfdCancel = True
  end
end
