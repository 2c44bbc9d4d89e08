object WFieldDefDD_DM: TWFieldDefDD_DM
  OnCreate = DataModuleCreate
  object dsd_WFixDef: TDataSetDef
    Desc = 'مشخصات فیلدها'
    DSName = 'WFixDefDS'
    TableName = '_WFixDef'
    JoinTables = <
      item
        TableName = '_WEnumGroups'
        JoinKind = jkLeftOuter
        JoinExp = 'fd_EnumGroupKey = eg_Key'
      end
      item
        TableName = '_WEnums'
        JoinKind = jkLeftOuter
        JoinExp = '(fd_DefEnum = en_Key) and (fd_EnumGroupKey = en_GroupKey)'
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'fd_DefCurrUnit = cu_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'fd_DefAmntUnit = ut_Num'
      end>
    Fields = <
      item
        Desc = 'fd_Key'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'fd_Order'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_Order'
        AlwaysUsed = True
        Required = True
        AutoGenerateValue = arDefault
        UsageCtrl = ducNone
      end
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'fd_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'شماره'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_Num'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'fd_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'fd_OName'
      end
      item
        Desc = 'نوع داده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_DataType'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        OnDecideByValue = DataTypeDecideByValue
      end
      item
        Desc = 'طول فيلد حرفي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_StrLen'
        RangeInf.RangeCtrl = drcMax
        RangeInf.MaxInt = 255
      end
      item
        Desc = 'fd_EnumGroupKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_EnumGroupKey'
        OnValidate = eg_KeyValidate
        UsageCtrl = ducNone
      end
      item
        Desc = 'کد گروه معين کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_EnumGroupCode'
        SQLExpr = 'eg_Code'
        JoinTableName = '_WEnumGroups'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب گروه معین کننده'
        OnSetText = eg_CodeSetText
        OnEditBtnClick = eg_CodeEditBtnClick
      end
      item
        Desc = 'نام گروه معين کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fd_EnumGroupName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WEnumGroups'
        SQLExpr = 'eg_Name'
      end
      item
        Desc = 'نام گروه معين کننده (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'fd_EnumGroupNameLU'
        KeyFields = 'fd_EnumGroupKey'
        LookupKeyFields = 'eg_Key'
        LookupResultField = 'eg_Name'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
      end
      item
        Desc = 'نام ديگر (لاتين) گروه معين کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fd_EnumGroupOName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WEnumGroups'
        SQLExpr = 'eg_OName'
      end
      item
        Desc = 'fd_CurrUnitFieldKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_CurrUnitFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فیلد حاوی واحد پول (ارز)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'fd_CurrUnitFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد حاوی واحد پول (ارز)'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'fd_AmntUnitFieldKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_AmntUnitFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فیلد حاوی واحد مقدار یا تعداد'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'fd_AmntUnitFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد حاوی واحد مقدار یا تعداد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'دارای فهرست گزینه است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fd_IsPickList'
        Required = True
        BoolDisplayVals = 'بله;'
        OnDecideByValue = IsPickListDecideByValue
      end
      item
        Desc = 'فهرست گزینهها'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'fd_PickList'
        Sortability = dsNever
      end
      item
        Desc = 'نوع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_Kind'
        Required = True
        EditStyle = desPickListOnly
      end
      item
        Desc = 'اختياری يا اجباري'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fd_Nullable'
        Required = True
        BoolDisplayVals = 'اختياری;اجباري'
      end
      item
        Desc = 'کنترل محدوده دادهها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_RangeCtrl'
        Required = True
        EditStyle = desPickListOnly
        OnDecideByValue = RangeCtrlDecideByValue
        PickList.Strings = (
          'فاقد کنترل محدوده'
          'کنترل حد پايين محدوده (حداقل)'
          'کنترل حد بالاي محدوده (حداکثر)'
          'کنترل حد پايين و بالاي محدوده')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
      end
      item
        Desc = 'حداقل عدد صحيح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_MinInt'
      end
      item
        Desc = 'حداکثر عدد صحيح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_MaxInt'
      end
      item
        Desc = 'حداقل عدد اعشاري'
        DataType = dftFloat
        Kind = dfkData
        FieldName = 'fd_MinFloat'
      end
      item
        Desc = 'حداکثر عدد اعشاري'
        DataType = dftFloat
        Kind = dfkData
        FieldName = 'fd_MaxFloat'
      end
      item
        Desc = 'حداقل مبلغ یا مقدار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'fd_MinCurr'
      end
      item
        Desc = 'حداکثر مبلغ یا مقدار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'fd_MaxCurr'
      end
      item
        Desc = 'حداقل تاریخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'fd_MinDate'
        RelaxOnHolidays = True
      end
      item
        Desc = 'حداکثر تاریخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'fd_MaxDate'
        RelaxOnHolidays = True
      end
      item
        Desc = 'حداقل زمان'
        DataType = dftTime
        Kind = dfkData
        FieldName = 'fd_MinTime'
      end
      item
        Desc = 'حداکثر زمان'
        DataType = dftTime
        Kind = dfkData
        FieldName = 'fd_MaxTime'
      end
      item
        Desc = 'حداقل تاریخ و زمان'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'fd_MinDateTime'
        RelaxOnHolidays = True
      end
      item
        Desc = 'حداکثر تاریخ و زمان'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'fd_MaxDateTime'
        RelaxOnHolidays = True
      end
      item
        Desc = 'حداقل مدت'
        DataType = dftDuration
        Kind = dfkData
        FieldName = 'fd_MinDuration'
      end
      item
        Desc = 'حداکثر مدت'
        DataType = dftDuration
        Kind = dfkData
        FieldName = 'fd_MaxDuration'
      end
      item
        Desc = 'پیش فرض - عدد صحیح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_DefInt'
      end
      item
        Desc = 'پیش فرض - عدد اعشاری، مقدار یا مبلغ'
        DataType = dftFloat
        Kind = dfkData
        FieldName = 'fd_DefFloat'
      end
      item
        Desc = 'پیش فرض - تاریخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'fd_DefDate'
      end
      item
        Desc = 'پیش فرض - زمان'
        DataType = dftTime
        Kind = dfkData
        FieldName = 'fd_DefTime'
      end
      item
        Desc = 'پیش فرض - تاریخ و زمان'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'fd_DefDateTime'
      end
      item
        Desc = 'fd_DefEnum'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_DefEnum'
        OnValidate = en_KeyValidate
        UsageCtrl = ducNone
      end
      item
        Desc = 'پیش فرض - کد عضو معین کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_DefEnumCode'
        SQLExpr = 'en_Code'
        JoinTableName = '_WEnums'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب عضو معینکننده'
        OnSetText = en_CodeSetText
        OnEditBtnClick = en_CodeEditBtnClick
      end
      item
        Desc = 'پیش فرض - نام عضو معین کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fd_DefEnumName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WEnums'
        SQLExpr = 'en_Name'
      end
      item
        Desc = 'پیش فرض - نام دیگر (لاتین) عضو معین کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fd_DefEnumOName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WEnums'
        SQLExpr = 'en_OName'
      end
      item
        Desc = 'fd_DefCurrUnit'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_DefCurrUnit'
        OnValidate = cu_NumValidate
        UsageCtrl = ducNone
      end
      item
        Desc = 'پیش فرض - کد واحد پول (ارز)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_DefCurrUnitCode'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_CurrUnits'
        SQLExpr = 'cu_Code'
      end
      item
        Desc = 'پیش فرض - نام واحد پول (ارز)'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'fd_DefCurrUnitName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_CurrUnits'
        SQLExpr = 'cu_Name'
      end
      item
        Desc = 'پیش فرض - نام واحد پول (قابل انتخاب)'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'fd_DefCurrUnitNameLU'
        KeyFields = 'fd_DefCurrUnit'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Name'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
      end
      item
        Desc = 'پیش فرض - نام دیگر (لاتین) واحد پول (ارز)'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'fd_DefCurrUnitOName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_CurrUnits'
        SQLExpr = 'cu_OtherName'
      end
      item
        Desc = 'fd_DefAmntUnit'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_DefAmntUnit'
        OnValidate = ut_NumValidate
        UsageCtrl = ducNone
      end
      item
        Desc = 'پیش فرض - کد واحد مقدار یا تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_DefAmntUnitCode'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_Units'
        SQLExpr = 'ut_Code'
      end
      item
        Desc = 'پیش فرض - نام واحد مقدار یا تعداد'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'fd_DefAmntUnitName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_Units'
        SQLExpr = 'ut_Name'
      end
      item
        Desc = 'پیش فرض - نام واحد مقدار یا تعداد (قابل انتخاب)'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'fd_DefAmntUnitNameLU'
        KeyFields = 'fd_DefAmntUnit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
      end
      item
        Desc = 'پیش فرض - نام دیگر (لاتین) واحد مقدار یا تعداد'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'fd_DefAmntUnitOName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_Units'
        SQLExpr = 'ut_OtherName'
      end
      item
        Desc = 'پیش فرض - مدت'
        DataType = dftDuration
        Kind = dfkData
        FieldName = 'fd_DefDuration'
      end
      item
        Desc = 'پیش فرض - فیلد حرفی'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fd_DefStr'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'fd_Note'
        Sortability = dsNever
      end>
  end
  object dd_WFixDef: TDataDef
    Desc = 'فیلدهای مشخصات پایه پرسنلی'
    DescZfd = 'فیلدهای مشخصات پایه پرسنلی'
    DescZpd = 'فیلدهای مشخصات پایه پرسنلی'
    _DataSetDef = dsd_WFixDef
    DDId = 393
  end
  object dsd_WWRDef: TDataSetDef
    Desc = 'مشخصات فیلدها'
    DSName = 'WWRDefDS'
    TableName = '_WWRDef'
    JoinTables = <
      item
        TableName = '_WEnumGroups'
        JoinKind = jkLeftOuter
        JoinExp = 'wrd_EnumGroupKey = eg_Key'
      end
      item
        TableName = '_WEnums'
        JoinKind = jkLeftOuter
        JoinExp = '(wrd_DefEnum = en_Key) and (wrd_EnumGroupKey = en_GroupKey)'
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'wrd_DefCurrUnit = cu_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'wrd_DefAmntUnit = ut_Num'
      end>
    Fields = <
      item
        Desc = 'wrd_Key'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'wrd_Order'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_Order'
        AlwaysUsed = True
        Required = True
        AutoGenerateValue = arDefault
        UsageCtrl = ducNone
      end
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'wrd_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'شماره'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_Num'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'wrd_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'wrd_OName'
      end
      item
        Desc = 'نوع داده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_DataType'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        OnDecideByValue = DataTypeDecideByValue
      end
      item
        Desc = 'wrd_EnumGroupKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_EnumGroupKey'
        OnValidate = eg_KeyValidate
        UsageCtrl = ducNone
      end
      item
        Desc = 'کد گروه معين کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_EnumGroupCode'
        SQLExpr = 'eg_Code'
        JoinTableName = '_WEnumGroups'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب گروه معین کننده'
        OnSetText = eg_CodeSetText
        OnEditBtnClick = eg_CodeEditBtnClick
      end
      item
        Desc = 'نام گروه معين کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'wrd_EnumGroupName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WEnumGroups'
        SQLExpr = 'eg_Name'
      end
      item
        Desc = 'نام گروه معين کننده (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'wrd_EnumGroupNameLU'
        KeyFields = 'wrd_EnumGroupKey'
        LookupKeyFields = 'eg_Key'
        LookupResultField = 'eg_Name'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
      end
      item
        Desc = 'نام ديگر (لاتين) گروه معين کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'wrd_EnumGroupOName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WEnumGroups'
        SQLExpr = 'eg_OName'
      end
      item
        Desc = 'wrd_CurrUnitFieldKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_CurrUnitFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فیلد حاوی واحد پول (ارز)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'wrd_CurrUnitFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد حاوی واحد پول (ارز)'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'wrd_AmntUnitFieldKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_AmntUnitFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فیلد حاوی واحد مقدار یا تعداد'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'wrd_AmntUnitFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد حاوی واحد مقدار یا تعداد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'دارای فهرست گزینه است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'wrd_IsPickList'
        Required = True
        BoolDisplayVals = 'بله;'
        OnDecideByValue = IsPickListDecideByValue
      end
      item
        Desc = 'فهرست گزینهها'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'wrd_PickList'
        Sortability = dsNever
      end
      item
        Desc = 'اختياری يا اجباري'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'wrd_Nullable'
        Required = True
        BoolDisplayVals = 'اختياری;اجباري'
      end
      item
        Desc = 'کنترل محدوده دادهها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_RangeCtrl'
        Required = True
        EditStyle = desPickListOnly
        OnDecideByValue = RangeCtrlDecideByValue
        PickList.Strings = (
          'فاقد کنترل محدوده'
          'کنترل حد پايين محدوده (حداقل)'
          'کنترل حد بالاي محدوده (حداکثر)'
          'کنترل حد پايين و بالاي محدوده')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
      end
      item
        Desc = 'حداقل عدد صحيح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_MinInt'
      end
      item
        Desc = 'حداکثر عدد صحيح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_MaxInt'
      end
      item
        Desc = 'حداقل عدد اعشاري'
        DataType = dftFloat
        Kind = dfkData
        FieldName = 'wrd_MinFloat'
      end
      item
        Desc = 'حداکثر عدد اعشاري'
        DataType = dftFloat
        Kind = dfkData
        FieldName = 'wrd_MaxFloat'
      end
      item
        Desc = 'حداقل مبلغ یا مقدار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'wrd_MinCurr'
      end
      item
        Desc = 'حداکثر مبلغ یا مقدار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'wrd_MaxCurr'
      end
      item
        Desc = 'حداقل تاریخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'wrd_MinDate'
        RelaxOnHolidays = True
      end
      item
        Desc = 'حداکثر تاریخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'wrd_MaxDate'
        RelaxOnHolidays = True
      end
      item
        Desc = 'حداقل زمان'
        DataType = dftTime
        Kind = dfkData
        FieldName = 'wrd_MinTime'
      end
      item
        Desc = 'حداکثر زمان'
        DataType = dftTime
        Kind = dfkData
        FieldName = 'wrd_MaxTime'
      end
      item
        Desc = 'حداقل تاریخ و زمان'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'wrd_MinDateTime'
        RelaxOnHolidays = True
      end
      item
        Desc = 'حداکثر تاریخ و زمان'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'wrd_MaxDateTime'
        RelaxOnHolidays = True
      end
      item
        Desc = 'حداقل مدت'
        DataType = dftDuration
        Kind = dfkData
        FieldName = 'wrd_MinDuration'
      end
      item
        Desc = 'حداکثر مدت'
        DataType = dftDuration
        Kind = dfkData
        FieldName = 'wrd_MaxDuration'
      end
      item
        Desc = 'پیش فرض - عدد صحیح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_DefInt'
      end
      item
        Desc = 'پیش فرض - عدد اعشاری، مقدار یا مبلغ'
        DataType = dftFloat
        Kind = dfkData
        FieldName = 'wrd_DefFloat'
      end
      item
        Desc = 'پیش فرض - تاریخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'wrd_DefDate'
      end
      item
        Desc = 'پیش فرض - زمان'
        DataType = dftTime
        Kind = dfkData
        FieldName = 'wrd_DefTime'
      end
      item
        Desc = 'پیش فرض - تاریخ و زمان'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'wrd_DefDateTime'
      end
      item
        Desc = 'wrd_DefEnum'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_DefEnum'
        OnValidate = en_KeyValidate
        UsageCtrl = ducNone
      end
      item
        Desc = 'پیش فرض - کد عضو معین کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_DefEnumCode'
        SQLExpr = 'en_Code'
        JoinTableName = '_WEnums'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب عضو معینکننده'
        OnSetText = en_CodeSetText
        OnEditBtnClick = en_CodeEditBtnClick
      end
      item
        Desc = 'پیش فرض - نام عضو معین کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'wrd_DefEnumName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WEnums'
        SQLExpr = 'en_Name'
      end
      item
        Desc = 'پیش فرض - نام دیگر (لاتین) عضو معین کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'wrd_DefEnumOName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WEnums'
        SQLExpr = 'en_OName'
      end
      item
        Desc = 'wrd_DefCurrUnit'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_DefCurrUnit'
        OnValidate = cu_NumValidate
        UsageCtrl = ducNone
      end
      item
        Desc = 'پیش فرض - کد واحد پول (ارز)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_DefCurrUnitCode'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_CurrUnits'
        SQLExpr = 'cu_Code'
      end
      item
        Desc = 'پیش فرض - نام واحد پول (ارز)'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'wrd_DefCurrUnitName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_CurrUnits'
        SQLExpr = 'cu_Name'
      end
      item
        Desc = 'پیش فرض - نام واحد پول (قابل انتخاب)'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'wrd_DefCurrUnitNameLU'
        KeyFields = 'wrd_DefCurrUnit'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Name'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
      end
      item
        Desc = 'پیش فرض - نام دیگر (لاتین) واحد پول (ارز)'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'wrd_DefCurrUnitOName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_CurrUnits'
        SQLExpr = 'cu_OtherName'
      end
      item
        Desc = 'wrd_DefAmntUnit'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_DefAmntUnit'
        OnValidate = ut_NumValidate
        UsageCtrl = ducNone
      end
      item
        Desc = 'پیش فرض - کد واحد مقدار یا تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wrd_DefAmntUnitCode'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_Units'
        SQLExpr = 'ut_Code'
      end
      item
        Desc = 'پیش فرض - نام واحد مقدار یا تعداد'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'wrd_DefAmntUnitName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_Units'
        SQLExpr = 'ut_Name'
      end
      item
        Desc = 'پیش فرض - نام واحد مقدار یا تعداد (قابل انتخاب)'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'wrd_DefAmntUnitNameLU'
        KeyFields = 'wrd_DefAmntUnit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
      end
      item
        Desc = 'پیش فرض - نام دیگر (لاتین) واحد مقدار یا تعداد'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'wrd_DefAmntUnitOName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_Units'
        SQLExpr = 'ut_OtherName'
      end
      item
        Desc = 'پیش فرض - مدت'
        DataType = dftDuration
        Kind = dfkData
        FieldName = 'wrd_DefDuration'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'wrd_Note'
        Sortability = dsNever
      end>
  end
  object dd_WWRDef: TDataDef
    Desc = 'فیلدهای اطلاعات متغیر ماهانه'
    DescZfd = 'فیلدهای اطلاعات متغیر ماهانه'
    DescZpd = 'فیلدهای اطلاعات متغیر ماهانه'
    _DataSetDef = dsd_WWRDef
    DDId = 400
  end
  object dsd_WMainDef: TDataSetDef
    Desc = 'مشخصات فیلدها'
    DSName = 'WMainDefDS'
    TableName = '_WMainDef'
    JoinTables = <
      item
        TableName = '_WEnumGroups'
        JoinKind = jkLeftOuter
        JoinExp = 'md_EnumGroupKey = eg_Key'
      end>
    Fields = <
      item
        Desc = 'md_Key'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'md_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'md_Order'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'md_Order'
        AlwaysUsed = True
        Required = True
        AutoGenerateValue = arDefault
        UsageCtrl = ducNone
      end
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'md_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'شماره'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'md_Num'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'md_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'md_OName'
      end
      item
        Desc = 'نوع داده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'md_DataType'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        OnDecideByValue = DataTypeDecideByValue
      end
      item
        Desc = 'md_EnumGroupKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'md_EnumGroupKey'
        OnValidate = eg_KeyValidate
        UsageCtrl = ducNone
      end
      item
        Desc = 'کد گروه معين کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'md_EnumGroupCode'
        SQLExpr = 'eg_Code'
        JoinTableName = '_WEnumGroups'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب گروه معین کننده'
        OnSetText = eg_CodeSetText
        OnEditBtnClick = eg_CodeEditBtnClick
      end
      item
        Desc = 'نام گروه معين کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'md_EnumGroupName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WEnumGroups'
        SQLExpr = 'eg_Name'
      end
      item
        Desc = 'نام گروه معين کننده (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'md_EnumGroupNameLU'
        KeyFields = 'md_EnumGroupKey'
        LookupKeyFields = 'eg_Key'
        LookupResultField = 'eg_Name'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
      end
      item
        Desc = 'نام ديگر (لاتين) گروه معين کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'md_EnumGroupOName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WEnumGroups'
        SQLExpr = 'eg_OName'
      end
      item
        Desc = 'md_CurrUnitFieldKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'md_CurrUnitFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فیلد حاوی واحد پول (ارز)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'md_CurrUnitFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد حاوی واحد پول (ارز)'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'md_AmntUnitFieldKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'md_AmntUnitFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فیلد حاوی واحد مقدار یا تعداد'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'md_AmntUnitFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد حاوی واحد مقدار یا تعداد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'دارای فهرست گزینه است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'md_IsPickList'
        Required = True
        BoolDisplayVals = 'بله;'
        OnDecideByValue = IsPickListDecideByValue
      end
      item
        Desc = 'فهرست گزینهها'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'md_PickList'
        Sortability = dsNever
      end
      item
        Desc = 'نوع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'md_Kind'
        Required = True
        EditStyle = desPickListOnly
      end
      item
        Desc = 'وضعیت ارجاع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'md_RefKind'
        Required = True
        EditStyle = desPickListOnly
        OnDecideByValue = md_RefKindDecideByValue
      end
      item
        Desc = 'md_RefFixFieldKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'md_RefFixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فیلد مرجع از مشخصات پایه پرسنلی'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'md_RefFixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد مرجع'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'md_RefWRFieldKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'md_RefWRFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فیلد مرجع از اطلاعات متغیر ماهانه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'md_RefWRFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد مرجع'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'مقدار فیلد در محاسبات معوقه پاک نشود'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'md_RemainInBP'
        Required = True
        BoolDisplayVals = 'بله;'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'md_Note'
        Sortability = dsNever
      end>
  end
  object dd_WMainDef: TDataDef
    Desc = 'فیلدهای اطلاعات اصلی حقوق'
    DescZfd = 'فیلدهای اطلاعات اصلی حقوق'
    DescZpd = 'فیلدهای اطلاعات اصلی حقوق'
    _DataSetDef = dsd_WMainDef
    DDId = 401
  end
  object dsd_WTransDef: TDataSetDef
    Desc = 'مشخصات فیلدها'
    DSName = 'WTransDefDS'
    TableName = '_WTransDef'
    JoinTables = <
      item
        TableName = '_WTransKinds'
        JoinKind = jkInner
        JoinExp = 'trd_TransKindKey = trk_Key'
      end
      item
        TableName = '_WEnumGroups'
        JoinKind = jkLeftOuter
        JoinExp = 'trd_EnumGroupKey = eg_Key'
      end
      item
        TableName = '_WEnums'
        JoinKind = jkLeftOuter
        JoinExp = '(trd_DefEnum = en_Key) and (trd_EnumGroupKey = en_GroupKey)'
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'trd_DefCurrUnit = cu_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'trd_DefAmntUnit = ut_Num'
      end>
    Fields = <
      item
        Desc = 'trd_Key'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'trd_Order'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_Order'
        AlwaysUsed = True
        Required = True
        AutoGenerateValue = arDefault
        UsageCtrl = ducNone
      end
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'trd_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'trd_TransKindKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_TransKindKey'
        AlwaysUsed = True
        Required = True
        OnValidate = trk_KeyValidate
        UsageCtrl = ducNone
      end
      item
        Desc = 'کد نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_TransKindCode'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WTransKinds'
        SQLExpr = 'trk_Code'
      end
      item
        Desc = 'نام نوع رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trd_TransKindName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WTransKinds'
        SQLExpr = 'trk_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) نوع رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trd_TransKindOName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WTransKinds'
        SQLExpr = 'trk_OName'
      end
      item
        Desc = 'شماره'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_Num'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'trd_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'trd_OName'
      end
      item
        Desc = 'نوع داده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_DataType'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        OnDecideByValue = DataTypeDecideByValue
      end
      item
        Desc = 'طول فيلد حرفي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_StrLen'
        RangeInf.RangeCtrl = drcMax
        RangeInf.MaxInt = 255
      end
      item
        Desc = 'trd_EnumGroupKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_EnumGroupKey'
        OnValidate = eg_KeyValidate
        UsageCtrl = ducNone
      end
      item
        Desc = 'کد گروه معين کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_EnumGroupCode'
        SQLExpr = 'eg_Code'
        JoinTableName = '_WEnumGroups'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب گروه معین کننده'
        OnSetText = eg_CodeSetText
        OnEditBtnClick = eg_CodeEditBtnClick
      end
      item
        Desc = 'نام گروه معين کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trd_EnumGroupName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WEnumGroups'
        SQLExpr = 'eg_Name'
      end
      item
        Desc = 'نام گروه معين کننده (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'trd_EnumGroupNameLU'
        KeyFields = 'trd_EnumGroupKey'
        LookupKeyFields = 'eg_Key'
        LookupResultField = 'eg_Name'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
      end
      item
        Desc = 'نام ديگر (لاتين) گروه معين کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trd_EnumGroupOName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WEnumGroups'
        SQLExpr = 'eg_OName'
      end
      item
        Desc = 'trd_CurrUnitFieldKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_CurrUnitFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فیلد حاوی واحد پول (ارز)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'trd_CurrUnitFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد حاوی واحد پول (ارز)'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'trd_AmntUnitFieldKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_AmntUnitFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فیلد حاوی واحد مقدار یا تعداد'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'trd_AmntUnitFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد حاوی واحد مقدار یا تعداد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'دارای فهرست گزینه است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'trd_IsPickList'
        Required = True
        BoolDisplayVals = 'بله;'
        OnDecideByValue = IsPickListDecideByValue
      end
      item
        Desc = 'فهرست گزینهها'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'trd_PickList'
        Sortability = dsNever
      end
      item
        Desc = 'اختياری يا اجباري'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'trd_Nullable'
        Required = True
        BoolDisplayVals = 'اختياری;اجباري'
      end
      item
        Desc = 'کنترل محدوده دادهها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_RangeCtrl'
        Required = True
        EditStyle = desPickListOnly
        OnDecideByValue = RangeCtrlDecideByValue
        PickList.Strings = (
          'فاقد کنترل محدوده'
          'کنترل حد پايين محدوده (حداقل)'
          'کنترل حد بالاي محدوده (حداکثر)'
          'کنترل حد پايين و بالاي محدوده')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
      end
      item
        Desc = 'حداقل عدد صحيح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_MinInt'
      end
      item
        Desc = 'حداکثر عدد صحيح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_MaxInt'
      end
      item
        Desc = 'حداقل عدد اعشاري'
        DataType = dftFloat
        Kind = dfkData
        FieldName = 'trd_MinFloat'
      end
      item
        Desc = 'حداکثر عدد اعشاري'
        DataType = dftFloat
        Kind = dfkData
        FieldName = 'trd_MaxFloat'
      end
      item
        Desc = 'حداقل مبلغ یا مقدار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'trd_MinCurr'
      end
      item
        Desc = 'حداکثر مبلغ یا مقدار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'trd_MaxCurr'
      end
      item
        Desc = 'حداقل تاریخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'trd_MinDate'
        RelaxOnHolidays = True
      end
      item
        Desc = 'حداکثر تاریخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'trd_MaxDate'
        RelaxOnHolidays = True
      end
      item
        Desc = 'حداقل زمان'
        DataType = dftTime
        Kind = dfkData
        FieldName = 'trd_MinTime'
      end
      item
        Desc = 'حداکثر زمان'
        DataType = dftTime
        Kind = dfkData
        FieldName = 'trd_MaxTime'
      end
      item
        Desc = 'حداقل تاریخ و زمان'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'trd_MinDateTime'
        RelaxOnHolidays = True
      end
      item
        Desc = 'حداکثر تاریخ و زمان'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'trd_MaxDateTime'
        RelaxOnHolidays = True
      end
      item
        Desc = 'حداقل مدت'
        DataType = dftDuration
        Kind = dfkData
        FieldName = 'trd_MinDuration'
      end
      item
        Desc = 'حداکثر مدت'
        DataType = dftDuration
        Kind = dfkData
        FieldName = 'trd_MaxDuration'
      end
      item
        Desc = 'پیش فرض - عدد صحیح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_DefInt'
      end
      item
        Desc = 'پیش فرض - عدد اعشاری، مقدار یا مبلغ'
        DataType = dftFloat
        Kind = dfkData
        FieldName = 'trd_DefFloat'
      end
      item
        Desc = 'پیش فرض - تاریخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'trd_DefDate'
      end
      item
        Desc = 'پیش فرض - زمان'
        DataType = dftTime
        Kind = dfkData
        FieldName = 'trd_DefTime'
      end
      item
        Desc = 'پیش فرض - تاریخ و زمان'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'trd_DefDateTime'
      end
      item
        Desc = 'trd_DefEnum'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_DefEnum'
        OnValidate = en_KeyValidate
        UsageCtrl = ducNone
      end
      item
        Desc = 'پیش فرض - کد عضو معین کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_DefEnumCode'
        SQLExpr = 'en_Code'
        JoinTableName = '_WEnums'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب عضو معینکننده'
        OnSetText = en_CodeSetText
        OnEditBtnClick = en_CodeEditBtnClick
      end
      item
        Desc = 'پیش فرض - نام عضو معین کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trd_DefEnumName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WEnums'
        SQLExpr = 'en_Name'
      end
      item
        Desc = 'پیش فرض - نام دیگر (لاتین) عضو معین کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trd_DefEnumOName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_WEnums'
        SQLExpr = 'en_OName'
      end
      item
        Desc = 'trd_DefCurrUnit'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_DefCurrUnit'
        OnValidate = cu_NumValidate
        UsageCtrl = ducNone
      end
      item
        Desc = 'پیش فرض - کد واحد پول (ارز)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_DefCurrUnitCode'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_CurrUnits'
        SQLExpr = 'cu_Code'
      end
      item
        Desc = 'پیش فرض - نام واحد پول (ارز)'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'trd_DefCurrUnitName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_CurrUnits'
        SQLExpr = 'cu_Name'
      end
      item
        Desc = 'پیش فرض - نام واحد پول (قابل انتخاب)'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'trd_DefCurrUnitNameLU'
        KeyFields = 'trd_DefCurrUnit'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Name'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
      end
      item
        Desc = 'پیش فرض - نام دیگر (لاتین) واحد پول (ارز)'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'trd_DefCurrUnitOName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_CurrUnits'
        SQLExpr = 'cu_OtherName'
      end
      item
        Desc = 'trd_DefAmntUnit'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_DefAmntUnit'
        OnValidate = ut_NumValidate
        UsageCtrl = ducNone
      end
      item
        Desc = 'پیش فرض - کد واحد مقدار یا تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trd_DefAmntUnitCode'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_Units'
        SQLExpr = 'ut_Code'
      end
      item
        Desc = 'پیش فرض - نام واحد مقدار یا تعداد'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'trd_DefAmntUnitName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_Units'
        SQLExpr = 'ut_Name'
      end
      item
        Desc = 'پیش فرض - نام واحد مقدار یا تعداد (قابل انتخاب)'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'trd_DefAmntUnitNameLU'
        KeyFields = 'trd_DefAmntUnit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
      end
      item
        Desc = 'پیش فرض - نام دیگر (لاتین) واحد مقدار یا تعداد'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'trd_DefAmntUnitOName'
        ReadOnly = True
        ProviderFlags = []
        JoinTableName = '_Units'
        SQLExpr = 'ut_OtherName'
      end
      item
        Desc = 'پیش فرض - مدت'
        DataType = dftDuration
        Kind = dfkData
        FieldName = 'trd_DefDuration'
      end
      item
        Desc = 'پیش فرض - فیلد حرفی'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trd_DefStr'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'trd_Note'
        Sortability = dsNever
      end>
  end
  object dd_WTransDef: TDataDef
    Desc = 'فیلدهای رخدادها'
    DescZfd = 'فیلدهای رخدادها'
    DescZpd = 'فیلدهای رخدادها'
    _DataSetDef = dsd_WTransDef
    DDId = 402
  end
end
