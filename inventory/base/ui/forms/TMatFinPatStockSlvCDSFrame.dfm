inherited ChildFrame: TMatFinPatStockSlvCDSFrame
  Width = 560
  Height = 600
  object edt_Kind: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 340
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نوع'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_Kind'
  end
  object edt_StockCode: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 340
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'كد انبار'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_StockCode'
  end
  object edt_StockName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 340
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام انبار'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_StockName'
  end
  object edt_AccCode: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 340
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'كد حساب'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_AccCode'
  end
  object edt_AccName: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 340
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام حساب'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_AccName'
  end
  object edt_Det1Code: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 340
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'كد تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_Det1Code'
  end
  object edt_Det1Name: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 340
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نام تفصيلي 1'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_Det1Name'
  end
  object edt_Det2Code: TZfdDBEdit
    Left = 8
    Top = 252
    Width = 340
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'كد تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_Det2Code'
  end
  object edt_Det2Name: TZfdDBEdit
    Left = 8
    Top = 280
    Width = 340
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'نام تفصيلي 2'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_Det2Name'
  end
  object edt_Det3Code: TZfdDBEdit
    Left = 8
    Top = 308
    Width = 340
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'كد تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_Det3Code'
  end
  object edt_Det3Name: TZfdDBEdit
    Left = 8
    Top = 336
    Width = 340
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'نام تفصيلي 3'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_Det3Name'
  end
  object edt_UseStockDet: TZfdDBEdit
    Left = 8
    Top = 364
    Width = 340
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'استفاده از تفصيلي انبار'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_UseStockDet'
  end
  object edt_StockDetNum: TZfdDBEdit
    Left = 8
    Top = 392
    Width = 340
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'شماره تفصيلي براي درج انبار'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_StockDetNum'
  end
  object edt_ErrorOnNoStockDet: TZfdDBEdit
    Left = 8
    Top = 420
    Width = 340
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'خطا در صورت عدم وجود تفصيلي انبار'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_ErrorOnNoStockDet'
  end
  object edt_UseCenterDet: TZfdDBEdit
    Left = 8
    Top = 448
    Width = 340
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'استفاده از تفصيلي مركز'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_UseCenterDet'
  end
  object edt_CenterDetNum: TZfdDBEdit
    Left = 8
    Top = 476
    Width = 340
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'شماره تفصيلي براي درج مركز'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_CenterDetNum'
  end
  object edt_ErrorOnNoCenterDet: TZfdDBEdit
    Left = 8
    Top = 504
    Width = 340
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'خطا در صورت عدم وجود تفصيلي مركز'
    BoundLabel.Exists = True
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
    FieldName = 'mfpst_ErrorOnNoCenterDet'
  end
end
