object MstHdr: TZfdFrame
  Width = 640
  Height = 803
  object edt_ipart_InvPreArtKindCode: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'كد نوع برگه درخواست'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_InvPreArtKindCode'
  end
  object edt_ipart_InvPreArtKindName: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'نام نوع برگه درخواست'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_InvPreArtKindName'
  end
  object edt_ipart_InvPreArtKindOName: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نام ديگر (لاتين) نوع برگه درخواست'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_InvPreArtKindOName'
  end
  object edt_ipart_DeptCode: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'کد بخش برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_DeptCode'
  end
  object edt_ipart_DeptName: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام بخش برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_DeptName'
  end
  object edt_ipart_DeptOName: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين) بخش'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_DeptOName'
  end
  object edt_ipart_StockCode: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'كد انبار برگه'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_StockCode'
  end
  object edt_ipart_StockName: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام انبار برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_StockName'
  end
  object lkc_ipart_StockLUName: TZfdDBLookupComboBox
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'نام انبار برگه (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_StockLUName'
  end
  object edt_ipart_StockOName: TZfdDBEdit
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نام ديگر (لاتين) انبار برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_StockOName'
  end
  object edt_ipart_InvCenterCode: TZfdDBEdit
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'كد مركز برگه'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_InvCenterCode'
  end
  object edt_ipart_InvCenterName: TZfdDBEdit
    Left = 330
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'نام مركز برگه'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_InvCenterName'
  end
  object edt_ipart_InvCenterOName: TZfdDBEdit
    Left = 330
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'نام ديگر (لاتين) مركز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_InvCenterOName'
  end
  object edt_ab_DetKey_ICA: TZfdDBEdit
    Left = 330
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = ' مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_DetKey_ICA'
  end
  object edt_ab_DetCode_ICA: TZfdDBEdit
    Left = 330
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'كد تفصيلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_DetCode_ICA'
  end
  object edt_ab_DetName_ICA: TZfdDBEdit
    Left = 330
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'نام تفصيلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_DetName_ICA'
  end
  object edt_ab_DetOName_ICA: TZfdDBEdit
    Left = 330
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_DetOName_ICA'
  end
  object edt_ab_Key_ICA: TZfdDBEdit
    Left = 330
    Top = 469
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = ' مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_Key_ICA'
  end
  object chk_ab_IsFirm_ICA: TZfdDBCheckBox
    Left = 330
    Top = 496
    Width = 290
    Height = 21
    TabOrder = 18
    Caption = 'نوع (حقيقي يا حقوقي) مرکز برگه'
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_IsFirm_ICA'
  end
  object edt_ab_FirmKind_ICA: TZfdDBEdit
    Left = 330
    Top = 523
    Width = 160
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'نوع  شركت (سازمان) مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_FirmKind_ICA'
  end
  object edt_ab_SurnameFirm_ICA: TZfdDBEdit
    Left = 330
    Top = 550
    Width = 160
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'نام خانوادگي يا نام شركت مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_SurnameFirm_ICA'
  end
  object edt_ab_Name_ICA: TZfdDBEdit
    Left = 330
    Top = 577
    Width = 160
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'نام مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_Name_ICA'
  end
  object edt_ab_OSurnameFirm_ICA: TZfdDBEdit
    Left = 330
    Top = 604
    Width = 160
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'نام خانوادگي يا نام شركت ديگر (لاتين) مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_OSurnameFirm_ICA'
  end
  object edt_ab_OName_ICA: TZfdDBEdit
    Left = 330
    Top = 631
    Width = 160
    Height = 21
    TabOrder = 23
    BoundLabel.Caption = 'نام ديگر (لاتين) مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_OName_ICA'
  end
  object edt_ab_Address_ICA: TZfdDBEdit
    Left = 330
    Top = 658
    Width = 160
    Height = 21
    TabOrder = 24
    BoundLabel.Caption = 'نشاني مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_Address_ICA'
  end
  object edt_ab_OAddress_ICA: TZfdDBEdit
    Left = 330
    Top = 685
    Width = 160
    Height = 21
    TabOrder = 25
    BoundLabel.Caption = 'نشاني ديگر (لاتين) مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_OAddress_ICA'
  end
  object edt_ab_PostalCode_ICA: TZfdDBEdit
    Left = 330
    Top = 712
    Width = 160
    Height = 21
    TabOrder = 26
    BoundLabel.Caption = 'كد پستي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_PostalCode_ICA'
  end
  object edt_ab_DocAddress_ICA: TZfdDBEdit
    Left = 330
    Top = 739
    Width = 160
    Height = 21
    TabOrder = 27
    BoundLabel.Caption = 'نشاني براي درج در مستندات مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_DocAddress_ICA'
  end
  object edt_ab_DocOAddress_ICA: TZfdDBEdit
    Left = 330
    Top = 766
    Width = 160
    Height = 21
    TabOrder = 28
    BoundLabel.Caption = 'نشاني ديگر (لاتين) براي درج در مستندات مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_DocOAddress_ICA'
  end
  object edt_ab_DocPostalCode_ICA: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 29
    BoundLabel.Caption = 'كد پستي براي درج در مستندات مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_DocPostalCode_ICA'
  end
  object edt_ab_EcoCode_ICA: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 30
    BoundLabel.Caption = 'كد اقتصادي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_EcoCode_ICA'
  end
  object edt_ab_NationalId_ICA: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 31
    BoundLabel.Caption = 'شماره ثبت يا شماره ملي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_NationalId_ICA'
  end
  object edt_ab_NationalId2_ICA: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 32
    BoundLabel.Caption = 'شناسه ملي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_NationalId2_ICA'
  end
  object edt_ab_NationalIdMix_ICA: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 33
    BoundLabel.Caption = 'شناسه ملي يا شماره ثبت مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_NationalIdMix_ICA'
  end
  object edt_ab_AreaCode_ICA: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 34
    BoundLabel.Caption = 'پیششماره تلفن اصلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_AreaCode_ICA'
  end
  object edt_ab_MainPhoneNum_ICA: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 35
    BoundLabel.Caption = 'شماره تلفن اصلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_MainPhoneNum_ICA'
  end
  object edt_ab_CellPhoneNum_ICA: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 36
    BoundLabel.Caption = 'شماره تلفن همراه مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_CellPhoneNum_ICA'
  end
  object edt_ab_MainFaxNum_ICA: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 37
    BoundLabel.Caption = 'شماره فكس اصلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_MainFaxNum_ICA'
  end
  object edt_ab_MainEmail_ICA: TZfdDBEdit
    Left = 20
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 38
    BoundLabel.Caption = 'نشاني الكترونيكي اصلي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_MainEmail_ICA'
  end
  object edt_ab_AuxData1_ICA: TZfdDBEdit
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 39
    BoundLabel.Caption = 'فیلد اضافه 1 مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_AuxData1_ICA'
  end
  object edt_ab_AuxData2_ICA: TZfdDBEdit
    Left = 20
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 40
    BoundLabel.Caption = 'فیلد اضافه 2 مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_AuxData2_ICA'
  end
  object edt_ab_AuxData3_ICA: TZfdDBEdit
    Left = 20
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 41
    BoundLabel.Caption = 'فیلد اضافه 3 مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_AuxData3_ICA'
  end
  object edt_ab_AuxData4_ICA: TZfdDBEdit
    Left = 20
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 42
    BoundLabel.Caption = 'فیلد اضافه 4 مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_AuxData4_ICA'
  end
  object edt_ab_AuxData5_ICA: TZfdDBEdit
    Left = 20
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 43
    BoundLabel.Caption = 'فیلد اضافه 5 مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_AuxData5_ICA'
  end
  object edt_ab_GeoLocKey_ICA: TZfdDBEdit
    Left = 20
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 44
    BoundLabel.Caption = ' مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_GeoLocKey_ICA'
  end
  object edt_ab_GeoLocParentKey_ICA: TZfdDBEdit
    Left = 20
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 45
    BoundLabel.Caption = ' مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_GeoLocParentKey_ICA'
  end
  object edt_ab_GeoLocCode_ICA: TZfdDBEdit
    Left = 20
    Top = 469
    Width = 160
    Height = 21
    TabOrder = 46
    BoundLabel.Caption = 'كد محل جغرافيايي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_GeoLocCode_ICA'
  end
  object edt_ab_GeoLocName_ICA: TZfdDBEdit
    Left = 20
    Top = 496
    Width = 160
    Height = 21
    TabOrder = 47
    BoundLabel.Caption = 'نام محل جغرافيايي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_GeoLocName_ICA'
  end
  object edt_ab_GeoLocOName_ICA: TZfdDBEdit
    Left = 20
    Top = 523
    Width = 160
    Height = 21
    TabOrder = 48
    BoundLabel.Caption = 'نام ديگر (لاتين) محل جغرافيايي مرکز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ab_GeoLocOName_ICA'
  end
  object edt_ipart_Series: TZfdDBEdit
    Left = 20
    Top = 550
    Width = 160
    Height = 21
    TabOrder = 49
    BoundLabel.Caption = 'سري'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_Series'
  end
  object edt_ipart_Num: TZfdDBEdit
    Left = 20
    Top = 577
    Width = 160
    Height = 21
    TabOrder = 50
    BoundLabel.Caption = 'شماره'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_Num'
  end
  object edt_ipart_Date: TZfdDBEdit
    Left = 20
    Top = 604
    Width = 160
    Height = 21
    TabOrder = 51
    BoundLabel.Caption = 'تاريخ'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_Date'
  end
  object edt_ipart_Desc: TZfdDBEdit
    Left = 20
    Top = 631
    Width = 160
    Height = 21
    TabOrder = 52
    BoundLabel.Caption = 'شرح'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_Desc'
  end
  object edt_ipart_ODesc: TZfdDBEdit
    Left = 20
    Top = 658
    Width = 160
    Height = 21
    TabOrder = 53
    BoundLabel.Caption = 'شرح ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_ODesc'
  end
  object edt_ipart_RefNum: TZfdDBEdit
    Left = 20
    Top = 685
    Width = 160
    Height = 21
    TabOrder = 54
    BoundLabel.Caption = 'شماره ارجاع'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_RefNum'
  end
  object edt_ipart_RefDate: TZfdDBEdit
    Left = 20
    Top = 712
    Width = 160
    Height = 21
    TabOrder = 55
    BoundLabel.Caption = 'تاريخ ارجاع'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_RefDate'
  end
  object edt_ipart_OtherNum: TZfdDBEdit
    Left = 20
    Top = 739
    Width = 160
    Height = 21
    TabOrder = 56
    BoundLabel.Caption = 'شماره پيگيري'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_OtherNum'
  end
  object edt_ipart_OtherDate: TZfdDBEdit
    Left = 20
    Top = 766
    Width = 160
    Height = 21
    TabOrder = 57
    BoundLabel.Caption = 'تاريخ پيگيري'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_OtherDate'
  end
end
