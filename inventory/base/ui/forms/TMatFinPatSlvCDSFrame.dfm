inherited ChildFrame: TMatFinPatSlvCDSFrame
  Width = 560
  Height = 320
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 340
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد الگو'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPats
    FieldName = 'mfp_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 340
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام الگو'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPats
    FieldName = 'mfp_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 340
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPats
    FieldName = 'mfp_OName'
  end
  object edt_PriceMethod: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 340
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'روش تعيين بها'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPats
    FieldName = 'mfp_PriceMethod'
  end
  object edt_HasStd: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 340
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'استاندارد پذير'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPats
    FieldName = 'mfp_HasStd'
  end
  object edt_Note: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 340
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPats
    FieldName = 'mfp_Note'
  end
end
