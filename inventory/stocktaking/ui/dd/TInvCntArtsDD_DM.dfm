object InvCntArtsDD_DM: TInvCntArtsDD_DM
  OnCreate = DataModuleCreate
  object dsd_InvCntArts: TDataSetDef
    Desc = 'فهرست برگههاي شمارش كالا'
    DSName = 'InvCntArtsDS'
    TableName = '_InvCntArts'
    JoinTables = <
      item
        TableName = '_Stocks'
        JoinExp = 'icart_StockKey = st_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'كليد برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'icart_Key'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'كد برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'icart_Code'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'كليد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'icart_StockKey'
        AlwaysUsed = True
        Visible = False
        Required = True
        OnValidate = st_KeyValidate
      end
      item
        Desc = 'كد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'icart_StockCode'
        SQLExpr = 'st_Code'
        JoinTableName = '_Stocks'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        EllipsisHint = 'انتخاب انبار'
        OnValidate = st_CodeValidate
        OnEditBtnClick = st_CodeEditBtnClick
      end
      item
        Desc = 'نام انبار (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'icart_StockLUName'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        KeyFields = 'icart_StockKey'
        LookupKeyFields = 'st_Key'
        LookupResultField = 'st_Name'
      end
      item
        Desc = 'نام انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'icart_StockName'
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
        FieldName = 'icart_StockOName'
        SQLExpr = 'st_OName'
        ReadOnly = True
        JoinTableName = '_Stocks'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ برگه'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'icart_Date'
        AlwaysUsed = True
        Required = True
        RelaxOnHolidays = True
        OnValidate = icart_DateValidate
      end
      item
        Desc = 'شرح برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'icart_Desc'
      end
      item
        Desc = 'شرح ديگر (لاتين) برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'icart_ODesc'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'icart_Note'
      end>
    OrderByClause = 'icart_Code'
  end
  object dsd_InvCntArt: TDataSetDef
    Desc = 'برگه شمارش كالا'
    DSName = 'InvCntArtDS'
    TableName = '_InvCntArts'
    JoinTables = <
      item
        TableName = '_Stocks'
        JoinExp = 'icart_StockKey = st_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'فيلدهاي برگه شمارش كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvCntArts'
      end>
  end
  object dsd_InvCntTranses: TDataSetDef
    Desc = 'سطرهاي برگه شمارش كالا'
    DSName = 'InvCntTransesDS'
    TableName = '_InvCntTranses'
    JoinTables = <
      item
        TableName = '_Mats'
        JoinExp = 'ictr_MatKey = mat_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Units'
        JoinExp = 'mat_Unit = ut_Num'
      end
      item
        TableName = '_PriceRefTransesArts'
        TableSQL = '(select itr_Key as prtr_Key, itr_SerialNum as ictr_SerialNum, cast(iart_Series as varchar(10)) + ''/'' + cast(iart_Num as varchar(10)) as ictr_PriceRefSeriesNum from _InvTranses inner join _InvArts on itr_ArtKey = iart_ArtKey) PRTA'
        JoinKind = jkLeftOuter
        JoinExp = 'ictr_PriceRefKey = prtr_Key'
      end
      item
        TableName = '_InvBatches'
        JoinKind = jkLeftOuter
        JoinExp = 'ictr_InvBatchKey = ib_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_MatFinPats'
        JoinKind = jkLeftOuter
        JoinExp = 'mat_FinPatKey = mfp_Key'
        AlwaysJoint = True
      end
      item
        TableName = 'MatAmount'
        TableSQL = '(select itr_MatKey as MatAmntKey, sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) as MatEffAmnt from _InvTranses group by itr_MatKey) MatAmount'
        JoinKind = jkLeftOuter
        JoinExp = '(ictr_InvBatchKey is null) and (ictr_PriceRefKey is null) and (ictr_MatKey = MatAmntKey)'
      end
      item
        TableName = '_MatStock'
        JoinKind = jkLeftOuter
        JoinExp = '(ictr_MatKey = mst_MatKey) and (mst_StockKey = (select icart_StockKey from _InvCntArts where icart_Key = ictr_InvCntArtKey))'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ictr_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'كليد رخداد شمارش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ictr_Key'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'كليد برگه شمارش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ictr_InvCntArtKey'
        AlwaysUsed = True
        Visible = False
        Required = True
        MasterFieldName = 'icart_Key'
      end
      item
        Desc = 'كليد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ictr_MatKey'
        AlwaysUsed = True
        Visible = False
        Required = True
        OnValidate = mat_KeyValidate
      end
      item
        Desc = 'كليد الگوي عمليات مالي كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ictr_MatFinPatKey'
        SQLExpr = 'mat_FinPatKey'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        AlwaysUsed = True
        Visible = False
        OnValidate = mat_FinPatKeyValidate
      end
      item
        Desc = 'شماره واحد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ictr_MatUnit'
        SQLExpr = 'mat_Unit'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        AlwaysUsed = True
        Visible = False
        OnValidate = ut_NumValidate
      end
      item
        Desc = 'كد واحد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ictr_MatUnitCode'
        SQLExpr = 'ut_Code'
        ReadOnly = True
        JoinTableName = '_Units'
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'ictr_MatUnitName'
        SQLExpr = 'ut_Name'
        ReadOnly = True
        JoinTableName = '_Units'
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد كالا (قابل انتخاب)'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'ictr_MatUnitLUName'
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        KeyFields = 'ictr_MatUnit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'ictr_MatUnitOName'
        SQLExpr = 'ut_OtherName'
        ReadOnly = True
        JoinTableName = '_Units'
        ProviderFlags = []
      end
      item
        Desc = 'علامت اختصاري واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'ictr_MatUnitAbbrev'
        SQLExpr = 'ut_Abbrev'
        ReadOnly = True
        JoinTableName = '_Units'
        ProviderFlags = []
      end
      item
        Desc = 'كد كالا'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_MatCode'
        SQLExpr = 'mat_Code'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        EllipsisHint = 'انتخاب كالا'
        OnValidate = mat_CodeValidate
        OnEditBtnClick = mat_CodeEditBtnClick
      end
      item
        Desc = 'نام كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_MatName'
        SQLExpr = 'mat_Name'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        ProviderFlags = []
        EllipsisHint = 'جستجو در نام كالا'
        OnValidate = mat_NameValidate
        OnEditBtnClick = mat_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_MatOName'
        SQLExpr = 'mat_OName'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'شماره فني كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_MatPartNum'
        SQLExpr = 'mat_PartNum'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'شرح كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_MatDesc'
        SQLExpr = 'mat_Desc'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'شرح ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_MatODesc'
        SQLExpr = 'mat_ODesc'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'كد ميلهاي كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_MatBarCode'
        SQLExpr = 'mat_BarCode'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'محل كالا در انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mst_Location'
        SQLExpr = 'mst_Location'
        ReadOnly = True
        JoinTableName = '_MatStock'
        ProviderFlags = []
      end
      item
        Desc = 'ارتباط كالا با بچ'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ictr_MatBatchBased'
        SQLExpr = 'mat_BatchBased'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        AlwaysUsed = True
        BoolDisplayVals = 'اجباري;ندارد'
        OnDecideByValue = ictr_MatBatchBasedDecideByValue
      end
      item
        Desc = 'كد الگوي عمليات مالي كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ictr_MatFinPatCode'
        SQLExpr = 'mfp_Code'
        ReadOnly = True
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
      end
      item
        Desc = 'نام الگوي عمليات مالي كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_MatFinPatName'
        SQLExpr = 'mfp_Name'
        ReadOnly = True
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) الگوي عمليات مالي كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_MatFinPatOName'
        SQLExpr = 'mfp_OName'
        ReadOnly = True
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
      end
      item
        Desc = 'روش تعيين بهاي كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ictr_PriceMethod'
        SQLExpr = 'mfp_PriceMethod'
        ReadOnly = True
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
        AlwaysUsed = True
        EditStyle = desPickListOnly
        OnDecideByValue = ictr_PriceMethodDecideByValue
      end
      item
        Desc = 'كالا استانداردپذير است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ictr_HasStd'
        SQLExpr = 'mfp_HasStd'
        ReadOnly = True
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'كليد بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ictr_InvBatchKey'
        AlwaysUsed = True
        Visible = False
        OnValidate = ib_KeyValidate
      end
      item
        Desc = 'كد بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ictr_InvBatchCode'
        SQLExpr = 'ib_Code'
        JoinTableName = '_InvBatches'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        Searchability = dsNever
        EllipsisHint = 'انتخاب بچ'
        OnValidate = ib_CodeValidate
        OnEditBtnClick = ib_CodeEditBtnClick
      end
      item
        Desc = 'تاريخ بچ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'ictr_InvBatchDate'
        SQLExpr = 'ib_Date'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
      end
      item
        Desc = 'نام بچ'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_InvBatchName'
        SQLExpr = 'ib_Name'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
        AlwaysUsed = True
      end
      item
        Desc = 'نام ديگر (لاتين) بچ'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_InvBatchOName'
        SQLExpr = 'ib_OName'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ انقضاي بچ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'ictr_InvBatchExpireDate'
        SQLExpr = 'ib_ExpireDate'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
      end
      item
        Desc = 'كليد رخداد مرجع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ictr_PriceRefKey'
        AlwaysUsed = True
        Visible = False
        OnValidate = ictr_PriceRefKeyValidate
      end
      item
        Desc = 'شماره/سري رخداد مرجع'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_PriceRefSeriesNum'
        SQLExpr = 'ictr_PriceRefSeriesNum'
        JoinTableName = '_PriceRefTransesArts'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        Searchability = dsNever
        EllipsisHint = 'انتخاب رخداد مرجع'
        OnValidate = ictr_PriceRefValidate
        OnEditBtnClick = ictr_PriceRefEditBtnClick
      end
      item
        Desc = 'شماره سريال رخداد مرجع'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_SerialNum'
        SQLExpr = 'ictr_SerialNum'
        ReadOnly = True
        JoinTableName = '_PriceRefTransesArts'
        ProviderFlags = []
      end
      item
        Desc = 'شمارش اول'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'ictr_Cnt1'
        AlwaysUsed = True
        EditStyle = desEllipsis
        OnEditBtnClick = ictr_CountEditBtnClick
        UnitRelation = urUnitBased
        UnitIdFieldName = 'ictr_MatUnit'
      end
      item
        Desc = 'شمارش دوم'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'ictr_Cnt2'
        AlwaysUsed = True
        EditStyle = desEllipsis
        OnEditBtnClick = ictr_CountEditBtnClick
        UnitRelation = urUnitBased
        UnitIdFieldName = 'ictr_MatUnit'
      end
      item
        Desc = 'شمارش سوم'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'ictr_Cnt3'
        AlwaysUsed = True
        EditStyle = desEllipsis
        OnEditBtnClick = ictr_CountEditBtnClick
        UnitRelation = urUnitBased
        UnitIdFieldName = 'ictr_MatUnit'
      end
      item
        Desc = 'شمارش نهايي'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'ictr_CntFinal'
        AlwaysUsed = True
        EditStyle = desEllipsis
        OnEditBtnClick = ictr_CountEditBtnClick
        UnitRelation = urUnitBased
        UnitIdFieldName = 'ictr_MatUnit'
        ProviderFlags = [pfInUpdate]
      end
      item
        Desc = 'شرح شمارش اول'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_Desc1'
        AlwaysUsed = True
      end
      item
        Desc = 'شرح شمارش دوم'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_Desc2'
        AlwaysUsed = True
      end
      item
        Desc = 'شرح شمارش سوم'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_Desc3'
        AlwaysUsed = True
      end
      item
        Desc = 'شرح شمارش نهايي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ictr_DescFinal'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate]
      end
      item
        Desc = 'موجودي کل کالا'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'ictr_MatAmount'
        SQLExpr = 'MatEffAmnt'
        ReadOnly = True
        JoinTableName = 'MatAmount'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'ictr_MatUnit'
      end
      item
        Desc = 'شرح خطا'
        DataType = dftMemo
        Kind = dfkCltIntCalc
        FieldName = 'ictr_ErrorDesc'
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
      end>
    MasterDataSetDef = dsd_InvCntArt
  end
  object dd_InvCntArts: TDataDef
    Desc = 'فهرست برگههاي شمارش كالا'
    DescZfd = 'فهرست برگههاي شمارش كالا'
    DescZpd = 'فهرست برگههاي شمارش كالا'
    _DataSetDef = dsd_InvCntArts
    DDId = 214
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
  object dd_InvCntArt: TDataDef
    Desc = 'برگه شمارش كالا'
    DescZfd = 'برگه شمارش كالا'
    DescZpd = 'برگه شمارش كالا'
    _DataSetDef = dsd_InvCntArt
    DDId = 214
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
end
