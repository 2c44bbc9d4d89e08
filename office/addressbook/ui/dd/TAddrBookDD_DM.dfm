object AddrBookDD_DM: TAddrBookDD_DM
  OnCreate = DataModuleCreate
  object dsd_AddrBook: TDataSetDef
    Desc = 'دفتر تلفن و نشاني'
    DSName = 'AddrBookDS'
    TableName = '_AddressBook'
    XL_ColPrefixes.Strings = (
      'ab_')
    JoinTables = <
      item
        TableName = '_GeoLocs'
        JoinKind = jkLeftOuter
        JoinExp = 'ab_GeoLocKey = gl_Key'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ab_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ab_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'ab_Key'
      end
      item
        Desc = 'نوع (حقيقي يا حقوقي)'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ab_IsFirm'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'حقوقي;حقيقي'
        XL_ColName = 'ab_IsFirm'
      end
      item
        Desc = 'نام خانوادگي يا نام شركت'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ab_SurnameFirm'
        AlwaysUsed = True
        Required = True
        XL_ColName = 'ab_SurnameFirm'
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ab_Name'
        AlwaysUsed = True
        XL_ColName = 'ab_Name'
      end
      item
        Desc = 'نام خانوادگي يا نام شركت ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ab_OSurnameFirm'
        XL_ColName = 'ab_OSurnameFirm'
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ab_OName'
        XL_ColName = 'ab_OName'
      end
      item
        Desc = 'كليد محل جغرافيايي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ab_GeoLocKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = gl_KeyValidate
        XL_ColName = 'ab_GeoLocKey'
      end
      item
        Desc = 'كد محل جغرافيايي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'ab_GeoLocCode'
        SQLExpr = 'gl_Code'
        JoinTableName = '_GeoLocs'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب محل جغرافيايي'
        ProviderFlags = []
        OnValidate = gl_CodeValidate
        OnEditBtnClick = gl_CodeEditBtnClick
        XL_ColName = 'ab_GeoLocCode'
      end
      item
        Desc = 'نام محل جغرافيايي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ab_GeoLocName'
        SQLExpr = 'gl_Name'
        JoinTableName = '_GeoLocs'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام محل جغرافيايي'
        ProviderFlags = []
        OnValidate = gl_NameValidate
        OnEditBtnClick = gl_NameEditBtnClick
        XL_ColName = 'ab_GeoLocName'
      end
      item
        Desc = 'نام ديگر (لاتين) محل جغرافيايي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ab_GeoLocOName'
        SQLExpr = 'gl_OName'
        JoinTableName = '_GeoLocs'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'ab_GeoLocOName'
      end
      item
        Desc = 'نشاني'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ab_Address'
        Sortability = dsNever
        XL_ColName = 'ab_Address'
      end
      item
        Desc = 'نشاني ديگر (لاتين)'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ab_OAddress'
        Sortability = dsNever
        XL_ColName = 'ab_OAddress'
      end
      item
        Desc = 'كد پستي'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'ab_PostalCode'
        XL_ColName = 'ab_PostalCode'
      end
      item
        Desc = 'نشاني براي درج در مستندات'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ab_DocAddress'
        Sortability = dsNever
        XL_ColName = 'ab_DocAddress'
      end
      item
        Desc = 'نشاني ديگر (لاتين) براي درج در مستندات'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ab_DocOAddress'
        Sortability = dsNever
        XL_ColName = 'ab_DocOAddress'
      end
      item
        Desc = 'كد پستي براي درج در مستندات'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'ab_DocPostalCode'
        XL_ColName = 'ab_DocPostalCode'
      end
      item
        Desc = 'شماره تلفن اصلي'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'ab_MainPhoneNum'
        XL_ColName = 'ab_MainPhoneNum'
      end
      item
        Desc = 'ساير شمارههاي تلفن'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ab_OtherPhoneNums'
        Sortability = dsNever
        XL_ColName = 'ab_OtherPhoneNums'
      end
      item
        Desc = 'شماره فكس اصلي'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'ab_MainFaxNum'
        XL_ColName = 'ab_MainFaxNum'
      end
      item
        Desc = 'ساير شمارههاي فكس'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ab_OtherFaxNums'
        Sortability = dsNever
        XL_ColName = 'ab_OtherFaxNums'
      end
      item
        Desc = 'نشاني الكترونيكي اصلي'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ab_MainEmail'
        XL_ColName = 'ab_MainEmail'
      end
      item
        Desc = 'ساير نشانيهاي الكترونيكي'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ab_OtherEmails'
        Sortability = dsNever
        XL_ColName = 'ab_OtherEmails'
      end
      item
        Desc = 'پايگاه اينترنتي'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ab_WebPage'
        XL_ColName = 'ab_WebPage'
      end
      item
        Desc = 'شماره تلفن همراه'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'ab_CellPhoneNum'
        XL_ColName = 'ab_CellPhoneNum'
      end
      item
        Desc = 'كد اقتصادي'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ab_EcoCode'
        XL_ColName = 'ab_EcoCode'
      end
      item
        Desc = 'زمينه فعاليت'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ab_BusinessField'
        XL_ColName = 'ab_BusinessField'
      end
      item
        Desc = 'زمينه فعاليت ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ab_OBusinessField'
        XL_ColName = 'ab_OBusinessField'
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ab_Desc'
        XL_ColName = 'ab_Desc'
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ab_ODesc'
        XL_ColName = 'ab_ODesc'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ab_Note'
        Sortability = dsNever
        XL_ColName = 'ab_Note'
      end
      item
        Desc = 'تاريخ تولد يا تاسيس'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'ab_DateOfBirth'
        XL_ColName = 'ab_DateOfBirth'
      end
      item
        Desc = 'جنسيت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ab_Gender'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'تعيين نشده'
          'مرد'
          'زن')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        XL_ColName = 'ab_Gender'
      end
      item
        Desc = 'نوع  شركت (سازمان)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ab_FirmKind'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'تعيين نشده'
          'دولتي'
          'خصوصي'
          'تعاوني'
          'عمومي')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4')
        XL_ColName = 'ab_FirmKind'
      end
      item
        Desc = 'تاريخ شروع ارتباط'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'ab_RelStDate'
        XL_ColName = 'ab_RelStDate'
      end
      item
        Desc = 'تاريخ خاتمه ارتباط'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'ab_RelEndDate'
        XL_ColName = 'ab_RelEndDate'
      end
      item
        Desc = 'تاريخ آخرين تماس'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'ab_LastCallDate'
        XL_ColName = 'ab_LastCallDate'
      end
      item
        Desc = 'شماره شناسنامه (اشخاص حقيقي)'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ab_RegNum'
        XL_ColName = 'ab_RegNum'
      end
      item
        Desc = 'شماره ثبت يا شماره ملي'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'ab_NationalId'
        XL_ColName = 'ab_NationalId'
      end
      item
        Desc = 'نام پدر (اشخاص حقيقي)'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ab_FatherName'
        XL_ColName = 'ab_FatherName'
      end
      item
        Desc = 'شناسه ملي'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'ab_NationalId2'
        XL_ColName = 'ab_NationalId2'
      end
      item
        Desc = 'پیششماره تلفن اصلي'
        DataType = dftWideString
        Size = 10
        Kind = dfkData
        FieldName = 'ab_AreaCode'
        XL_ColName = 'ab_AreaCode'
      end
      item
        Desc = 'فیلد اضافه 1'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'ab_AuxData1'
        XL_ColName = 'ab_AuxData1'
      end
      item
        Desc = 'فیلد اضافه 2'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'ab_AuxData2'
        XL_ColName = 'ab_AuxData2'
      end
      item
        Desc = 'فیلد اضافه 3'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'ab_AuxData3'
        XL_ColName = 'ab_AuxData3'
      end
      item
        Desc = 'فیلد اضافه 4'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'ab_AuxData4'
        XL_ColName = 'ab_AuxData4'
      end
      item
        Desc = 'فیلد اضافه 5'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'ab_AuxData5'
        XL_ColName = 'ab_AuxData5'
      end
      item
        Desc = 'عرض و طول جغرافیایی'
        DataType = dftString
        Size = 40
        Kind = dfkData
        FieldName = 'ab_Coord'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب از نقشه گوگل'
        OnValidate = ab_CoordValidate
        OnEditBtnClick = ab_CoordEditBtnClick
        XL_ColName = 'ab_Coord'
      end>
  end
  object dsd_AddrBookRels: TDataSetDef
    Desc = 'ارتباط سطرهاي دفتر تلفن و نشاني'
    DSName = 'AddrBookRelsDS'
    TableName = 'nv_AddrBookRels'
    XL_ColPrefixes.Strings = (
      'nabr_')
    JoinTables = <
      item
        TableName = '_AddressBook'
        JoinKind = jkLeftOuter
        JoinExp = 'nabr_ABKey2 = ab_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'nabr_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'nabr_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'nabr_Key'
      end
      item
        Desc = 'كليد سطر موضوع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'nabr_ABKey1'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        XL_ColName = 'nabr_ABKey1'
      end
      item
        Desc = 'كليد سطر مرتبط'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'nabr_ABKey2'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = nabr_ABKey2Validate
        XL_ColName = 'nabr_ABKey2'
      end
      item
        Desc = 'نوع (حقيقي يا حقوقي)'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ab_IsFirm'
        JoinTableName = '_AddressBook'
        ReadOnly = True
        ProviderFlags = []
        BoolDisplayVals = 'حقوقي;حقيقي'
        XL_ColName = 'ab_IsFirm'
      end
      item
        Desc = 'نام خانوادگي يا نام شركت'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ab_SurnameFirm'
        JoinTableName = '_AddressBook'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        ProviderFlags = []
        OnValidate = nabr_SurnameFirmValidate
        OnEditBtnClick = nabr_SurnameFirmEditBtnClick
        XL_ColName = 'ab_SurnameFirm'
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ab_Name'
        JoinTableName = '_AddressBook'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'ab_Name'
      end
      item
        Desc = 'نام خانوادگي يا نام شركت ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ab_OSurnameFirm'
        JoinTableName = '_AddressBook'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'ab_OSurnameFirm'
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ab_OName'
        JoinTableName = '_AddressBook'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'ab_OName'
      end
      item
        Desc = 'زمينه فعاليت'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ab_BusinessField'
        JoinTableName = '_AddressBook'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'ab_BusinessField'
      end
      item
        Desc = 'زمينه فعاليت ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ab_OBusinessField'
        JoinTableName = '_AddressBook'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'ab_OBusinessField'
      end
      item
        Desc = 'نوع ارتباط'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'nabr_RelKind'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7'
          '8'
          '9'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17'
          '18'
          '19'
          '20'
          '21'
          '22'
          '23'
          '24'
          '25'
          '26'
          '27'
          '28'
          '29')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7'
          '8'
          '9'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17'
          '18'
          '19'
          '20'
          '21'
          '22'
          '23'
          '24'
          '25'
          '26'
          '27'
          '28'
          '29')
        XL_ColName = 'nabr_RelKind'
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'nabr_Desc'
        XL_ColName = 'nabr_Desc'
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'nabr_ODesc'
        XL_ColName = 'nabr_ODesc'
      end>
  end
  object dd_AddrBook: TDataDef
    Desc = 'دفتر تلفن و نشاني'
    _DataSetDef = dsd_AddrBook
    SendProviderOptions = True
    DDId = 12
    XL_BaseLOName = 'OrvaAddrBook'
    OnGetVDataInFrame = dd_AddrBookGetVDataInFrame
  end
  object dd_AddrBookRels: TDataDef
    Desc = 'ارتباط سطرهاي دفتر تلفن و نشاني'
    _DataSetDef = dsd_AddrBookRels
    SendProviderOptions = True
    DDId = 13
    XL_BaseLOName = 'OrvaAddrBookRels'
    VirtualFields = <
      item
        Desc = 'نام خانوادگي يا نام شركت (سازمان)'
        ContentId = 100
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'نام'
        ContentId = 101
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'زمينه فعاليت'
        ContentId = 102
        DataType = dftWideString
        UsageCtrl = ducFree
      end>
    OnGetVDataInFrame = dd_AddrBookGetVDataInFrame
  end
end
