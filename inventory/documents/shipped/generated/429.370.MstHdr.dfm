object MstHdr: TZfdFrame
  Width = 640
  Height = 830
  object edt_ic_Num: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'شماره مركز (در گروه)'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_Num'
  end
  object edt_ic_Code: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'كد مركز'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_Code'
  end
  object edt_ic_Level: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'شماره سطح'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_Level'
  end
  object cb_ic_CDC: TZfdDBComboBox
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'وضعيت زيرگروه'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_CDC'
  end
  object chk_ic_DCC: TZfdDBCheckBox
    Left = 330
    Top = 118
    Width = 290
    Height = 21
    TabOrder = 4
    Caption = 'درج ''/'' در كد مراكز زيرگروه'
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_DCC'
  end
  object edt_ic_Name: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام مركز'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_Name'
  end
  object edt_ic_OName: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نام ديگر (لاتين) مركز'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_OName'
  end
  object edt_ic_DetCode: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'كد تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_DetCode'
  end
  object edt_ic_DetName: TZfdDBEdit
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'نام تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_DetName'
  end
  object edt_ic_DetOName: TZfdDBEdit
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_DetOName'
  end
  object cb_ic_Roles: TZfdDBComboBox
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'نقش(ها)'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_Roles'
  end
  object edt_ic_SalesCalcGroupCode: TZfdDBEdit
    Left = 330
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'كد گروه محاسباتي فروش'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_SalesCalcGroupCode'
  end
  object edt_ic_SalesCalcGroupName: TZfdDBEdit
    Left = 330
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'نام گروه محاسباتي فروش'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_SalesCalcGroupName'
  end
  object edt_ic_SalesCalcGroupOName: TZfdDBEdit
    Left = 330
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'نام ديگر (لاتين) گروه محاسباتي فروش'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_SalesCalcGroupOName'
  end
  object edt_ic_SalesCredit: TZfdDBEdit
    Left = 330
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'ميزان اعتبار (در فروش)'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_SalesCredit'
  end
  object chk_ic_SalesDebSide: TZfdDBCheckBox
    Left = 330
    Top = 415
    Width = 290
    Height = 21
    TabOrder = 15
    Caption = 'طرف بدهكار پيشفرض در برگههاي فروش'
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ic_SalesDebSide'
  end
  object chk_ab_IsFirm: TZfdDBCheckBox
    Left = 330
    Top = 442
    Width = 290
    Height = 21
    TabOrder = 16
    Caption = 'نوع (حقيقي يا حقوقي)'
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_IsFirm'
  end
  object edt_ab_SurnameFirm: TZfdDBEdit
    Left = 330
    Top = 469
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'نام خانوادگي يا نام شركت'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_SurnameFirm'
  end
  object edt_ab_Name: TZfdDBEdit
    Left = 330
    Top = 496
    Width = 160
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_Name'
  end
  object edt_ab_OSurnameFirm: TZfdDBEdit
    Left = 330
    Top = 523
    Width = 160
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'نام خانوادگي يا نام شركت ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_OSurnameFirm'
  end
  object edt_ab_OName: TZfdDBEdit
    Left = 330
    Top = 550
    Width = 160
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_OName'
  end
  object edt_ab_GeoLocCode: TZfdDBEdit
    Left = 330
    Top = 577
    Width = 160
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'كد محل جغرافيايي'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_GeoLocCode'
  end
  object edt_ab_GeoLocName: TZfdDBEdit
    Left = 330
    Top = 604
    Width = 160
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'نام محل جغرافيايي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_GeoLocName'
  end
  object edt_ab_GeoLocOName: TZfdDBEdit
    Left = 330
    Top = 631
    Width = 160
    Height = 21
    TabOrder = 23
    BoundLabel.Caption = 'نام ديگر (لاتين) محل جغرافيايي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_GeoLocOName'
  end
  object edt_ab_Address: TZfdDBEdit
    Left = 330
    Top = 658
    Width = 160
    Height = 21
    TabOrder = 24
    BoundLabel.Caption = 'نشاني'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_Address'
  end
  object edt_ab_OAddress: TZfdDBEdit
    Left = 330
    Top = 685
    Width = 160
    Height = 21
    TabOrder = 25
    BoundLabel.Caption = 'نشاني ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_OAddress'
  end
  object edt_ab_PostalCode: TZfdDBEdit
    Left = 330
    Top = 712
    Width = 160
    Height = 21
    TabOrder = 26
    BoundLabel.Caption = 'كد پستي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_PostalCode'
  end
  object edt_ab_DocAddress: TZfdDBEdit
    Left = 330
    Top = 739
    Width = 160
    Height = 21
    TabOrder = 27
    BoundLabel.Caption = 'نشاني براي درج در مستندات'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_DocAddress'
  end
  object edt_ab_DocOAddress: TZfdDBEdit
    Left = 330
    Top = 766
    Width = 160
    Height = 21
    TabOrder = 28
    BoundLabel.Caption = 'نشاني ديگر (لاتين) براي درج در مستندات'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_DocOAddress'
  end
  object edt_ab_DocPostalCode: TZfdDBEdit
    Left = 330
    Top = 793
    Width = 160
    Height = 21
    TabOrder = 29
    BoundLabel.Caption = 'كد پستي براي درج در مستندات'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_DocPostalCode'
  end
  object edt_ab_EcoCode: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 30
    BoundLabel.Caption = 'كد اقتصادي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_EcoCode'
  end
  object edt_ab_NationalId: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 31
    BoundLabel.Caption = 'شماره ثبت يا شماره ملي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_NationalId'
  end
  object edt_ab_NationalId2: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 32
    BoundLabel.Caption = 'شناسه ملي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_NationalId2'
  end
  object edt_ab_NationalIdMix: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 33
    BoundLabel.Caption = 'شماره ملي يا شماره ثبت (براي اسناد)'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_NationalIdMix'
  end
  object edt_ab_AreaCode: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 34
    BoundLabel.Caption = 'پیششماره تلفن اصلي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_AreaCode'
  end
  object edt_ab_MainPhoneNum: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 35
    BoundLabel.Caption = 'شماره تلفن اصلي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_MainPhoneNum'
  end
  object edt_ab_OtherPhoneNums: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 36
    BoundLabel.Caption = 'ساير شمارههاي تلفن'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_OtherPhoneNums'
  end
  object edt_ab_MainFaxNum: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 37
    BoundLabel.Caption = 'شماره فكس اصلي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_MainFaxNum'
  end
  object edt_ab_OtherFaxNums: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 38
    BoundLabel.Caption = 'ساير شمارههاي فكس'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_OtherFaxNums'
  end
  object edt_ab_MainEmail: TZfdDBEdit
    Left = 20
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 39
    BoundLabel.Caption = 'نشاني الكترونيكي اصلي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_MainEmail'
  end
  object edt_ab_OtherEmails: TZfdDBEdit
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 40
    BoundLabel.Caption = 'ساير نشانيهاي الكترونيكي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_OtherEmails'
  end
  object edt_ab_WebPage: TZfdDBEdit
    Left = 20
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 41
    BoundLabel.Caption = 'پايگاه اينترنتي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_WebPage'
  end
  object edt_ab_CellPhoneNum: TZfdDBEdit
    Left = 20
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 42
    BoundLabel.Caption = 'شماره تلفن همراه'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_CellPhoneNum'
  end
  object edt_ab_BusinessField: TZfdDBEdit
    Left = 20
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 43
    BoundLabel.Caption = 'زمينه فعاليت'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_BusinessField'
  end
  object edt_ab_OBusinessField: TZfdDBEdit
    Left = 20
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 44
    BoundLabel.Caption = 'زمينه فعاليت ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_OBusinessField'
  end
  object edt_ab_Desc: TZfdDBEdit
    Left = 20
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 45
    BoundLabel.Caption = 'شرح'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_Desc'
  end
  object edt_ab_ODesc: TZfdDBEdit
    Left = 20
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 46
    BoundLabel.Caption = 'شرح ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_ODesc'
  end
  object edt_ab_DateOfBirth: TZfdDBEdit
    Left = 20
    Top = 469
    Width = 160
    Height = 21
    TabOrder = 47
    BoundLabel.Caption = 'تاريخ تولد يا تاسيس'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_DateOfBirth'
  end
  object cb_ab_Gender: TZfdDBComboBox
    Left = 20
    Top = 496
    Width = 160
    Height = 21
    TabOrder = 48
    BoundLabel.Caption = 'جنسيت'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_Gender'
  end
  object cb_ab_FirmKind: TZfdDBComboBox
    Left = 20
    Top = 523
    Width = 160
    Height = 21
    TabOrder = 49
    BoundLabel.Caption = 'نوع  شركت (سازمان)'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_FirmKind'
  end
  object edt_ab_RelStDate: TZfdDBEdit
    Left = 20
    Top = 550
    Width = 160
    Height = 21
    TabOrder = 50
    BoundLabel.Caption = 'تاريخ شروع ارتباط'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_RelStDate'
  end
  object edt_ab_RelEndDate: TZfdDBEdit
    Left = 20
    Top = 577
    Width = 160
    Height = 21
    TabOrder = 51
    BoundLabel.Caption = 'تاريخ خاتمه ارتباط'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_RelEndDate'
  end
  object edt_ab_LastCallDate: TZfdDBEdit
    Left = 20
    Top = 604
    Width = 160
    Height = 21
    TabOrder = 52
    BoundLabel.Caption = 'تاريخ آخرين تماس'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_LastCallDate'
  end
  object edt_ab_RegNum: TZfdDBEdit
    Left = 20
    Top = 631
    Width = 160
    Height = 21
    TabOrder = 53
    BoundLabel.Caption = 'شماره شناسنامه (اشخاص حقيقي)'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_RegNum'
  end
  object edt_ab_FatherName: TZfdDBEdit
    Left = 20
    Top = 658
    Width = 160
    Height = 21
    TabOrder = 54
    BoundLabel.Caption = 'نام پدر (اشخاص حقيقي)'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_FatherName'
  end
  object edt_ab_AuxData1: TZfdDBEdit
    Left = 20
    Top = 685
    Width = 160
    Height = 21
    TabOrder = 55
    BoundLabel.Caption = 'فیلد اضافه 1'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_AuxData1'
  end
  object edt_ab_AuxData2: TZfdDBEdit
    Left = 20
    Top = 712
    Width = 160
    Height = 21
    TabOrder = 56
    BoundLabel.Caption = 'فیلد اضافه 2'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_AuxData2'
  end
  object edt_ab_AuxData3: TZfdDBEdit
    Left = 20
    Top = 739
    Width = 160
    Height = 21
    TabOrder = 57
    BoundLabel.Caption = 'فیلد اضافه 3'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_AuxData3'
  end
  object edt_ab_AuxData4: TZfdDBEdit
    Left = 20
    Top = 766
    Width = 160
    Height = 21
    TabOrder = 58
    BoundLabel.Caption = 'فیلد اضافه 4'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_AuxData4'
  end
  object edt_ab_AuxData5: TZfdDBEdit
    Left = 20
    Top = 793
    Width = 160
    Height = 21
    TabOrder = 59
    BoundLabel.Caption = 'فیلد اضافه 5'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_ICDLCenters
    FieldName = 'ab_AuxData5'
  end
end
