object MstHdr: TZfdFrame
  Width = 640
  Height = 1424
  object edt_iqart_Key: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'کلید  برگه رسید موقت'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_Key'
  end
  object edt_iqart_Date: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'تاریخ'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_Date'
  end
  object edt_iqart_Series: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'سری'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_Series'
  end
  object edt_iqart_Num: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'شماره'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_Num'
  end
  object edt_iqart_StockKey: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'انبار'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_StockKey'
  end
  object edt_iqart_StockCode: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'كد انبار'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_StockCode'
  end
  object edt_iqart_StockName: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نام انبار'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_StockName'
  end
  object edt_iqart_StockOName: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام ديگر (لاتين) انبار'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_StockOName'
  end
  object chk_iqart_StockRestricted: TZfdDBCheckBox
    Left = 330
    Top = 226
    Width = 290
    Height = 21
    TabOrder = 8
    Caption = 'انبار محدود'
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_StockRestricted'
  end
  object lkc_iqart_StockLUName: TZfdDBLookupComboBox
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نام انبار (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_StockLUName'
  end
  object edt_iqart_InvCenterKey: TZfdDBEdit
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'مرکز مصرف يا تامین کالا'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_InvCenterKey'
  end
  object edt_iqart_InvCenterCode: TZfdDBEdit
    Left = 330
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'كد مرکز مصرف يا تامین کالا'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_InvCenterCode'
  end
  object edt_iqart_InvCenterName: TZfdDBEdit
    Left = 330
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'نام مرکز مصرف يا تامین کالا'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_InvCenterName'
  end
  object edt_iqart_InvCenterOName: TZfdDBEdit
    Left = 330
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'نام ديگر (لاتين) مرکز مصرف يا تامین کالا'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_InvCenterOName'
  end
  object edt_ab_DetKey_ICA: TZfdDBEdit
    Left = 330
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = ' مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_DetKey_ICA'
  end
  object edt_ab_DetCode_ICA: TZfdDBEdit
    Left = 330
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'كد تفصيلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_DetCode_ICA'
  end
  object edt_ab_DetName_ICA: TZfdDBEdit
    Left = 330
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'نام تفصيلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_DetName_ICA'
  end
  object edt_ab_DetOName_ICA: TZfdDBEdit
    Left = 330
    Top = 469
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_DetOName_ICA'
  end
  object edt_ab_Key_ICA: TZfdDBEdit
    Left = 330
    Top = 496
    Width = 160
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = ' مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_Key_ICA'
  end
  object chk_ab_IsFirm_ICA: TZfdDBCheckBox
    Left = 330
    Top = 523
    Width = 290
    Height = 21
    TabOrder = 19
    Caption = 'نوع (حقيقي يا حقوقي) مرکز برگه'
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_IsFirm_ICA'
  end
  object edt_ab_FirmKind_ICA: TZfdDBEdit
    Left = 330
    Top = 550
    Width = 160
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'نوع  شركت (سازمان) مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_FirmKind_ICA'
  end
  object edt_ab_SurnameFirm_ICA: TZfdDBEdit
    Left = 330
    Top = 577
    Width = 160
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'نام خانوادگي يا نام شركت مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_SurnameFirm_ICA'
  end
  object edt_ab_Name_ICA: TZfdDBEdit
    Left = 330
    Top = 604
    Width = 160
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'نام مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_Name_ICA'
  end
  object edt_ab_OSurnameFirm_ICA: TZfdDBEdit
    Left = 330
    Top = 631
    Width = 160
    Height = 21
    TabOrder = 23
    BoundLabel.Caption = 'نام خانوادگي يا نام شركت ديگر (لاتين) مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_OSurnameFirm_ICA'
  end
  object edt_ab_OName_ICA: TZfdDBEdit
    Left = 330
    Top = 658
    Width = 160
    Height = 21
    TabOrder = 24
    BoundLabel.Caption = 'نام ديگر (لاتين) مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_OName_ICA'
  end
  object edt_ab_Address_ICA: TZfdDBEdit
    Left = 330
    Top = 685
    Width = 160
    Height = 21
    TabOrder = 25
    BoundLabel.Caption = 'نشاني مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_Address_ICA'
  end
  object edt_ab_OAddress_ICA: TZfdDBEdit
    Left = 330
    Top = 712
    Width = 160
    Height = 21
    TabOrder = 26
    BoundLabel.Caption = 'نشاني ديگر (لاتين) مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_OAddress_ICA'
  end
  object edt_ab_PostalCode_ICA: TZfdDBEdit
    Left = 330
    Top = 739
    Width = 160
    Height = 21
    TabOrder = 27
    BoundLabel.Caption = 'كد پستي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_PostalCode_ICA'
  end
  object edt_ab_DocAddress_ICA: TZfdDBEdit
    Left = 330
    Top = 766
    Width = 160
    Height = 21
    TabOrder = 28
    BoundLabel.Caption = 'نشاني براي درج در مستندات مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_DocAddress_ICA'
  end
  object edt_ab_DocOAddress_ICA: TZfdDBEdit
    Left = 330
    Top = 793
    Width = 160
    Height = 21
    TabOrder = 29
    BoundLabel.Caption = 'نشاني ديگر (لاتين) براي درج در مستندات مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_DocOAddress_ICA'
  end
  object edt_ab_DocPostalCode_ICA: TZfdDBEdit
    Left = 330
    Top = 820
    Width = 160
    Height = 21
    TabOrder = 30
    BoundLabel.Caption = 'كد پستي براي درج در مستندات مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_DocPostalCode_ICA'
  end
  object edt_ab_EcoCode_ICA: TZfdDBEdit
    Left = 330
    Top = 847
    Width = 160
    Height = 21
    TabOrder = 31
    BoundLabel.Caption = 'كد اقتصادي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_EcoCode_ICA'
  end
  object edt_ab_NationalId_ICA: TZfdDBEdit
    Left = 330
    Top = 874
    Width = 160
    Height = 21
    TabOrder = 32
    BoundLabel.Caption = 'شماره ثبت يا شماره ملي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_NationalId_ICA'
  end
  object edt_ab_NationalId2_ICA: TZfdDBEdit
    Left = 330
    Top = 901
    Width = 160
    Height = 21
    TabOrder = 33
    BoundLabel.Caption = 'شناسه ملي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_NationalId2_ICA'
  end
  object edt_ab_NationalIdMix_ICA: TZfdDBEdit
    Left = 330
    Top = 928
    Width = 160
    Height = 21
    TabOrder = 34
    BoundLabel.Caption = 'شناسه ملي يا شماره ثبت مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_NationalIdMix_ICA'
  end
  object edt_ab_AreaCode_ICA: TZfdDBEdit
    Left = 330
    Top = 955
    Width = 160
    Height = 21
    TabOrder = 35
    BoundLabel.Caption = 'پیششماره تلفن اصلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_AreaCode_ICA'
  end
  object edt_ab_MainPhoneNum_ICA: TZfdDBEdit
    Left = 330
    Top = 982
    Width = 160
    Height = 21
    TabOrder = 36
    BoundLabel.Caption = 'شماره تلفن اصلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_MainPhoneNum_ICA'
  end
  object edt_ab_CellPhoneNum_ICA: TZfdDBEdit
    Left = 330
    Top = 1009
    Width = 160
    Height = 21
    TabOrder = 37
    BoundLabel.Caption = 'شماره تلفن همراه مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_CellPhoneNum_ICA'
  end
  object edt_ab_MainFaxNum_ICA: TZfdDBEdit
    Left = 330
    Top = 1036
    Width = 160
    Height = 21
    TabOrder = 38
    BoundLabel.Caption = 'شماره فكس اصلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_MainFaxNum_ICA'
  end
  object edt_ab_MainEmail_ICA: TZfdDBEdit
    Left = 330
    Top = 1063
    Width = 160
    Height = 21
    TabOrder = 39
    BoundLabel.Caption = 'نشاني الكترونيكي اصلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_MainEmail_ICA'
  end
  object edt_ab_AuxData1_ICA: TZfdDBEdit
    Left = 330
    Top = 1090
    Width = 160
    Height = 21
    TabOrder = 40
    BoundLabel.Caption = 'فیلد اضافه 1 مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_AuxData1_ICA'
  end
  object edt_ab_AuxData2_ICA: TZfdDBEdit
    Left = 330
    Top = 1117
    Width = 160
    Height = 21
    TabOrder = 41
    BoundLabel.Caption = 'فیلد اضافه 2 مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_AuxData2_ICA'
  end
  object edt_ab_AuxData3_ICA: TZfdDBEdit
    Left = 330
    Top = 1144
    Width = 160
    Height = 21
    TabOrder = 42
    BoundLabel.Caption = 'فیلد اضافه 3 مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_AuxData3_ICA'
  end
  object edt_ab_AuxData4_ICA: TZfdDBEdit
    Left = 330
    Top = 1171
    Width = 160
    Height = 21
    TabOrder = 43
    BoundLabel.Caption = 'فیلد اضافه 4 مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_AuxData4_ICA'
  end
  object edt_ab_AuxData5_ICA: TZfdDBEdit
    Left = 330
    Top = 1198
    Width = 160
    Height = 21
    TabOrder = 44
    BoundLabel.Caption = 'فیلد اضافه 5 مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_AuxData5_ICA'
  end
  object edt_ab_GeoLocKey_ICA: TZfdDBEdit
    Left = 330
    Top = 1225
    Width = 160
    Height = 21
    TabOrder = 45
    BoundLabel.Caption = ' مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_GeoLocKey_ICA'
  end
  object edt_ab_GeoLocParentKey_ICA: TZfdDBEdit
    Left = 330
    Top = 1252
    Width = 160
    Height = 21
    TabOrder = 46
    BoundLabel.Caption = ' مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_GeoLocParentKey_ICA'
  end
  object edt_ab_GeoLocCode_ICA: TZfdDBEdit
    Left = 330
    Top = 1279
    Width = 160
    Height = 21
    TabOrder = 47
    BoundLabel.Caption = 'كد محل جغرافيايي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_GeoLocCode_ICA'
  end
  object edt_ab_GeoLocName_ICA: TZfdDBEdit
    Left = 330
    Top = 1306
    Width = 160
    Height = 21
    TabOrder = 48
    BoundLabel.Caption = 'نام محل جغرافيايي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_GeoLocName_ICA'
  end
  object edt_ab_GeoLocOName_ICA: TZfdDBEdit
    Left = 330
    Top = 1333
    Width = 160
    Height = 21
    TabOrder = 49
    BoundLabel.Caption = 'نام ديگر (لاتين) محل جغرافيايي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_GeoLocOName_ICA'
  end
  object edt_iqart_InvCenterDetKey: TZfdDBEdit
    Left = 330
    Top = 1360
    Width = 160
    Height = 21
    TabOrder = 50
    BoundLabel.Caption = 'كليد تفصيلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_InvCenterDetKey'
  end
  object edt_iqart_Dept: TZfdDBEdit
    Left = 330
    Top = 1387
    Width = 160
    Height = 21
    TabOrder = 51
    BoundLabel.Caption = 'بخش'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_Dept'
  end
  object edt_iqart_DeptCode: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 52
    BoundLabel.Caption = 'كد بخش'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_DeptCode'
  end
  object edt_iqart_DeptName: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 53
    BoundLabel.Caption = 'نام بخش'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_DeptName'
  end
  object edt_iqart_DeptOName: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 54
    BoundLabel.Caption = 'نام ديگر بخش'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_DeptOName'
  end
  object lkc_iqart_DeptLUName: TZfdDBLookupComboBox
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 55
    BoundLabel.Caption = 'نام بخش (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_DeptLUName'
  end
  object edt_iqart_Desc: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 56
    BoundLabel.Caption = 'شرح'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_Desc'
  end
  object edt_iqart_ODesc: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 57
    BoundLabel.Caption = 'شرح ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_ODesc'
  end
  object edt_iqart_OtherNum: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 58
    BoundLabel.Caption = 'شماره عطف'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_OtherNum'
  end
  object edt_iqart_OtherDate: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 59
    BoundLabel.Caption = 'تاریخ عطف'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_OtherDate'
  end
  object edt_iqart_RefNum: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 60
    BoundLabel.Caption = 'شماره ارجاع'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_RefNum'
  end
  object edt_iqart_RefDate: TZfdDBEdit
    Left = 20
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 61
    BoundLabel.Caption = 'تاريخ ارجاع'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_RefDate'
  end
  object edt_iqart_ICDelivKey: TZfdDBEdit
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 62
    BoundLabel.Caption = 'كليد مركز تحویل'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_ICDelivKey'
  end
  object edt_iqart_ICDelivCode: TZfdDBEdit
    Left = 20
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 63
    BoundLabel.Caption = 'كد مركز تحویل'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_ICDelivCode'
  end
  object edt_iqart_ICDelivName: TZfdDBEdit
    Left = 20
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 64
    BoundLabel.Caption = 'نام مركز تحویل'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_ICDelivName'
  end
  object edt_iqart_ICDelivOName: TZfdDBEdit
    Left = 20
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 65
    BoundLabel.Caption = 'نام ديگر (لاتين) مركز تحویل'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_ICDelivOName'
  end
  object edt_ab_DetKey_ICD: TZfdDBEdit
    Left = 20
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 66
    BoundLabel.Caption = ' مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_DetKey_ICD'
  end
  object edt_ab_DetCode_ICD: TZfdDBEdit
    Left = 20
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 67
    BoundLabel.Caption = 'كد تفصيلي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_DetCode_ICD'
  end
  object edt_ab_DetName_ICD: TZfdDBEdit
    Left = 20
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 68
    BoundLabel.Caption = 'نام تفصيلي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_DetName_ICD'
  end
  object edt_ab_DetOName_ICD: TZfdDBEdit
    Left = 20
    Top = 469
    Width = 160
    Height = 21
    TabOrder = 69
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_DetOName_ICD'
  end
  object edt_ab_Key_ICD: TZfdDBEdit
    Left = 20
    Top = 496
    Width = 160
    Height = 21
    TabOrder = 70
    BoundLabel.Caption = ' مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_Key_ICD'
  end
  object chk_ab_IsFirm_ICD: TZfdDBCheckBox
    Left = 20
    Top = 523
    Width = 290
    Height = 21
    TabOrder = 71
    Caption = 'نوع (حقيقي يا حقوقي) مرکز تحويل برگه'
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_IsFirm_ICD'
  end
  object edt_ab_FirmKind_ICD: TZfdDBEdit
    Left = 20
    Top = 550
    Width = 160
    Height = 21
    TabOrder = 72
    BoundLabel.Caption = 'نوع  شركت (سازمان) مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_FirmKind_ICD'
  end
  object edt_ab_SurnameFirm_ICD: TZfdDBEdit
    Left = 20
    Top = 577
    Width = 160
    Height = 21
    TabOrder = 73
    BoundLabel.Caption = 'نام خانوادگي يا نام شركت مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_SurnameFirm_ICD'
  end
  object edt_ab_Name_ICD: TZfdDBEdit
    Left = 20
    Top = 604
    Width = 160
    Height = 21
    TabOrder = 74
    BoundLabel.Caption = 'نام مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_Name_ICD'
  end
  object edt_ab_OSurnameFirm_ICD: TZfdDBEdit
    Left = 20
    Top = 631
    Width = 160
    Height = 21
    TabOrder = 75
    BoundLabel.Caption = 'نام خانوادگي يا نام شركت ديگر (لاتين) مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_OSurnameFirm_ICD'
  end
  object edt_ab_OName_ICD: TZfdDBEdit
    Left = 20
    Top = 658
    Width = 160
    Height = 21
    TabOrder = 76
    BoundLabel.Caption = 'نام ديگر (لاتين) مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_OName_ICD'
  end
  object edt_ab_Address_ICD: TZfdDBEdit
    Left = 20
    Top = 685
    Width = 160
    Height = 21
    TabOrder = 77
    BoundLabel.Caption = 'نشاني مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_Address_ICD'
  end
  object edt_ab_OAddress_ICD: TZfdDBEdit
    Left = 20
    Top = 712
    Width = 160
    Height = 21
    TabOrder = 78
    BoundLabel.Caption = 'نشاني ديگر (لاتين) مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_OAddress_ICD'
  end
  object edt_ab_PostalCode_ICD: TZfdDBEdit
    Left = 20
    Top = 739
    Width = 160
    Height = 21
    TabOrder = 79
    BoundLabel.Caption = 'كد پستي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_PostalCode_ICD'
  end
  object edt_ab_DocAddress_ICD: TZfdDBEdit
    Left = 20
    Top = 766
    Width = 160
    Height = 21
    TabOrder = 80
    BoundLabel.Caption = 'نشاني براي درج در مستندات مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_DocAddress_ICD'
  end
  object edt_ab_DocOAddress_ICD: TZfdDBEdit
    Left = 20
    Top = 793
    Width = 160
    Height = 21
    TabOrder = 81
    BoundLabel.Caption = 'نشاني ديگر (لاتين) براي درج در مستندات مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_DocOAddress_ICD'
  end
  object edt_ab_DocPostalCode_ICD: TZfdDBEdit
    Left = 20
    Top = 820
    Width = 160
    Height = 21
    TabOrder = 82
    BoundLabel.Caption = 'كد پستي براي درج در مستندات مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_DocPostalCode_ICD'
  end
  object edt_ab_EcoCode_ICD: TZfdDBEdit
    Left = 20
    Top = 847
    Width = 160
    Height = 21
    TabOrder = 83
    BoundLabel.Caption = 'كد اقتصادي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_EcoCode_ICD'
  end
  object edt_ab_NationalId_ICD: TZfdDBEdit
    Left = 20
    Top = 874
    Width = 160
    Height = 21
    TabOrder = 84
    BoundLabel.Caption = 'شماره ثبت يا شماره ملي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_NationalId_ICD'
  end
  object edt_ab_NationalId2_ICD: TZfdDBEdit
    Left = 20
    Top = 901
    Width = 160
    Height = 21
    TabOrder = 85
    BoundLabel.Caption = 'شناسه ملي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_NationalId2_ICD'
  end
  object edt_ab_NationalIdMix_ICD: TZfdDBEdit
    Left = 20
    Top = 928
    Width = 160
    Height = 21
    TabOrder = 86
    BoundLabel.Caption = 'شناسه ملي يا شماره ثبت مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_NationalIdMix_ICD'
  end
  object edt_ab_AreaCode_ICD: TZfdDBEdit
    Left = 20
    Top = 955
    Width = 160
    Height = 21
    TabOrder = 87
    BoundLabel.Caption = 'پیششماره تلفن اصلي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_AreaCode_ICD'
  end
  object edt_ab_MainPhoneNum_ICD: TZfdDBEdit
    Left = 20
    Top = 982
    Width = 160
    Height = 21
    TabOrder = 88
    BoundLabel.Caption = 'شماره تلفن اصلي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_MainPhoneNum_ICD'
  end
  object edt_ab_CellPhoneNum_ICD: TZfdDBEdit
    Left = 20
    Top = 1009
    Width = 160
    Height = 21
    TabOrder = 89
    BoundLabel.Caption = 'شماره تلفن همراه مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_CellPhoneNum_ICD'
  end
  object edt_ab_MainFaxNum_ICD: TZfdDBEdit
    Left = 20
    Top = 1036
    Width = 160
    Height = 21
    TabOrder = 90
    BoundLabel.Caption = 'شماره فكس اصلي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_MainFaxNum_ICD'
  end
  object edt_ab_MainEmail_ICD: TZfdDBEdit
    Left = 20
    Top = 1063
    Width = 160
    Height = 21
    TabOrder = 91
    BoundLabel.Caption = 'نشاني الكترونيكي اصلي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_MainEmail_ICD'
  end
  object edt_ab_AuxData1_ICD: TZfdDBEdit
    Left = 20
    Top = 1090
    Width = 160
    Height = 21
    TabOrder = 92
    BoundLabel.Caption = 'فیلد اضافه 1 مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_AuxData1_ICD'
  end
  object edt_ab_AuxData2_ICD: TZfdDBEdit
    Left = 20
    Top = 1117
    Width = 160
    Height = 21
    TabOrder = 93
    BoundLabel.Caption = 'فیلد اضافه 2 مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_AuxData2_ICD'
  end
  object edt_ab_AuxData3_ICD: TZfdDBEdit
    Left = 20
    Top = 1144
    Width = 160
    Height = 21
    TabOrder = 94
    BoundLabel.Caption = 'فیلد اضافه 3 مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_AuxData3_ICD'
  end
  object edt_ab_AuxData4_ICD: TZfdDBEdit
    Left = 20
    Top = 1171
    Width = 160
    Height = 21
    TabOrder = 95
    BoundLabel.Caption = 'فیلد اضافه 4 مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_AuxData4_ICD'
  end
  object edt_ab_AuxData5_ICD: TZfdDBEdit
    Left = 20
    Top = 1198
    Width = 160
    Height = 21
    TabOrder = 96
    BoundLabel.Caption = 'فیلد اضافه 5 مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_AuxData5_ICD'
  end
  object edt_ab_GeoLocKey_ICD: TZfdDBEdit
    Left = 20
    Top = 1225
    Width = 160
    Height = 21
    TabOrder = 97
    BoundLabel.Caption = ' مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_GeoLocKey_ICD'
  end
  object edt_ab_GeoLocParentKey_ICD: TZfdDBEdit
    Left = 20
    Top = 1252
    Width = 160
    Height = 21
    TabOrder = 98
    BoundLabel.Caption = ' مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_GeoLocParentKey_ICD'
  end
  object edt_ab_GeoLocCode_ICD: TZfdDBEdit
    Left = 20
    Top = 1279
    Width = 160
    Height = 21
    TabOrder = 99
    BoundLabel.Caption = 'كد محل جغرافيايي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_GeoLocCode_ICD'
  end
  object edt_ab_GeoLocName_ICD: TZfdDBEdit
    Left = 20
    Top = 1306
    Width = 160
    Height = 21
    TabOrder = 100
    BoundLabel.Caption = 'نام محل جغرافيايي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_GeoLocName_ICD'
  end
  object edt_ab_GeoLocOName_ICD: TZfdDBEdit
    Left = 20
    Top = 1333
    Width = 160
    Height = 21
    TabOrder = 101
    BoundLabel.Caption = 'نام ديگر (لاتين) محل جغرافيايي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'ab_GeoLocOName_ICD'
  end
  object edt_iqart_ICDelivDetKey: TZfdDBEdit
    Left = 20
    Top = 1360
    Width = 160
    Height = 21
    TabOrder = 102
    BoundLabel.Caption = 'كليد تفصيلي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_ICDelivDetKey'
  end
end
