object DetTreeDD_DM: TDetTreeDD_DM
  OnCreate = DataModuleCreate
  object dsd_DetTree: TDataSetDef
    Desc = 'تفصيليها'
    DSName = 'DetTreeDS'
    TableName = '_Dets'
    JoinTables = <
      item
        TableName = '_Depts'
        JoinKind = jkLeftOuter
        JoinExp = 'det_Dept = dpt_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'det_DefaultUnit = ut_Num'
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'det_DefaultCurr = cu_Num'
      end
      item
        TableName = '_AddressBook'
        JoinKind = jkLeftOuter
        JoinExp = 'det_AddressBookKey = ab_Key'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'det_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'det_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_ParentKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'det_ParentKey'
      end
      item
        Desc = 'شماره تفصيلي (در گروه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_Num'
        OnValidate = det_NumValidate
        AlwaysUsed = True
        Required = True
        XL_ColName = 'det_Num'
      end
      item
        Desc = 'كد تفصيلي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'det_Code'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        XL_ColName = 'det_Code'
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_Name'
        AlwaysUsed = True
        Required = True
        XL_ColName = 'det_Name'
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_OtherName'
        XL_ColName = 'det_OtherName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        Desc = 'وضعيت زيرگروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_ChildrenDigitCount'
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
        XL_ColName = 'det_ChildrenDigitCount'
      end
      item
        Desc = 'درج ''/'' در كد تفصيليهاي زيرگروه'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'det_DashChildrenCode'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;خير'
        XL_ColName = 'det_DashChildrenCode'
      end
      item
        Desc = 'شماره سطح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_Level'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        XL_ColName = 'det_Level'
      end
      item
        Desc = 'کلاس تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_Kind'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'تفصيليهاي متفرقه'
          'اشخاص حقيقي'
          'اشخاص حقوقي (شرکتها)'
          'مراکز هزينه'
          'پروژهها'
          'قراردادها'
          'حساب جاريهاي بانکي'
          'کالاها')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7')
        EditStyle = desPickListOnly
        XL_ColName = 'det_Kind'
      end
      item
        Desc = 'غير وابسته به يک بخش خاص'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'det_DeptFree'
        OnDecideByValue = det_DeptFreeDecideByValue
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;خير'
        XL_ColName = 'det_DeptFree'
      end
      item
        Desc = 'شماره بخش (شعبه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_Dept'
        AlwaysUsed = True
        XL_ColName = 'det_Dept'
      end
      item
        Desc = 'بخش (شعبه)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'det_DeptName'
        SQLExpr = 'dpt_Name'
        JoinTableName = '_Depts'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'det_DeptName'
      end
      item
        Desc = 'تفصيلي داراي تاريخ سررسيد است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'det_HasDueDate'
        Required = True
        BoolDisplayVals = 'بله;خير'
        XL_ColName = 'det_HasDueDate'
      end
      item
        Desc = 'حداكثر مانده بدهكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'det_MaxDebRemain'
        UnitRelation = urMainCurrBased
        XL_ColName = 'det_MaxDebRemain'
      end
      item
        Desc = 'حداكثر مانده بستانكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'det_MaxCreRemain'
        UnitRelation = urMainCurrBased
        XL_ColName = 'det_MaxCreRemain'
      end
      item
        Desc = 'پذيرش مقدار - تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_UnitState'
        OnDecideByValue = det_UnitStateDecideByValue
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
        XL_ColName = 'det_UnitState'
      end
      item
        Desc = 'شماره واحد مقدار - تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_DefaultUnit'
        AlwaysUsed = True
        XL_ColName = 'det_DefaultUnit'
      end
      item
        Desc = 'واحد مقدار - تعداد'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'det_DefaultUnitName'
        SQLExpr = 'ut_Name'
        JoinTableName = '_Units'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'det_DefaultUnitName'
      end
      item
        Desc = 'پذيرش عمليات ارزي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_CurrState'
        OnDecideByValue = det_CurrStateDecideByValue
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
        XL_ColName = 'det_CurrState'
      end
      item
        Desc = 'شماره واحد پول (ارز)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_DefaultCurr'
        AlwaysUsed = True
        XL_ColName = 'det_DefaultCurr'
      end
      item
        Desc = 'واحد پول (ارز)'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'det_DefaultCurrName'
        SQLExpr = 'cu_Name'
        JoinTableName = '_CurrUnits'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'det_DefaultCurrName'
      end
      item
        Desc = 'كنترل عمليات'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_TransCtrl'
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
        XL_ColName = 'det_TransCtrl'
      end
      item
        Desc = 'تفصيلي مسدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'det_Blocked'
        Required = True
        BoolDisplayVals = 'بله;خير'
        XL_ColName = 'det_Blocked'
      end
      item
        Desc = 'کد ربط 1 (ترازنامه و سود و زیان)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_RC1'
        XL_ColName = 'det_RC1'
      end
      item
        Desc = 'کد ربط 2 (جریان وجوه نقد)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_RC2'
        XL_ColName = 'det_RC2'
      end
      item
        Desc = 'کد ربط 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_RC3'
        XL_ColName = 'det_RC3'
      end
      item
        Desc = 'کد ربط 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_RC4'
        XL_ColName = 'det_RC4'
      end
      item
        Desc = 'يادداشت'
        DataType = dftBlob
        Kind = dfkData
        FieldName = 'det_Note'
        BlobType = dbtRichText
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
        XL_ColName = 'det_Note'
        RangeInf.MaxBlobSizeKB = 200
      end
      item
        Desc = 'شرحهاي استاندارد'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'det_StdDescs'
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        XL_ColName = 'det_StdDescs'
        RangeInf.MaxBlobSizeKB = 64
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_AddressBookKey'
        OnValidate = det_AddressBookKeyValidate
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'det_AddressBookKey'
      end
      item
        Desc = 'ركورد مربوط در دفتر تلفن و نشاني'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_AddressBookName'
        OnValidate = det_AddressBookNameValidate
        SQLExpr = 'case when ab_Name is null then ab_SurnameFirm else ab_SurnameFirm + '' - '' + ab_Name end'
        JoinTableName = '_AddressBook'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'det_AddressBookName'
      end>
  end
  object dd_DetTree: TDataDef
    Desc = 'درخت تفصيليها'
    DescZpd = 'فهرست تفصيليها'
    _DataSetDef = dsd_DetTree
    SendProviderOptions = True
    DDId = 104
    VirtualFields = <
      item
        Desc = 'كد تفصيلي سرگروه'
        ContentId = 1
        DataType = dftCode
      end
      item
        Desc = 'نام تفصيلي سرگروه'
        ContentId = 2
        DataType = dftWideString
      end
      item
        Desc = 'شماره سطح تفصيليهاي اين گروه'
        ContentId = 3
        DataType = dftInteger
      end
      item
        Desc = 'تعداد ارقام شماره تفصيليهاي اين گروه'
        ContentId = 4
        DataType = dftInteger
      end
      item
        Desc = 'کلاس تفصيليهاي اين گروه'
        ContentId = 5
        DataType = dftWideString
      end>
    OnGetVDataInFrame = dd_DetTreeGetVDataInFrame
  end
end
