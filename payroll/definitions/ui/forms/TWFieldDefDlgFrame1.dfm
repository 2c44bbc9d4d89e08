inherited ChildFrame: TWFieldDefDlgFrame
  Width = 560
  Height = 462
  object edt_Num: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 360
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'شماره'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WFixDef
    FieldName = 'fd_Num'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 360
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WFixDef
    FieldName = 'fd_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 360
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WFixDef
    FieldName = 'fd_OName'
  end
  object cb_DataType: TZfdDBComboBox
    Left = 8
    Top = 140
    Width = 360
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نوع داده'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WFixDef
    FieldName = 'fd_DataType'
  end
  object edt_StrLen: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 360
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'طول فيلد حرفي'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WFixDef
    FieldName = 'fd_StrLen'
  end
  object cb_Kind: TZfdDBComboBox
    Left = 8
    Top = 196
    Width = 360
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'نوع فيلد'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WFixDef
    FieldName = 'fd_Kind'
  end
  object edt_EnumGroupCode: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 360
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'گروه معين کننده'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WFixDef
    FieldName = 'fd_EnumGroupCode'
  end
  object edt_CurrUnitFieldNumName: TZfdDBEdit
    Left = 8
    Top = 252
    Width = 360
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'فيلد حاوي واحد پول (ارز)'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WFixDef
    FieldName = 'fd_CurrUnitFieldNumName'
  end
  object edt_AmntUnitFieldNumName: TZfdDBEdit
    Left = 8
    Top = 280
    Width = 360
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'فيلد حاوي واحد مقدار'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WFixDef
    FieldName = 'fd_AmntUnitFieldNumName'
  end
  object cb_RangeCtrl: TZfdDBComboBox
    Left = 8
    Top = 308
    Width = 360
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'کنترل محدوده'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WFixDef
    FieldName = 'fd_RangeCtrl'
  end
  object chk_Nullable: TZfdDBCheckBox
    Left = 8
    Top = 336
    Width = 360
    Height = 21
    TabOrder = 13
    Caption = 'اختياری'
    DataSetDef = WFieldDefDD_DM.dsd_WFixDef
    FieldName = 'fd_Nullable'
  end
  object chk_IsPickList: TZfdDBCheckBox
    Left = 8
    Top = 364
    Width = 360
    Height = 21
    TabOrder = 14
    Caption = 'دارای فهرست گزینه است'
    DataSetDef = WFieldDefDD_DM.dsd_WFixDef
    FieldName = 'fd_IsPickList'
  end
  object mem_Note: TZfdDBMemo
    Left = 8
    Top = 392
    Width = 360
    Height = 60
    TabOrder = 15
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WFixDef
    FieldName = 'fd_Note'
  end
end
