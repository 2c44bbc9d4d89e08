inherited ChildFrame: TWTCDlgFrame
  Width = 520
  Height = 300
  object edt_Num: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 320
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'شماره مقدار ثابت'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WTC
    FieldName = 'tc_Num'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 320
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام مقدار ثابت'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WTC
    FieldName = 'tc_Name'
  end
  object edt_DataType: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 320
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نوع مقدار ثابت'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WTC
    FieldName = 'tc_DataType'
  end
  object edt_DataFloat: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 320
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'مقدار (عدد اعشاري)'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WTC
    FieldName = 'tc_DataFloat'
  end
  object edt_DataInteger: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 320
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'مقدار (عدد صحيح)'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WTC
    FieldName = 'tc_DataInteger'
  end
  object edt_DataDate: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 320
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'مقدار (تاريخ)'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WTC
    FieldName = 'tc_DataDate'
  end
  object edt_DataTime: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 320
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'مقدار (زمان)'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WTC
    FieldName = 'tc_DataTime'
  end
  object edt_DataDuration: TZfdDBEdit
    Left = 8
    Top = 252
    Width = 320
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'مقدار (مدت)'
    BoundLabel.Exists = True
    DataSetDef = WPrgsDD_DM.dsd_WTC
    FieldName = 'tc_DataDuration'
  end
end
