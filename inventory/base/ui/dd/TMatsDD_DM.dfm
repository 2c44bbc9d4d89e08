object MatsDD_DM: TMatsDD_DM
  OnCreate = DataModuleCreate
  object dsd_Mats: TDataSetDef
    Desc = 'اطلاعات كالاها و خدمات'
    DSName = 'MatsDS'
    TableName = '_Mats'
    XL_ColPrefixes.Strings = (
      'mat_')
    JoinTables = <
      item
        TableName = '_MatFinPats'
        JoinKind = jkLeftOuter
        JoinExp = 'mat_FinPatKey = mfp_Key'
      end
      item
        TableName = 'SubQuery'
        TableSQL = '(select mst_StockKey, mst_MatCode = mat_Code from _MatStock inner join _Mats on mst_MatKey = mat_Key where mat_CDC > 0) _SQ'
        JoinKind = jkLeftOuter
        JoinExp = '(mat_Code >= mst_MatCode) and (mat_Code < mst_MatCode + '':'')'
      end
      item
        TableName = '_MatStock mst'
        JoinKind = jkLeftOuter
        JoinExp = 'Run Time'
      end
      item
        TableName = '_MatSalesFinPats'
        JoinKind = jkLeftOuter
        JoinExp = 'mat_SalesFinPatKey = msfp_Key'
      end
      item
        TableName = '_Dets'
        JoinKind = jkLeftOuter
        JoinExp = 'mat_SalesDetKey = det_Key'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'mat_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        UsageCtrl = ducNone
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'كليد سرگروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_ParentKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره كالا (در گروه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_Num'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'كد كالا'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'mat_Code'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره سطح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_Level'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'وضعيت زيرگروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_CDC'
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
      end
      item
        Desc = 'درج ''/'' در كد كالاهاي زيرگروه'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mat_DCC'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'نام كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_OName'
      end
      item
        Desc = 'قابل فروش'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mat_IsSellable'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducScrOnly
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'قابل فروش'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mat_IsSellablePrn'
        SQLExpr = 'mat_IsSellable'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        BoolDisplayVals = 'قابل فروش;'
        Searchability = dsNever
      end
      item
        Desc = 'نوع (كالا يا خدمت)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_IsService'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'تعيين نشده'
          'كالا'
          'خدمت')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'شماره واحد اصلي كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_Unit'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        UnitRelation = urUsedForUnitId
      end
      item
        Desc = 'نام واحد اصلي كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'mat_UnitName'
        ProviderFlags = []
        KeyFields = 'mat_Unit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
      end
      item
        Desc = 'كليد الگوي عمليات مالي (انبار)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_FinPatKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = mfp_KeyValidate
      end
      item
        Desc = 'كد الگوي عمليات مالي (انبار)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_FinPatCode'
        SQLExpr = 'mfp_Code'
        JoinTableName = '_MatFinPats'
        AlwaysUsed = True
        ProviderFlags = []
        OnValidate = mfp_CodeValidate
        OnEditBtnClick = mfp_CodeEditBtnClick
      end
      item
        Desc = 'نام الگوي عمليات مالي (انبار)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_FinPatName'
        SQLExpr = 'mfp_Name'
        ReadOnly = True
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) الگوي عمليات مالي (انبار)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_FinPatOName'
        SQLExpr = 'mfp_OName'
        ReadOnly = True
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
      end
      item
        Desc = 'کليد الگوي عمليات مالي فروش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_SalesFinPatKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = msfp_KeyValidate
      end
      item
        Desc = 'كد الگوي عمليات مالي فروش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_SalesFinPatCode'
        SQLExpr = 'msfp_Code'
        JoinTableName = '_MatSalesFinPats'
        AlwaysUsed = True
        ProviderFlags = []
        OnValidate = msfp_CodeValidate
        OnEditBtnClick = msfp_CodeEditBtnClick
      end
      item
        Desc = 'نام الگوي عمليات مالي فروش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_SalesFinPatName'
        SQLExpr = 'msfp_Name'
        ReadOnly = True
        JoinTableName = '_MatSalesFinPats'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) الگوي عمليات مالي فروش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_SalesFinPatOName'
        SQLExpr = 'msfp_OName'
        ReadOnly = True
        JoinTableName = '_MatSalesFinPats'
        ProviderFlags = []
      end
      item
        Desc = 'کليد تفصيلي فروش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_SalesDetKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كد تفصيلي فروش'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'mat_SalesDetCode'
        SQLExpr = 'det_Code'
        JoinTableName = '_Dets'
        AlwaysUsed = True
        ProviderFlags = []
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي فروش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_SalesDetName'
        SQLExpr = 'det_Name'
        JoinTableName = '_Dets'
        ProviderFlags = []
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي فروش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_SalesDetOName'
        SQLExpr = 'det_OtherName'
        ReadOnly = True
        JoinTableName = '_Dets'
        ProviderFlags = []
      end
      item
        Desc = 'روش تعيين بها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_FinPatPriceMethod'
        SQLExpr = 'mfp_PriceMethod'
        ReadOnly = True
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
        PickList.Strings = (
          'ميانگين'
          'ميانگين به تفكيك انبار'
          'LIFO'
          'FIFO'
          'شناسايي ويژه')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'استانداردپذيري'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mat_FinPatHasStd'
        SQLExpr = 'mfp_HasStd'
        ReadOnly = True
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'استانداردپذير'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mat_FinPatHasStdPrn'
        SQLExpr = 'mfp_HasStd'
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        BoolDisplayVals = 'استاندارد;'
      end
      item
        Desc = 'شماره فني كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_PartNum'
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_Desc'
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_ODesc'
      end
      item
        Desc = 'كد ميلهاي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_BarCode'
      end
      item
        Desc = 'ارتباط با بچ'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mat_BatchBased'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'اجباري;ندارد'
      end
      item
        Desc = 'بهاي نرمال'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'mat_NormalUnitPrice'
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'حداقل موجودي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'mat_MinAmount'
        Required = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'حداقل موجودي قابل فروش'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'mat_MinSAmount'
        Required = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'نقطه سفارش (موجودي بحراني)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'mat_CritAmount'
        Required = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'مقدار بهينه سفارش'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'mat_OptAmount'
        Required = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'حداكثر موجودي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'mat_MaxAmount'
        Required = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'محل كالا در انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mst_Location'
        JoinTableName = '_MatStock mst'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        XL_ColName = 'Location'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'mat_Note'
      end>
  end
  object dsd_MatStock: TDataSetDef
    Desc = 'اطلاعات كالا'
    DSName = 'MatsDS'
    TableName = '_Mats'
    Fields = <
      item
        Desc = 'اطلاعات كامل كالاها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatComplete'
      end>
  end
  object dsd_MatMinorUnits: TDataSetDef
    Desc = 'اطلاعات كالا يا خدمت'
    DSName = 'MatsDS'
    TableName = '_Mats'
    Fields = <
      item
        Desc = 'اطلاعات كامل كالاها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatComplete'
      end>
  end
  object dsd_MatStdPrices: TDataSetDef
    Desc = 'اطلاعات كالا'
    DSName = 'MatsDS'
    TableName = '_Mats'
    Fields = <
      item
        Desc = 'اطلاعات كامل كالاها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatComplete'
      end>
  end
  object dsd_Stock: TDataSetDef
    Desc = 'انبارهاي مرتبط'
    DSName = 'MatStockDS'
    TableName = '_MatStock'
    MasterDataSetDef = dsd_MatStock
    JoinTables = <
      item
        TableName = '_Stocks'
        JoinKind = jkInner
        JoinExp = 'mst_StockKey = st_Key'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'mst_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mst_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        UsageCtrl = ducNone
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'كليد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mst_MatKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'mat_Key'
      end
      item
        Desc = 'كليد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mst_StockKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = mst_StockKeyValidate
      end
      item
        Desc = 'كد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mst_StockCode'
        SQLExpr = 'st_Code'
        JoinTableName = '_Stocks'
        ProviderFlags = []
        OnValidate = mst_StockCodeValidate
        OnEditBtnClick = mst_StockCodeBtnClick
      end
      item
        Desc = 'نام انبار (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'mst_StockLUName'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        KeyFields = 'mst_StockKey'
        LookupKeyFields = 'st_Key'
        LookupResultField = 'st_Name'
      end
      item
        Desc = 'نام انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mst_StockName'
        SQLExpr = 'st_Name'
        ReadOnly = True
        JoinTableName = '_Stocks'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mst_StockOName'
        SQLExpr = 'st_OName'
        ReadOnly = True
        JoinTableName = '_Stocks'
        ProviderFlags = []
      end
      item
        Desc = 'كالاهاي انبار قابل فروش ميباشند'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mst_StockIsSellable'
        SQLExpr = 'st_IsSellable'
        ReadOnly = True
        JoinTableName = '_Stocks'
        ProviderFlags = []
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'محل كالا در انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mst_Location'
      end>
  end
  object dsd_MinorUnits: TDataSetDef
    Desc = 'واحدهاي فرعي'
    DSName = 'MatMinorUnitsDS'
    TableName = '_MatMinorUnits'
    MasterDataSetDef = dsd_MatMinorUnits
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'mmu_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mmu_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        UsageCtrl = ducNone
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'كليد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mmu_MatKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'mat_Key'
      end
      item
        Desc = 'شماره واحد فرعي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mmu_Unit'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        UnitRelation = urUsedForUnitId
      end
      item
        Desc = 'نام واحد فرعي'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'mmu_UnitName'
        AlwaysUsed = True
        ProviderFlags = []
        KeyFields = 'mmu_Unit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
      end
      item
        Desc = 'نحوه اعمال ضريب تبديل'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mmu_PerMainUnit'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'يك واحد فرعي = مقدار برحسب واحد اصلي x ضريب تبديل;يك واحد اصلي = مقدار برحسب واحد فرعي x ضريب تبديل'
      end
      item
        Desc = 'ضريب تبديل'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'mmu_Factor'
        AlwaysUsed = True
        Required = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mmu_Unit'
      end
      item
        Desc = 'دقيق يا تقريبي'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mmu_Approx'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'تقريبي;دقيق'
        OnDecideByValue = mmu_ApproxDecideByValue
      end
      item
        Desc = 'درصد خطاي قابل قبول'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mmu_Tolerance'
        AlwaysUsed = True
        Required = True
      end>
  end
  object dsd_StdPrices: TDataSetDef
    Desc = 'بهاي استاندارد'
    DSName = 'MatStdPricesDS'
    TableName = '_MatStdPrices'
    MasterDataSetDef = dsd_MatStdPrices
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'msp_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'msp_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        UsageCtrl = ducNone
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'كليد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'msp_MatKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'mat_Key'
      end
      item
        Desc = 'بهاي استاندارد'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'msp_UnitPrice'
        AlwaysUsed = True
        Required = True
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'تاريخ شروع استفاده از بها'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'msp_Date'
        AlwaysUsed = True
        Required = True
      end>
  end
  object dsd_MatList: TDataSetDef
    Desc = 'اطلاعات كالاها و خدمات'
    DSName = 'MatsDS'
    TableName = '_Mats'
    JoinTables = <
      item
        TableName = '_Units umat'
        JoinKind = jkInner
        JoinExp = 'mat_Unit = ut_Num'
      end
      item
        TableName = '_MatFinPats'
        JoinKind = jkLeftOuter
        JoinExp = 'mat_FinPatKey = mfp_Key'
      end
      item
        TableName = 'SubQuery'
        TableSQL = '(select mst_IsSellable = st_IsSellable, mst_StockKey, mst_MatCode = mat_Code from _MatStock inner join _Mats on mst_MatKey = mat_Key inner join _Stocks on mst_StockKey = st_Key where mat_CDC > 0) _SQ'
        JoinKind = jkLeftOuter
        JoinExp = '(mat_Code >= mst_MatCode) and (mat_Code < mst_MatCode + '':'')'
      end
      item
        TableName = '_MatStock mst'
        JoinKind = jkLeftOuter
        JoinExp = 'mst.mst_MatKey = mat_Key'
      end
      item
        TableName = '_Stocks'
        JoinKind = jkLeftOuter
        JoinExp = 'mst.mst_StockKey = st_Key'
      end
      item
        TableName = '_MatSalesFinPats'
        JoinKind = jkLeftOuter
        JoinExp = 'mat_SalesFinPatKey = msfp_Key'
      end
      item
        TableName = '_Dets'
        JoinKind = jkLeftOuter
        JoinExp = 'mat_SalesDetKey = det_Key'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'mat_Order'
        ProviderFlags = []
      end
      item
        Desc = 'اطلاعات كامل كالاها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatComplete'
      end
      item
        Desc = 'جستجو در...'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_SearchIn'
        SQLExpr = 'mat_Name'
        ProviderFlags = []
      end
      item
        Desc = 'mat_SrchRank'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_SrchRank'
        SQLExpr = 'null'
        ProviderFlags = []
        UsageCtrl = ducNone
      end>
  end
  object dsd_MatInfo: TDataSetDef
    Desc = 'اطلاعات كالا'
    DSName = 'MatsDS'
    TableName = '_Mats'
    Fields = <
      item
        Desc = 'اطلاعات كامل كالاها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatComplete'
      end
      item
        Desc = 'موقعيت كالا در درخت كالاها'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'mat_TreeState'
        ProviderFlags = []
        Searchability = dsNever
      end
      item
        Desc = 'تعداد رخدادهاي انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'mat_InvTransCount'
        ProviderFlags = []
        Searchability = dsNever
      end
      item
        Desc = 'تعداد رخدادهاي درخواست كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'mat_InvPreTransCount'
        ProviderFlags = []
        Searchability = dsNever
      end
      item
        Desc = 'تعداد رخدادهاي رسید موقت'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'mat_InvQrtTransCount'
        ProviderFlags = []
        Searchability = dsNever
      end
      item
        Desc = 'تعداد سطرهاي فاكتورهاي فروش (و برگشت)'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'mat_SaleTransCount'
        ProviderFlags = []
        Searchability = dsNever
      end
      item
        Desc = 'تعداد سطرهاي پيشفاكتورها و قراردادها'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'mat_ProformaTransCount'
        ProviderFlags = []
        Searchability = dsNever
      end
      item
        Desc = 'كد و نام كالاهاي سرگروه'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'mat_Parents'
        ProviderFlags = []
        Searchability = dsNever
      end
      item
        Desc = 'مقدار رزرو'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'mat_ResAmount'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
        Searchability = dsNever
      end
      item
        Desc = 'موجودي پس از كسر رزرو'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'mat_ResRemain'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
        Searchability = dsNever
      end
      item
        Desc = 'مانده درخواستهاي ورود'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'mat_PreRcvRem'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
        Searchability = dsNever
      end
      item
        Desc = 'مانده درخواستهاي خروج'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'mat_PreExtRem'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
        Searchability = dsNever
      end
      item
        Desc = 'مانده رسیدهای موقت در انتظار بازرسی'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'mat_QrtWaitingAmount'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
        Searchability = dsNever
      end
      item
        Desc = 'مانده رسیدهای موقت تایید شده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'mat_QrtConfirmedAmount'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
        Searchability = dsNever
      end
      item
        Desc = 'موجودي با احتساب درخواستهاي خروج'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'mat_RemWithPreExt'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
        Searchability = dsNever
      end
      item
        Desc = 'موجودي با احتساب درخواستهاي ورود و خروج و رسیدهای موقت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'mat_RemWithPreAll'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
        Searchability = dsNever
      end
      item
        Desc = 'مانده پيشفاكتورها و قراردادها'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'mat_ProformaRem'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
        Searchability = dsNever
      end
      item
        Desc = 'موجودي قابل فروش'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'mat_SellableRem'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
        Searchability = dsNever
      end
      item
        Desc = 'موجودي قابل فروش (با احتساب درخواستهاي ورود و رسیدهای موقت)'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'mat_SellablePreRcvRem'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
        Searchability = dsNever
      end>
  end
  object dsd_StockInfo: TDataSetDef
    Desc = 'موجودي (و محل در) انبارها'
    DSName = 'StocksDS'
    TableName = '_Stocks'
    MasterDataSetDef = dsd_MatInfo
    WhereClause = '(mst_MatKey is not null) or (itr_StockKey is not null)'
    OrderByClause = 'st_Code'
    SuppressAutoMD = True
    JoinTables = <
      item
        TableName = '_MatStock'
        JoinKind = jkLeftOuter
        JoinExp = '(mst_StockKey = st_Key) and (mst_MatKey = :mat_Key)'
        AlwaysJoint = True
      end
      item
        TableName = '_RemSQ'
        TableSQL = 'Run time'
        JoinKind = jkLeftOuter
        JoinExp = '(itr_StockKey = st_Key) and (itr_MatKey = :mat_Key)'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'st_Unit'
        DataType = dftInteger
        Kind = dfkCltCalc
        FieldName = 'st_Unit'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        UnitRelation = urUsedForUnitId
      end
      item
        Desc = 'كد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'st_Code'
        SQLExpr = 'st_Code'
        AlwaysUsed = True
      end
      item
        Desc = 'نام انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'st_Name'
        SQLExpr = 'st_Name'
        ReadOnly = True
      end
      item
        Desc = 'نام ديگر (لاتين) انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'st_OName'
        SQLExpr = 'st_OName'
        ReadOnly = True
      end
      item
        Desc = 'محل كالا در انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mst_Location'
        JoinTableName = '_MatStock'
        ProviderFlags = []
      end
      item
        Desc = 'مقدار موجودي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'st_Amount'
        SQLExpr = 'sum(dbo.zsf_SignedAmount(itr_TransKind, itr_Amount))'
        JoinTableName = '_RemSQ'
        AlwaysUsed = True
        ProviderFlags = []
        IsAggregate = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'st_Unit'
      end
      item
        Desc = 'بهاي موجودي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'st_Price'
        SQLExpr = 'sum(case when itr_TransKind in (43, 48, 51) then tr_Deb - tr_Cre else dbo.zsf_SignedPrice(itr_TransKind, itr_Price) end)'
        JoinTableName = '_RemSQ'
        AlwaysUsed = True
        ProviderFlags = []
        IsAggregate = True
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'بهاي قابل خروج'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'st_ExitablePrice'
        AlwaysUsed = True
        ProviderFlags = []
        UnitRelation = urMainCurrBased
      end>
  end
  object dsd_MatImage: TDataSetDef
    Desc = 'تصویر کالا'
    DSName = 'MatImageDS'
    TableName = '_Mats'
    Fields = <
      item
        Desc = 'mat_Key'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_Key'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        UsageCtrl = ducNone
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'تصویر کالا'
        DataType = dftBlob
        Kind = dfkData
        FieldName = 'mat_Image'
        BlobType = dbtImage
        RangeInf.MaxBlobSizeKB = 50
      end>
  end
  object dsd_MatRepl: TDataSetDef
    Desc = 'مشخصات کالاهای جایگزین'
    DSName = 'MatReplDS'
    TableName = 'nv_MatRepl'
    JoinTables = <
      item
        TableName = '_Mats'
        JoinKind = jkInner
        JoinExp = 'mat_Key = nmtrp_MatKey2'
      end>
    Fields = <
      item
        Desc = 'ردیف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'nmtrp_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'nmtrp_Key'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'nmtrp_Key'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        UsageCtrl = ducNone
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'nmtrp_IsRev'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'nmtrp_IsRev'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'nmtrp_MatKey1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'nmtrp_MatKey1'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'کالای جایگزین'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'nmtrp_MatKey2'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = mat_KeyValidate
      end
      item
        Desc = 'كد كالا'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'nmtrp_MatCode'
        SQLExpr = 'mat_Code'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        ProviderFlags = []
        OnValidate = mat_CodeValidate
        OnEditBtnClick = mat_CodeEditBtnClick
      end
      item
        Desc = 'نام كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'nmtrp_MatName'
        SQLExpr = 'mat_Name'
        JoinTableName = '_Mats'
        ProviderFlags = []
        OnValidate = mat_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'nmtrp_MatOName'
        SQLExpr = 'mat_OName'
        JoinTableName = '_Mats'
        ProviderFlags = []
        OnValidate = mat_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'شماره فني كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'nmtrp_MatPartNum'
        SQLExpr = 'mat_PartNum'
        JoinTableName = '_Mats'
        ProviderFlags = []
        OnValidate = mat_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'شرح كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'nmtrp_MatDesc'
        SQLExpr = 'mat_Desc'
        JoinTableName = '_Mats'
        ProviderFlags = []
        OnValidate = mat_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'شرح ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'nmtrp_MatODesc'
        SQLExpr = 'mat_ODesc'
        JoinTableName = '_Mats'
        ProviderFlags = []
        OnValidate = mat_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'كد ميلهاي كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'nmtrp_MatBarCode'
        SQLExpr = 'mat_BarCode'
        JoinTableName = '_Mats'
        ProviderFlags = []
        OnEditBtnClick = mat_BarCodeEditBtnClick
        OnSetText = mat_BarcodeSetText
      end>
  end
  object dd_Mats: TDataDef
    Desc = 'درخت كالاها و خدمات'
    DescZfd = 'درخت كالاها و خدمات'
    DescZpd = 'فهرست كالاها و خدمات'
    _DataSetDef = dsd_Mats
    SendProviderOptions = True
    DDId = 198
    VirtualFields = <
      item
        Desc = 'كد كالاي سرگروه'
        ContentId = 1
        DataType = dftCode
      end
      item
        Desc = 'نام كالاي سرگروه'
        ContentId = 2
        DataType = dftWideString
      end
      item
        Desc = 'شماره سطح كالاهاي اين گروه'
        ContentId = 3
        DataType = dftInteger
      end
      item
        Desc = 'تعداد ارقام شماره كالاهاي اين گروه'
        ContentId = 4
        DataType = dftInteger
      end>
    XL_BaseLOName = 'OrvaMatTree'
    OnGetVDataInFrame = dd_MatsGetVDataInFrame
    OnGetVDataInTmpl = dd_MatsGetVDataInTmpl
  end
  object dd_MatStock: TDataDef
    Desc = 'ارتباط كالا با انبارها'
    DescZfd = 'ارتباط كالا با انبارها'
    DescZpd = 'ارتباط كالا با انبارها'
    _DataSetDef = dsd_MatStock
    SendProviderOptions = True
    DDId = 199
  end
  object dd_MatMinorUnits: TDataDef
    Desc = 'واحدهاي فرعي كالا يا خدمت'
    DescZfd = 'واحدهاي فرعي كالا يا خدمت'
    DescZpd = 'واحدهاي فرعي كالا يا خدمت'
    _DataSetDef = dsd_MatMinorUnits
    SendProviderOptions = True
    DDId = 200
  end
  object dd_MatStdPrices: TDataDef
    Desc = 'بهاي استاندارد كالا'
    DescZfd = 'بهاي استاندارد كالا'
    DescZpd = 'بهاي استاندارد كالا'
    _DataSetDef = dsd_MatStdPrices
    SendProviderOptions = True
    DDId = 201
  end
  object dd_MatList: TDataDef
    Desc = 'فهرست كالاها و خدمات'
    DescZfd = 'فهرست كالاها و خدمات'
    DescZpd = 'فهرست كالاها و خدمات'
    _DataSetDef = dsd_MatList
    SendProviderOptions = True
    DDId = 198
  end
  object dd_MatInfo: TDataDef
    Desc = 'خلاصه اطلاعات كالا'
    DescZfd = 'خلاصه اطلاعات كالا'
    DescZpd = 'خلاصه اطلاعات كالا'
    _DataSetDef = dsd_MatInfo
    SendProviderOptions = True
    DDId = 198
  end
  object dd_MatImage: TDataDef
    Desc = 'تصویر کالا'
    DescZfd = 'تصویر کالا'
    DescZpd = 'تصویر کالا'
    _DataSetDef = dsd_MatImage
    SendProviderOptions = True
    DDId = 456
  end
  object dd_MatRepl: TDataDef
    Desc = 'کالاهای جایگزین'
    DescZfd = 'کالاهای جایگزین'
    DescZpd = 'کالاهای جایگزین'
    _DataSetDef = dsd_MatRepl
    SendProviderOptions = True
    DDId = 457
  end
end
