object InvCommonDD_DM: TInvCommonDD_DM
  OnCreate = DataModuleCreate
  object dsd_MatBaseInf: TDataSetDef
    Desc = 'اطلاعات اصلي كالاها'
    DSName = 'MatsDS'
    TableName = '_Mats'
    JoinTables = <
      item
        TableName = '_Units umat'
        JoinKind = jkInner
        JoinExp = 'mat_Unit = umat.ut_Num'
      end>
    Fields = <
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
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
      end
      item
        Desc = 'كد كالا'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'mat_Code'
        AlwaysUsed = True
        OnEditBtnClick = mat_CodeEditBtnClick
      end
      item
        Desc = 'شماره سطح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_Level'
        AlwaysUsed = True
      end
      item
        Desc = 'وضعيت زيرگروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_CDC'
        AlwaysUsed = True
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
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'نام كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_Name'
        AlwaysUsed = True
      end
      item
        Desc = 'نام ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_OName'
      end
      item
        Desc = 'شماره واحد اصلي كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_Unit'
        UsageCtrl = ducNone
        UnitRelation = urUsedForUnitId
      end
      item
        Desc = 'نام واحد اصلي كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'mat_UnitName'
        SQLExpr = 'umat.ut_Name'
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد اصلي كالا (قابل انتخاب)'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'mat_UnitLUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        KeyFields = 'mat_Unit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) واحد اصلي كالا'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'mat_UnitOName'
        SQLExpr = 'umat.ut_OtherName'
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'قابل فروش'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mat_IsSellable'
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
        Desc = 'كد واحد اصلي كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_UnitCode'
        SQLExpr = 'umat.ut_Code'
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end>
  end
  object dsd_MatFinInf: TDataSetDef
    Desc = 'اطلاعات مالي كالاها'
    DSName = 'MatsDS'
    TableName = '_Mats'
    JoinTables = <
      item
        TableName = '_MatFinPats'
        JoinKind = jkLeftOuter
        JoinExp = 'mat_FinPatKey = mfp_Key'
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
        Desc = 'روش تعيين بها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_FinPatPriceMethod'
        SQLExpr = 'mfp_PriceMethod'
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
        Desc = 'استانداردپذير'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mat_FinPatHasStd'
        SQLExpr = 'mfp_HasStd'
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'ارتباط با بچ'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mat_BatchBased'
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
        Desc = 'كليد الگوي عمليات مالي انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_FinPatKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد الگوي عمليات مالي انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_FinPatCode'
        SQLExpr = 'mfp_Code'
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
        OnEditBtnClick = mfp_CodeEditBtnClick
      end
      item
        Desc = 'نام الگوي عمليات مالي انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_FinPatName'
        SQLExpr = 'mfp_Name'
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) الگوي عمليات مالي انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_FinPatOName'
        SQLExpr = 'mfp_OName'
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
      end
      item
        Desc = 'كد الگوي عمليات مالي فروش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_SalesFinPatCode'
        SQLExpr = 'msfp_Code'
        JoinTableName = '_MatSalesFinPats'
        ProviderFlags = []
        OnEditBtnClick = msfp_CodeEditBtnClick
      end
      item
        Desc = 'نام الگوي عمليات مالي فروش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_SalesFinPatName'
        SQLExpr = 'msfp_Name'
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
      end
      item
        Desc = 'كد تفصيلي فروش'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'mat_SalesDetCode'
        SQLExpr = 'det_Code'
        JoinTableName = '_Dets'
        ProviderFlags = []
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
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي فروش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_SalesDetOName'
        SQLExpr = 'det_OtherName'
        JoinTableName = '_Dets'
        ProviderFlags = []
      end>
  end
  object dsd_MatAux: TDataSetDef
    Desc = 'ساير اطلاعات كالاها'
    DSName = 'MatsDS'
    TableName = '_Mats'
    Fields = <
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
        Desc = 'حداقل موجودي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'mat_MinAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'حداقل موجودي قابل فروش'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'mat_MinSAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'نقطه سفارش (موجودي بحراني)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'mat_CritAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'مقدار بهينه سفارش'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'mat_OptAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'حداكثر موجودي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'mat_MaxAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'mat_Note'
      end
      item
        Desc = 'تصویر کالا'
        DataType = dftBlob
        Kind = dfkData
        FieldName = 'mat_Image'
        ReadOnly = True
        BlobType = dbtImage
        RangeInf.MaxBlobSizeKB = 50
      end>
  end
  object dsd_MatComplete: TDataSetDef
    Desc = 'اطلاعات كامل كالاها'
    DSName = 'MatsDS'
    TableName = '_Mats'
    JoinTables = <
      item
        TableName = '_Units umat'
        JoinKind = jkInner
        JoinExp = 'mat_Unit = umat.ut_Num'
      end
      item
        TableName = '_MatFinPats'
        JoinKind = jkLeftOuter
        JoinExp = 'mat_FinPatKey = mfp_Key'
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
        Desc = 'اطلاعات عمومي كالاها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatBaseInf'
      end
      item
        Desc = 'اطلاعات مالي كالاها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatFinInf'
      end
      item
        Desc = 'ساير اطلاعات كالاها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatAux'
      end>
  end
  object dsd_InvCenterComplete: TDataSetDef
    Desc = 'اطلاعات مراكز'
    DSName = 'InvCentersDS'
    TableName = '_InvCenters'
    JoinTables = <
      item
        TableName = '_Dets'
        JoinKind = jkLeftOuter
        JoinExp = 'ic_DetKey = det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_SalesCalcGroups'
        JoinKind = jkLeftOuter
        JoinExp = 'ic_SalesCalcGroupKey = scg_Key'
      end>
    Fields = <
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_Key'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد سرگروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_ParentKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره مركز (در گروه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_Num'
      end
      item
        Desc = 'كد مركز'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'ic_Code'
        ReadOnly = True
        AlwaysUsed = True
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'شماره سطح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_Level'
        ReadOnly = True
      end
      item
        Desc = 'وضعيت زيرگروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_CDC'
        AlwaysUsed = True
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
        Desc = 'درج ''/'' در كد مراكز زيرگروه'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ic_DCC'
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'نام مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_Name'
        AlwaysUsed = True
      end
      item
        Desc = 'نام ديگر (لاتين) مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_OName'
      end
      item
        Desc = 'كليد تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_DetKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد تفصيلي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'ic_DetCode'
        SQLExpr = 'det_Code'
        JoinTableName = '_Dets'
        AlwaysUsed = True
        ProviderFlags = []
        OnEditBtnClick = det_CodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_DetName'
        SQLExpr = 'det_Name'
        JoinTableName = '_Dets'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_DetOName'
        SQLExpr = 'det_OtherName'
        ReadOnly = True
        JoinTableName = '_Dets'
        ProviderFlags = []
      end
      item
        Desc = 'نقش(ها)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_Roles'
        PickList.Strings = (
          'مصرف كالا يا خدمات'
          'تامين كالا'
          'مشتري'
          'نماينده فروش'
          'بازارياب فروش'
          'انجام دهنده خدمات')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'كليد گروه محاسباتي فروش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_SalesCalcGroupKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد گروه محاسباتي فروش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_SalesCalcGroupCode'
        SQLExpr = 'scg_Code'
        ReadOnly = True
        JoinTableName = '_SalesCalcGroups'
        ProviderFlags = []
        OnEditBtnClick = scg_CodeEditBtnClick
      end
      item
        Desc = 'نام گروه محاسباتي فروش (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'ic_SalesCalcGroupLUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        KeyFields = 'ic_SalesCalcGroupKey'
        LookupKeyFields = 'scg_Key'
        LookupResultField = 'scg_Name'
      end
      item
        Desc = 'نام گروه محاسباتي فروش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_SalesCalcGroupName'
        SQLExpr = 'scg_Name'
        ReadOnly = True
        JoinTableName = '_SalesCalcGroups'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) گروه محاسباتي فروش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_SalesCalcGroupOName'
        SQLExpr = 'scg_OName'
        ReadOnly = True
        JoinTableName = '_SalesCalcGroups'
        ProviderFlags = []
      end
      item
        Desc = 'ميزان اعتبار (در فروش)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'ic_SalesCredit'
        ReadOnly = True
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'طرف بدهكار پيشفرض در برگههاي فروش'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ic_SalesDebSide'
        ReadOnly = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ic_Note'
      end
      item
        Desc = 'dsd_DetABInf'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetABInf'
      end>
  end
  object dsd_InvArtBaseInf: TDataSetDef
    Desc = 'اطلاعات عمومي برگه انبار'
    DSName = 'InvArtDS'
    TableName = '_InvArts'
    JoinTables = <
      item
        TableName = '_InvCenters ica'
        JoinKind = jkLeftOuter
        JoinExp = 'iart_InvCenterKey = ica.ic_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_InvCenters icd'
        JoinKind = jkLeftOuter
        JoinExp = 'iart_ICDelivKey = icd.ic_Key'
      end
      item
        TableName = '_Stocks sta'
        JoinKind = jkInner
        JoinExp = 'iart_StockKey = sta.st_Key'
      end
      item
        TableName = '_InvArtKinds'
        JoinKind = jkInner
        JoinExp = 'iart_InvArtKindKey = iak_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'كليد برگه انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_Key'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'IAKey'
      end
      item
        Desc = 'کليد سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_ArtKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'IAArtKey'
      end
      item
        Desc = 'كليد نوع برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_InvArtKindKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'IAKindKey'
      end
      item
        Desc = 'كد نوع برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_InvArtKindCode'
        SQLExpr = 'iak_Code'
        ReadOnly = True
        JoinTableName = '_InvArtKinds'
        ProviderFlags = []
        XL_ColName = 'IAKindCode'
        OnEditBtnClick = iak_CodeEditBtnClick
      end
      item
        Desc = 'نام نوع برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iart_InvArtKindName'
        SQLExpr = 'iak_Name'
        ReadOnly = True
        JoinTableName = '_InvArtKinds'
        ProviderFlags = []
        XL_ColName = 'IAKindName'
      end
      item
        Desc = 'نام ديگر (لاتين) نوع برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iart_InvArtKindOName'
        SQLExpr = 'iak_OName'
        ReadOnly = True
        JoinTableName = '_InvArtKinds'
        ProviderFlags = []
        XL_ColName = 'IAKindOName'
      end
      item
        Desc = 'كلاس برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_InvArtKindClass'
        SQLExpr = 'iak_Class'
        JoinTableName = '_InvArtKinds'
        AlwaysUsed = True
        ProviderFlags = []
        PickList.Strings = (
          'ورود'
          'خروج'
          'ابتداي دوره'
          'انتهاي دوره'
          'انبارگرداني'
          'نقل و انتقال'
          'اصلاح بهاي وارده'
          'تعديل')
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
        XL_ColName = 'IAKindClass'
      end
      item
        Desc = 'كليد انبار برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_StockKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'IAStockKey'
      end
      item
        Desc = 'كد انبار برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_StockCode'
        SQLExpr = 'sta.st_Code'
        JoinTableName = '_Stocks sta'
        AlwaysUsed = True
        ProviderFlags = []
        XL_ColName = 'IAStockCode'
        OnEditBtnClick = st_CodeEditBtnClick
      end
      item
        Desc = 'نام انبار برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iart_StockName'
        SQLExpr = 'sta.st_Name'
        ReadOnly = True
        JoinTableName = '_Stocks sta'
        ProviderFlags = []
        XL_ColName = 'IAStockName'
      end
      item
        Desc = 'نام انبار برگه (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'iart_StockLUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        KeyFields = 'iart_StockKey'
        LookupKeyFields = 'st_Key'
        LookupResultField = 'st_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) انبار برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iart_StockOName'
        SQLExpr = 'sta.st_OName'
        ReadOnly = True
        JoinTableName = '_Stocks sta'
        ProviderFlags = []
        XL_ColName = 'IAStockOName'
      end
      item
        Desc = 'كليد مركز برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_InvCenterKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'IAICKey'
      end
      item
        Desc = 'كد مركز برگه'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iart_InvCenterCode'
        SQLExpr = 'ica.ic_Code'
        JoinTableName = '_InvCenters ica'
        ProviderFlags = []
        XL_ColName = 'IAICCode'
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'نام مركز برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iart_InvCenterName'
        SQLExpr = 'ica.ic_Name'
        JoinTableName = '_InvCenters ica'
        ProviderFlags = []
        XL_ColName = 'IAICName'
      end
      item
        Desc = 'نام ديگر (لاتين) مركز برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iart_InvCenterOName'
        SQLExpr = 'ica.ic_OName'
        ReadOnly = True
        JoinTableName = '_InvCenters ica'
        ProviderFlags = []
        XL_ColName = 'IAICOName'
      end
      item
        Desc = 'dsd_DetToAddrTmpl_ICA'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetToAddrTmpl_ICA'
      end
      item
        Desc = 'سري برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_Series'
        AlwaysUsed = True
        XL_ColName = 'IASeries'
      end
      item
        Desc = 'شماره برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_Num'
        AlwaysUsed = True
        XL_ColName = 'IANum'
      end
      item
        Desc = 'شماره ارجاع برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_RefNum'
        XL_ColName = 'IARefNum'
      end
      item
        Desc = 'شماره پيگيري برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_OtherNum'
        XL_ColName = 'IAOtherNum'
      end
      item
        Desc = 'نشاني محل تحويل'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'iart_DelivAddr'
        XL_ColName = 'IADelivAddr'
      end
      item
        Desc = 'كليد مركز تحویل'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_ICDelivKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'IADelivKey'
      end
      item
        Desc = 'كد مركز تحویل'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iart_ICDelivCode'
        SQLExpr = 'icd.ic_Code'
        JoinTableName = '_InvCenters icd'
        ProviderFlags = []
        XL_ColName = 'IADelivCode'
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'نام مركز تحویل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iart_ICDelivName'
        SQLExpr = 'icd.ic_Name'
        JoinTableName = '_InvCenters icd'
        ProviderFlags = []
        XL_ColName = 'IADelivName'
      end
      item
        Desc = 'نام ديگر (لاتين) مركز تحویل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iart_ICDelivOName'
        SQLExpr = 'icd.ic_OName'
        ReadOnly = True
        JoinTableName = '_InvCenters icd'
        ProviderFlags = []
        XL_ColName = 'IADelivOName'
      end
      item
        Desc = 'dsd_DetToAddrTmpl_ICD'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetToAddrTmpl_ICD'
      end>
  end
  object dsd_InvArtInTrans: TDataSetDef
    Desc = 'اطلاعات عمومي برگه انبار'
    DSName = 'InvArtDS'
    TableName = '_InvArts'
    JoinTables = <
      item
        TableName = '_InvArts'
        JoinKind = jkInner
        JoinExp = 'itr_ArtKey = iart_ArtKey'
        AlwaysJoint = True
      end
      item
        TableName = '_InvCenters ica'
        JoinKind = jkLeftOuter
        JoinExp = 'iart_InvCenterKey = ica.ic_Key'
      end
      item
        TableName = '_InvCenters icd'
        JoinKind = jkLeftOuter
        JoinExp = 'iart_ICDelivKey = icd.ic_Key'
      end
      item
        TableName = '_Stocks sta'
        JoinKind = jkInner
        JoinExp = 'iart_StockKey = sta.st_Key'
      end
      item
        TableName = '_InvArtKinds'
        JoinKind = jkInner
        JoinExp = 'iart_InvArtKindKey = iak_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'اطلاعات برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvArtBaseInf'
      end>
  end
  object dsd_MatSetComplete: TDataSetDef
    Desc = 'اطلاعات مجموعه كالا'
    Fields = <
      item
        Desc = 'ms_Key'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ms_Key'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام مجموعه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ms_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) مجموعه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ms_OName'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ms_Note'
      end>
  end
  object dsd_InvBatchesComplete: TDataSetDef
    Desc = 'بچهاي كالا'
    DSName = 'InvBatchesDS'
    TableName = '_InvBatches'
    JoinTables = <
      item
        TableName = 'SubQ'
        TableSQL = 'To Be Completed In Code'
        JoinKind = jkLeftOuter
        JoinExp = 'ib_Key = BK'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ib_Key'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ib_Code'
        AlwaysUsed = True
        OnEditBtnClick = ib_CodeEditBtnClick
      end
      item
        Desc = 'تاريخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'ib_Date'
        AlwaysUsed = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ib_Name'
        AlwaysUsed = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ib_OName'
      end
      item
        Desc = 'تاريخ انقضاء'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'ib_ExpireDate'
      end
      item
        Desc = 'وضعيت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ib_State'
        SQLExpr = '(case when BR <> 0 then 1 when BR = 0 then 2 else 0 end)'
        ReadOnly = True
        ProviderFlags = []
        PickList.Strings = (
          'جديد'
          'داراي مانده'
          'فاقد مانده')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        Searchability = dsNever
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ib_Note'
        Searchability = dsNever
      end>
  end
end
