object MstHdr: TZfdFrame
  Width = 640
  Height = 1532
  object edt_art_Key: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'شماره توالی سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Key'
  end
  object edt_art_Num: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'شماره سند در تمام بخشها'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Num'
  end
  object edt_art_NumInDept: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'شماره سند در بخش مربوط'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_NumInDept'
  end
  object edt_art_BaseNum: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'شماره مبناي سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_BaseNum'
  end
  object edt_art_Date: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'تاريخ سند'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Date'
  end
  object edt_art_Desc: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'شرح سند'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Desc'
  end
  object edt_art_OtherDesc: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'شرح ديگر (لاتين) سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_OtherDesc'
  end
  object lkc_art_DeptName: TZfdDBLookupComboBox
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام بخش (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_DeptName'
  end
  object edt_art_DeptOtherName: TZfdDBEdit
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'نام ديگر (لاتين) بخش'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_DeptOtherName'
  end
  object edt_art_DeptCode: TZfdDBEdit
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'كد بخش'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_DeptCode'
  end
  object cb_art_Kind: TZfdDBComboBox
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'نوع سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Kind'
  end
  object cb_art_State: TZfdDBComboBox
    Left = 330
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'وضعيت سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_State'
  end
  object edt_art_RefNum: TZfdDBEdit
    Left = 330
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'شماره عطف سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_RefNum'
  end
  object edt_art_Version: TZfdDBEdit
    Left = 330
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'نسخه سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Version'
  end
  object edt_art_InserterName: TZfdDBEdit
    Left = 330
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'تنظيم کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_InserterName'
  end
  object edt_art_CheckerName: TZfdDBEdit
    Left = 330
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'بررسي کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_CheckerName'
  end
  object edt_art_VerifierName: TZfdDBEdit
    Left = 330
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'تاييد کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_VerifierName'
  end
  object edt_art_ModifierName: TZfdDBEdit
    Left = 330
    Top = 469
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'آخرين اصلاح کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_ModifierName'
  end
  object edt_art_InserterOtherName: TZfdDBEdit
    Left = 330
    Top = 496
    Width = 160
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'نام ديگر (لاتين) تنظيم کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_InserterOtherName'
  end
  object edt_art_CheckerOtherName: TZfdDBEdit
    Left = 330
    Top = 523
    Width = 160
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'نام ديگر (لاتين) بررسي کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_CheckerOtherName'
  end
  object edt_art_VerifierOtherName: TZfdDBEdit
    Left = 330
    Top = 550
    Width = 160
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'نام ديگر (لاتين) تاييد کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_VerifierOtherName'
  end
  object edt_art_ModifierOtherName: TZfdDBEdit
    Left = 330
    Top = 577
    Width = 160
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'نام ديگر (لاتين) آخرين اصلاح کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_ModifierOtherName'
  end
  object edt_iart_InvArtKindCode: TZfdDBEdit
    Left = 330
    Top = 604
    Width = 160
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'كد نوع برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_InvArtKindCode'
  end
  object edt_iart_InvArtKindName: TZfdDBEdit
    Left = 330
    Top = 631
    Width = 160
    Height = 21
    TabOrder = 23
    BoundLabel.Caption = 'نام نوع برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_InvArtKindName'
  end
  object edt_iart_InvArtKindOName: TZfdDBEdit
    Left = 330
    Top = 658
    Width = 160
    Height = 21
    TabOrder = 24
    BoundLabel.Caption = 'نام ديگر (لاتين) نوع برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_InvArtKindOName'
  end
  object edt_iart_StockCode: TZfdDBEdit
    Left = 330
    Top = 685
    Width = 160
    Height = 21
    TabOrder = 25
    BoundLabel.Caption = 'كد انبار برگه'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_StockCode'
  end
  object lkc_iart_StockLUName: TZfdDBLookupComboBox
    Left = 330
    Top = 712
    Width = 160
    Height = 21
    TabOrder = 26
    BoundLabel.Caption = 'نام انبار برگه (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_StockLUName'
  end
  object edt_iart_StockName: TZfdDBEdit
    Left = 330
    Top = 739
    Width = 160
    Height = 21
    TabOrder = 27
    BoundLabel.Caption = 'نام انبار برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_StockName'
  end
  object edt_iart_StockOName: TZfdDBEdit
    Left = 330
    Top = 766
    Width = 160
    Height = 21
    TabOrder = 28
    BoundLabel.Caption = 'نام ديگر (لاتين) انبار برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_StockOName'
  end
  object edt_iart_InvCenterCode: TZfdDBEdit
    Left = 330
    Top = 793
    Width = 160
    Height = 21
    TabOrder = 29
    BoundLabel.Caption = 'كد مركز برگه'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_InvCenterCode'
  end
  object edt_iart_InvCenterName: TZfdDBEdit
    Left = 330
    Top = 820
    Width = 160
    Height = 21
    TabOrder = 30
    BoundLabel.Caption = 'نام مركز برگه'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_InvCenterName'
  end
  object edt_iart_InvCenterOName: TZfdDBEdit
    Left = 330
    Top = 847
    Width = 160
    Height = 21
    TabOrder = 31
    BoundLabel.Caption = 'نام ديگر (لاتين) مركز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_InvCenterOName'
  end
  object edt_ab_DetKey_ICA: TZfdDBEdit
    Left = 330
    Top = 874
    Width = 160
    Height = 21
    TabOrder = 32
    BoundLabel.Caption = ' مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_DetKey_ICA'
  end
  object edt_ab_DetCode_ICA: TZfdDBEdit
    Left = 330
    Top = 901
    Width = 160
    Height = 21
    TabOrder = 33
    BoundLabel.Caption = 'كد تفصيلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_DetCode_ICA'
  end
  object edt_ab_DetName_ICA: TZfdDBEdit
    Left = 330
    Top = 928
    Width = 160
    Height = 21
    TabOrder = 34
    BoundLabel.Caption = 'نام تفصيلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_DetName_ICA'
  end
  object edt_ab_DetOName_ICA: TZfdDBEdit
    Left = 330
    Top = 955
    Width = 160
    Height = 21
    TabOrder = 35
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_DetOName_ICA'
  end
  object edt_ab_Key_ICA: TZfdDBEdit
    Left = 330
    Top = 982
    Width = 160
    Height = 21
    TabOrder = 36
    BoundLabel.Caption = ' مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_Key_ICA'
  end
  object chk_ab_IsFirm_ICA: TZfdDBCheckBox
    Left = 330
    Top = 1009
    Width = 290
    Height = 21
    TabOrder = 37
    Caption = 'نوع (حقيقي يا حقوقي) مرکز برگه'
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_IsFirm_ICA'
  end
  object edt_ab_FirmKind_ICA: TZfdDBEdit
    Left = 330
    Top = 1036
    Width = 160
    Height = 21
    TabOrder = 38
    BoundLabel.Caption = 'نوع  شركت (سازمان) مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_FirmKind_ICA'
  end
  object edt_ab_SurnameFirm_ICA: TZfdDBEdit
    Left = 330
    Top = 1063
    Width = 160
    Height = 21
    TabOrder = 39
    BoundLabel.Caption = 'نام خانوادگي يا نام شركت مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_SurnameFirm_ICA'
  end
  object edt_ab_Name_ICA: TZfdDBEdit
    Left = 330
    Top = 1090
    Width = 160
    Height = 21
    TabOrder = 40
    BoundLabel.Caption = 'نام مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_Name_ICA'
  end
  object edt_ab_OSurnameFirm_ICA: TZfdDBEdit
    Left = 330
    Top = 1117
    Width = 160
    Height = 21
    TabOrder = 41
    BoundLabel.Caption = 'نام خانوادگي يا نام شركت ديگر (لاتين) مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_OSurnameFirm_ICA'
  end
  object edt_ab_OName_ICA: TZfdDBEdit
    Left = 330
    Top = 1144
    Width = 160
    Height = 21
    TabOrder = 42
    BoundLabel.Caption = 'نام ديگر (لاتين) مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_OName_ICA'
  end
  object edt_ab_Address_ICA: TZfdDBEdit
    Left = 330
    Top = 1171
    Width = 160
    Height = 21
    TabOrder = 43
    BoundLabel.Caption = 'نشاني مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_Address_ICA'
  end
  object edt_ab_OAddress_ICA: TZfdDBEdit
    Left = 330
    Top = 1198
    Width = 160
    Height = 21
    TabOrder = 44
    BoundLabel.Caption = 'نشاني ديگر (لاتين) مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_OAddress_ICA'
  end
  object edt_ab_PostalCode_ICA: TZfdDBEdit
    Left = 330
    Top = 1225
    Width = 160
    Height = 21
    TabOrder = 45
    BoundLabel.Caption = 'كد پستي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_PostalCode_ICA'
  end
  object edt_ab_DocAddress_ICA: TZfdDBEdit
    Left = 330
    Top = 1252
    Width = 160
    Height = 21
    TabOrder = 46
    BoundLabel.Caption = 'نشاني براي درج در مستندات مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_DocAddress_ICA'
  end
  object edt_ab_DocOAddress_ICA: TZfdDBEdit
    Left = 330
    Top = 1279
    Width = 160
    Height = 21
    TabOrder = 47
    BoundLabel.Caption = 'نشاني ديگر (لاتين) براي درج در مستندات مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_DocOAddress_ICA'
  end
  object edt_ab_DocPostalCode_ICA: TZfdDBEdit
    Left = 330
    Top = 1306
    Width = 160
    Height = 21
    TabOrder = 48
    BoundLabel.Caption = 'كد پستي براي درج در مستندات مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_DocPostalCode_ICA'
  end
  object edt_ab_EcoCode_ICA: TZfdDBEdit
    Left = 330
    Top = 1333
    Width = 160
    Height = 21
    TabOrder = 49
    BoundLabel.Caption = 'كد اقتصادي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_EcoCode_ICA'
  end
  object edt_ab_NationalId_ICA: TZfdDBEdit
    Left = 330
    Top = 1360
    Width = 160
    Height = 21
    TabOrder = 50
    BoundLabel.Caption = 'شماره ثبت يا شماره ملي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_NationalId_ICA'
  end
  object edt_ab_NationalId2_ICA: TZfdDBEdit
    Left = 330
    Top = 1387
    Width = 160
    Height = 21
    TabOrder = 51
    BoundLabel.Caption = 'شناسه ملي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_NationalId2_ICA'
  end
  object edt_ab_NationalIdMix_ICA: TZfdDBEdit
    Left = 330
    Top = 1414
    Width = 160
    Height = 21
    TabOrder = 52
    BoundLabel.Caption = 'شناسه ملي يا شماره ثبت مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_NationalIdMix_ICA'
  end
  object edt_ab_AreaCode_ICA: TZfdDBEdit
    Left = 330
    Top = 1441
    Width = 160
    Height = 21
    TabOrder = 53
    BoundLabel.Caption = 'پیششماره تلفن اصلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_AreaCode_ICA'
  end
  object edt_ab_MainPhoneNum_ICA: TZfdDBEdit
    Left = 330
    Top = 1468
    Width = 160
    Height = 21
    TabOrder = 54
    BoundLabel.Caption = 'شماره تلفن اصلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_MainPhoneNum_ICA'
  end
  object edt_ab_CellPhoneNum_ICA: TZfdDBEdit
    Left = 330
    Top = 1495
    Width = 160
    Height = 21
    TabOrder = 55
    BoundLabel.Caption = 'شماره تلفن همراه مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_CellPhoneNum_ICA'
  end
  object edt_ab_MainFaxNum_ICA: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 56
    BoundLabel.Caption = 'شماره فكس اصلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_MainFaxNum_ICA'
  end
  object edt_ab_MainEmail_ICA: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 57
    BoundLabel.Caption = 'نشاني الكترونيكي اصلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_MainEmail_ICA'
  end
  object edt_ab_AuxData1_ICA: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 58
    BoundLabel.Caption = 'فیلد اضافه 1 مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_AuxData1_ICA'
  end
  object edt_ab_AuxData2_ICA: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 59
    BoundLabel.Caption = 'فیلد اضافه 2 مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_AuxData2_ICA'
  end
  object edt_ab_AuxData3_ICA: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 60
    BoundLabel.Caption = 'فیلد اضافه 3 مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_AuxData3_ICA'
  end
  object edt_ab_AuxData4_ICA: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 61
    BoundLabel.Caption = 'فیلد اضافه 4 مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_AuxData4_ICA'
  end
  object edt_ab_AuxData5_ICA: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 62
    BoundLabel.Caption = 'فیلد اضافه 5 مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_AuxData5_ICA'
  end
  object edt_ab_GeoLocKey_ICA: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 63
    BoundLabel.Caption = ' مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_GeoLocKey_ICA'
  end
  object edt_ab_GeoLocParentKey_ICA: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 64
    BoundLabel.Caption = ' مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_GeoLocParentKey_ICA'
  end
  object edt_ab_GeoLocCode_ICA: TZfdDBEdit
    Left = 20
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 65
    BoundLabel.Caption = 'كد محل جغرافيايي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_GeoLocCode_ICA'
  end
  object edt_ab_GeoLocName_ICA: TZfdDBEdit
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 66
    BoundLabel.Caption = 'نام محل جغرافيايي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_GeoLocName_ICA'
  end
  object edt_ab_GeoLocOName_ICA: TZfdDBEdit
    Left = 20
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 67
    BoundLabel.Caption = 'نام ديگر (لاتين) محل جغرافيايي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_GeoLocOName_ICA'
  end
  object edt_iart_Series: TZfdDBEdit
    Left = 20
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 68
    BoundLabel.Caption = 'سري'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_Series'
  end
  object edt_iart_Num: TZfdDBEdit
    Left = 20
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 69
    BoundLabel.Caption = 'شماره'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_Num'
  end
  object edt_iart_RefNum: TZfdDBEdit
    Left = 20
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 70
    BoundLabel.Caption = 'شماره ارجاع'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_RefNum'
  end
  object edt_iart_OtherNum: TZfdDBEdit
    Left = 20
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 71
    BoundLabel.Caption = 'شماره پيگيري'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_OtherNum'
  end
  object edt_iart_ICDelivCode: TZfdDBEdit
    Left = 20
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 72
    BoundLabel.Caption = 'كد مركز تحویل'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_ICDelivCode'
  end
  object edt_iart_ICDelivName: TZfdDBEdit
    Left = 20
    Top = 469
    Width = 160
    Height = 21
    TabOrder = 73
    BoundLabel.Caption = 'نام مركز تحویل'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_ICDelivName'
  end
  object edt_iart_ICDelivOName: TZfdDBEdit
    Left = 20
    Top = 496
    Width = 160
    Height = 21
    TabOrder = 74
    BoundLabel.Caption = 'نام ديگر (لاتين) مركز تحویل'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_ICDelivOName'
  end
  object edt_ab_DetKey_ICD: TZfdDBEdit
    Left = 20
    Top = 523
    Width = 160
    Height = 21
    TabOrder = 75
    BoundLabel.Caption = ' مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_DetKey_ICD'
  end
  object edt_ab_DetCode_ICD: TZfdDBEdit
    Left = 20
    Top = 550
    Width = 160
    Height = 21
    TabOrder = 76
    BoundLabel.Caption = 'كد تفصيلي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_DetCode_ICD'
  end
  object edt_ab_DetName_ICD: TZfdDBEdit
    Left = 20
    Top = 577
    Width = 160
    Height = 21
    TabOrder = 77
    BoundLabel.Caption = 'نام تفصيلي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_DetName_ICD'
  end
  object edt_ab_DetOName_ICD: TZfdDBEdit
    Left = 20
    Top = 604
    Width = 160
    Height = 21
    TabOrder = 78
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_DetOName_ICD'
  end
  object edt_ab_Key_ICD: TZfdDBEdit
    Left = 20
    Top = 631
    Width = 160
    Height = 21
    TabOrder = 79
    BoundLabel.Caption = ' مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_Key_ICD'
  end
  object chk_ab_IsFirm_ICD: TZfdDBCheckBox
    Left = 20
    Top = 658
    Width = 290
    Height = 21
    TabOrder = 80
    Caption = 'نوع (حقيقي يا حقوقي) مرکز تحويل برگه'
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_IsFirm_ICD'
  end
  object edt_ab_FirmKind_ICD: TZfdDBEdit
    Left = 20
    Top = 685
    Width = 160
    Height = 21
    TabOrder = 81
    BoundLabel.Caption = 'نوع  شركت (سازمان) مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_FirmKind_ICD'
  end
  object edt_ab_SurnameFirm_ICD: TZfdDBEdit
    Left = 20
    Top = 712
    Width = 160
    Height = 21
    TabOrder = 82
    BoundLabel.Caption = 'نام خانوادگي يا نام شركت مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_SurnameFirm_ICD'
  end
  object edt_ab_Name_ICD: TZfdDBEdit
    Left = 20
    Top = 739
    Width = 160
    Height = 21
    TabOrder = 83
    BoundLabel.Caption = 'نام مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_Name_ICD'
  end
  object edt_ab_OSurnameFirm_ICD: TZfdDBEdit
    Left = 20
    Top = 766
    Width = 160
    Height = 21
    TabOrder = 84
    BoundLabel.Caption = 'نام خانوادگي يا نام شركت ديگر (لاتين) مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_OSurnameFirm_ICD'
  end
  object edt_ab_OName_ICD: TZfdDBEdit
    Left = 20
    Top = 793
    Width = 160
    Height = 21
    TabOrder = 85
    BoundLabel.Caption = 'نام ديگر (لاتين) مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_OName_ICD'
  end
  object edt_ab_Address_ICD: TZfdDBEdit
    Left = 20
    Top = 820
    Width = 160
    Height = 21
    TabOrder = 86
    BoundLabel.Caption = 'نشاني مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_Address_ICD'
  end
  object edt_ab_OAddress_ICD: TZfdDBEdit
    Left = 20
    Top = 847
    Width = 160
    Height = 21
    TabOrder = 87
    BoundLabel.Caption = 'نشاني ديگر (لاتين) مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_OAddress_ICD'
  end
  object edt_ab_PostalCode_ICD: TZfdDBEdit
    Left = 20
    Top = 874
    Width = 160
    Height = 21
    TabOrder = 88
    BoundLabel.Caption = 'كد پستي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_PostalCode_ICD'
  end
  object edt_ab_DocAddress_ICD: TZfdDBEdit
    Left = 20
    Top = 901
    Width = 160
    Height = 21
    TabOrder = 89
    BoundLabel.Caption = 'نشاني براي درج در مستندات مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_DocAddress_ICD'
  end
  object edt_ab_DocOAddress_ICD: TZfdDBEdit
    Left = 20
    Top = 928
    Width = 160
    Height = 21
    TabOrder = 90
    BoundLabel.Caption = 'نشاني ديگر (لاتين) براي درج در مستندات مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_DocOAddress_ICD'
  end
  object edt_ab_DocPostalCode_ICD: TZfdDBEdit
    Left = 20
    Top = 955
    Width = 160
    Height = 21
    TabOrder = 91
    BoundLabel.Caption = 'كد پستي براي درج در مستندات مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_DocPostalCode_ICD'
  end
  object edt_ab_EcoCode_ICD: TZfdDBEdit
    Left = 20
    Top = 982
    Width = 160
    Height = 21
    TabOrder = 92
    BoundLabel.Caption = 'كد اقتصادي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_EcoCode_ICD'
  end
  object edt_ab_NationalId_ICD: TZfdDBEdit
    Left = 20
    Top = 1009
    Width = 160
    Height = 21
    TabOrder = 93
    BoundLabel.Caption = 'شماره ثبت يا شماره ملي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_NationalId_ICD'
  end
  object edt_ab_NationalId2_ICD: TZfdDBEdit
    Left = 20
    Top = 1036
    Width = 160
    Height = 21
    TabOrder = 94
    BoundLabel.Caption = 'شناسه ملي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_NationalId2_ICD'
  end
  object edt_ab_NationalIdMix_ICD: TZfdDBEdit
    Left = 20
    Top = 1063
    Width = 160
    Height = 21
    TabOrder = 95
    BoundLabel.Caption = 'شناسه ملي يا شماره ثبت مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_NationalIdMix_ICD'
  end
  object edt_ab_AreaCode_ICD: TZfdDBEdit
    Left = 20
    Top = 1090
    Width = 160
    Height = 21
    TabOrder = 96
    BoundLabel.Caption = 'پیششماره تلفن اصلي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_AreaCode_ICD'
  end
  object edt_ab_MainPhoneNum_ICD: TZfdDBEdit
    Left = 20
    Top = 1117
    Width = 160
    Height = 21
    TabOrder = 97
    BoundLabel.Caption = 'شماره تلفن اصلي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_MainPhoneNum_ICD'
  end
  object edt_ab_CellPhoneNum_ICD: TZfdDBEdit
    Left = 20
    Top = 1144
    Width = 160
    Height = 21
    TabOrder = 98
    BoundLabel.Caption = 'شماره تلفن همراه مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_CellPhoneNum_ICD'
  end
  object edt_ab_MainFaxNum_ICD: TZfdDBEdit
    Left = 20
    Top = 1171
    Width = 160
    Height = 21
    TabOrder = 99
    BoundLabel.Caption = 'شماره فكس اصلي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_MainFaxNum_ICD'
  end
  object edt_ab_MainEmail_ICD: TZfdDBEdit
    Left = 20
    Top = 1198
    Width = 160
    Height = 21
    TabOrder = 100
    BoundLabel.Caption = 'نشاني الكترونيكي اصلي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_MainEmail_ICD'
  end
  object edt_ab_AuxData1_ICD: TZfdDBEdit
    Left = 20
    Top = 1225
    Width = 160
    Height = 21
    TabOrder = 101
    BoundLabel.Caption = 'فیلد اضافه 1 مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_AuxData1_ICD'
  end
  object edt_ab_AuxData2_ICD: TZfdDBEdit
    Left = 20
    Top = 1252
    Width = 160
    Height = 21
    TabOrder = 102
    BoundLabel.Caption = 'فیلد اضافه 2 مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_AuxData2_ICD'
  end
  object edt_ab_AuxData3_ICD: TZfdDBEdit
    Left = 20
    Top = 1279
    Width = 160
    Height = 21
    TabOrder = 103
    BoundLabel.Caption = 'فیلد اضافه 3 مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_AuxData3_ICD'
  end
  object edt_ab_AuxData4_ICD: TZfdDBEdit
    Left = 20
    Top = 1306
    Width = 160
    Height = 21
    TabOrder = 104
    BoundLabel.Caption = 'فیلد اضافه 4 مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_AuxData4_ICD'
  end
  object edt_ab_AuxData5_ICD: TZfdDBEdit
    Left = 20
    Top = 1333
    Width = 160
    Height = 21
    TabOrder = 105
    BoundLabel.Caption = 'فیلد اضافه 5 مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_AuxData5_ICD'
  end
  object edt_ab_GeoLocKey_ICD: TZfdDBEdit
    Left = 20
    Top = 1360
    Width = 160
    Height = 21
    TabOrder = 106
    BoundLabel.Caption = ' مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_GeoLocKey_ICD'
  end
  object edt_ab_GeoLocParentKey_ICD: TZfdDBEdit
    Left = 20
    Top = 1387
    Width = 160
    Height = 21
    TabOrder = 107
    BoundLabel.Caption = ' مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_GeoLocParentKey_ICD'
  end
  object edt_ab_GeoLocCode_ICD: TZfdDBEdit
    Left = 20
    Top = 1414
    Width = 160
    Height = 21
    TabOrder = 108
    BoundLabel.Caption = 'كد محل جغرافيايي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_GeoLocCode_ICD'
  end
  object edt_ab_GeoLocName_ICD: TZfdDBEdit
    Left = 20
    Top = 1441
    Width = 160
    Height = 21
    TabOrder = 109
    BoundLabel.Caption = 'نام محل جغرافيايي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_GeoLocName_ICD'
  end
  object edt_ab_GeoLocOName_ICD: TZfdDBEdit
    Left = 20
    Top = 1468
    Width = 160
    Height = 21
    TabOrder = 110
    BoundLabel.Caption = 'نام ديگر (لاتين) محل جغرافيايي مرکز تحويل برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'ab_GeoLocOName_ICD'
  end
end
