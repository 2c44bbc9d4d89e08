object AccTreeDD_DM: TAccTreeDD_DM
  OnCreate = DataModuleCreate
  object dsd_AccBase: TDataSetDef
    Desc = 'حسابها'
    DSName = 'AccTreeDS'
    TableName = '_Accs'
    JoinTables = <
      item
        TableName = '_Depts'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_Dept = dpt_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_DefaultUnit = ut_Num'
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_DefaultCurr = cu_Num'
      end
      item
        TableName = '_AccGovPats'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_GovPatKey = ap_Key'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'acc_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_ParentKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'acc_ParentKey'
      end
      item
        Desc = 'شماره حساب (در گروه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_Num'
        AlwaysUsed = True
        Required = True
        OnValidate = acc_NumValidate
        XL_ColName = 'acc_Num'
      end
      item
        Desc = 'كد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'acc_Code'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        XL_ColName = 'acc_Code'
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acc_Name'
        AlwaysUsed = True
        Required = True
        XL_ColName = 'acc_Name'
      end
      item
        Desc = 'نام حساب (با تورفتگي سطح)'
        DataType = dftWideString
        Size = 250
        Kind = dfkCltCalc
        FieldName = 'acc_NameIndented'
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        OnCalc = acc_NameIndentedCalc
      end
      item
        Desc = 'وضعيت زيرگروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_ChildrenDigitCount'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'فاقد زيرگروه'
          'زيرگروه 1 رقمي'
          'زيرگروه 2 رقمي'
          'زيرگروه 3 رقمي'
          'زيرگروه 4 رقمي'
          'زيرگروه 5 رقمي'
          'زيرگروه 6 رقمي'
          'زيرگروه 7 رقمي'
          'زيرگروه 8 رقمي'
          'زيرگروه 9 رقمي')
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
          '9')
        EditStyle = desPickListOnly
        XL_ColName = 'acc_ChildrenDigitCount'
      end
      item
        Desc = 'درج ''/'' در كد حسابهاي زيرگروه'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'acc_DashChildrenCode'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;خير'
        XL_ColName = 'acc_DashChildrenCode'
      end
      item
        Desc = 'شماره سطح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_Level'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        XL_ColName = 'acc_Level'
      end
      item
        Desc = 'كد ديگر (معادل)'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'acc_OCode'
        XL_ColName = 'acc_OCode'
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acc_OtherName'
        XL_ColName = 'acc_OtherName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'AccGovFields'
      end
      item
        Desc = 'الگوي عمليات حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_GovPatKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = ap_KeyValidate
        XL_ColName = 'acc_GovPatKey'
      end
      item
        Desc = 'كد الگوي عمليات حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_GovPatCode'
        SQLExpr = 'ap_Code'
        JoinTableName = '_AccGovPats'
        ProviderFlags = []
        EditStyle = desEllipsis
        OnValidate = ap_CodeValidate
        OnEditBtnClick = ap_CodeEditBtnClick
        XL_ColName = 'acc_GovPatCode'
      end
      item
        Desc = 'نام الگوي عمليات حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acc_GovPatName'
        SQLExpr = 'ap_Name'
        JoinTableName = '_AccGovPats'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'acc_GovPatName'
      end
      item
        Desc = 'نام ديگر الگوي عمليات حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acc_GovPatOName'
        SQLExpr = 'ap_OName'
        JoinTableName = '_AccGovPats'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'acc_GovPatOName'
      end
      item
        Desc = 'برچسبهاي اختياري حساب در الگو'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_GovPatOpTags'
        SQLExpr = 'ap_AccOpTags'
        JoinTableName = '_AccGovPats'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        OnDecideByValue = acc_GovPatOpTagsDecideByValue
      end
      item
        Desc = 'برچسبهاي اجباري حساب در الگو'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_GovPatManTags'
        SQLExpr = 'ap_AccManTags'
        JoinTableName = '_AccGovPats'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        OnDecideByValue = acc_GovPatManTagsDecideByValue
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'AccTags'
      end
      item
        Desc = 'غير وابسته به يک بخش خاص'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'acc_DeptFree'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = acc_DeptFreeDecideByValue
        XL_ColName = 'acc_DeptFree'
      end
      item
        Desc = 'شماره بخش (شعبه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_Dept'
        AlwaysUsed = True
        XL_ColName = 'acc_Dept'
      end
      item
        Desc = 'بخش (شعبه)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'acc_DeptName'
        SQLExpr = 'dpt_Name'
        JoinTableName = '_Depts'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'acc_DeptName'
      end
      item
        Desc = 'حساب داراي تاريخ سررسيد است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'acc_HasDueDate'
        Required = True
        BoolDisplayVals = 'بله;خير'
        XL_ColName = 'acc_HasDueDate'
      end
      item
        Desc = 'حداكثر مانده بدهكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'acc_MaxDebRemain'
        UnitRelation = urMainCurrBased
        XL_ColName = 'acc_MaxDebRemain'
      end
      item
        Desc = 'حداكثر مانده بستانكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'acc_MaxCreRemain'
        UnitRelation = urMainCurrBased
        XL_ColName = 'acc_MaxCreRemain'
      end
      item
        Desc = 'پذيرش مقدار - تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_UnitState'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم پذيرش مقدار - تعداد'
          'مقدار - تعداد فقط با يک واحد'
          'مقدار - تعداد با واحد دلخواه')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = acc_UnitStateDecideByValue
        XL_ColName = 'acc_UnitState'
      end
      item
        Desc = 'شماره واحد مقدار - تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_DefaultUnit'
        AlwaysUsed = True
        XL_ColName = 'acc_DefaultUnit'
      end
      item
        Desc = 'واحد مقدار - تعداد'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'acc_DefaultUnitName'
        SQLExpr = 'ut_Name'
        JoinTableName = '_Units'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'acc_DefaultUnitName'
      end
      item
        Desc = 'پذيرش عمليات ارزي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_CurrState'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم پذيرش عمليات ارزي'
          'عمليات ارزي فقط با يک واحد پول'
          'عمليات ارزي با واحد پول دلخواه')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = acc_CurrStateDecideByValue
        XL_ColName = 'acc_CurrState'
      end
      item
        Desc = 'شماره واحد پول (ارز)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_DefaultCurr'
        AlwaysUsed = True
        XL_ColName = 'acc_DefaultCurr'
      end
      item
        Desc = 'واحد پول (ارز)'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'acc_DefaultCurrName'
        SQLExpr = 'cu_Name'
        JoinTableName = '_CurrUnits'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'acc_DefaultCurrName'
      end
      item
        Desc = 'كنترل عمليات'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_TransCtrl'
        Required = True
        PickList.Strings = (
          'آزاد - بدون محدوديت گردش يا مانده'
          'مانده بايد بدهکار باشد'
          'مانده بايد بستانکار باشد'
          'فقط گردش بدهکار قابل قبول است'
          'فقط گردش بستانکار قابل قبول است')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4')
        EditStyle = desPickListOnly
        XL_ColName = 'acc_TransCtrl'
      end
      item
        Desc = 'حساب مسدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'acc_Blocked'
        Required = True
        BoolDisplayVals = 'بله;خير'
        XL_ColName = 'acc_Blocked'
      end
      item
        Desc = 'کد ربط 1 (ترازنامه و سود و زیان)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_RC1'
        XL_ColName = 'acc_RC1'
      end
      item
        Desc = 'کد ربط 2 (جریان وجوه نقد)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_RC2'
        XL_ColName = 'acc_RC2'
      end
      item
        Desc = 'کد ربط 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_RC3'
        XL_ColName = 'acc_RC3'
      end
      item
        Desc = 'کد ربط 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_RC4'
        XL_ColName = 'acc_RC4'
      end
      item
        Desc = 'نوع حساب (ترازنامه يا سود و زيان)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_BalKind'
        Required = True
        PickList.Strings = (
          'ساير'
          'موقت (سود و زياني)'
          'دائمي (ترازنامهاي)'
          'انتظامي')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        EditStyle = desPickListOnly
        XL_ColName = 'acc_BalKind'
      end
      item
        Desc = 'نوع حساب (منابع، مصارف و موجودي)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_SourceKind'
        Required = True
        PickList.Strings = (
          'ساير'
          'منابع'
          'مصارف'
          'موجودي')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        EditStyle = desPickListOnly
        XL_ColName = 'acc_SourceKind'
      end
      item
        Desc = 'يادداشت'
        DataType = dftBlob
        Kind = dfkData
        FieldName = 'acc_Note'
        BlobType = dbtRichText
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
        XL_ColName = 'acc_Note'
      end
      item
        Desc = 'شرحهاي استاندارد'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'acc_StdDescs'
        Sortability = dsNever
        XL_ColName = 'acc_StdDescs'
      end
      item
        Desc = 'تفصيليهاي قابل قبول سطح 1'
        DataType = dftWideString
        Size = 2000
        Kind = dfkData
        FieldName = 'acc_DetRel1'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 1, '' -- '')'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
        XL_ColName = 'acc_DetRel1'
      end
      item
        Desc = 'تفصيليهاي قابل قبول سطح 2'
        DataType = dftWideString
        Size = 2000
        Kind = dfkData
        FieldName = 'acc_DetRel2'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 2, '' -- '')'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
        XL_ColName = 'acc_DetRel2'
      end
      item
        Desc = 'تفصيليهاي قابل قبول سطح 3'
        DataType = dftWideString
        Size = 2000
        Kind = dfkData
        FieldName = 'acc_DetRel3'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 3, '' -- '')'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
        XL_ColName = 'acc_DetRel3'
      end
      item
        Desc = 'تفصيليهاي قابل قبول سطح 4'
        DataType = dftWideString
        Size = 2000
        Kind = dfkData
        FieldName = 'acc_DetRel4'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 4, '' -- '')'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
        XL_ColName = 'acc_DetRel4'
      end
      item
        Desc = 'تفصيليهاي قابل قبول سطح 5'
        DataType = dftWideString
        Size = 2000
        Kind = dfkData
        FieldName = 'acc_DetRel5'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 5, '' -- '')'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
        XL_ColName = 'acc_DetRel5'
      end
      item
        Desc = 'تفصيليهاي قابل قبول سطح 1 (هر يك در يك سطر)'
        DataType = dftWideString
        Size = 2000
        Kind = dfkData
        FieldName = 'acc_DetRel1Line'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 1, char(13))'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
        XL_ColName = 'acc_DetRel1Line'
      end
      item
        Desc = 'تفصيليهاي قابل قبول سطح 2 (هر يك در يك سطر)'
        DataType = dftWideString
        Size = 2000
        Kind = dfkData
        FieldName = 'acc_DetRel2Line'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 2, char(13))'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
        XL_ColName = 'acc_DetRel2Line'
      end
      item
        Desc = 'تفصيليهاي قابل قبول سطح 3 (هر يك در يك سطر)'
        DataType = dftWideString
        Size = 2000
        Kind = dfkData
        FieldName = 'acc_DetRel3Line'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 3, char(13))'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
        XL_ColName = 'acc_DetRel3Line'
      end
      item
        Desc = 'تفصيليهاي قابل قبول سطح 4 (هر يك در يك سطر)'
        DataType = dftWideString
        Size = 2000
        Kind = dfkData
        FieldName = 'acc_DetRel4Line'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 4, char(13))'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
        XL_ColName = 'acc_DetRel4Line'
      end
      item
        Desc = 'تفصيليهاي قابل قبول سطح 5 (هر يك در يك سطر)'
        DataType = dftWideString
        Size = 2000
        Kind = dfkData
        FieldName = 'acc_DetRel5Line'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 5, char(13))'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
        XL_ColName = 'acc_DetRel5Line'
      end>
  end
  object dd_AccBase: TDataDef
    Desc = 'درخت حسابها'
    DescZpd = 'فهرست حسابها'
    _DataSetDef = dsd_AccBase
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    DDId = 103
    VirtualFields = <
      item
        Desc = 'كد حساب سرگروه'
        ContentId = 1
        DataType = dftCode
      end
      item
        Desc = 'نام حساب سرگروه'
        ContentId = 2
        DataType = dftWideString
      end
      item
        Desc = 'شماره سطح حسابهاي اين گروه'
        ContentId = 3
        DataType = dftInteger
      end
      item
        Desc = 'تعداد ارقام شماره حسابهاي اين گروه'
        ContentId = 4
        DataType = dftInteger
      end>
    OnGetVDataInFrame = dd_AccBaseGetVDataInFrame
  end
  object dsd_AccGovPats: TDataSetDef
    Desc = 'الگوهاي عمليات حساب'
    DSName = 'AccGovPatsDS'
    TableName = '_AccGovPats'
    OrderByClause = 'ap_Code'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ap_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_Code'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ap_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ap_OName'
      end
      item
        Desc = 'تفصیلیهای اجباری'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_ManDets'
        PickList.Strings = (
          'تفصیلی 1'
          'تفصیلی 2'
          'تفصیلی 3'
          'تفصیلی 4'
          'تفصیلی 5')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4')
        EditStyle = desCheckList
      end
      item
        Desc = 'برچسبهای اختیاری حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_AccOpTags'
        EditStyle = desCheckList
      end
      item
        Desc = 'برچسبهای اجباری حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_AccManTags'
        EditStyle = desCheckList
      end
      item
        Desc = 'برچسبهای اختیاری رخدادهای مالی'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_TransOpTags'
        EditStyle = desCheckList
      end
      item
        Desc = 'برچسبهای اجباری رخدادهای مالی'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_TransManTags'
        EditStyle = desCheckList
      end
      item
        Desc = 'کنترل مانده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_RemCtrl'
        PickList.Strings = (
          'آزاد'
          'بدهکار'
          'بستانکار')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'تفصیلیهای موثر در کنترل مانده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_RemDets'
        PickList.Strings = (
          'تفصیلی 1'
          'تفصیلی 2'
          'تفصیلی 3'
          'تفصیلی 4'
          'تفصیلی 5')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4')
        EditStyle = desCheckList
      end
      item
        Desc = 'برچسبهای موثر در کنترل مانده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_RemTransTags'
        EditStyle = desCheckList
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ap_Note'
        Sortability = dsNever
      end>
  end
  object dd_AccGovPats: TDataDef
    Desc = 'الگوهاي عمليات حساب'
    _DataSetDef = dsd_AccGovPats
    DDId = 472
  end
end
