inherited ChildFrame: TWFieldDefDlgFrame
  Width = 560
  Height = 490
  object edt_Num: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 360
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'شماره'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_Num'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 360
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 360
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_OName'
  end
  object cb_DataType: TZfdDBComboBox
    Left = 8
    Top = 140
    Width = 360
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نوع داده'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_DataType'
  end
  object cb_Kind: TZfdDBComboBox
    Left = 8
    Top = 168
    Width = 360
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نوع فيلد'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_Kind'
  end
  object edt_EnumGroupCode: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 360
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'گروه معين کننده'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_EnumGroupCode'
  end
  object edt_CurrUnitFieldNumName: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 360
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'فيلد حاوي واحد پول (ارز)'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_CurrUnitFieldNumName'
  end
  object edt_AmntUnitFieldNumName: TZfdDBEdit
    Left = 8
    Top = 252
    Width = 360
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'فيلد حاوي واحد مقدار'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_AmntUnitFieldNumName'
  end
  object cb_RefKind: TZfdDBComboBox
    Left = 8
    Top = 280
    Width = 360
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'نوع مرجع'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_RefKind'
  end
  object edt_RefFixFieldNumName: TZfdDBEdit
    Left = 8
    Top = 308
    Width = 360
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'فيلد مرجع از مشخصات پايه پرسنلي'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_RefFixFieldNumName'
  end
  object edt_RefWRFieldNumName: TZfdDBEdit
    Left = 8
    Top = 336
    Width = 360
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'فيلد مرجع از اطلاعات متغير ماهانه'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_RefWRFieldNumName'
  end
  object chk_RemainInBP: TZfdDBCheckBox
    Left = 8
    Top = 364
    Width = 360
    Height = 21
    TabOrder = 14
    Caption = 'مقدار فیلد در محاسبات معوقه پاک نشود'
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_RemainInBP'
  end
  object chk_IsPickList: TZfdDBCheckBox
    Left = 8
    Top = 392
    Width = 360
    Height = 21
    TabOrder = 15
    Caption = 'دارای فهرست گزینه است'
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_IsPickList'
  end
  object mem_Note: TZfdDBMemo
    Left = 8
    Top = 420
    Width = 360
    Height = 60
    TabOrder = 16
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_Note'
  end
end
