object MstHdr: TZfdFrame
  Width = 640
  Height = 236
  object edt_md_Num: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'شماره'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_Num'
  end
  object edt_md_Name: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_Name'
  end
  object edt_md_OName: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_OName'
  end
  object cb_md_DataType: TZfdDBComboBox
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نوع داده'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_DataType'
  end
  object edt_md_EnumGroupCode: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'کد گروه معين کننده'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_EnumGroupCode'
  end
  object edt_md_EnumGroupName: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام گروه معين کننده'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_EnumGroupName'
  end
  object edt_md_EnumGroupNameLU: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نام گروه معين کننده (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_EnumGroupNameLU'
  end
  object edt_md_EnumGroupOName: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام ديگر (لاتين) گروه معين کننده'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_EnumGroupOName'
  end
  object edt_md_CurrUnitFieldNumName: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'فیلد حاوی واحد پول (ارز)'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_CurrUnitFieldNumName'
  end
  object edt_md_AmntUnitFieldNumName: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'فیلد حاوی واحد مقدار یا تعداد'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_AmntUnitFieldNumName'
  end
  object chk_md_IsPickList: TZfdDBCheckBox
    Left = 20
    Top = 64
    Width = 290
    Height = 21
    TabOrder = 10
    Caption = 'دارای فهرست گزینه است'
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_IsPickList'
  end
  object cb_md_Kind: TZfdDBComboBox
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'نوع'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_Kind'
  end
  object cb_md_RefKind: TZfdDBComboBox
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'وضعیت ارجاع'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_RefKind'
  end
  object edt_md_RefFixFieldNumName: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'فیلد مرجع از مشخصات پایه پرسنلی'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_RefFixFieldNumName'
  end
  object edt_md_RefWRFieldNumName: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'فیلد مرجع از اطلاعات متغیر ماهانه'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_RefWRFieldNumName'
  end
  object chk_md_RemainInBP: TZfdDBCheckBox
    Left = 20
    Top = 199
    Width = 290
    Height = 21
    TabOrder = 15
    Caption = 'مقدار فیلد در محاسبات معوقه پاک نشود'
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    FieldName = 'md_RemainInBP'
  end
end
