inherited ChildFrame: TWFixImagesDlgFrame
  Width = 620
  Height = 470
  object edt_Desc: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 300
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'شرح تصوير'
    BoundLabel.Exists = True
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_Desc'
  end
  object edt_ODesc: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 300
    Height = 21
    TabOrder = 4
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_ODesc'
  end
  object edt_InserterName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 300
    Height = 21
    TabOrder = 5
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_InserterName'
  end
  object edt_DateTime: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 300
    Height = 21
    TabOrder = 6
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_DateTime'
  end
  object edt_ModifierName: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 300
    Height = 21
    TabOrder = 7
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_ModifierName'
  end
  object edt_ModifyDateTime: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 300
    Height = 21
    TabOrder = 8
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_ModifyDateTime'
  end
  object mem_Note: TZfdDBMemo
    Left = 8
    Top = 224
    Width = 300
    Height = 120
    TabOrder = 9
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_Note'
  end
  object img_Image: TZfdDBImage
    Left = 320
    Top = 56
    Width = 290
    Height = 400
    TabOrder = 10
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    FieldName = 'fimg_Image'
    Proportional = True
  end
end
