inherited ChildFrame: TStocksSlvCDSFrame
  Width = 520
  Height = 380
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 300
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد انبار'
    BoundLabel.Exists = True
    DataSetDef = StocksDD_DM.dsd_Stocks
    FieldName = 'st_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 300
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام انبار'
    BoundLabel.Exists = True
    DataSetDef = StocksDD_DM.dsd_Stocks
    FieldName = 'st_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 300
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = StocksDD_DM.dsd_Stocks
    FieldName = 'st_OName'
  end
  object cb_Restricted: TZfdDBComboBox
    Left = 8
    Top = 140
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'محدوديت كاربران (در تنظيم برگه)'
    BoundLabel.Exists = True
    DataSetDef = StocksDD_DM.dsd_Stocks
    FieldName = 'st_Restricted'
  end
  object chk_IsSellable: TZfdDBCheckBox
    Left = 8
    Top = 168
    Width = 300
    Height = 21
    TabOrder = 7
    Caption = 'كالاهاي انبار قابل فروش ميباشند'
    DataSetDef = StocksDD_DM.dsd_Stocks
    FieldName = 'st_IsSellable'
  end
  object edt_DetCode: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 300
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'كد تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = StocksDD_DM.dsd_Stocks
    FieldName = 'st_DetCode'
  end
  object edt_DetName: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 300
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نام تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = StocksDD_DM.dsd_Stocks
    FieldName = 'st_DetName'
  end
  object edt_Note: TZfdDBEdit
    Left = 8
    Top = 252
    Width = 300
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = StocksDD_DM.dsd_Stocks
    FieldName = 'st_Note'
  end
end
