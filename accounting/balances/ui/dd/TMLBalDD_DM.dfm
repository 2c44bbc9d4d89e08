object MLBalDD_DM: TMLBalDD_DM
  OnCreate = DataModuleCreate
  object dsd_MLBal: TDataSetDef
    Desc = 'اطلاعات حسابها، تفصيليها و مبالغ'
    DSName = 'MLBalDS'
    TableName = '_Accs'
    WhereClause = 'acc_Key < 0'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'acc_Key'
        FieldName = 'acc_Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'رديف در گروه'
        FieldName = 'mlb_Order'
        SQLExpr = 'cast(null as int)'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره سطح گروهبندي'
        FieldName = 'mlb_LevelNum'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'mlb_DataKey'
        FieldName = 'mlb_DataKey'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'mlb_CondAccKey'
        FieldName = 'mlb_CondAccKey'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'mlb_CondDet1Key'
        FieldName = 'mlb_CondDet1Key'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'mlb_CondDet2Key'
        FieldName = 'mlb_CondDet2Key'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'mlb_CondDet3Key'
        FieldName = 'mlb_CondDet3Key'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'mlb_CondDet4Key'
        FieldName = 'mlb_CondDet4Key'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'mlb_CondDet5Key'
        FieldName = 'mlb_CondDet5Key'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'mlb_Kind'
        FieldName = 'mlb_Kind'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نوع سطر'
        FieldName = 'mlb_KindStr'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد حساب يا تفصيلي'
        FieldName = 'mlb_Code'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام حساب يا تفصيلي'
        FieldName = 'mlb_Name'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'كد و نام حساب يا تفصيلي'
        FieldName = 'mlb_CodeName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد دیگر (معادل) حساب'
        FieldName = 'mlb_OCode'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) حساب يا تفصيلي'
        FieldName = 'mlb_OName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی حساب یا تفصیلی'
        FieldName = 'mlb_GovCode'
        SQLExpr = 'cast(null as varchar(50))'
        ProviderFlags = []
        Size = 50
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'کد معین دولتی حساب'
        FieldName = 'mlb_GovAccCode'
        SQLExpr = 'cast(null as varchar(50))'
        ProviderFlags = []
        Size = 50
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره شبای حساب'
        FieldName = 'mlb_Shaba'
        SQLExpr = 'cast(null as varchar(26))'
        ProviderFlags = []
        Size = 26
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'شرح دولتی حساب'
        FieldName = 'mlb_GovDesc'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'AccTags'
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد حساب يا تفصيلي سطح قبل'
        FieldName = 'mlb_PrevLvlCode'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام حساب يا تفصيلي سطح قبل'
        FieldName = 'mlb_PrevLvlName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'كد و نام حساب يا تفصيلي سطح قبل'
        FieldName = 'mlb_PrevLvlCodeName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'كدهاي سطوح قبل'
        FieldName = 'mlb_LvlCodePath'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'اسامي سطوح قبل'
        FieldName = 'mlb_LvlNamePath'
        SQLExpr = 'cast(null as nvarchar(500))'
        ProviderFlags = []
        Size = 500
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بدهكار'
        FieldName = 'mlb_Deb'
        SQLExpr = 'cast(null as money)'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بستانكار'
        FieldName = 'mlb_Cre'
        SQLExpr = 'cast(null as money)'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بدهكار'
        FieldName = 'mlb_RemDeb'
        SQLExpr = 'cast(null as money)'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بستانكار'
        FieldName = 'mlb_RemCre'
        SQLExpr = 'cast(null as money)'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بدهكار مثبت'
        FieldName = 'mlb_RemDebPos'
        SQLExpr = 'cast(null as money)'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بستانكار مثبت'
        FieldName = 'mlb_RemCrePos'
        SQLExpr = 'cast(null as money)'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'يكي از اجزاء گردش بدهكار'
        FieldName = 'mlb_Deb_'
        SQLExpr = 'cast(null as money)'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'يكي از اجزاء گردش بستانكار'
        FieldName = 'mlb_Cre_'
        SQLExpr = 'cast(null as money)'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'يكي از اجزاء مانده بدهكار مثبت'
        FieldName = 'mlb_RemDebPos_'
        SQLExpr = 'cast(null as money)'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'يكي از اجزاء مانده بستانكار مثبت'
        FieldName = 'mlb_RemCrePos_'
        SQLExpr = 'cast(null as money)'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'TransTags'
      end>
  end
  object dd_MLBal: TDataDef
    Desc = 'تراز گروهبندي شده كلان'
    DescZfd = 'تراز گروهبندي شده كلان'
    DescZpd = 'تراز گروهبندي شده كلان'
    _DataSetDef = dsd_MLBal
    DDId = 388
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
    VirtualFields = <
      item
        Desc = 'تعريف گروه بندي'
        ContentId = 200
        DataType = dftWideString
      end
      item
        Desc = 'محدوده عمليات مالي گزارش'
        ContentId = 101
        DataType = dftWideString
      end
      item
        Desc = 'تاریخ شروع محدوده عملیات'
        ContentId = 135
        DataType = dftDateTime
      end
      item
        Desc = 'تاریخ خاتمه محدوده عملیات'
        ContentId = 136
        DataType = dftDateTime
      end
      item
        Desc = 'انواع اسناد گزارش'
        ContentId = 102
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت اسناد گزارش'
        ContentId = 103
        DataType = dftWideString
      end
      item
        Desc = 'بخش (شعبه) اسناد گزارش'
        ContentId = 104
        DataType = dftWideString
      end
      item
        Desc = 'محدوده حسابها و تفصيليها'
        ContentId = 201
        DataType = dftWideString
      end
      item
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 105
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت رخدادهاي سرجمع'
        ContentId = 130
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت نرمافزارها'
        ContentId = 131
        DataType = dftWideString
      end
      item
        Desc = 'خلاصه وضعيت نرمافزارها'
        ContentId = 132
        DataType = dftWideString
      end>
  end
  object dsd_TBL: TDataSetDef
    Desc = 'اطلاعات حسابها، تفصيليها و مبالغ'
    DSName = 'TBLDS'
    TableName = '_Accs'
    WhereClause = 'acc_Key < 0'
    XL_ColPrefixes.Strings = (
      'tbl_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'acc_Key'
        FieldName = 'acc_Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkOrder
        Desc = 'رديف'
        FieldName = 'tbl_Order'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'tbl_AccKey'
        FieldName = 'tbl_AccKey'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد حساب'
        FieldName = 'tbl_AccCode'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام حساب'
        FieldName = 'tbl_AccName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'كد و نام حساب'
        FieldName = 'tbl_AccCodeName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد دیگر (معادل) حساب'
        FieldName = 'tbl_AccOCode'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) حساب'
        FieldName = 'tbl_AccOName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی حساب'
        FieldName = 'tbl_AccGovCode'
        SQLExpr = 'cast(null as varchar(50))'
        ProviderFlags = []
        Size = 50
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'کد معین دولتی حساب'
        FieldName = 'tbl_AccGovAccCode'
        SQLExpr = 'cast(null as varchar(50))'
        ProviderFlags = []
        Size = 50
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره شبای حساب'
        FieldName = 'tbl_AccShaba'
        SQLExpr = 'cast(null as varchar(26))'
        ProviderFlags = []
        Size = 26
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'شرح دولتی حساب'
        FieldName = 'tbl_AccGovDesc'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'AccTags'
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد یکی از حسابهای سطوح قبل'
        FieldName = 'tbl_AccPatCode'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام یکی از حسابهای سطوح قبل'
        FieldName = 'tbl_AccPatName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'کد و نام یکی از حسابهای سطوح قبل'
        FieldName = 'tbl_AccPatCodeName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد دیگر (معادل) یکی از حسابهای سطوح قبل'
        FieldName = 'tbl_AccPatOCode'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام دیگر (لاتین) یکی از حسابهای سطوح قبل'
        FieldName = 'tbl_AccPatOName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی یکی از حسابهای سطوح قبل'
        FieldName = 'tbl_AccPatGovCode'
        SQLExpr = 'cast(null as varchar(50))'
        ProviderFlags = []
        Size = 50
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'کد معین دولتی یکی از حسابهای سطوح قبل'
        FieldName = 'tbl_AccPatGovAccCode'
        SQLExpr = 'cast(null as varchar(50))'
        ProviderFlags = []
        Size = 50
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره شبای یکی از حسابهای سطوح قبل'
        FieldName = 'tbl_AccPatShaba'
        SQLExpr = 'cast(null as varchar(26))'
        ProviderFlags = []
        Size = 26
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'شرح دولتی یکی از حسابهای سطوح قبل'
        FieldName = 'tbl_AccPatGovDesc'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'tbl_Det1Key'
        FieldName = 'tbl_Det1Key'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد تفصیلی 1'
        FieldName = 'tbl_Det1Code'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام تفصیلی 1'
        FieldName = 'tbl_Det1Name'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'کد و نام تفصیلی 1'
        FieldName = 'tbl_Det1CodeName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي 1'
        FieldName = 'tbl_Det1OName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی تفصیلی 1'
        FieldName = 'tbl_Det1GovCode'
        SQLExpr = 'cast(null as varchar(50))'
        ProviderFlags = []
        Size = 50
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'tbl_Det2Key'
        FieldName = 'tbl_Det2Key'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد تفصیلی 2'
        FieldName = 'tbl_Det2Code'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام تفصیلی 2'
        FieldName = 'tbl_Det2Name'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'کد و نام تفصیلی 2'
        FieldName = 'tbl_Det2CodeName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي 2'
        FieldName = 'tbl_Det2OName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی تفصیلی 2'
        FieldName = 'tbl_Det2GovCode'
        SQLExpr = 'cast(null as varchar(50))'
        ProviderFlags = []
        Size = 50
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'tbl_Det3Key'
        FieldName = 'tbl_Det3Key'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد تفصیلی 3'
        FieldName = 'tbl_Det3Code'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام تفصیلی 3'
        FieldName = 'tbl_Det3Name'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'کد و نام تفصیلی 3'
        FieldName = 'tbl_Det3CodeName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي 3'
        FieldName = 'tbl_Det3OName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی تفصیلی 3'
        FieldName = 'tbl_Det3GovCode'
        SQLExpr = 'cast(null as varchar(50))'
        ProviderFlags = []
        Size = 50
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'tbl_Det4Key'
        FieldName = 'tbl_Det4Key'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد تفصیلی 4'
        FieldName = 'tbl_Det4Code'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام تفصیلی 4'
        FieldName = 'tbl_Det4Name'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'کد و نام تفصیلی 4'
        FieldName = 'tbl_Det4CodeName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي 4'
        FieldName = 'tbl_Det4OName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی تفصیلی 4'
        FieldName = 'tbl_Det4GovCode'
        SQLExpr = 'cast(null as varchar(50))'
        ProviderFlags = []
        Size = 50
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'tbl_Det5Key'
        FieldName = 'tbl_Det5Key'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد تفصیلی 5'
        FieldName = 'tbl_Det5Code'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام تفصیلی 5'
        FieldName = 'tbl_Det5Name'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'کد و نام تفصیلی 5'
        FieldName = 'tbl_Det5CodeName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي 5'
        FieldName = 'tbl_Det5OName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی تفصیلی 5'
        FieldName = 'tbl_Det5GovCode'
        SQLExpr = 'cast(null as varchar(50))'
        ProviderFlags = []
        Size = 50
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد ربط 1 (ترازنامه و سود و زیان)'
        FieldName = 'tbl_RC1'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد ربط 2 (جریان وجوه نقد)'
        FieldName = 'tbl_RC2'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد ربط 3'
        FieldName = 'tbl_RC3'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد ربط 4'
        FieldName = 'tbl_RC4'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'یکی از انواع یا اجزاء گردش یا مانده'
        FieldName = 'tbl_Amnt'
        SQLExpr = 'cast(null as money)'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'TransTags'
      end>
  end
  object dd_TBL: TDataDef
    Desc = 'تراز آزمایشی جامع'
    DescZfd = 'تراز آزمایشی جامع'
    DescZpd = 'تراز آزمایشی جامع'
    _DataSetDef = dsd_TBL
    DDId = 459
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
    XL_BaseLOName = 'TBL'
    VirtualFields = <
      item
        Desc = 'نام تراز آزمایشی تعریف شده'
        ContentId = 200
        DataType = dftWideString
      end
      item
        Desc = 'محدوده عمليات مالي گزارش'
        ContentId = 101
        DataType = dftWideString
      end
      item
        Desc = 'تاریخ شروع محدوده عملیات'
        ContentId = 135
        DataType = dftDateTime
      end
      item
        Desc = 'تاریخ خاتمه محدوده عملیات'
        ContentId = 136
        DataType = dftDateTime
      end
      item
        Desc = 'محدوده "تا ابتدای دوره" - تاریخ شروع'
        ContentId = 137
        DataType = dftDateTime
      end
      item
        Desc = 'محدوده "تا ابتدای دوره" - تاریخ خاتمه'
        ContentId = 138
        DataType = dftDateTime
      end
      item
        Desc = 'انواع اسناد گزارش'
        ContentId = 102
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت اسناد گزارش'
        ContentId = 103
        DataType = dftWideString
      end
      item
        Desc = 'بخش (شعبه) اسناد گزارش'
        ContentId = 104
        DataType = dftWideString
      end
      item
        Desc = 'محدوده حسابها و تفصيليها'
        ContentId = 201
        DataType = dftWideString
      end
      item
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 105
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت رخدادهاي سرجمع'
        ContentId = 130
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت نرمافزارها'
        ContentId = 131
        DataType = dftWideString
      end
      item
        Desc = 'خلاصه وضعيت نرمافزارها'
        ContentId = 132
        DataType = dftWideString
      end>
  end
  object dsd_APBal: TDataSetDef
    Desc = 'اطلاعات حسابها، تفصيليها، برچسبها و مبالغ'
    DSName = 'APBalDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Accs ac'
        JoinExp = 'ac.acc_Key = tr_AccKey'
        AlwaysJoint = True
      end
      item
        TableName = '_AccGovPats'
        JoinExp = 'ac.acc_GovPatKey = ap_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d1'
        JoinKind = jkLeftOuter
        JoinExp = 'd1.det_Key = tr_Det1Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d2'
        JoinKind = jkLeftOuter
        JoinExp = 'd2.det_Key = tr_Det2Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d3'
        JoinKind = jkLeftOuter
        JoinExp = 'd3.det_Key = tr_Det3Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d4'
        JoinKind = jkLeftOuter
        JoinExp = 'd4.det_Key = tr_Det4Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d5'
        JoinKind = jkLeftOuter
        JoinExp = 'd5.det_Key = tr_Det5Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkOrder
        Desc = 'رديف'
        FieldName = 'apb_Order'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'apb_AccKey'
        FieldName = 'apb_AccKey'
        SQLExpr = 'tr_AccKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد حساب'
        FieldName = 'apb_AccCode'
        SQLExpr = 'ac.acc_Code'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Accs ac'
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام حساب'
        FieldName = 'apb_AccName'
        SQLExpr = 'ac.acc_Name'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Accs ac'
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد دیگر (معادل) حساب'
        FieldName = 'apb_AccOCode'
        SQLExpr = 'ac.acc_OCode'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Accs ac'
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) حساب'
        FieldName = 'apb_AccOName'
        SQLExpr = 'ac.acc_OtherName'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Accs ac'
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی حساب'
        FieldName = 'apb_AccGovCode'
        SQLExpr = 'ac.acc_GovCode'
        ProviderFlags = []
        Size = 50
        JoinTableName = '_Accs ac'
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'کد معین دولتی حساب'
        FieldName = 'apb_AccGovAccCode'
        SQLExpr = 'ac.acc_GovAccCode'
        ProviderFlags = []
        Size = 50
        JoinTableName = '_Accs ac'
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره شبای حساب'
        FieldName = 'apb_AccShaba'
        SQLExpr = 'ac.acc_Shaba'
        ProviderFlags = []
        Size = 26
        JoinTableName = '_Accs ac'
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'شرح دولتی حساب'
        FieldName = 'apb_AccGovDesc'
        SQLExpr = 'ac.acc_GovDesc'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Accs ac'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'AccTags'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'كد الگوي عمليات حساب'
        FieldName = 'apb_AccGovPatCode'
        SQLExpr = 'ap_Code'
        ProviderFlags = []
        JoinTableName = '_AccGovPats'
        ReadOnly = True
        OnEditBtnClick = ap_CodeEditBtnClick
        EllipsisHint = 'انتخاب الگوي عمليات حساب'
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام الگوي عمليات حساب'
        FieldName = 'apb_AccGovPatName'
        SQLExpr = 'ap_Name'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_AccGovPats'
        ReadOnly = True
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) الگوي عمليات حساب'
        FieldName = 'apb_AccGovPatOName'
        SQLExpr = 'ap_OName'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_AccGovPats'
        ReadOnly = True
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'کنترل مانده الگوی عملیات حساب'
        FieldName = 'apb_AccGovPatRemCtrl'
        SQLExpr = 'ap_RemCtrl'
        ProviderFlags = []
        JoinTableName = '_AccGovPats'
        ReadOnly = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'آزاد'
          'بدهکار'
          'بستانکار')
        ValueList.Strings = (
          '0'
          '1'
          '2')
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'apb_AccGovPatRemDets'
        FieldName = 'apb_AccGovPatRemDets'
        SQLExpr = 'ap_RemDets'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
        JoinTableName = '_AccGovPats'
        ReadOnly = True
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'apb_AccGovPatRemTransTags'
        FieldName = 'apb_AccGovPatRemTransTags'
        SQLExpr = 'ap_RemTransTags'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
        JoinTableName = '_AccGovPats'
        ReadOnly = True
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'apb_Det1Key'
        FieldName = 'apb_Det1Key'
        SQLExpr = 'tr_Det1Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد تفصیلی 1'
        FieldName = 'apb_Det1Code'
        SQLExpr = 'd1.det_Code'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Dets d1'
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام تفصیلی 1'
        FieldName = 'apb_Det1Name'
        SQLExpr = 'd1.det_Name'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Dets d1'
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي 1'
        FieldName = 'apb_Det1OName'
        SQLExpr = 'd1.det_OtherName'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Dets d1'
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی تفصیلی 1'
        FieldName = 'apb_Det1GovCode'
        SQLExpr = 'd1.det_GovCode'
        ProviderFlags = []
        Size = 50
        JoinTableName = '_Dets d1'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'apb_Det2Key'
        FieldName = 'apb_Det2Key'
        SQLExpr = 'tr_Det2Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد تفصیلی 2'
        FieldName = 'apb_Det2Code'
        SQLExpr = 'd2.det_Code'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Dets d2'
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام تفصیلی 2'
        FieldName = 'apb_Det2Name'
        SQLExpr = 'd2.det_Name'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Dets d2'
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي 2'
        FieldName = 'apb_Det2OName'
        SQLExpr = 'd2.det_OtherName'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Dets d2'
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی تفصیلی 2'
        FieldName = 'apb_Det2GovCode'
        SQLExpr = 'd2.det_GovCode'
        ProviderFlags = []
        Size = 50
        JoinTableName = '_Dets d2'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'apb_Det3Key'
        FieldName = 'apb_Det3Key'
        SQLExpr = 'tr_Det3Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد تفصیلی 3'
        FieldName = 'apb_Det3Code'
        SQLExpr = 'd3.det_Code'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Dets d3'
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام تفصیلی 3'
        FieldName = 'apb_Det3Name'
        SQLExpr = 'd3.det_Name'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Dets d3'
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي 3'
        FieldName = 'apb_Det3OName'
        SQLExpr = 'd3.det_OtherName'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Dets d3'
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی تفصیلی 3'
        FieldName = 'apb_Det3GovCode'
        SQLExpr = 'd3.det_GovCode'
        ProviderFlags = []
        Size = 50
        JoinTableName = '_Dets d3'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'apb_Det4Key'
        FieldName = 'apb_Det4Key'
        SQLExpr = 'tr_Det4Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد تفصیلی 4'
        FieldName = 'apb_Det4Code'
        SQLExpr = 'd4.det_Code'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Dets d4'
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام تفصیلی 4'
        FieldName = 'apb_Det4Name'
        SQLExpr = 'd4.det_Name'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Dets d4'
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي 4'
        FieldName = 'apb_Det4OName'
        SQLExpr = 'd4.det_OtherName'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Dets d4'
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی تفصیلی 4'
        FieldName = 'apb_Det4GovCode'
        SQLExpr = 'd4.det_GovCode'
        ProviderFlags = []
        Size = 50
        JoinTableName = '_Dets d4'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'apb_Det5Key'
        FieldName = 'apb_Det5Key'
        SQLExpr = 'tr_Det5Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = 'کد تفصیلی 5'
        FieldName = 'apb_Det5Code'
        SQLExpr = 'd5.det_Code'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Dets d5'
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام تفصیلی 5'
        FieldName = 'apb_Det5Name'
        SQLExpr = 'd5.det_Name'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Dets d5'
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي 5'
        FieldName = 'apb_Det5OName'
        SQLExpr = 'd5.det_OtherName'
        ProviderFlags = []
        Size = 255
        JoinTableName = '_Dets d5'
      end
      item
        DataType = dftString
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی تفصیلی 5'
        FieldName = 'apb_Det5GovCode'
        SQLExpr = 'd5.det_GovCode'
        ProviderFlags = []
        Size = 50
        JoinTableName = '_Dets d5'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'TransTags'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بدهكار'
        FieldName = 'apb_Deb'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بستانكار'
        FieldName = 'apb_Cre'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بدهكار'
        FieldName = 'apb_RemDeb'
        SQLExpr = '(case when IsNull(apb_Deb, 0) > IsNull(apb_Cre, 0) then IsNull(apb_Deb, 0) - IsNull(apb_Cre, 0) else cast(0 as money) end)'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بستانكار'
        FieldName = 'apb_RemCre'
        SQLExpr = '(case when IsNull(apb_Deb, 0) < IsNull(apb_Cre, 0) then IsNull(apb_Cre, 0) - IsNull(apb_Deb, 0) else cast(0 as money) end)'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بدهكار مثبت'
        FieldName = 'apb_RemDebPos'
        SQLExpr = 'IsNull(apb_Deb, 0) - IsNull(apb_Cre, 0)'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بستانكار مثبت'
        FieldName = 'apb_RemCrePos'
        SQLExpr = 'IsNull(apb_Cre, 0) - IsNull(apb_Deb, 0)'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end>
  end
  object dd_APBal: TDataDef
    Desc = 'تراز مبتنی بر الگوهای عملیات حساب '
    DescZfd = 'تراز مبتنی بر الگوهای عملیات حساب '
    DescZpd = 'تراز مبتنی بر الگوهای عملیات حساب '
    _DataSetDef = dsd_APBal
    DDId = 475
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
    VirtualFields = <
      item
        Desc = 'محدوده عمليات مالي گزارش'
        ContentId = 101
        DataType = dftWideString
      end
      item
        Desc = 'انواع اسناد گزارش'
        ContentId = 102
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت اسناد گزارش'
        ContentId = 103
        DataType = dftWideString
      end
      item
        Desc = 'بخش (شعبه) اسناد گزارش'
        ContentId = 104
        DataType = dftWideString
      end
      item
        Desc = 'محدوده حسابها و تفصيليها'
        ContentId = 201
        DataType = dftWideString
      end
      item
        Desc = 'کنترل مانده'
        ContentId = 203
        DataType = dftWideString
      end
      item
        Desc = 'شرایط سطرهای گزارش'
        ContentId = 202
        DataType = dftWideString
      end
      item
        Desc = 'ترتیب سطرهای گزارش'
        ContentId = 204
        DataType = dftWideString
      end
      item
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 105
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت رخدادهاي سرجمع'
        ContentId = 130
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت نرمافزارها'
        ContentId = 131
        DataType = dftWideString
      end
      item
        Desc = 'خلاصه وضعيت نرمافزارها'
        ContentId = 132
        DataType = dftWideString
      end>
  end
end
