object MstHdr: TZfdFrame
  Width = 640
  Height = 695
  object edt_trd_TransKindCode: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'کد نوع رخداد'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_TransKindCode'
  end
  object edt_trd_TransKindName: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'نام نوع رخداد'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_TransKindName'
  end
  object edt_trd_TransKindOName: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نام ديگر (لاتين) نوع رخداد'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_TransKindOName'
  end
  object edt_trd_Num: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'شماره'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_Num'
  end
  object edt_trd_Name: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_Name'
  end
  object edt_trd_OName: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_OName'
  end
  object cb_trd_DataType: TZfdDBComboBox
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نوع داده'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DataType'
  end
  object edt_trd_StrLen: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'طول فيلد حرفي'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_StrLen'
  end
  object edt_trd_EnumGroupCode: TZfdDBEdit
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'کد گروه معين کننده'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_EnumGroupCode'
  end
  object edt_trd_EnumGroupName: TZfdDBEdit
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نام گروه معين کننده'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_EnumGroupName'
  end
  object edt_trd_EnumGroupNameLU: TZfdDBEdit
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'نام گروه معين کننده (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_EnumGroupNameLU'
  end
  object edt_trd_EnumGroupOName: TZfdDBEdit
    Left = 330
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'نام ديگر (لاتين) گروه معين کننده'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_EnumGroupOName'
  end
  object edt_trd_CurrUnitFieldNumName: TZfdDBEdit
    Left = 330
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'فیلد حاوی واحد پول (ارز)'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_CurrUnitFieldNumName'
  end
  object edt_trd_AmntUnitFieldNumName: TZfdDBEdit
    Left = 330
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'فیلد حاوی واحد مقدار یا تعداد'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_AmntUnitFieldNumName'
  end
  object chk_trd_IsPickList: TZfdDBCheckBox
    Left = 330
    Top = 388
    Width = 290
    Height = 21
    TabOrder = 14
    Caption = 'دارای فهرست گزینه است'
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_IsPickList'
  end
  object chk_trd_Nullable: TZfdDBCheckBox
    Left = 330
    Top = 415
    Width = 290
    Height = 21
    TabOrder = 15
    Caption = 'اختياری يا اجباري'
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_Nullable'
  end
  object cb_trd_RangeCtrl: TZfdDBComboBox
    Left = 330
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'کنترل محدوده دادهها'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_RangeCtrl'
  end
  object edt_trd_MinInt: TZfdDBEdit
    Left = 330
    Top = 469
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'حداقل عدد صحيح'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_MinInt'
  end
  object edt_trd_MaxInt: TZfdDBEdit
    Left = 330
    Top = 496
    Width = 160
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'حداکثر عدد صحيح'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_MaxInt'
  end
  object edt_trd_MinFloat: TZfdDBEdit
    Left = 330
    Top = 523
    Width = 160
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'حداقل عدد اعشاري'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_MinFloat'
  end
  object edt_trd_MaxFloat: TZfdDBEdit
    Left = 330
    Top = 550
    Width = 160
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'حداکثر عدد اعشاري'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_MaxFloat'
  end
  object edt_trd_MinCurr: TZfdDBEdit
    Left = 330
    Top = 577
    Width = 160
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'حداقل مبلغ یا مقدار'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_MinCurr'
  end
  object edt_trd_MaxCurr: TZfdDBEdit
    Left = 330
    Top = 604
    Width = 160
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'حداکثر مبلغ یا مقدار'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_MaxCurr'
  end
  object edt_trd_MinDate: TZfdDBEdit
    Left = 330
    Top = 631
    Width = 160
    Height = 21
    TabOrder = 23
    BoundLabel.Caption = 'حداقل تاریخ'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_MinDate'
  end
  object edt_trd_MaxDate: TZfdDBEdit
    Left = 330
    Top = 658
    Width = 160
    Height = 21
    TabOrder = 24
    BoundLabel.Caption = 'حداکثر تاریخ'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_MaxDate'
  end
  object edt_trd_MinTime: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 25
    BoundLabel.Caption = 'حداقل زمان'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_MinTime'
  end
  object edt_trd_MaxTime: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 26
    BoundLabel.Caption = 'حداکثر زمان'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_MaxTime'
  end
  object edt_trd_MinDateTime: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 27
    BoundLabel.Caption = 'حداقل تاریخ و زمان'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_MinDateTime'
  end
  object edt_trd_MaxDateTime: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 28
    BoundLabel.Caption = 'حداکثر تاریخ و زمان'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_MaxDateTime'
  end
  object edt_trd_MinDuration: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 29
    BoundLabel.Caption = 'حداقل مدت'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_MinDuration'
  end
  object edt_trd_MaxDuration: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 30
    BoundLabel.Caption = 'حداکثر مدت'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_MaxDuration'
  end
  object edt_trd_DefInt: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 31
    BoundLabel.Caption = 'پیش فرض - عدد صحیح'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefInt'
  end
  object edt_trd_DefFloat: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 32
    BoundLabel.Caption = 'پیش فرض - عدد اعشاری، مقدار یا مبلغ'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefFloat'
  end
  object edt_trd_DefDate: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 33
    BoundLabel.Caption = 'پیش فرض - تاریخ'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefDate'
  end
  object edt_trd_DefTime: TZfdDBEdit
    Left = 20
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 34
    BoundLabel.Caption = 'پیش فرض - زمان'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefTime'
  end
  object edt_trd_DefDateTime: TZfdDBEdit
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 35
    BoundLabel.Caption = 'پیش فرض - تاریخ و زمان'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefDateTime'
  end
  object edt_trd_DefEnumCode: TZfdDBEdit
    Left = 20
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 36
    BoundLabel.Caption = 'پیش فرض - کد عضو معین کننده'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefEnumCode'
  end
  object edt_trd_DefEnumName: TZfdDBEdit
    Left = 20
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 37
    BoundLabel.Caption = 'پیش فرض - نام عضو معین کننده'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefEnumName'
  end
  object edt_trd_DefEnumOName: TZfdDBEdit
    Left = 20
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 38
    BoundLabel.Caption = 'پیش فرض - نام دیگر (لاتین) عضو معین کننده'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefEnumOName'
  end
  object edt_trd_DefCurrUnitCode: TZfdDBEdit
    Left = 20
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 39
    BoundLabel.Caption = 'پیش فرض - کد واحد پول (ارز)'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefCurrUnitCode'
  end
  object edt_trd_DefCurrUnitName: TZfdDBEdit
    Left = 20
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 40
    BoundLabel.Caption = 'پیش فرض - نام واحد پول (ارز)'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefCurrUnitName'
  end
  object edt_trd_DefCurrUnitNameLU: TZfdDBEdit
    Left = 20
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 41
    BoundLabel.Caption = 'پیش فرض - نام واحد پول (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefCurrUnitNameLU'
  end
  object edt_trd_DefCurrUnitOName: TZfdDBEdit
    Left = 20
    Top = 469
    Width = 160
    Height = 21
    TabOrder = 42
    BoundLabel.Caption = 'پیش فرض - نام دیگر (لاتین) واحد پول (ارز)'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefCurrUnitOName'
  end
  object edt_trd_DefAmntUnitCode: TZfdDBEdit
    Left = 20
    Top = 496
    Width = 160
    Height = 21
    TabOrder = 43
    BoundLabel.Caption = 'پیش فرض - کد واحد مقدار یا تعداد'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefAmntUnitCode'
  end
  object edt_trd_DefAmntUnitName: TZfdDBEdit
    Left = 20
    Top = 523
    Width = 160
    Height = 21
    TabOrder = 44
    BoundLabel.Caption = 'پیش فرض - نام واحد مقدار یا تعداد'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefAmntUnitName'
  end
  object edt_trd_DefAmntUnitNameLU: TZfdDBEdit
    Left = 20
    Top = 550
    Width = 160
    Height = 21
    TabOrder = 45
    BoundLabel.Caption = 'پیش فرض - نام واحد مقدار یا تعداد (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefAmntUnitNameLU'
  end
  object edt_trd_DefAmntUnitOName: TZfdDBEdit
    Left = 20
    Top = 577
    Width = 160
    Height = 21
    TabOrder = 46
    BoundLabel.Caption = 'پیش فرض - نام دیگر (لاتین) واحد مقدار یا تعداد'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefAmntUnitOName'
  end
  object edt_trd_DefDuration: TZfdDBEdit
    Left = 20
    Top = 604
    Width = 160
    Height = 21
    TabOrder = 47
    BoundLabel.Caption = 'پیش فرض - مدت'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefDuration'
  end
  object edt_trd_DefStr: TZfdDBEdit
    Left = 20
    Top = 631
    Width = 160
    Height = 21
    TabOrder = 48
    BoundLabel.Caption = 'پیش فرض - فیلد حرفی'
    BoundLabel.Exists = True
    DataSetDef = WFieldDefDD_DM.dsd_WTransDef
    FieldName = 'trd_DefStr'
  end
end
