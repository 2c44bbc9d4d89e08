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
  object dsd_InvTransBaseInf: TDataSetDef
    Desc = 'اطلاعات پايه رخدادهاي انبار'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_InvTranses'
        JoinKind = jkInner
        JoinExp = 'tr_Key = itr_TransKey'
        AlwaysJoint = True
      end
      item
        TableName = '_Stocks stt'
        JoinKind = jkInner
        JoinExp = 'itr_StockKey = stt.st_Key'
      end
      item
        TableName = '_Mats'
        JoinKind = jkInner
        JoinExp = 'itr_MatKey = mat_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Units umat'
        JoinKind = jkInner
        JoinExp = 'mat_Unit = umat.ut_Num'
      end
      item
        TableName = '_Units umu'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_MinorUnit = umu.ut_Num'
      end
      item
        TableName = '_InvCenters ict'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_InvCenterKey = ict.ic_Key'
      end
      item
        TableName = '_InvBatches'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_InvBatchKey = ib_Key'
      end
      item
        TableName = '_InvPreTransesArts'
        TableSQL = '(select iptr_Key, iptr_InvPreArtKey as ipta_ArtKey, iptr_Amount as itr_InvPreTransAmount from _InvPreTranses) IPTA'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_InvPreTransKey = iptr_Key'
      end
      item
        TableName = '_InvPreTransSheets'
        TableSQL = '(select ipart_Key as iptaa_Key, ipart_Series as iptaa_Series, ipart_Num as iptaa_Num, ipart_Date as itr_InvPreTransDate from _InvPreArts) IPTAA'
        JoinKind = jkLeftOuter
        JoinExp = 'ipta_ArtKey = iptaa_Key'
        NestedJTName = '_InvPreTransesArts'
      end
      item
        TableName = '_InvQrtTransesArts'
        TableSQL = '(select iqtr_Key, iqtr_InvQrtArtKey as iqta_ArtKey, iqtr_Amount as itr_InvQrtTransAmount from _InvQrtTranses) IQTA'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_InvQrtTransKey = iqtr_Key'
      end
      item
        TableName = '_InvQrtTransSheets'
        TableSQL = '(select iqart_Key as iqtaa_Key, iqart_Series as iqtaa_Series, iqart_Num as iqtaa_Num, iqart_Date as itr_InvQrtTransDate from _InvQrtArts) IQTAA'
        JoinKind = jkLeftOuter
        JoinExp = 'iqta_ArtKey = iqtaa_Key'
        NestedJTName = '_InvQrtTransesArts'
      end
      item
        TableName = '_PriceRefTransesArts'
        TableSQL = '(select itr_Key as prtr_Key, itr_ArtKey as prtr_ArtKey, itr_TransKind as itr_PriceRefTransKind, itr_Amount as itr_PriceRefAmount, itr_Price as itr_PriceRefPrice from _InvTranses) PRTA'
        JoinKind = jkLeftOuter
        JoinExp = 'IsNull(itr_PriceRefKey, itr_DiffRefKey) = prtr_Key'
      end
      item
        TableName = '_PriceRefArts'
        TableSQL = '(select art_Key as prtra_Key, art_Num as itr_PriceRefArtNum, art_NumInDept as itr_PriceRefArtNumInDept, art_Date as itr_PriceRefDate from _Arts) PRTAA'
        JoinKind = jkLeftOuter
        JoinExp = 'prtr_ArtKey = prtra_Key'
        NestedJTName = '_PriceRefTransesArts'
      end
      item
        TableName = '_PriceRefInvArts'
        TableSQL = '(select iart_ArtKey as prtria_ArtKey, iart_Series as prtria_Series, iart_Num as prtria_Num from _InvArts) PRTAIA'
        JoinKind = jkLeftOuter
        JoinExp = 'prtr_ArtKey = prtria_ArtKey'
        NestedJTName = '_PriceRefTransesArts'
      end
      item
        TableName = '_DiffRefTransesArts'
        TableSQL = '(select itr_Key as drtr_Key, itr_ArtKey as drtr_ArtKey, itr_TransKind as itr_DiffRefTransKind, itr_Amount as itr_DiffRefAmount, itr_Price as itr_DiffRefPrice from _InvTranses) DRTA'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_DiffRefKey = drtr_Key'
      end
      item
        TableName = '_DiffRefArts'
        TableSQL = '(select art_Key as drtra_Key, art_Num as itr_DiffRefArtNum, art_NumInDept as itr_DiffRefArtNumInDept, art_Date as itr_DiffRefDate from _Arts) DRTAA'
        JoinKind = jkLeftOuter
        JoinExp = 'drtr_ArtKey = drtra_Key'
        NestedJTName = '_DiffRefTransesArts'
      end
      item
        TableName = '_DiffRefInvArts'
        TableSQL = '(select iart_ArtKey as drtria_ArtKey, iart_Series as drtria_Series, iart_Num as drtria_Num from _InvArts) DRTAIA'
        JoinKind = jkLeftOuter
        JoinExp = 'drtr_ArtKey = drtria_ArtKey'
        NestedJTName = '_DiffRefTransesArts'
      end
      item
        TableName = '_MatFinPats'
        JoinKind = jkInner
        JoinExp = 'mat_FinPatKey = mfp_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_InvTransPriceParts'
        JoinKind = jkLeftOuter
        JoinExp = 'itrpp_InvTransKey = itr_Key'
      end
      item
        TableName = '_MatStock'
        JoinKind = jkLeftOuter
        JoinExp = '(mst_MatKey = itr_MatKey) and (mst_StockKey = itr_StockKey)'
      end>
    Fields = <
      item
        Desc = 'كليد رخداد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_Key'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'ITKey'
      end
      item
        Desc = 'نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_TransKind'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        CanGroup = True
        XL_ColName = 'ITTransKind'
      end
      item
        Desc = 'انواع رخداد'
        DataType = dftLargeInt
        Kind = dfkData
        FieldName = 'itr_TransKind_CL'
        SQLExpr = 'power(cast(2 as bigint), itr_TransKind)'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        XL_ColName = 'ITTransKind_CL'
      end
      item
        Desc = 'كليد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_StockKey'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'ITStockKey'
      end
      item
        Desc = 'كد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_StockCode'
        SQLExpr = 'stt.st_Code'
        JoinTableName = '_Stocks stt'
        ProviderFlags = []
        CanGroup = True
        XL_ColName = 'ITStockCode'
        OnEditBtnClick = st_CodeEditBtnClick
      end
      item
        Desc = 'نام انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_StockName'
        SQLExpr = 'stt.st_Name'
        ReadOnly = True
        JoinTableName = '_Stocks stt'
        ProviderFlags = []
        XL_ColName = 'ITStockName'
      end
      item
        Desc = 'نام انبار (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'itr_StockLUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        KeyFields = 'itr_StockKey'
        LookupKeyFields = 'st_Key'
        LookupResultField = 'st_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_StockOName'
        SQLExpr = 'stt.st_OName'
        ReadOnly = True
        JoinTableName = '_Stocks stt'
        ProviderFlags = []
        XL_ColName = 'ITStockOName'
      end
      item
        Desc = 'كليد مركز مصرف يا تامين كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_InvCenterKey'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'ITICKey'
      end
      item
        Desc = 'كد مركز مصرف يا تامين كالا'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_InvCenterCode'
        SQLExpr = 'ict.ic_Code'
        JoinTableName = '_InvCenters ict'
        ProviderFlags = []
        CanGroup = True
        XL_ColName = 'ITICCode'
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'نام مركز مصرف يا تامين كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_InvCenterName'
        SQLExpr = 'ict.ic_Name'
        JoinTableName = '_InvCenters ict'
        ProviderFlags = []
        XL_ColName = 'ITICName'
      end
      item
        Desc = 'نام ديگر (لاتين) مركز مصرف يا تامين كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_InvCenterOName'
        SQLExpr = 'ict.ic_OName'
        ReadOnly = True
        JoinTableName = '_InvCenters ict'
        ProviderFlags = []
        XL_ColName = 'ITICOName'
      end
      item
        Desc = 'dsd_DetToAddrTmpl_ICT'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetToAddrTmpl_ICT'
      end
      item
        Desc = 'كليد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_MatKey'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'ITMatKey'
      end
      item
        Desc = 'كليد الگوي عمليات مالي كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_MatFinPatKey'
        SQLExpr = 'mat_FinPatKey'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        XL_ColName = 'ITMatFinPatKey'
      end
      item
        Desc = 'شماره واحد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_MatUnit'
        SQLExpr = 'mat_Unit'
        ReadOnly = True
        JoinTableName = '_Mats'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        UnitRelation = urUsedForUnitId
        XL_ColName = 'ITMatUnit'
      end
      item
        Desc = 'كد واحد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_MatUnitCode'
        SQLExpr = 'umat.ut_Code'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
        CanGroup = True
        XL_ColName = 'ITMatUnitCode'
      end
      item
        Desc = 'نام واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MatUnitName'
        SQLExpr = 'umat.ut_Name'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
        XL_ColName = 'ITMatUnitName'
      end
      item
        Desc = 'نام واحد کالا (قابل انتخاب)'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'itr_MatUnitLUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        XL_ColName = 'ITMatUnitLUName'
        KeyFields = 'itr_MatUnit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MatUnitOName'
        SQLExpr = 'umat.ut_OtherName'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
        XL_ColName = 'ITMatUnitOName'
      end
      item
        Desc = 'علامت اختصاري واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MatUnitAbbrev'
        SQLExpr = 'umat.ut_Abbrev'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
        XL_ColName = 'ITMatUnitAbbrev'
      end
      item
        Desc = 'كد كالا'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatCode'
        SQLExpr = 'mat_Code'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        ProviderFlags = []
        CanGroup = True
        XL_ColName = 'ITMatCode'
        OnEditBtnClick = mat_CodeEditBtnClick
      end
      item
        Desc = 'نام كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatName'
        SQLExpr = 'mat_Name'
        JoinTableName = '_Mats'
        ProviderFlags = []
        XL_ColName = 'ITMatName'
      end
      item
        Desc = 'نام ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatOName'
        SQLExpr = 'mat_OName'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        XL_ColName = 'ITMatOName'
      end
      item
        Desc = 'شماره فني كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatPartNum'
        SQLExpr = 'mat_PartNum'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        XL_ColName = 'ITMatPartNum'
      end
      item
        Desc = 'شرح كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatDesc'
        SQLExpr = 'mat_Desc'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        XL_ColName = 'ITMatDesc'
      end
      item
        Desc = 'شرح ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatODesc'
        SQLExpr = 'mat_ODesc'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        XL_ColName = 'ITMatODesc'
      end
      item
        Desc = 'مشخصات کالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatSpec'
        ReadOnly = True
        JoinTableName = '_InvTranses'
        XL_ColName = 'ITMatSpec'
      end
      item
        Desc = 'ترکیب نام و مشخصات کالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatNameSpec'
        SQLExpr = 'mat_Name + IsNull('' - '' + NullIf(itr_MatSpec, ''''), '''')'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        XL_ColName = 'ITMatNameSpec'
      end
      item
        Desc = 'كد ميلهاي كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatBarCode'
        SQLExpr = 'mat_BarCode'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        XL_ColName = 'ITMatBarCode'
      end
      item
        Desc = 'ارتباط كالا با بچ'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'itr_MatBatchBased'
        SQLExpr = 'mat_BatchBased'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        BoolDisplayVals = 'اجباري;ندارد'
        XL_ColName = 'ITMatBatchBased'
      end
      item
        Desc = 'محل كالا در انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mst_Location'
        JoinTableName = '_MatStock'
        ProviderFlags = []
        XL_ColName = 'ITMatLocation'
      end
      item
        Desc = 'كد الگوي عمليات مالي كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_MatFinPatCode'
        SQLExpr = 'mfp_Code'
        ReadOnly = True
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
        XL_ColName = 'ITMatFinPatCode'
        OnEditBtnClick = mfp_CodeEditBtnClick
      end
      item
        Desc = 'نام الگوي عمليات مالي كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatFinPatName'
        SQLExpr = 'mfp_Name'
        ReadOnly = True
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
        XL_ColName = 'ITMatFinPatName'
      end
      item
        Desc = 'نام ديگر (لاتين) الگوي عمليات مالي كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatFinPatOName'
        SQLExpr = 'mfp_OName'
        ReadOnly = True
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
        XL_ColName = 'ITMatFinPatOName'
      end
      item
        Desc = 'روش تعيين بهاي كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_PriceMethod'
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
        XL_ColName = 'ITPriceMethod'
      end
      item
        Desc = 'كالا استانداردپذير است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'itr_HasStd'
        SQLExpr = 'mfp_HasStd'
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
        BoolDisplayVals = 'بله;خير'
        XL_ColName = 'ITHasStd'
      end
      item
        Desc = 'كليد بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_InvBatchKey'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'ITInvBatchKey'
      end
      item
        Desc = 'كد بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_InvBatchCode'
        SQLExpr = 'ib_Code'
        JoinTableName = '_InvBatches'
        ProviderFlags = []
        CanGroup = True
        XL_ColName = 'ITInvBatchCode'
        OnEditBtnClick = ib_CodeEditBtnClick
      end
      item
        Desc = 'تاريخ بچ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'itr_InvBatchDate'
        SQLExpr = 'ib_Date'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
        XL_ColName = 'ITInvBatchDate'
      end
      item
        Desc = 'نام بچ'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_InvBatchName'
        SQLExpr = 'ib_Name'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
        XL_ColName = 'ITInvBatchName'
      end
      item
        Desc = 'نام ديگر (لاتين) بچ'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_InvBatchOName'
        SQLExpr = 'ib_OName'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
        XL_ColName = 'ITInvBatchOName'
      end
      item
        Desc = 'تاريخ انقضاي بچ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'itr_InvBatchExpireDate'
        SQLExpr = 'ib_ExpireDate'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
        XL_ColName = 'ITInvBatchExpireDate'
      end
      item
        Desc = 'كليد رخداد درخواست'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_InvPreTransKey'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'ITInvPreTransKey'
      end
      item
        Desc = 'شماره/سري درخواست'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_InvPreTransSeriesNum'
        SQLExpr = 'cast(iptaa_Series as varchar(10)) + ''/'' + cast(iptaa_Num as varchar(10))'
        JoinTableName = '_InvPreTransSheets'
        ProviderFlags = []
        XL_ColName = 'ITInvPreTransSeriesNum'
      end
      item
        Desc = 'تاريخ درخواست'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'itr_InvPreTransDate'
        ReadOnly = True
        JoinTableName = '_InvPreTransSheets'
        ProviderFlags = []
        XL_ColName = 'ITInvPreTransDate'
      end
      item
        Desc = 'تفاوت تاریخ تحویل و درخواست (روز)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_InvPreTransDateDiff'
        SQLExpr = 'DateDiff(day, itr_InvPreTransDate, itr_Date)'
        ReadOnly = True
        JoinTableName = '_InvPreTransSheets'
        ProviderFlags = []
        XL_ColName = 'ITInvPreTransDateDiff'
      end
      item
        Desc = 'مقدار درخواست'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_InvPreTransAmount'
        ReadOnly = True
        JoinTableName = '_InvPreTransesArts'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        XL_ColName = 'ITInvPreTransAmount'
      end
      item
        Desc = 'كليد رخداد رسيد موقت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_InvQrtTransKey'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'ITInvQrtTransKey'
      end
      item
        Desc = 'شماره/سري رسيد موقت'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_InvQrtTransSeriesNum'
        SQLExpr = 'cast(iqtaa_Series as varchar(10)) + ''/'' + cast(iqtaa_Num as varchar(10))'
        JoinTableName = '_InvQrtTransSheets'
        ProviderFlags = []
        XL_ColName = 'ITInvQrtTransSeriesNum'
      end
      item
        Desc = 'تاريخ رسيد موقت'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'itr_InvQrtTransDate'
        ReadOnly = True
        JoinTableName = '_InvQrtTransSheets'
        ProviderFlags = []
        XL_ColName = 'ITInvQrtTransDate'
      end
      item
        Desc = 'مقدار رسيد موقت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_InvQrtTransAmount'
        ReadOnly = True
        JoinTableName = '_InvQrtTransesArts'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        XL_ColName = 'ITInvQrtTransAmount'
      end
      item
        Desc = 'كليد رخداد مرجع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_PriceRefKey'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'ITPriceRefKey'
      end
      item
        Desc = 'شماره/سري رخداد مرجع'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_PriceRefSeriesNum'
        SQLExpr = 'cast(prtria_Series as varchar(10)) + ''/'' + cast(prtria_Num as varchar(10))'
        JoinTableName = '_PriceRefInvArts'
        ProviderFlags = []
        XL_ColName = 'ITPriceRefSeriesNum'
      end
      item
        Desc = 'تاريخ رخداد مرجع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'itr_PriceRefDate'
        ReadOnly = True
        JoinTableName = '_PriceRefArts'
        ProviderFlags = []
        XL_ColName = 'ITPriceRefDate'
      end
      item
        Desc = 'شماره سند رخداد مرجع (در بخش مربوط)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_PriceRefArtNumInDept'
        ReadOnly = True
        JoinTableName = '_PriceRefArts'
        ProviderFlags = []
        XL_ColName = 'ITPriceRefArtNumInDept'
      end
      item
        Desc = 'شماره سند رخداد مرجع (در تمام بخشها)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_PriceRefArtNum'
        ReadOnly = True
        JoinTableName = '_PriceRefArts'
        ProviderFlags = []
        XL_ColName = 'ITPriceRefArtNum'
      end
      item
        Desc = 'نوع رخداد مرجع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_PriceRefTransKind'
        ReadOnly = True
        JoinTableName = '_PriceRefTransesArts'
        ProviderFlags = []
        XL_ColName = 'ITPriceRefTransKind'
      end
      item
        Desc = 'مقدار رخداد مرجع'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_PriceRefAmount'
        ReadOnly = True
        JoinTableName = '_PriceRefTransesArts'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        XL_ColName = 'ITPriceRefAmount'
      end
      item
        Desc = 'مبلغ رخداد مرجع'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_PriceRefPrice'
        ReadOnly = True
        JoinTableName = '_PriceRefTransesArts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITPriceRefPrice'
        Tag = 65536
      end
      item
        Desc = 'itr_OppRefKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_OppRefKey'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'ITOppRefKey'
      end
      item
        Desc = 'كليد رخداد مورد تغيير'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_DiffRefKey'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'ITDiffRefKey'
      end
      item
        Desc = 'شماره/سري رخداد مورد تغيير'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DiffRefSeriesNum'
        SQLExpr = 'cast(drtria_Series as varchar(10)) + ''/'' + cast(drtria_Num as varchar(10))'
        JoinTableName = '_DiffRefInvArts'
        ProviderFlags = []
        XL_ColName = 'ITDiffRefSeriesNum'
      end
      item
        Desc = 'تاريخ رخداد مورد تغيير'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'itr_DiffRefDate'
        ReadOnly = True
        JoinTableName = '_DiffRefArts'
        ProviderFlags = []
        XL_ColName = 'ITDiffRefDate'
      end
      item
        Desc = 'شماره سند رخداد مورد تغيير (در بخش مربوط)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_DiffRefArtNumInDept'
        ReadOnly = True
        JoinTableName = '_DiffRefArts'
        ProviderFlags = []
        XL_ColName = 'ITDiffRefArtNumInDept'
      end
      item
        Desc = 'شماره سند رخداد مورد تغيير (در تمام بخشها)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_DiffRefArtNum'
        ReadOnly = True
        JoinTableName = '_DiffRefArts'
        ProviderFlags = []
        XL_ColName = 'ITDiffRefArtNum'
      end
      item
        Desc = 'نوع رخداد مورد تغيير'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_DiffRefTransKind'
        ReadOnly = True
        JoinTableName = '_DiffRefTransesArts'
        ProviderFlags = []
        XL_ColName = 'ITDiffRefTransKind'
      end
      item
        Desc = 'مقدار رخداد مورد تغيير'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DiffRefAmount'
        ReadOnly = True
        JoinTableName = '_DiffRefTransesArts'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        XL_ColName = 'ITDiffRefAmount'
      end
      item
        Desc = 'مبلغ رخداد مورد تغيير'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DiffRefPrice'
        ReadOnly = True
        JoinTableName = '_DiffRefTransesArts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITDiffRefPrice'
        Tag = 65536
      end
      item
        Desc = 'مقدار رخداد'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_Amount'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        XL_ColName = 'ITAmount'
      end
      item
        Desc = 'مبلغ رخداد'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_Price'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITPrice'
        Tag = 65536
      end
      item
        Desc = 'بهاي واحد كالا'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_Fee'
        SQLExpr = '(case when itr_Amount = 0 then cast(0 as money) else abs(itr_Price) / abs(itr_Amount) end)'
        ReadOnly = True
        JoinTableName = '_InvTranses'
        ProviderFlags = []
        XL_ColName = 'ITUnitPrice'
        Tag = 65536
      end
      item
        Desc = 'شماره واحد فرعي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_MinorUnit'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        UsageCtrl = ducNone
        UnitRelation = urUsedForUnitId
        XL_ColName = 'ITMinorUnit'
      end
      item
        Desc = 'كد واحد فرعي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_MinorUnitCode'
        SQLExpr = 'umu.ut_Code'
        ReadOnly = True
        JoinTableName = '_Units umu'
        ProviderFlags = []
        XL_ColName = 'ITMinorUnitCode'
      end
      item
        Desc = 'نام واحد فرعي'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MinorUnitName'
        SQLExpr = 'umu.ut_Name'
        JoinTableName = '_Units umu'
        ProviderFlags = []
        XL_ColName = 'ITMinorUnitName'
      end
      item
        Desc = 'نام واحد فرعی (قابل انتخاب)'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'itr_MinorUnitLUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        XL_ColName = 'ITMinorUnitLUName'
        KeyFields = 'itr_MinorUnit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) واحد فرعي'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MinorUnitOName'
        SQLExpr = 'umu.ut_OtherName'
        ReadOnly = True
        JoinTableName = '_Units umu'
        ProviderFlags = []
        XL_ColName = 'ITMinorUnitOName'
      end
      item
        Desc = 'علامت اختصاري واحد فرعي'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MinorUnitAbbrev'
        SQLExpr = 'umu.ut_Abbrev'
        ReadOnly = True
        JoinTableName = '_Units umu'
        ProviderFlags = []
        XL_ColName = 'ITMinorUnitAbbrev'
      end
      item
        Desc = 'مقدار فرعي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_MinorAmount'
        JoinTableName = '_InvTranses'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MinorUnit'
        XL_ColName = 'ITMinorAmount'
      end
      item
        Desc = 'نوع طرف حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_OppKind'
        JoinTableName = '_InvTranses'
        PickList.Strings = (
          'آزاد'
          'عمومي'
          'اختصاصي')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        XL_ColName = 'ITOppKind'
      end
      item
        Desc = 'وضعيت بهاي برآوردي يا واقعي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_EstimatedPrice'
        JoinTableName = '_InvTranses'
        PickList.Strings = (
          'واقعي'
          'برآوردي'
          'برآوردي به واقعي')
        ValueList.Strings = (
          '0'
          '-1'
          '1')
        EditStyle = desPickListOnly
        XL_ColName = 'ITEstimatedPrice'
        Tag = 65536
      end
      item
        Desc = 'بهاي برآوردي؟'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'itr_IsEstimated'
        SQLExpr = '(case when itr_EstimatedPrice = -1 then cast(1 as bit) else cast(0 as bit) end)'
        JoinTableName = '_InvTranses'
        ProviderFlags = []
        BoolDisplayVals = 'برآوردي;'
        XL_ColName = 'ITIsEstimated'
      end
      item
        Desc = 'شماره سريال'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_SerialNum'
        JoinTableName = '_InvTranses'
        AlwaysUsed = True
        XL_ColName = 'ITSerialNum'
      end
      item
        Desc = 'هزينه حمل'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itrpp_Transport'
        JoinTableName = '_InvTransPriceParts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITPPTransport'
        Tag = 65536
      end
      item
        Desc = 'هزينه ترخيص'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itrpp_Release'
        JoinTableName = '_InvTransPriceParts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITPPRelease'
        Tag = 65536
      end
      item
        Desc = 'هزينههاي گمركي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itrpp_Custom'
        JoinTableName = '_InvTransPriceParts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITPPCustom'
        Tag = 65536
      end
      item
        Desc = 'ساير هزينهها'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itrpp_Other'
        JoinTableName = '_InvTransPriceParts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITPPOther'
        Tag = 65536
      end
      item
        Desc = 'تخفيف'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itrpp_Discount'
        JoinTableName = '_InvTransPriceParts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITPPDiscount'
        Tag = 65536
      end
      item
        Desc = 'بهاي خالص كالا'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itrpp_FactorPrice'
        SQLExpr = '(case when itrpp_Key is null then itr_Price else itr_Price - itrpp_Transport - itrpp_Release - itrpp_Custom - itrpp_Other + itrpp_Discount end)'
        JoinTableName = '_InvTransPriceParts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITPPFactorPrice'
        Tag = 65536
      end
      item
        Desc = 'بهاي خالص واحد كالا'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itrpp_FactorFee'
        SQLExpr = 
          '(case when itr_Amount = 0 then cast(0 as money) else (case when itrpp_Key is null then abs(itr_Price) / abs(itr_Amount) else abs(itr_Price - itrpp_Tra' +
          'nsport - itrpp_Release - itrpp_Custom - itrpp_Other + itrpp_Discount) / abs(itr_Amount) end) end)'
        ReadOnly = True
        JoinTableName = '_InvTransPriceParts'
        ProviderFlags = []
        XL_ColName = 'ITPPFactorUnitPrice'
        Tag = 65536
      end
      item
        Desc = ' رخداد از پردازش معكوس فروش ناشي شده است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'itr_IsSalesReverse'
        ReadOnly = True
        JoinTableName = '_InvTranses'
        BoolDisplayVals = 'بله;خير'
        XL_ColName = 'ITIsSalesReverse'
      end>
  end
  object dsd_InvTransDiffInf: TDataSetDef
    Desc = 'اطلاعات تغييرات رخداد انبار'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_MatMinorUnits mmut'
        JoinKind = jkLeftOuter
        JoinExp = '(mmut.mmu_MatKey = itr_MatKey) and (mmut.mmu_Unit = itr_MinorUnit)'
        AlwaysJoint = True
      end
      item
        TableName = '_MatMinorUnits mmum'
        JoinKind = jkLeftOuter
        JoinExp = 'Based On SingleUnit'
      end
      item
        TableName = '_ITSpDet'
        TableSQL = 'Runtime'
        JoinKind = jkLeftOuter
        JoinExp = 'Runtime'
      end
      item
        TableName = '_ITDiff'
        TableSQL = 'Runtime'
        JoinKind = jkLeftOuter
        JoinExp = 'Runtime'
      end
      item
        TableName = '_STRefed'
        TableSQL = 'Runtime'
        JoinKind = jkLeftOuter
        JoinExp = 'Runtime'
      end>
    Fields = <
      item
        Desc = 'افزايش مقدار موجودي كالا'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DebAmount'
        SQLExpr = 
          '(case when dbo.zsf_TransKindIsExt(itr_TransKind) = 0 then (case when itr_Amount > IsNull(itr_DiffAmount, 0) then itr_Amount - IsNull(itr_DiffAmount, 0' +
          ') else cast(0 as money) end) else (case when itr_Amount < IsNull(itr_DiffAmount, 0) then IsNull(itr_DiffAmount, 0) - itr_Amount else cast(0 as money) ' +
          'end) end)'
        JoinTableName = '_InvTranses'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        XL_ColName = 'ITDebAmount'
      end
      item
        Desc = 'كاهش مقدار موجودي كالا'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_CreAmount'
        SQLExpr = 
          '(case when dbo.zsf_TransKindIsExt(itr_TransKind) = 1 then (case when itr_Amount > IsNull(itr_DiffAmount, 0) then itr_Amount - IsNull(itr_DiffAmount, 0' +
          ') else cast(0 as money) end) else (case when itr_Amount < IsNull(itr_DiffAmount, 0) then IsNull(itr_DiffAmount, 0) - itr_Amount else cast(0 as money) ' +
          'end) end)'
        JoinTableName = '_InvTranses'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        XL_ColName = 'ITCreAmount'
      end
      item
        Desc = 'تغيير در مقدار موجودي كالا (افزايش مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DebPosAmount'
        SQLExpr = '(case when dbo.zsf_TransKindIsExt(itr_TransKind) = 0 then itr_Amount - IsNull(itr_DiffAmount, 0) else IsNull(itr_DiffAmount, 0) - itr_Amount end)'
        JoinTableName = '_InvTranses'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        XL_ColName = 'ITDebPosAmount'
      end
      item
        Desc = 'تغيير در مقدار موجودي كالا (كاهش مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_CrePosAmount'
        SQLExpr = '(case when dbo.zsf_TransKindIsExt(itr_TransKind) = 1 then itr_Amount - IsNull(itr_DiffAmount, 0) else IsNull(itr_DiffAmount, 0) - itr_Amount end)'
        JoinTableName = '_InvTranses'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        XL_ColName = 'ITCrePosAmount'
      end
      item
        Desc = 'افزايش بهاي موجودي كالا'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DebPrice'
        SQLExpr = 
          '(case when itr_TransKind in (43, 48, 51) then tr_Deb when dbo.zsf_TransKindIsExt(itr_TransKind) = 0 then (case when itr_Price > IsNull(itr_DiffPrice, ' +
          '0) then itr_Price - IsNull(itr_DiffPrice, 0) else cast(0 as money) end) else (case when itr_Price < IsNull(itr_DiffPrice, 0) then IsNull(itr_DiffPrice' +
          ', 0) - itr_Price else cast(0 as money) end) end)'
        JoinTableName = '_InvTranses'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITDebPrice'
        Tag = 65536
      end
      item
        Desc = 'كاهش بهاي موجودي كالا'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_CrePrice'
        SQLExpr = 
          '(case when itr_TransKind in (43, 48, 51) then tr_Cre when dbo.zsf_TransKindIsExt(itr_TransKind) = 1 then (case when itr_Price > IsNull(itr_DiffPrice, ' +
          '0) then itr_Price - IsNull(itr_DiffPrice, 0) else cast(0 as money) end) else (case when itr_Price < IsNull(itr_DiffPrice, 0) then IsNull(itr_DiffPrice' +
          ', 0) - itr_Price else cast(0 as money) end) end)'
        JoinTableName = '_InvTranses'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITCrePrice'
        Tag = 65536
      end
      item
        Desc = 'تغيير در بهاي موجودي كالا (افزايش مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DebPosPrice'
        SQLExpr = '(case when itr_TransKind in (43, 48, 51) then tr_Deb - tr_Cre when dbo.zsf_TransKindIsExt(itr_TransKind) = 0 then itr_Price - IsNull(itr_DiffPrice, 0) else IsNull(itr_DiffPrice, 0) - itr_Price end)'
        JoinTableName = '_InvTranses'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITDebPosPrice'
        Tag = 65536
      end
      item
        Desc = 'تغيير در بهاي موجودي كالا (كاهش مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_CrePosPrice'
        SQLExpr = '(case when itr_TransKind in (43, 48, 51) then tr_Cre - tr_Deb when dbo.zsf_TransKindIsExt(itr_TransKind) = 1 then itr_Price - IsNull(itr_DiffPrice, 0) else IsNull(itr_DiffPrice, 0) - itr_Price end)'
        JoinTableName = '_InvTranses'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITCrePosPrice'
        Tag = 65536
      end
      item
        Desc = 'تغييرات آتي مقدار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DiffAmount'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        XL_ColName = 'ITDiffAmount'
      end
      item
        Desc = 'تغييرات آتي بها'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DiffPrice'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITDiffPrice'
        Tag = 65536
      end
      item
        Desc = 'اصلاحات آتي بهاي وارده'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_PriceChanges'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITPriceChanges'
        Tag = 65536
      end
      item
        Desc = 'مقدار پس از تاثير تغييرات'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_EffAmount'
        SQLExpr = 'itr_Amount - IsNull(itr_DiffAmount, 0)'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        XL_ColName = 'ITEffAmount'
      end
      item
        Desc = 'بها پس از تاثير تغييرات'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_EffPrice'
        SQLExpr = 'itr_Price - IsNull(itr_DiffPrice, 0)'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITEffPrice'
        Tag = 65536
      end
      item
        Desc = 'وضعيت بهاي برآوردي يا واقعي پس از تغييرات'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_EffEstPrice'
        SQLExpr = 'itr_EstimatedPrice + IsNull(itr_DiffEstPrice, 0)'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        PickList.Strings = (
          'واقعي'
          'برآوردي'
          'برآوردي به واقعي')
        ValueList.Strings = (
          '0'
          '-1'
          '1')
        EditStyle = desPickListOnly
        XL_ColName = 'ITEffEstPrice'
        Tag = 65536
      end
      item
        Desc = 'بها (وارده با اصلاحات)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_ChangedPrice'
        SQLExpr = 'itr_Price - IsNull(itr_PriceChanges, 0)'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITChangedPrice'
        Tag = 65536
      end
      item
        Desc = 'جمع مقادير خارج شده (شناسايي ويژه)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_SpDetAmount'
        JoinTableName = '_ITSpDet'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        XL_ColName = 'ITSpDetAmount'
      end
      item
        Desc = 'مانده قابل خروج (شناسايي ويژه)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_SpDetRemain'
        SQLExpr = 'itr_Amount - IsNull(itr_DiffRetAmount, 0) - IsNull(itr_DiffAdjAmount, 0) - IsNull(itr_SpDetAmount, 0)'
        JoinTableName = '_ITSpDet'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        XL_ColName = 'ITSpDetRemain'
      end
      item
        Desc = 'تغييرات آتي مقدار فرعي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DiffMinorAmount'
        SQLExpr = 'Runtime'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MinorUnit'
        XL_ColName = 'ITDiffMinorAmount'
      end
      item
        Desc = 'مقدار فرعي پس از تاثير تغييرات'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_EffMinorAmount'
        SQLExpr = 'Runtime'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MinorUnit'
        XL_ColName = 'ITEffMinorAmount'
      end
      item
        Desc = 'itr_SU'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_SU'
        SQLExpr = 'Runtime'
        ProviderFlags = []
        UsageCtrl = ducNone
        UnitRelation = urUsedForUnitId
        XL_ColName = 'ITSU'
      end
      item
        Desc = 'مقدار برحسب واحد خاص'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_SUAmount'
        SQLExpr = 'Runtime'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
        XL_ColName = 'ITSUAmount'
      end
      item
        Desc = 'تغييرات آتي مقدار برحسب واحد خاص'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_SUDiffAmount'
        SQLExpr = 'Runtime'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
        XL_ColName = 'ITSUDiffAmount'
      end
      item
        Desc = 'مقدار پس از تاثير تغييرات برحسب واحد خاص'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_SUEffAmount'
        SQLExpr = 'Runtime'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
        XL_ColName = 'ITSUEffAmount'
      end
      item
        Desc = 'افزايش مقدار موجودي كالا برحسب واحد خاص'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DebSUAmount'
        SQLExpr = 'Runtime'
        JoinTableName = '_InvTranses'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
        XL_ColName = 'ITDebSUAmount'
      end
      item
        Desc = 'كاهش مقدار موجودي كالا برحسب واحد خاص'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_CreSUAmount'
        SQLExpr = 'Runtime'
        JoinTableName = '_InvTranses'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
        XL_ColName = 'ITCreSUAmount'
      end
      item
        Desc = 'تغيير در مقدار موجودي كالا برحسب واحد خاص (افزايش مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DebPosSUAmount'
        SQLExpr = 'Runtime'
        JoinTableName = '_InvTranses'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
        XL_ColName = 'ITDebPosSUAmount'
      end
      item
        Desc = 'تغيير در مقدار موجودي كالا برحسب واحد خاص (كاهش مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_CrePosSUAmount'
        SQLExpr = 'Runtime'
        JoinTableName = '_InvTranses'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
        XL_ColName = 'ITCrePosSUAmount'
      end
      item
        Desc = 'مقادير برگشت آتي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DiffRetAmount'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        XL_ColName = 'ITDiffRetAmount'
      end
      item
        Desc = 'مقادير تعديل آتي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DiffAdjAmount'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        XL_ColName = 'ITDiffAdjAmount'
      end
      item
        Desc = 'وضعيت رخداد (فاكتور شده يا نشده)'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'itr_IsSold'
        SQLExpr = '(case when itr_SalesRefedKey is null then cast(0 as bit) else cast(1 as bit) end)'
        ReadOnly = True
        JoinTableName = '_STRefed'
        ProviderFlags = []
        BoolDisplayVals = 'فاكتور شده;فاكتور نشده'
        UsageCtrl = ducNone
        XL_ColName = 'ITIsSold'
      end
      item
        Desc = 'وضعيت رخداد (فاكتور شده يا نشده)'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'itr_IsSoldRep'
        SQLExpr = '(case when itr_SalesRefedKey is null then cast(0 as bit) else cast(1 as bit) end)'
        ReadOnly = True
        JoinTableName = '_STRefed'
        ProviderFlags = []
        BoolDisplayVals = 'فاكتور شده;'
        Searchability = dsNever
        XL_ColName = 'ITIsSoldRep'
      end
      item
        Desc = 'حساب موجودي كالا - بدهكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DebInHand'
        SQLExpr = 'Runtime'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITDebInHand'
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - بستانكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_CreInHand'
        SQLExpr = 'Runtime'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITCreInHand'
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - بدهكار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DebPosInHand'
        SQLExpr = 'Runtime'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITDebPosInHand'
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - بستانكار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_CrePosInHand'
        SQLExpr = 'Runtime'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITCrePosInHand'
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - رخدادهاي ورود'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_RcvInDev'
        SQLExpr = 'Runtime'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITRcvInDev'
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - رخدادهاي خروج'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_ExtInDev'
        SQLExpr = 'Runtime'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITExtInDev'
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - بدهكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DebInDev'
        SQLExpr = 'Runtime'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITDebInDev'
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - بستانكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_CreInDev'
        SQLExpr = 'Runtime'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITCreInDev'
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - بدهكار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DebPosInDev'
        SQLExpr = 'Runtime'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITDebPosInDev'
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - بستانكار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_CrePosInDev'
        SQLExpr = 'Runtime'
        JoinTableName = '_ITDiff'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITCrePosInDev'
        Tag = 65536
      end>
  end
  object dsd_InvTransOppInf: TDataSetDef
    Desc = 'اطلاعات طرف حساب رخداد انبار'
    JoinTables = <
      item
        TableName = '_DedOppInf'
        TableSQL = 
          '(select DedOppTransKey = tr_OppTransKey, DedOppAccKey = tr_AccKey, DedOppDet1Key = tr_Det1Key, DedOppDet2Key = tr_Det2Key, DedOppDet3Key = tr_Det3Key,' +
          ' DedOppDet4Key = tr_Det4Key, DedOppDet5Key = tr_Det5Key from _Transes where (tr_InvKind = 2) and (tr_OppTransKey is not null)) _DEDOPPSQ'
        JoinKind = jkLeftOuter
        JoinExp = '(DedOppTransKey = tr_Key) and (itr_OppKind = 2)'
        AlwaysJoint = True
      end
      item
        TableName = '_GenOppInf'
        TableSQL = 
          '(select GenOppArtKey = tr_OrgArtKey, GenOppAccKey = tr_AccKey, GenOppDet1Key = tr_Det1Key, GenOppDet2Key = tr_Det2Key, GenOppDet3Key = tr_Det3Key, Gen' +
          'OppDet4Key = tr_Det4Key, GenOppDet5Key = tr_Det5Key from _Transes where tr_InvKind = 0) _GENOPPSQ'
        JoinKind = jkLeftOuter
        JoinExp = '(GenOppArtKey = art_Key) and (itr_OppKind = 1)'
        AlwaysJoint = True
      end
      item
        TableName = '_Accs doac'
        JoinKind = jkLeftOuter
        JoinExp = 'DedOppAccKey = doac.acc_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets dod1'
        JoinKind = jkLeftOuter
        JoinExp = 'DedOppDet1Key = dod1.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets dod2'
        JoinKind = jkLeftOuter
        JoinExp = 'DedOppDet2Key = dod2.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets dod3'
        JoinKind = jkLeftOuter
        JoinExp = 'DedOppDet3Key = dod3.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets dod4'
        JoinKind = jkLeftOuter
        JoinExp = 'DedOppDet4Key = dod4.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets dod5'
        JoinKind = jkLeftOuter
        JoinExp = 'DedOppDet5Key = dod5.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Accs goac'
        JoinKind = jkLeftOuter
        JoinExp = 'GenOppAccKey = goac.acc_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets god1'
        JoinKind = jkLeftOuter
        JoinExp = 'GenOppDet1Key = god1.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets god2'
        JoinKind = jkLeftOuter
        JoinExp = 'GenOppDet2Key = god2.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets god3'
        JoinKind = jkLeftOuter
        JoinExp = 'GenOppDet3Key = god3.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets god4'
        JoinKind = jkLeftOuter
        JoinExp = 'GenOppDet4Key = god4.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets god5'
        JoinKind = jkLeftOuter
        JoinExp = 'GenOppDet5Key = god5.det_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'کد حساب - طرف حساب اختصاصي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DOAccCode'
        SQLExpr = 'doac.acc_Code'
        JoinTableName = '_Accs doac'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66901
        OnEditBtnClick = tr_AccCodeEditBtnClick
      end
      item
        Desc = 'نام حساب - طرف حساب اختصاصي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DOAccName'
        SQLExpr = 'doac.acc_Name'
        JoinTableName = '_Accs doac'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66901
      end
      item
        Desc = 'نام ديگر (لاتين) حساب - طرف حساب اختصاصي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DOAccOName'
        SQLExpr = 'doac.acc_OtherName'
        JoinTableName = '_Accs doac'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66901
      end
      item
        Desc = 'کد تفصيلي 1 - طرف حساب اختصاصي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DODet1Code'
        SQLExpr = 'dod1.det_Code'
        JoinTableName = '_Dets dod1'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66902
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 1 - طرف حساب اختصاصي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DODet1Name'
        SQLExpr = 'dod1.det_Name'
        JoinTableName = '_Dets dod1'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66902
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 1 - طرف حساب اختصاصي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DODet1OName'
        SQLExpr = 'dod1.det_OtherName'
        JoinTableName = '_Dets dod1'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66902
      end
      item
        Desc = 'کد تفصيلي 2 - طرف حساب اختصاصي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DODet2Code'
        SQLExpr = 'dod2.det_Code'
        JoinTableName = '_Dets dod2'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 2 - طرف حساب اختصاصي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DODet2Name'
        SQLExpr = 'dod2.det_Name'
        JoinTableName = '_Dets dod2'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 2 - طرف حساب اختصاصي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DODet2OName'
        SQLExpr = 'dod2.det_OtherName'
        JoinTableName = '_Dets dod2'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'کد تفصيلي 3 - طرف حساب اختصاصي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DODet3Code'
        SQLExpr = 'dod3.det_Code'
        JoinTableName = '_Dets dod3'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 3 - طرف حساب اختصاصي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DODet3Name'
        SQLExpr = 'dod3.det_Name'
        JoinTableName = '_Dets dod3'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 3 - طرف حساب اختصاصي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DODet3OName'
        SQLExpr = 'dod3.det_OtherName'
        JoinTableName = '_Dets dod3'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'کد تفصيلي 4 - طرف حساب اختصاصي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DODet4Code'
        SQLExpr = 'dod4.det_Code'
        JoinTableName = '_Dets dod4'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 4 - طرف حساب اختصاصي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DODet4Name'
        SQLExpr = 'dod4.det_Name'
        JoinTableName = '_Dets dod4'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 4 - طرف حساب اختصاصي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DODet4OName'
        SQLExpr = 'dod4.det_OtherName'
        JoinTableName = '_Dets dod4'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'کد تفصيلي 5 - طرف حساب اختصاصي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DODet5Code'
        SQLExpr = 'dod5.det_Code'
        JoinTableName = '_Dets dod5'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 5 - طرف حساب اختصاصي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DODet5Name'
        SQLExpr = 'dod5.det_Name'
        JoinTableName = '_Dets dod5'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 5 - طرف حساب اختصاصي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DODet5OName'
        SQLExpr = 'dod5.det_OtherName'
        JoinTableName = '_Dets dod5'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'کد حساب - طرف حساب عمومي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GOAccCode'
        SQLExpr = 'goac.acc_Code'
        JoinTableName = '_Accs goac'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66901
        OnEditBtnClick = tr_AccCodeEditBtnClick
      end
      item
        Desc = 'نام حساب - طرف حساب عمومي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GOAccName'
        SQLExpr = 'goac.acc_Name'
        JoinTableName = '_Accs goac'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66901
      end
      item
        Desc = 'نام ديگر (لاتين) حساب - طرف حساب عمومي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GOAccOName'
        SQLExpr = 'goac.acc_OtherName'
        JoinTableName = '_Accs goac'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66901
      end
      item
        Desc = 'کد تفصيلي 1 - طرف حساب عمومي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GODet1Code'
        SQLExpr = 'god1.det_Code'
        JoinTableName = '_Dets god1'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66902
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 1 - طرف حساب عمومي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GODet1Name'
        SQLExpr = 'god1.det_Name'
        JoinTableName = '_Dets god1'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66902
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 1 - طرف حساب عمومي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GODet1OName'
        SQLExpr = 'god1.det_OtherName'
        JoinTableName = '_Dets god1'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66902
      end
      item
        Desc = 'کد تفصيلي 2 - طرف حساب عمومي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GODet2Code'
        SQLExpr = 'god2.det_Code'
        JoinTableName = '_Dets god2'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 2 - طرف حساب عمومي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GODet2Name'
        SQLExpr = 'god2.det_Name'
        JoinTableName = '_Dets god2'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 2 - طرف حساب عمومي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GODet2OName'
        SQLExpr = 'god2.det_OtherName'
        JoinTableName = '_Dets god2'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'کد تفصيلي 3 - طرف حساب عمومي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GODet3Code'
        SQLExpr = 'god3.det_Code'
        JoinTableName = '_Dets god3'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 3 - طرف حساب عمومي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GODet3Name'
        SQLExpr = 'god3.det_Name'
        JoinTableName = '_Dets god3'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 3 - طرف حساب عمومي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GODet3OName'
        SQLExpr = 'god3.det_OtherName'
        JoinTableName = '_Dets god3'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'کد تفصيلي 4 - طرف حساب عمومي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GODet4Code'
        SQLExpr = 'god4.det_Code'
        JoinTableName = '_Dets god4'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 4 - طرف حساب عمومي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GODet4Name'
        SQLExpr = 'god4.det_Name'
        JoinTableName = '_Dets god4'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 4 - طرف حساب عمومي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GODet4OName'
        SQLExpr = 'god4.det_OtherName'
        JoinTableName = '_Dets god4'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'کد تفصيلي 5 - طرف حساب عمومي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GODet5Code'
        SQLExpr = 'god5.det_Code'
        JoinTableName = '_Dets god5'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 5 - طرف حساب عمومي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GODet5Name'
        SQLExpr = 'god5.det_Name'
        JoinTableName = '_Dets god5'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 5 - طرف حساب عمومي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_GODet5OName'
        SQLExpr = 'god5.det_OtherName'
        JoinTableName = '_Dets god5'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 66903
      end
      item
        Desc = 'کد حساب - طرف حساب (عمومي يا اختصاصي)'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_OAccCode'
        SQLExpr = 'IsNull(doac.acc_Code, goac.acc_Code)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITOAccCode'
        Tag = 66901
        OnEditBtnClick = tr_AccCodeEditBtnClick
      end
      item
        Desc = 'نام حساب - طرف حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_OAccName'
        SQLExpr = 'IsNull(doac.acc_Name, goac.acc_Name)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITOAccName'
        Tag = 66901
      end
      item
        Desc = 'نام ديگر (لاتين) حساب - طرف حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_OAccOName'
        SQLExpr = 'IsNull(doac.acc_OtherName, goac.acc_OtherName)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITOAccOName'
        Tag = 66901
      end
      item
        Desc = 'کد تفصيلي 1 - طرف حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_ODet1Code'
        SQLExpr = 'IsNull(dod1.det_Code, god1.det_Code)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITODet1Code'
        Tag = 66902
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 1 - طرف حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_ODet1Name'
        SQLExpr = 'IsNull(dod1.det_Name, god1.det_Name)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITODet1Name'
        Tag = 66902
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 1 - طرف حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_ODet1OName'
        SQLExpr = 'IsNull(dod1.det_OtherName, god1.det_OtherName)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITODet1OName'
        Tag = 66902
      end
      item
        Desc = 'کد تفصيلي 2 - طرف حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_ODet2Code'
        SQLExpr = 'IsNull(dod2.det_Code, god2.det_Code)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITODet2Code'
        Tag = 66903
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 2 - طرف حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_ODet2Name'
        SQLExpr = 'IsNull(dod2.det_Name, god2.det_Name)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITODet2Name'
        Tag = 66903
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 2 - طرف حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_ODet2OName'
        SQLExpr = 'IsNull(dod2.det_OtherName, god2.det_OtherName)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITODet2OName'
        Tag = 66903
      end
      item
        Desc = 'کد تفصيلي 3 - طرف حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_ODet3Code'
        SQLExpr = 'IsNull(dod3.det_Code, god3.det_Code)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITODet3Code'
        Tag = 66903
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 3 - طرف حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_ODet3Name'
        SQLExpr = 'IsNull(dod3.det_Name, god3.det_Name)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITODet3Name'
        Tag = 66903
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 3 - طرف حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_ODet3OName'
        SQLExpr = 'IsNull(dod3.det_OtherName, god3.det_OtherName)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITODet3OName'
        Tag = 66903
      end
      item
        Desc = 'کد تفصيلي 4 - طرف حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_ODet4Code'
        SQLExpr = 'IsNull(dod4.det_Code, god4.det_Code)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITODet4Code'
        Tag = 66903
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 4 - طرف حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_ODet4Name'
        SQLExpr = 'IsNull(dod4.det_Name, god4.det_Name)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITODet4Name'
        Tag = 66903
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 4 - طرف حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_ODet4OName'
        SQLExpr = 'IsNull(dod4.det_OtherName, god4.det_OtherName)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITODet4OName'
        Tag = 66903
      end
      item
        Desc = 'کد تفصيلي 5 - طرف حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_ODet5Code'
        SQLExpr = 'IsNull(dod5.det_Code, god5.det_Code)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITODet5Code'
        Tag = 66903
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 5 - طرف حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_ODet5Name'
        SQLExpr = 'IsNull(dod5.det_Name, god5.det_Name)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITODet5Name'
        Tag = 66903
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 5 - طرف حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_ODet5OName'
        SQLExpr = 'IsNull(dod5.det_OtherName, god5.det_OtherName)'
        ProviderFlags = []
        Searchability = dsNever
        XL_ColName = 'ITODet5OName'
        Tag = 66903
      end>
  end
  object dsd_InvTransXferInf: TDataSetDef
    Desc = 'اطلاعات رخداد (نقل شده از) - نقل و انتقال'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_XFRTrans'
        TableSQL = 'Data Module Create'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_XFRKey = itr_OppRefKey'
      end
      item
        TableName = '_XFRMats'
        TableSQL = 
          '(select mat_Key as xfrm_Key, mat_Unit as itr_XFRMatUnit, mat_Code as itr_XFRMatCode, mat_Name as itr_XFRMatName, mat_OName as itr_XFRMatOName, mat_Par' +
          'tNum as itr_XFRMatPartNum, mat_Desc as itr_XFRMatDesc, mat_ODesc as itr_XFRMatODesc, mat_BarCode as itr_XFRMatBarCode from _Mats) XFRM'
        JoinKind = jkLeftOuter
        JoinExp = 'xfr_MatKey = xfrm_Key'
        NestedJTName = '_XFRTrans'
      end
      item
        TableName = '_XFRUnits'
        TableSQL = '(select ut_Num as xfru_Num, ut_Code as itr_XFRMatUnitCode, ut_Name as itr_XFRMatUnitName, ut_OtherName as itr_XFRMatUnitOName, ut_Abbrev as itr_XFRMatUnitAbbrev from _Units) XFRU'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_XFRMatUnit = xfru_Num'
        NestedJTName = '_XFRMats'
      end
      item
        TableName = '_XFRStocks'
        TableSQL = '(select st_Key as xfrs_Key, st_Code as itr_XFRStockCode, st_Name as itr_XFRStockName, st_OName as itr_XFRStockOName from _Stocks) XFRS'
        JoinKind = jkLeftOuter
        JoinExp = 'xfr_StockKey = xfrs_Key'
        NestedJTName = '_XFRTrans'
      end
      item
        TableName = '_XFRBatches'
        TableSQL = '(select ib_Key as xfrb_Key, ib_Code as itr_XFRIBCode, ib_Date as itr_XFRIBDate, ib_Name as itr_XFRIBName, ib_OName as itr_XFRIBOName, ib_ExpireDate as itr_XFRIBExpireDate from _InvBatches) XFRB'
        JoinKind = jkLeftOuter
        JoinExp = 'xfr_InvBatchKey = xfrb_Key'
        NestedJTName = '_XFRTrans'
      end>
    Fields = <
      item
        Desc = 'نقل شده از: نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_XFRTransKind'
        ReadOnly = True
        JoinTableName = '_XFRTrans'
        ProviderFlags = []
        CanGroup = True
        XL_ColName = 'ITXFRTransKind'
      end
      item
        Desc = 'نقل شده از: كد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_XFRStockCode'
        ReadOnly = True
        JoinTableName = '_XFRStocks'
        ProviderFlags = []
        CanGroup = True
        XL_ColName = 'ITXFRStockCode'
        OnEditBtnClick = st_CodeEditBtnClick
      end
      item
        Desc = 'نقل شده از: نام انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_XFRStockName'
        ReadOnly = True
        JoinTableName = '_XFRStocks'
        ProviderFlags = []
        XL_ColName = 'ITXFRStockName'
      end
      item
        Desc = 'نقل شده از: نام ديگر (لاتين) انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_XFRStockOName'
        ReadOnly = True
        JoinTableName = '_XFRStocks'
        ProviderFlags = []
        XL_ColName = 'ITXFRStockOName'
      end
      item
        Desc = 'itr_XFRMatUnit'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_XFRMatUnit'
        ReadOnly = True
        JoinTableName = '_XFRMats'
        ProviderFlags = []
        UsageCtrl = ducNone
        UnitRelation = urUsedForUnitId
        XL_ColName = 'ITXFRMatUnit'
      end
      item
        Desc = 'نقل شده از: كد واحد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_XFRMatUnitCode'
        ReadOnly = True
        JoinTableName = '_XFRUnits'
        ProviderFlags = []
        CanGroup = True
        XL_ColName = 'ITXFRMatUnitCode'
      end
      item
        Desc = 'نقل شده از: نام واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_XFRMatUnitName'
        ReadOnly = True
        JoinTableName = '_XFRUnits'
        ProviderFlags = []
        XL_ColName = 'ITXFRMatUnitName'
      end
      item
        Desc = 'نقل شده از: نام ديگر (لاتين) واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_XFRMatUnitOName'
        ReadOnly = True
        JoinTableName = '_XFRUnits'
        ProviderFlags = []
        XL_ColName = 'ITXFRMatUnitOName'
      end
      item
        Desc = 'نقل شده از: علامت اختصاري واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_XFRMatUnitAbbrev'
        ReadOnly = True
        JoinTableName = '_XFRUnits'
        ProviderFlags = []
        XL_ColName = 'ITXFRMatUnitAbbrev'
      end
      item
        Desc = 'نقل شده از: كد كالا'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_XFRMatCode'
        ReadOnly = True
        JoinTableName = '_XFRMats'
        ProviderFlags = []
        CanGroup = True
        XL_ColName = 'ITXFRMatCode'
        OnEditBtnClick = mat_CodeEditBtnClick
      end
      item
        Desc = 'نقل شده از: نام كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_XFRMatName'
        ReadOnly = True
        JoinTableName = '_XFRMats'
        ProviderFlags = []
        XL_ColName = 'ITXFRMatName'
      end
      item
        Desc = 'نقل شده از: نام ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_XFRMatOName'
        ReadOnly = True
        JoinTableName = '_XFRMats'
        ProviderFlags = []
        XL_ColName = 'ITXFRMatOName'
      end
      item
        Desc = 'نقل شده از: شماره فني كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_XFRMatPartNum'
        ReadOnly = True
        JoinTableName = '_XFRMats'
        ProviderFlags = []
        XL_ColName = 'ITXFRMatPartNum'
      end
      item
        Desc = 'نقل شده از: شرح كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_XFRMatDesc'
        ReadOnly = True
        JoinTableName = '_XFRMats'
        ProviderFlags = []
        XL_ColName = 'ITXFRMatDesc'
      end
      item
        Desc = 'نقل شده از: شرح ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_XFRMatODesc'
        ReadOnly = True
        JoinTableName = '_XFRMats'
        ProviderFlags = []
        XL_ColName = 'ITXFRMatODesc'
      end
      item
        Desc = 'نقل شده از: كد ميلهاي كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_XFRMatBarCode'
        ReadOnly = True
        JoinTableName = '_XFRMats'
        ProviderFlags = []
        XL_ColName = 'ITXFRMatBarCode'
      end
      item
        Desc = 'نقل شده از: مقدار رخداد'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_XFRAmount'
        ReadOnly = True
        JoinTableName = '_XFRTrans'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_XFRMatUnit'
        XL_ColName = 'ITXFRAmount'
      end
      item
        Desc = 'نقل شده از: مبلغ رخداد'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_XFRPrice'
        ReadOnly = True
        JoinTableName = '_XFRTrans'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'ITXFRPrice'
        Tag = 65536
      end
      item
        Desc = 'نقل شده از: بهاي واحد كالا'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_XFRFee'
        SQLExpr = '(case when itr_XFRAmount = 0 then cast(0 as money) else itr_XFRPrice / abs(itr_XFRAmount) end)'
        ReadOnly = True
        JoinTableName = '_XFRTrans'
        ProviderFlags = []
        XL_ColName = 'ITXFRFee'
        Tag = 65536
      end
      item
        Desc = 'نقل شده از: كد بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_XFRIBCode'
        ReadOnly = True
        JoinTableName = '_XFRBatches'
        ProviderFlags = []
        CanGroup = True
        XL_ColName = 'ITXFRIBCode'
        OnEditBtnClick = ib_CodeEditBtnClick
      end
      item
        Desc = 'نقل شده از: تاريخ بچ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'itr_XFRIBDate'
        ReadOnly = True
        JoinTableName = '_XFRBatches'
        ProviderFlags = []
        XL_ColName = 'ITXFRIBDate'
      end
      item
        Desc = 'نقل شده از: نام بچ'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_XFRIBName'
        ReadOnly = True
        JoinTableName = '_XFRBatches'
        ProviderFlags = []
        XL_ColName = 'ITXFRIBName'
      end
      item
        Desc = 'نقل شده از: نام ديگر (لاتين) بچ'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_XFRIBOName'
        ReadOnly = True
        JoinTableName = '_XFRBatches'
        ProviderFlags = []
        XL_ColName = 'ITXFRIBOName'
      end
      item
        Desc = 'نقل شده از: تاريخ انقضاي بچ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'itr_XFRIBExpireDate'
        ReadOnly = True
        JoinTableName = '_XFRBatches'
        ProviderFlags = []
        XL_ColName = 'ITXFRIBExpireDate'
      end>
  end
  object dsd_InvTransForCostInf: TDataSetDef
    Desc = 'مقدار، بها و اجزاء بهاي رخداد انبار از دید سیستم هزینه'
    DSName = 'InvTransForCostInfDS'
    JoinTables = <
      item
        TableName = '_InvATCISQ'
        TableSQL = 'Run time'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_Key = ATCIKey'
        NestedJTName = '_InvTransPriceParts'
      end
      item
        TableName = '_InvATCIPriceSQ'
        TableSQL = 'Run time'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_Key = ATCIPKey'
        NestedJTName = '_InvATCISQ'
      end>
    Fields = <
      item
        Desc = 'مقدار رخداد از ديد سيستم هزينه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'icc_Amount'
        SQLExpr = 'itr_Amount + IsNull(ATCIAmnt, 0)'
        JoinTableName = '_InvATCISQ'
        AlwaysUsed = True
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        Tag = 8388608
      end
      item
        Desc = 'مقدار فرعي رخداد از ديد سيستم هزينه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'icc_MinorAmount'
        SQLExpr = '(case when itr_MinorUnit is null then cast(null as money) else itr_MinorAmount + IsNull(ATCIMnrAmnt, 0) end)'
        JoinTableName = '_InvATCISQ'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MinorUnit'
        Tag = 8388608
      end
      item
        Desc = 'بهاي رخداد از ديد سيستم هزينه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'icc_Price'
        SQLExpr = 'itr_Price + IsNull(ATCIPrice, 0)'
        JoinTableName = '_InvATCIPriceSQ'
        AlwaysUsed = True
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'بهاي خالص رخداد از ديد سيستم هزينه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'icc_FactorPrice'
        SQLExpr = 'itr_Price + IsNull(ATCIPrice, 0) - IsNull(itrpp_Transport, 0) - IsNull(itrpp_Release, 0) - IsNull(itrpp_Custom, 0) - IsNull(itrpp_Other, 0) + IsNull(itrpp_Discount, 0)'
        JoinTableName = '_InvATCIPriceSQ'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'بهاي واحد رخداد از ديد سيستم هزينه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'icc_Fee'
        SQLExpr = '(case when itr_Amount + IsNull(ATCIAmnt, 0) = 0 then cast(0 as money) else abs(itr_Price + IsNull(ATCIPrice, 0)) / abs(itr_Amount + IsNull(ATCIAmnt, 0)) end)'
        ReadOnly = True
        JoinTableName = '_InvATCIPriceSQ'
        ProviderFlags = []
        Tag = 8454144
      end
      item
        Desc = 'بهاي واحد خالص رخداد از ديد سيستم هزينه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'icc_FactorFee'
        SQLExpr = 
          '(case when itr_Amount + IsNull(ATCIAmnt, 0) = 0 then cast(0 as money) else abs(itr_Price + IsNull(ATCIPrice, 0) - IsNull(itrpp_Transport, 0) - IsNull(' +
          'itrpp_Release, 0) - IsNull(itrpp_Custom, 0) - IsNull(itrpp_Other, 0) + IsNull(itrpp_Discount, 0)) / abs(itr_Amount + IsNull(ATCIAmnt, 0)) end)'
        ReadOnly = True
        JoinTableName = '_InvATCIPriceSQ'
        ProviderFlags = []
        Tag = 8454144
      end
      item
        Desc = 'هزينه حمل از ديد سيستم هزينه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'icc_Transport'
        SQLExpr = 'itrpp_Transport'
        JoinTableName = '_InvTransPriceParts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'هزينه ترخيص از ديد سيستم هزينه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'icc_Release'
        SQLExpr = 'itrpp_Release'
        JoinTableName = '_InvTransPriceParts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'هزينههاي گمركي از ديد سيستم هزينه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'icc_Custom'
        SQLExpr = 'itrpp_Custom'
        JoinTableName = '_InvTransPriceParts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'ساير هزينهها از ديد سيستم هزينه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'icc_Other'
        SQLExpr = 'itrpp_Other'
        JoinTableName = '_InvTransPriceParts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'تخفيف از ديد سيستم هزينه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'icc_Discount'
        SQLExpr = 'itrpp_Discount'
        JoinTableName = '_InvTransPriceParts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end>
  end
  object dsd_InvTransAbsorbedCostInf: TDataSetDef
    Desc = 'هزینههای جذب شده توسط رخداد انبار'
    DSName = 'InvTransAbsorbedCostInfDS'
    JoinTables = <
      item
        TableName = '_ACISQ'
        TableSQL = 'Run time'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_Key = ACIKey'
        NestedJTName = '_InvATCIPriceSQ'
      end>
    Fields = <
      item
        Desc = 'مقدار، بها و اجزاء بهاي رخداد انبار از دید سیستم هزینه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvTransForCostInf'
      end
      item
        Desc = 'هزينه جذب شده – بهاي خالص'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itac_Price'
        SQLExpr = 'ACIPrice'
        JoinTableName = '_ACISQ'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'هزينه جذب شده – هزينه حمل'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itac_Transport'
        SQLExpr = 'ACITransport'
        JoinTableName = '_ACISQ'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'هزينه جذب شده – هزينه ترخيص'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itac_Release'
        SQLExpr = 'ACIRelease'
        JoinTableName = '_ACISQ'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'هزينه جذب شده – هزينه گمرکي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itac_Custom'
        SQLExpr = 'ACICustom'
        JoinTableName = '_ACISQ'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'هزينه جذب شده – ساير هزينهها'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itac_Other'
        SQLExpr = 'ACIOther'
        JoinTableName = '_ACISQ'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'هزينه جذب شده – تخفيف'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itac_Discount'
        SQLExpr = 'ACIDiscount'
        JoinTableName = '_ACISQ'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'جمع هزينههاي جذب شده'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itac_SumACPrice'
        SQLExpr = 'SumACIPrice'
        JoinTableName = '_ACISQ'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'مغايرت بهاي رخداد'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itdc_Price'
        SQLExpr = 'IsNull(SumACIPrice, 0) - (itr_Price + IsNull(ATCIPrice, 0))'
        JoinTableName = '_ACISQ'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'مغايرت بهاي خالص رخداد'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itdc_FactorPrice'
        SQLExpr = 'IsNull(ACIPrice, 0) - (itr_Price + IsNull(ATCIPrice, 0) - IsNull(itrpp_Transport, 0) - IsNull(itrpp_Release, 0) - IsNull(itrpp_Custom, 0) - IsNull(itrpp_Other, 0) + IsNull(itrpp_Discount, 0))'
        JoinTableName = '_ACISQ'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'مغايرت هزينه حمل'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itdc_Transport'
        SQLExpr = 'IsNull(ACITransport, 0) - IsNull(itrpp_Transport, 0)'
        JoinTableName = '_ACISQ'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'مغايرت هزينه ترخيص'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itdc_Release'
        SQLExpr = 'IsNull(ACIRelease, 0) - IsNull(itrpp_Release, 0)'
        JoinTableName = '_ACISQ'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'مغايرت هزينههاي گمركي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itdc_Custom'
        SQLExpr = 'IsNull(ACICustom, 0) - IsNull(itrpp_Custom, 0)'
        JoinTableName = '_ACISQ'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'مغايرت ساير هزينهها'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itdc_Other'
        SQLExpr = 'IsNull(ACIOther, 0) - IsNull(itrpp_Other, 0)'
        JoinTableName = '_ACISQ'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end
      item
        Desc = 'مغايرت تخفيف'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itdc_Discount'
        SQLExpr = 'IsNull(ACIDiscount, 0) - IsNull(itrpp_Discount, 0)'
        JoinTableName = '_ACISQ'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 8454144
      end>
  end
  object dsd_InvTransesComplete: TDataSetDef
    Desc = 'تمام اطلاعات رخدادهاي انبار'
    DSName = 'InvTransListDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_InvTranses'
        JoinKind = jkInner
        JoinExp = 'tr_Key = itr_TransKey'
        AlwaysJoint = True
      end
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
      end
      item
        TableName = '_Accs ac'
        JoinKind = jkInner
        JoinExp = 'tr_AccKey = ac.acc_Key'
      end
      item
        TableName = '_Dets d1'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det1Key = d1.det_Key'
      end
      item
        TableName = '_Dets d2'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det2Key = d2.det_Key'
      end
      item
        TableName = '_Dets d3'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det3Key = d3.det_Key'
      end
      item
        TableName = '_Dets d4'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det4Key = d4.det_Key'
      end
      item
        TableName = '_Dets d5'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det5Key = d5.det_Key'
      end
      item
        TableName = '_Arts'
        JoinKind = jkInner
        JoinExp = 'itr_ArtKey = art_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'art_InserterNum = ui.u_Num'
      end
      item
        TableName = '_Users uv'
        JoinKind = jkLeftOuter
        JoinExp = 'art_VerifierNum = uv.u_Num'
      end
      item
        TableName = '_Users up'
        JoinKind = jkLeftOuter
        JoinExp = 'art_PosterNum = up.u_Num'
      end
      item
        TableName = '_Users um'
        JoinKind = jkLeftOuter
        JoinExp = 'art_ModifierNum = um.u_Num'
      end
      item
        TableName = '_Users uc'
        JoinKind = jkLeftOuter
        JoinExp = 'art_CheckerNum = uc.u_Num'
      end
      item
        TableName = '_Depts'
        JoinKind = jkInner
        JoinExp = 'art_Dept = dpt_Num'
      end
      item
        TableName = '_Stocks stt'
        JoinKind = jkInner
        JoinExp = 'itr_StockKey = stt.st_Key'
      end
      item
        TableName = '_Mats'
        JoinKind = jkInner
        JoinExp = 'itr_MatKey = mat_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Units umat'
        JoinKind = jkInner
        JoinExp = 'mat_Unit = umat.ut_Num'
      end
      item
        TableName = '_Units umu'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_MinorUnit = umu.ut_Num'
      end
      item
        TableName = '_InvCenters ict'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_InvCenterKey = ict.ic_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_InvBatches'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_InvBatchKey = ib_Key'
      end
      item
        TableName = '_InvPreTransesArts'
        TableSQL = '(select iptr_Key, iptr_InvPreArtKey as ipta_ArtKey, iptr_Amount as itr_InvPreTransAmount from _InvPreTranses) IPTA'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_InvPreTransKey = iptr_Key'
      end
      item
        TableName = '_InvPreTransSheets'
        TableSQL = '(select ipart_Key as iptaa_Key, ipart_Series as iptaa_Series, ipart_Num as iptaa_Num, ipart_Date as itr_InvPreTransDate from _InvPreArts) IPTAA'
        JoinKind = jkLeftOuter
        JoinExp = 'ipta_ArtKey = iptaa_Key'
        NestedJTName = '_InvPreTransesArts'
      end
      item
        TableName = '_InvQrtTransesArts'
        TableSQL = '(select iqtr_Key, iqtr_InvQrtArtKey as iqta_ArtKey, iqtr_Amount as itr_InvQrtTransAmount from _InvQrtTranses) IQTA'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_InvQrtTransKey = iqtr_Key'
      end
      item
        TableName = '_InvQrtTransSheets'
        TableSQL = '(select iqart_Key as iqtaa_Key, iqart_Series as iqtaa_Series, iqart_Num as iqtaa_Num, iqart_Date as itr_InvQrtTransDate from _InvQrtArts) IQTAA'
        JoinKind = jkLeftOuter
        JoinExp = 'iqta_ArtKey = iqtaa_Key'
        NestedJTName = '_InvQrtTransesArts'
      end
      item
        TableName = '_PriceRefTransesArts'
        TableSQL = '(select itr_Key as prtr_Key, itr_ArtKey as prtr_ArtKey, itr_TransKind as itr_PriceRefTransKind, itr_Amount as itr_PriceRefAmount, itr_Price as itr_PriceRefPrice from _InvTranses) PRTA'
        JoinKind = jkLeftOuter
        JoinExp = 'IsNull(itr_PriceRefKey, itr_DiffRefKey) = prtr_Key'
      end
      item
        TableName = '_PriceRefArts'
        TableSQL = '(select art_Key as prtra_Key, art_Num as itr_PriceRefArtNum, art_NumInDept as itr_PriceRefArtNumInDept, art_Date as itr_PriceRefDate from _Arts) PRTAA'
        JoinKind = jkLeftOuter
        JoinExp = 'prtr_ArtKey = prtra_Key'
        NestedJTName = '_PriceRefTransesArts'
      end
      item
        TableName = '_PriceRefInvArts'
        TableSQL = '(select iart_ArtKey as prtria_ArtKey, iart_Series as prtria_Series, iart_Num as prtria_Num from _InvArts) PRTAIA'
        JoinKind = jkLeftOuter
        JoinExp = 'prtr_ArtKey = prtria_ArtKey'
        NestedJTName = '_PriceRefTransesArts'
      end
      item
        TableName = '_DiffRefTransesArts'
        TableSQL = '(select itr_Key as drtr_Key, itr_ArtKey as drtr_ArtKey, itr_TransKind as itr_DiffRefTransKind, itr_Amount as itr_DiffRefAmount, itr_Price as itr_DiffRefPrice from _InvTranses) DRTA'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_DiffRefKey = drtr_Key'
      end
      item
        TableName = '_DiffRefArts'
        TableSQL = '(select art_Key as drtra_Key, art_Num as itr_DiffRefArtNum, art_NumInDept as itr_DiffRefArtNumInDept, art_Date as itr_DiffRefDate from _Arts) DRTAA'
        JoinKind = jkLeftOuter
        JoinExp = 'drtr_ArtKey = drtra_Key'
        NestedJTName = '_DiffRefTransesArts'
      end
      item
        TableName = '_DiffRefInvArts'
        TableSQL = '(select iart_ArtKey as drtria_ArtKey, iart_Series as drtria_Series, iart_Num as drtria_Num from _InvArts) DRTAIA'
        JoinKind = jkLeftOuter
        JoinExp = 'drtr_ArtKey = drtria_ArtKey'
        NestedJTName = '_DiffRefTransesArts'
      end
      item
        TableName = '_MatFinPats'
        JoinKind = jkInner
        JoinExp = 'mat_FinPatKey = mfp_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_MatMinorUnits mmut'
        JoinKind = jkLeftOuter
        JoinExp = '(mmut.mmu_MatKey = itr_MatKey) and (mmut.mmu_Unit = itr_MinorUnit)'
        AlwaysJoint = True
      end
      item
        TableName = '_MatMinorUnits mmum'
        JoinKind = jkLeftOuter
        JoinExp = 'Based On SingleUnit'
      end
      item
        TableName = '_ITSpDet'
        TableSQL = 'Runtime'
        JoinKind = jkLeftOuter
        JoinExp = 'Runtime'
      end
      item
        TableName = '_ITDiff'
        TableSQL = 'Runtime'
        JoinKind = jkLeftOuter
        JoinExp = 'Runtime'
      end
      item
        TableName = '_InvTransPriceParts'
        JoinKind = jkLeftOuter
        JoinExp = 'itrpp_InvTransKey = itr_Key'
      end
      item
        TableName = '_MatStock'
        JoinKind = jkLeftOuter
        JoinExp = '(mst_MatKey = itr_MatKey) and (mst_StockKey = itr_StockKey)'
      end
      item
        TableName = '_STRefed'
        TableSQL = 'Runtime'
        JoinKind = jkLeftOuter
        JoinExp = 'Runtime'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'tr_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'اطلاعات عمومي برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvArtInTrans'
      end
      item
        Desc = 'dsd_DetToAddrTmpl_ICD'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetToAddrTmpl_ICD'
      end
      item
        Desc = 'اطلاعات عمومي سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtInTransBase'
      end
      item
        Desc = 'اطلاعات رخداد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvTransBaseInf'
      end
      item
        Desc = 'اطلاعات تغييرات رخداد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvTransDiffInf'
      end
      item
        Desc = 'اطلاعات عمومي رخداد مالي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransBase'
      end
      item
        Desc = 'مبالغ رخداد مالي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransAmounts'
      end
      item
        Desc = 'حساب رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransAcc'
      end
      item
        Desc = 'تفصيليهاي رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransDets'
      end
      item
        Desc = 'ساير اطلاعات رخداد مالي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransOtherInf'
      end
      item
        Desc = 'اطلاعات كاربران سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtInTransUsers'
      end
      item
        Desc = 'هزینههای جذب شده توسط رخداد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvTransAbsorbedCostInf'
      end>
  end
  object dsd_InvPreTransesComplete: TDataSetDef
    Desc = 'سطرهاي برگه درخواست'
    DSName = 'InvPreTransesDS'
    TableName = '_InvPreTranses'
    JoinTables = <
      item
        TableName = '_InvPreArts'
        JoinKind = jkInner
        JoinExp = 'ipart_Key = iptr_InvPreArtKey'
        AlwaysJoint = True
      end
      item
        TableName = '_Depts'
        JoinKind = jkLeftOuter
        JoinExp = 'ipart_Dept = dpt_Num'
      end
      item
        TableName = '_InvPreArtKinds'
        JoinKind = jkInner
        JoinExp = 'ipart_InvPreArtKindKey = ipak_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Mats'
        JoinKind = jkInner
        JoinExp = 'iptr_MatKey = mat_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Units umat'
        JoinKind = jkInner
        JoinExp = 'mat_Unit = umat.ut_Num'
      end
      item
        TableName = '_Units umu'
        JoinKind = jkLeftOuter
        JoinExp = 'iptr_MinorUnit = umu.ut_Num'
      end
      item
        TableName = '_MatMinorUnits'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_InvCenters ict'
        JoinKind = jkLeftOuter
        JoinExp = 'iptr_InvCenterKey = ict.ic_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_InvCenters ica'
        JoinKind = jkLeftOuter
        JoinExp = 'ipart_InvCenterKey = ica.ic_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_InvBatches'
        JoinKind = jkLeftOuter
        JoinExp = 'iptr_InvBatchKey = ib_Key'
      end
      item
        TableName = '_IPTRemain'
        JoinKind = jkLeftOuter
        JoinExp = 'iptrm_Key = iptr_Key'
      end
      item
        TableName = '_IQTRemain'
        JoinKind = jkLeftOuter
        JoinExp = 'iqtrm_Key = iptr_Key'
      end
      item
        TableName = '_Users ui'
        JoinKind = jkInner
        JoinExp = 'iptr_Inserter = ui.u_Num'
      end
      item
        TableName = '_Users uc'
        JoinKind = jkLeftOuter
        JoinExp = 'iptr_Confirmer = uc.u_Num'
      end
      item
        TableName = '_Users um'
        JoinKind = jkLeftOuter
        JoinExp = 'iptr_Modifier = um.u_Num'
      end
      item
        TableName = '_Stocks'
        JoinKind = jkLeftOuter
        JoinExp = 'iptr_StockKey = st_Key'
      end
      item
        TableName = '_ReturnRefTransesArts'
        TableSQL = '(select itr_Key as rrtr_Key, itr_ArtKey as rrtr_ArtKey, itr_TransKind as iptr_ReturnRefTransKind, itr_Amount as iptr_ReturnRefAmount, itr_Price as iptr_ReturnRefPrice from _InvTranses) RRTA'
        JoinKind = jkLeftOuter
        JoinExp = 'iptr_ReturnRefKey = rrtr_Key'
      end
      item
        TableName = '_ReturnRefArts'
        TableSQL = '(select art_Key as rrtra_Key, art_Num as iptr_ReturnRefArtNum, art_NumInDept as iptr_ReturnRefArtNumInDept, art_Date as iptr_ReturnRefDate from _Arts) RRTAA'
        JoinKind = jkLeftOuter
        JoinExp = 'rrtr_ArtKey = rrtra_Key'
        NestedJTName = '_ReturnRefTransesArts'
      end
      item
        TableName = '_ReturnRefInvArts'
        TableSQL = '(select iart_ArtKey as rrtria_ArtKey, iart_Series as rrtria_Series, iart_Num as rrtria_Num from _InvArts) RRTAIA'
        JoinKind = jkLeftOuter
        JoinExp = 'rrtr_ArtKey = rrtria_ArtKey'
        NestedJTName = '_ReturnRefTransesArts'
      end
      item
        TableName = '_InvPreTransProforma'
        TableSQL = 
          '(select iptp_Key = prtr_Key, iptr_ProformaDate = pr_Date, iptr_ProformaValidityDate = pr_ValidityDate, iptr_ProformaDueDate = pr_DueDate, iptr_Proform' +
          'aSeriesNum = cast(pr_Series as varchar(10)) + ''/'' + cast(pr_Num as varchar(10)) from _ProformaTranses inner join (select IPKey = pr_Key, IPAdjKey = pr' +
          '_AdjProformaKey from _Proformas) _IPINF on prtr_ProformaKey = IPKey inner join _Proformas on IsNull(IPAdjKey, IPKey) = pr_Key) IPTP'
        JoinKind = jkLeftOuter
        JoinExp = 'iptr_ProformaTransKey = iptp_Key'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'iptr_DisplayOrder'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كليد رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_Key'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد برگه درخواست'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_InvPreArtKey'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد نوع برگه درخواست'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_InvPreArtKindKey'
        ReadOnly = True
        JoinTableName = '_InvPreArts'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد نوع برگه درخواست'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_InvPreArtKindCode'
        SQLExpr = 'ipak_Code'
        ReadOnly = True
        JoinTableName = '_InvPreArtKinds'
        ProviderFlags = []
        CanGroup = True
        OnEditBtnClick = ipak_CodeEditBtnClick
      end
      item
        Desc = 'نام نوع برگه درخواست'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ipart_InvPreArtKindName'
        SQLExpr = 'ipak_Name'
        ReadOnly = True
        JoinTableName = '_InvPreArtKinds'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) نوع برگه درخواست'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ipart_InvPreArtKindOName'
        SQLExpr = 'ipak_OName'
        ReadOnly = True
        JoinTableName = '_InvPreArtKinds'
        ProviderFlags = []
      end
      item
        Desc = 'سري برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_Series'
        ReadOnly = True
        JoinTableName = '_InvPreArts'
        AlwaysUsed = True
        ProviderFlags = []
        CanGroup = True
      end
      item
        Desc = 'شماره برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_Num'
        ReadOnly = True
        JoinTableName = '_InvPreArts'
        AlwaysUsed = True
        ProviderFlags = []
        CanGroup = True
      end
      item
        Desc = 'تاريخ برگه'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'ipart_Date'
        ReadOnly = True
        JoinTableName = '_InvPreArts'
        AlwaysUsed = True
        ProviderFlags = []
        CanGroup = True
      end
      item
        Desc = 'شرح برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ipart_Desc'
        ReadOnly = True
        JoinTableName = '_InvPreArts'
        AlwaysUsed = True
        ProviderFlags = []
        XL_ColName = 'IPADesc'
      end
      item
        Desc = 'شرح ديگر (لاتين) برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ipart_ODesc'
        ReadOnly = True
        JoinTableName = '_InvPreArts'
        ProviderFlags = []
        XL_ColName = 'IPAODesc'
      end
      item
        Desc = 'شماره بخش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_Dept'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'کد بخش برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_DeptCode'
        SQLExpr = 'dpt_Code'
        ReadOnly = True
        JoinTableName = '_Depts'
        ProviderFlags = []
        Tag = 1367
      end
      item
        Desc = 'نام بخش برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ipart_DeptName'
        SQLExpr = 'dpt_Name'
        ReadOnly = True
        JoinTableName = '_Depts'
        ProviderFlags = []
        Tag = 1367
      end
      item
        Desc = 'نام بخش (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'ipart_DeptLUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 1367
        KeyFields = 'ipart_Dept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) بخش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ipart_DeptOName'
        SQLExpr = 'dpt_OtherName'
        ReadOnly = True
        JoinTableName = '_Depts'
        ProviderFlags = []
        Tag = 1367
      end
      item
        Desc = 'شماره ارجاع برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_RefNum'
        ReadOnly = True
        JoinTableName = '_InvPreArts'
        ProviderFlags = []
        XL_ColName = 'IPARefNum'
      end
      item
        Desc = 'تاريخ ارجاع برگه'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'ipart_RefDate'
        ReadOnly = True
        JoinTableName = '_InvPreArts'
        ProviderFlags = []
        XL_ColName = 'IPARefDate'
      end
      item
        Desc = 'شماره پيگيري برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_OtherNum'
        ReadOnly = True
        JoinTableName = '_InvPreArts'
        ProviderFlags = []
        XL_ColName = 'IPAOtherNum'
      end
      item
        Desc = 'تاريخ پيگيري برگه'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'ipart_OtherDate'
        ReadOnly = True
        JoinTableName = '_InvPreArts'
        ProviderFlags = []
        XL_ColName = 'IPAOtherDate'
      end
      item
        Desc = 'يادداشت برگه'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ipart_Note'
        ReadOnly = True
        JoinTableName = '_InvPreArts'
        ProviderFlags = []
      end
      item
        Desc = 'نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_TransKind'
        ReadOnly = True
        AlwaysUsed = True
      end
      item
        Desc = 'رديف ورود اطلاعات'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_Order'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_MatKey'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره واحد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_MatUnit'
        SQLExpr = 'mat_Unit'
        ReadOnly = True
        JoinTableName = '_Mats'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        UnitRelation = urUsedForUnitId
      end
      item
        Desc = 'كد واحد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_MatUnitCode'
        SQLExpr = 'umat.ut_Code'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'iptr_MatUnitName'
        SQLExpr = 'umat.ut_Name'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد کالا (قابل انتخاب)'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'iptr_MatUnitLUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        KeyFields = 'iptr_MatUnit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'iptr_MatUnitOName'
        SQLExpr = 'umat.ut_OtherName'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'علامت اختصاري واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'iptr_MatUnitAbbrev'
        SQLExpr = 'umat.ut_Abbrev'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'كد كالا'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_MatCode'
        SQLExpr = 'mat_Code'
        ReadOnly = True
        JoinTableName = '_Mats'
        AlwaysUsed = True
        ProviderFlags = []
        OnEditBtnClick = mat_CodeEditBtnClick
      end
      item
        Desc = 'نام كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_MatName'
        SQLExpr = 'mat_Name'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_MatOName'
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
        FieldName = 'iptr_MatPartNum'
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
        FieldName = 'iptr_MatDesc'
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
        FieldName = 'iptr_MatODesc'
        SQLExpr = 'mat_ODesc'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'مشخصات کالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_MatSpec'
      end
      item
        Desc = 'ترکیب نام و مشخصات کالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_MatNameSpec'
        SQLExpr = 'mat_Name + IsNull('' - '' + NullIf(iptr_MatSpec, ''''), '''')'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'كد ميلهاي كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_MatBarCode'
        SQLExpr = 'mat_BarCode'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'كليد سطر پيشفاكتور يا قرارداد مرجع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_ProformaTransKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره/سري پيشفاكتور يا قرارداد مرجع'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_ProformaSeriesNum'
        JoinTableName = '_InvPreTransProforma'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ پيشفاكتور يا قرارداد مرجع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iptr_ProformaDate'
        ReadOnly = True
        JoinTableName = '_InvPreTransProforma'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ خاتمه اعتبار پيشفاكتور يا قرارداد مرجع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iptr_ProformaValidityDate'
        ReadOnly = True
        JoinTableName = '_InvPreTransProforma'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ سررسيد تحويل پيشفاكتور يا قرارداد مرجع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iptr_ProformaDueDate'
        ReadOnly = True
        JoinTableName = '_InvPreTransProforma'
        ProviderFlags = []
      end
      item
        Desc = 'ارتباط كالا با بچ'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iptr_MatBatchBased'
        SQLExpr = 'mat_BatchBased'
        ReadOnly = True
        JoinTableName = '_Mats'
        AlwaysUsed = True
        ProviderFlags = []
        BoolDisplayVals = 'اجباري;ندارد'
      end
      item
        Desc = 'كليد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_StockKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_StockCode'
        SQLExpr = 'st_Code'
        JoinTableName = '_Stocks'
        AlwaysUsed = True
        ProviderFlags = []
        OnEditBtnClick = st_CodeEditBtnClick
      end
      item
        Desc = 'نام انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_StockName'
        SQLExpr = 'st_Name'
        ReadOnly = True
        JoinTableName = '_Stocks'
        ProviderFlags = []
      end
      item
        Desc = 'نام انبار (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'iptr_StockLUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        KeyFields = 'iptr_StockKey'
        LookupKeyFields = 'st_Key'
        LookupResultField = 'st_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_StockOName'
        SQLExpr = 'st_OName'
        ReadOnly = True
        JoinTableName = '_Stocks'
        ProviderFlags = []
      end
      item
        Desc = 'iptr_StockRestricted'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iptr_StockRestricted'
        SQLExpr = 'st_Restricted'
        ReadOnly = True
        JoinTableName = '_Stocks'
        AlwaysUsed = True
        ProviderFlags = []
        BoolDisplayVals = 'بله;خير'
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد مركز مصرف يا تامين كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_EffInvCenterKey'
        SQLExpr = '(case when iptr_InvCenterKey is null then ipart_InvCenterKey else iptr_InvCenterKey end)'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد مركز مصرف يا تامين كالا'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_InvCenterCode'
        SQLExpr = '(case when iptr_InvCenterKey is null then ica.ic_Code else ict.ic_Code end)'
        ReadOnly = True
        ProviderFlags = []
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'نام مركز مصرف يا تامين كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_InvCenterName'
        SQLExpr = '(case when iptr_InvCenterKey is null then ica.ic_Name else ict.ic_Name end)'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) مركز مصرف يا تامين كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_InvCenterOName'
        SQLExpr = '(case when iptr_InvCenterKey is null then ica.ic_OName else ict.ic_OName end)'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كليد بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_InvBatchKey'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_InvBatchCode'
        SQLExpr = 'ib_Code'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
        OnEditBtnClick = ib_CodeEditBtnClick
      end
      item
        Desc = 'تاريخ بچ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iptr_InvBatchDate'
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
        FieldName = 'iptr_InvBatchName'
        SQLExpr = 'ib_Name'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) بچ'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_InvBatchOName'
        SQLExpr = 'ib_OName'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ انقضاي بچ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iptr_InvBatchExpireDate'
        SQLExpr = 'ib_ExpireDate'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
      end
      item
        Desc = 'مقدار درخواست'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptr_Amount'
        ReadOnly = True
        AlwaysUsed = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MatUnit'
      end
      item
        Desc = 'شماره واحد فرعي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_MinorUnit'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
        UnitRelation = urUsedForUnitId
      end
      item
        Desc = 'كد واحد فرعي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_MinorUnitCode'
        SQLExpr = 'umu.ut_Code'
        ReadOnly = True
        JoinTableName = '_Units umu'
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد فرعي'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'iptr_MinorUnitName'
        SQLExpr = 'umu.ut_Name'
        ReadOnly = True
        JoinTableName = '_Units umu'
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد فرعی (قابل انتخاب)'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'iptr_MinorUnitLUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        KeyFields = 'iptr_MinorUnit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) واحد فرعي'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'iptr_MinorUnitOName'
        SQLExpr = 'umu.ut_OtherName'
        ReadOnly = True
        JoinTableName = '_Units umu'
        ProviderFlags = []
      end
      item
        Desc = 'علامت اختصاري واحد فرعي'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'iptr_MinorUnitAbbrev'
        SQLExpr = 'umu.ut_Abbrev'
        ReadOnly = True
        JoinTableName = '_Units umu'
        ProviderFlags = []
      end
      item
        Desc = 'مقدار فرعي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptr_MinorAmount'
        ReadOnly = True
        AlwaysUsed = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MinorUnit'
      end
      item
        Desc = 'جمع مقدار تحويل شده (انبار)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptrm_Amount'
        ReadOnly = True
        JoinTableName = '_IPTRemain'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MatUnit'
        XL_ColName = 'ITAmount'
      end
      item
        Desc = 'جمع مقدار رسید موقت (رد نشده، رسید نشده)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iqtrm_Amount'
        ReadOnly = True
        JoinTableName = '_IQTRemain'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MatUnit'
        XL_ColName = 'IQTAmount'
      end
      item
        Desc = 'جمع مقدار فاكتور شده در سيستم فروش'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptrm_FcAmount'
        ReadOnly = True
        JoinTableName = '_IPTRemain'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MatUnit'
        XL_ColName = 'STAmount'
      end
      item
        Desc = 'مانده درخواست'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptr_Remain'
        SQLExpr = 'iptr_Amount - IsNull(iptrm_Amount, 0)'
        ReadOnly = True
        JoinTableName = '_IPTRemain'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MatUnit'
      end
      item
        Desc = 'جمع مقدار فرعی تحويل شده (انبار)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptrm_MinorAmount'
        SQLExpr = '(case when iptr_MinorUnit is null then cast(null as money) else iptrm_MinorAmount end)'
        ReadOnly = True
        JoinTableName = '_IPTRemain'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MinorUnit'
        XL_ColName = 'ITMinorAmount'
      end
      item
        Desc = 'جمع مقدار فرعی رسید موقت (رد نشده، رسید نشده)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iqtrm_MinorAmount'
        SQLExpr = '(case when iptr_MinorUnit is null then cast(null as money) else iqtrm_MinorAmount end)'
        ReadOnly = True
        JoinTableName = '_IQTRemain'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MinorUnit'
        XL_ColName = 'IQTMinorAmount'
      end
      item
        Desc = 'جمع مقدار فرعی فاكتور شده در سيستم فروش'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptrm_FcMinorAmount'
        SQLExpr = '(case when iptr_MinorUnit is null then cast(null as money) else iptrm_FcMinorAmount end)'
        ReadOnly = True
        JoinTableName = '_IPTRemain'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MinorUnit'
        XL_ColName = 'STMinorAmount'
      end
      item
        Desc = 'مانده فرعی درخواست'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptr_MinorRemain'
        SQLExpr = '(case when iptr_MinorUnit is null then cast(null as money) else iptr_MinorAmount - IsNull(iptrm_MinorAmount, 0) end)'
        ReadOnly = True
        JoinTableName = '_IPTRemain'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MinorUnit'
      end
      item
        Desc = 'شماره واحد خاص'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_EffUnit'
        SQLExpr = 'NULL'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        UnitRelation = urUsedForUnitId
      end
      item
        Desc = 'مقدار برحسب واحد خاص'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptr_EffAmount'
        SQLExpr = 'cast(NULL as money)'
        ReadOnly = True
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_EffUnit'
      end
      item
        Desc = 'وضعيت رخداد درخواست'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_State'
        ReadOnly = True
        AlwaysUsed = True
        PickList.Strings = (
          'جاري'
          'خاتمه يافته'
          'لغو شده')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'شماره تنظيم كننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_Inserter'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام تنظيم كننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'iptr_InserterName'
        SQLExpr = 'ui.u_Name'
        ReadOnly = True
        JoinTableName = '_Users ui'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تنظيم كننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'iptr_InserterOName'
        SQLExpr = 'ui.u_OtherName'
        ReadOnly = True
        JoinTableName = '_Users ui'
        ProviderFlags = []
      end
      item
        Desc = 'تاييد شده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iptr_Confirmed'
        ReadOnly = True
        AlwaysUsed = True
        BoolDisplayVals = 'بله;خير'
        UsageCtrl = ducScrOnly
      end
      item
        Desc = 'تاييد شده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iptr_PrnConfirmed'
        SQLExpr = 'iptr_Confirmed'
        ReadOnly = True
        ProviderFlags = []
        BoolDisplayVals = 'تاييد شده;'
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'شماره تاييد كننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_Confirmer'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام تاييد كننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'iptr_ConfirmerName'
        SQLExpr = 'uc.u_Name'
        ReadOnly = True
        JoinTableName = '_Users uc'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تاييد كننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'iptr_ConfirmerOName'
        SQLExpr = 'uc.u_OtherName'
        ReadOnly = True
        JoinTableName = '_Users uc'
        ProviderFlags = []
      end
      item
        Desc = 'شماره آخرين اصلاح کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_Modifier'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام آخرين اصلاح کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'iptr_ModifierName'
        SQLExpr = 'um.u_Name'
        ReadOnly = True
        JoinTableName = '_Users um'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) آخرين اصلاح کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'iptr_ModifierOName'
        SQLExpr = 'um.u_OtherName'
        ReadOnly = True
        JoinTableName = '_Users um'
        ProviderFlags = []
      end
      item
        Desc = 'رزرو شده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iptr_Reserved'
        ReadOnly = True
        AlwaysUsed = True
        BoolDisplayVals = 'بله;خير'
        UsageCtrl = ducScrOnly
      end
      item
        Desc = 'رزرو شده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iptr_PrnReserved'
        SQLExpr = 'iptr_Reserved'
        ReadOnly = True
        ProviderFlags = []
        BoolDisplayVals = 'رزرو شده;'
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'شرح درخواست'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_Desc'
        ReadOnly = True
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_ODesc'
        ReadOnly = True
      end
      item
        Desc = 'شماره ارجاع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_RefNum'
        ReadOnly = True
      end
      item
        Desc = 'تاريخ ارجاع رخداد'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iptr_RefDate'
        ReadOnly = True
      end
      item
        Desc = 'شماره پيگيري رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_OtherNum'
        ReadOnly = True
      end
      item
        Desc = 'تاريخ پيگيري رخداد'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iptr_OtherDate'
        ReadOnly = True
      end
      item
        Desc = 'کليد رخداد انبار مرجع برگشت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_ReturnRefKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره/سري رخداد انبار مرجع برگشت'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_ReturnRefSeriesNum'
        SQLExpr = 'cast(rrtria_Series as varchar(10)) + ''/'' + cast(rrtria_Num as varchar(10))'
        ReadOnly = True
        JoinTableName = '_ReturnRefInvArts'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ رخداد انبار مرجع برگشت'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iptr_ReturnRefDate'
        ReadOnly = True
        JoinTableName = '_ReturnRefArts'
        ProviderFlags = []
      end
      item
        Desc = 'شماره سند انبار رخداد مرجع برگشت (در بخش مربوط)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_ReturnRefArtNumInDept'
        ReadOnly = True
        JoinTableName = '_ReturnRefArts'
        ProviderFlags = []
      end
      item
        Desc = 'شماره سند انبار رخداد مرجع برگشت (در تمام بخشها)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_ReturnRefArtNum'
        ReadOnly = True
        JoinTableName = '_ReturnRefArts'
        ProviderFlags = []
      end
      item
        Desc = 'نوع رخداد انبار مرجع برگشت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_ReturnRefTransKind'
        ReadOnly = True
        JoinTableName = '_ReturnRefTransesArts'
        ProviderFlags = []
      end
      item
        Desc = 'مقدار رخداد انبار مرجع برگشت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptr_ReturnRefAmount'
        ReadOnly = True
        JoinTableName = '_ReturnRefTransesArts'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MatUnit'
      end
      item
        Desc = ' رخداد از پردازش معكوس فروش ناشي شده است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iptr_IsSalesReverse'
        ReadOnly = True
        BoolDisplayVals = 'بله;خير'
      end>
  end
  object dsd_InvQrtTransesComplete: TDataSetDef
    Desc = 'سطرهاي برگه رسيد موقت'
    DSName = 'InvQrtTransesDS'
    TableName = '_InvQrtTranses'
    JoinTables = <
      item
        TableName = '_InvQrtArts'
        JoinKind = jkInner
        JoinExp = 'iqart_Key = iqtr_InvQrtArtKey'
        AlwaysJoint = True
      end
      item
        TableName = '_Depts'
        JoinKind = jkLeftOuter
        JoinExp = 'iqart_Dept = dpt_Num'
      end
      item
        TableName = '_Mats'
        JoinKind = jkInner
        JoinExp = 'iqtr_MatKey = mat_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Units umat'
        JoinKind = jkInner
        JoinExp = 'mat_Unit = umat.ut_Num'
      end
      item
        TableName = '_Units umu'
        JoinKind = jkLeftOuter
        JoinExp = 'iqtr_MinorUnit = umu.ut_Num'
      end
      item
        TableName = '_MatMinorUnits'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_InvCenters ict'
        JoinKind = jkInner
        JoinExp = 'iqtr_InvCenterKey = ict.ic_Key'
      end
      item
        TableName = '_InvCenters ica'
        JoinKind = jkInner
        JoinExp = 'iqart_InvCenterKey = ica.ic_Key'
      end
      item
        TableName = '_InvCenters icd'
        JoinKind = jkLeftOuter
        JoinExp = 'iqart_ICDelivKey = icd.ic_Key'
      end
      item
        TableName = '_InvBatches'
        JoinKind = jkLeftOuter
        JoinExp = 'iqtr_InvBatchKey = ib_Key'
      end
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'iqtr_Inserter = ui.u_Num'
      end
      item
        TableName = '_Users uc'
        JoinKind = jkLeftOuter
        JoinExp = 'iqtr_Confirmer = uc.u_Num'
      end
      item
        TableName = '_Users um'
        JoinKind = jkLeftOuter
        JoinExp = 'iqtr_Modifier = um.u_Num'
      end
      item
        TableName = '_Users uinsp'
        JoinKind = jkLeftOuter
        JoinExp = 'iqtr_Inspector = uinsp.u_Num'
      end
      item
        TableName = '_Users uret'
        JoinKind = jkLeftOuter
        JoinExp = 'iqtr_Returner = uret.u_Num'
      end
      item
        TableName = '_Stocks stqa'
        JoinKind = jkInner
        JoinExp = 'iqart_StockKey = stqa.st_Key'
      end
      item
        TableName = '_Stocks stqt'
        JoinKind = jkInner
        JoinExp = 'iqtr_StockKey = stqt.st_Key'
      end
      item
        TableName = '_Dets detst'
        JoinKind = jkLeftOuter
        JoinExp = 'stqa.st_DetKey = detst.det_Key'
        NestedJTName = '_Stocks stqa'
      end
      item
        TableName = '_AddressBook abst'
        JoinKind = jkLeftOuter
        JoinExp = 'detst.det_AddressBookKey = abst.ab_Key'
        NestedJTName = '_Dets detst'
      end
      item
        TableName = '_ReturnRefTransesArts'
        TableSQL = '(select itr_Key as rrtr_Key, itr_ArtKey as rrtr_ArtKey, itr_TransKind as iqtr_ReturnRefTransKind, itr_Amount as iqtr_ReturnRefAmount, itr_Price as iqtr_ReturnRefPrice from _InvTranses) RRTA'
        JoinKind = jkLeftOuter
        JoinExp = 'iqtr_ReturnRefKey = rrtr_Key'
      end
      item
        TableName = '_ReturnRefArts'
        TableSQL = '(select art_Key as rrtra_Key, art_Num as iqtr_ReturnRefArtNum, art_NumInDept as iqtr_ReturnRefArtNumInDept, art_Date as iqtr_ReturnRefDate from _Arts) RRTAA'
        JoinKind = jkLeftOuter
        JoinExp = 'rrtr_ArtKey = rrtra_Key'
        NestedJTName = '_ReturnRefTransesArts'
      end
      item
        TableName = '_ReturnRefInvArts'
        TableSQL = '(select iart_ArtKey as rrtria_ArtKey, iart_Series as rrtria_Series, iart_Num as rrtria_Num from _InvArts) RRTAIA'
        JoinKind = jkLeftOuter
        JoinExp = 'rrtr_ArtKey = rrtria_ArtKey'
        NestedJTName = '_ReturnRefTransesArts'
      end
      item
        TableName = '_InvQrtTransInvPre'
        TableSQL = '(select iptr_Key as iqtip_Key, iptr_InvPreArtKey as iqtip_ArtKey from _InvPreTranses) IQTIP'
        JoinKind = jkLeftOuter
        JoinExp = 'iqtr_InvPreTransKey = iqtip_Key'
      end
      item
        TableName = '_InvQrtTransInvPreArts'
        TableSQL = '(select ipart_Key as iqtipa_Key, ipart_Series as iqtipa_Series, ipart_Num as iqtipa_Num, ipart_Date as iqtr_InvPreArtDate from _InvPreArts) IQTIPA'
        JoinKind = jkLeftOuter
        JoinExp = 'iqtip_ArtKey = iqtipa_Key'
        NestedJTName = '_InvQrtTransInvPre'
      end
      item
        TableName = '_InvRctTransesArts'
        JoinKind = jkLeftOuter
        JoinExp = 'iqtr_Key = IRTAKey'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'iqtr_DisplayOrder'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كليد رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_Key'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'کلید  برگه رسید موقت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InvQrtArtKey'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'سری برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_Series'
        ReadOnly = True
        JoinTableName = '_InvQrtArts'
        ProviderFlags = []
        CanGroup = True
      end
      item
        Desc = 'شماره برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_Num'
        ReadOnly = True
        CanGroup = True
      end
      item
        Desc = 'تاریخ برگه'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqart_Date'
        ReadOnly = True
        JoinTableName = '_InvQrtArts'
        ProviderFlags = []
        CanGroup = True
      end
      item
        Desc = 'شرح برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_Desc'
        ReadOnly = True
        JoinTableName = '_InvQrtArts'
        ProviderFlags = []
        XL_ColName = 'IQADesc'
      end
      item
        Desc = 'شرح ديگر (لاتين) برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_ODesc'
        ReadOnly = True
        JoinTableName = '_InvQrtArts'
        ProviderFlags = []
        XL_ColName = 'IQAODesc'
      end
      item
        Desc = 'شماره بخش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_Dept'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'کد بخش برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_DeptCode'
        SQLExpr = 'dpt_Code'
        ReadOnly = True
        JoinTableName = '_Depts'
        ProviderFlags = []
        Tag = 1367
      end
      item
        Desc = 'نام بخش برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_DeptName'
        SQLExpr = 'dpt_Name'
        ReadOnly = True
        JoinTableName = '_Depts'
        ProviderFlags = []
        Tag = 1367
      end
      item
        Desc = 'نام بخش (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'iqart_DeptLUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        Tag = 1367
        KeyFields = 'iqart_Dept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) بخش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_DeptOName'
        SQLExpr = 'dpt_OtherName'
        ReadOnly = True
        JoinTableName = '_Depts'
        ProviderFlags = []
        Tag = 1367
      end
      item
        Desc = 'کليد انبار برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_StockKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'IQAStockKey'
      end
      item
        Desc = 'كد انبار برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_StockCode'
        SQLExpr = 'stqa.st_Code'
        ReadOnly = True
        JoinTableName = '_Stocks stqa'
        ProviderFlags = []
        XL_ColName = 'IQAStockCode'
        OnEditBtnClick = st_CodeEditBtnClick
      end
      item
        Desc = 'نام انبار برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_StockName'
        SQLExpr = 'stqa.st_Name'
        ReadOnly = True
        JoinTableName = '_Stocks stqa'
        ProviderFlags = []
        XL_ColName = 'IQAStockName'
      end
      item
        Desc = 'نام انبار برگه (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'iqart_StockLUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        XL_ColName = 'IQAStockLUName'
        KeyFields = 'iqart_StockKey'
        LookupKeyFields = 'st_Key'
        LookupResultField = 'st_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) انبار برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_StockOName'
        SQLExpr = 'stqa.st_OName'
        ReadOnly = True
        JoinTableName = '_Stocks stqa'
        ProviderFlags = []
        XL_ColName = 'IQAStockOName'
      end
      item
        Desc = 'نشاني انبار'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'iqart_StockAddress'
        SQLExpr = 'IsNull(abst.ab_DocAddress, abst.ab_Address)'
        ReadOnly = True
        JoinTableName = '_AddressBook abst'
        ProviderFlags = []
        XL_ColName = 'IQAStockAddress'
      end
      item
        Desc = 'کليد مرکز برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_InvCenterKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'IQAInvCenterKey'
      end
      item
        Desc = 'كد مركز برگه'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_InvCenterCode'
        SQLExpr = 'ica.ic_Code'
        ReadOnly = True
        JoinTableName = '_InvCenters ica'
        ProviderFlags = []
        XL_ColName = 'IQAInvCenterCode'
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'نام مركز برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_InvCenterName'
        SQLExpr = 'ica.ic_Name'
        JoinTableName = '_InvCenters ica'
        ProviderFlags = []
        XL_ColName = 'IQAInvCenterName'
      end
      item
        Desc = 'نام ديگر (لاتين) مركز برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_InvCenterOName'
        SQLExpr = 'ica.ic_OName'
        ReadOnly = True
        JoinTableName = '_InvCenters ica'
        ProviderFlags = []
        XL_ColName = 'IQAInvCenterOName'
      end
      item
        Desc = 'شماره ارجاع برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_RefNum'
        ReadOnly = True
        JoinTableName = '_InvQrtArts'
        ProviderFlags = []
        XL_ColName = 'IQARefNum'
      end
      item
        Desc = 'تاريخ ارجاع برگه'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqart_RefDate'
        XL_ColName = 'IQARefDate'
      end
      item
        Desc = 'شماره عطف برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_OtherNum'
        ReadOnly = True
        JoinTableName = '_InvQrtArts'
        ProviderFlags = []
        XL_ColName = 'IQAOtherNum'
      end
      item
        Desc = 'تاریخ عطف برگه'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqart_OtherDate'
        XL_ColName = 'IQAOtherDate'
      end
      item
        Desc = 'یادداشت برگه'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'iqart_Note'
        ReadOnly = True
        JoinTableName = '_InvQrtArts'
        ProviderFlags = []
      end
      item
        Desc = 'كليد مركز تحویل برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_ICDelivKey'
        JoinTableName = '_InvQrtArts'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد مركز تحویل برگه'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_ICDelivCode'
        SQLExpr = 'icd.ic_Code'
        ReadOnly = True
        JoinTableName = '_InvCenters icd'
        ProviderFlags = []
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'نام مركز تحویل برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_ICDelivName'
        SQLExpr = 'icd.ic_Name'
        ReadOnly = True
        JoinTableName = '_InvCenters icd'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) مركز تحویل برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_ICDelivOName'
        SQLExpr = 'icd.ic_OName'
        ReadOnly = True
        JoinTableName = '_InvCenters icd'
        ProviderFlags = []
      end
      item
        Desc = 'dsd_DetToAddrTmpl_ICD'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetToAddrTmpl_ICD'
      end
      item
        Desc = 'نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_TransKind'
        ReadOnly = True
        AlwaysUsed = True
      end
      item
        Desc = 'انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_StockKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'کد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_StockCode'
        SQLExpr = 'stqt.st_Code'
        ReadOnly = True
        JoinTableName = '_Stocks stqt'
        ProviderFlags = []
        OnEditBtnClick = st_CodeEditBtnClick
      end
      item
        Desc = 'نام انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_StockName'
        SQLExpr = 'stqt.st_Name'
        ReadOnly = True
        JoinTableName = '_Stocks stqt'
        ProviderFlags = []
      end
      item
        Desc = 'نام انبار (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'iqtr_StockLUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        KeyFields = 'iqtr_StockKey'
        LookupKeyFields = 'st_Key'
        LookupResultField = 'st_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_StockOName'
        SQLExpr = 'stqt.st_OName'
        ReadOnly = True
        JoinTableName = '_Stocks stqt'
        ProviderFlags = []
      end
      item
        Desc = 'كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_MatKey'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره واحد کالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_MatUnit'
        SQLExpr = 'mat_Unit'
        ReadOnly = True
        JoinTableName = '_Mats'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        UnitRelation = urUsedForUnitId
      end
      item
        Desc = 'كد واحد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_MatUnitCode'
        SQLExpr = 'umat.ut_Code'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'iqtr_MatUnitName'
        SQLExpr = 'umat.ut_Name'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد کالا (قابل انتخاب)'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'iqtr_MatUnitLUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        KeyFields = 'iqtr_MatUnit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'iqtr_MatUnitOName'
        SQLExpr = 'umat.ut_OtherName'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'علامت اختصاري واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'iqtr_MatUnitAbbrev'
        SQLExpr = 'umat.ut_Abbrev'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'كد كالا'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_MatCode'
        SQLExpr = 'mat_Code'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        OnEditBtnClick = mat_CodeEditBtnClick
      end
      item
        Desc = 'نام كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_MatName'
        SQLExpr = 'mat_Name'
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_MatOName'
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
        FieldName = 'iqtr_MatPartNum'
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
        FieldName = 'iqtr_MatDesc'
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
        FieldName = 'iqtr_MatODesc'
        SQLExpr = 'mat_ODesc'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'مشخصات کالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_MatSpec'
      end
      item
        Desc = 'ترکیب نام و مشخصات کالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_MatNameSpec'
        SQLExpr = 'mat_Name + IsNull('' - '' + NullIf(iqtr_MatSpec, ''''), '''')'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'كد ميلهاي كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_MatBarCode'
        SQLExpr = 'mat_BarCode'
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'کلید سطر درخواست مرجع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InvPreTransKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره/سري درخواست مرجع'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_InvPreArtSeriesNum'
        SQLExpr = 'cast(iqtipa_Series as varchar(10)) + ''/'' + cast(iqtipa_Num as varchar(10))'
        ReadOnly = True
        JoinTableName = '_InvQrtTransInvPreArts'
        ProviderFlags = []
      end
      item
        Desc = 'تاریخ درخواست مرجع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqtr_InvPreArtDate'
        ReadOnly = True
        JoinTableName = '_InvQrtTransInvPreArts'
        ProviderFlags = []
      end
      item
        Desc = 'شماره سریال'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_SerialNum'
        ReadOnly = True
      end
      item
        Desc = 'مرکز مصرف يا تامین کالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InvCenterKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'کد مرکز مصرف يا تامین کالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_InvCenterCode'
        SQLExpr = 'ict.ic_Code'
        ReadOnly = True
        JoinTableName = '_InvCenters ict'
        ProviderFlags = []
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'نام مرکز مصرف يا تامین کالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_InvCenterName'
        SQLExpr = 'ict.ic_Name'
        ReadOnly = True
        JoinTableName = '_InvCenters ict'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) مركز مصرف يا تامين كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_InvCenterOName'
        SQLExpr = 'ict.ic_OName'
        ReadOnly = True
        JoinTableName = '_InvCenters ict'
        ProviderFlags = []
      end
      item
        Desc = 'dsd_DetToAddrTmpl_ICT'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetToAddrTmpl_ICT'
      end
      item
        Desc = 'بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InvBatchKey'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'کد بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InvBatchCode'
        SQLExpr = 'ib_Code'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
        OnEditBtnClick = ib_CodeEditBtnClick
      end
      item
        Desc = 'تاریخ بچ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqtr_InvBatchDate'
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
        FieldName = 'iqtr_InvBatchName'
        SQLExpr = 'ib_Name'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) بچ'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_InvBatchOName'
        SQLExpr = 'ib_OName'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ انقضاي بچ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqtr_InvBatchExpireDate'
        SQLExpr = 'ib_ExpireDate'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        ProviderFlags = []
      end
      item
        Desc = 'مقدار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iqtr_Amount'
        ReadOnly = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iqtr_MatUnit'
      end
      item
        Desc = 'شماره واحد فرعي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_MinorUnit'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
        UnitRelation = urUsedForUnitId
      end
      item
        Desc = 'كد واحد فرعي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_MinorUnitCode'
        SQLExpr = 'umu.ut_Code'
        ReadOnly = True
        JoinTableName = '_Units umu'
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد فرعي'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'iqtr_MinorUnitName'
        SQLExpr = 'umu.ut_Name'
        ReadOnly = True
        JoinTableName = '_Units umu'
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد فرعی (قابل انتخاب)'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'iqtr_MinorUnitLUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        KeyFields = 'iqtr_MinorUnit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) واحد فرعي'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'iqtr_MinorUnitOName'
        SQLExpr = 'umu.ut_OtherName'
        ReadOnly = True
        JoinTableName = '_Units umu'
        ProviderFlags = []
      end
      item
        Desc = 'علامت اختصاري واحد فرعي'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'iqtr_MinorUnitAbbrev'
        SQLExpr = 'umu.ut_Abbrev'
        ReadOnly = True
        JoinTableName = '_Units umu'
        ProviderFlags = []
      end
      item
        Desc = 'مقدار فرعي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iqtr_MinorAmount'
        ReadOnly = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iqtr_MinorUnit'
      end
      item
        Desc = 'شماره واحد خاص'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_EffUnit'
        SQLExpr = 'NULL'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        UnitRelation = urUsedForUnitId
      end
      item
        Desc = 'مقدار برحسب واحد خاص'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iqtr_EffAmount'
        SQLExpr = 'cast(NULL as money)'
        ReadOnly = True
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iqtr_EffUnit'
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_Desc'
        ReadOnly = True
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_ODesc'
      end
      item
        Desc = 'شماره ارجاع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_RefNum'
        ReadOnly = True
      end
      item
        Desc = 'تاريخ ارجاع رخداد'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqtr_RefDate'
        ReadOnly = True
      end
      item
        Desc = 'شماره عطف رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_OtherNum'
        ReadOnly = True
      end
      item
        Desc = 'تاریخ عطف رخداد'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqtr_OtherDate'
        ReadOnly = True
      end
      item
        Desc = 'وضعیت بازرسی سطر'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_State'
        ReadOnly = True
        PickList.Strings = (
          'در انتظار'
          'تایید شده'
          'رد شده')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'تنظیم کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_Inserter'
        ReadOnly = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام تنظیم کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'iqtr_InserterName'
        SQLExpr = 'ui.u_Name'
        ReadOnly = True
        JoinTableName = '_Users ui'
        ProviderFlags = []
      end
      item
        Desc = 'نام دیگر (لاتین) تنظیم کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'iqtr_InserterOName'
        SQLExpr = 'ui.u_OtherName'
        ReadOnly = True
        JoinTableName = '_Users ui'
        ProviderFlags = []
      end
      item
        Desc = 'شماره آخرين اصلاح کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_Modifier'
        ReadOnly = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام آخرین اصلاح کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'iqtr_ModifierName'
        SQLExpr = 'um.u_Name'
        ReadOnly = True
        JoinTableName = '_Users um'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) آخرين اصلاح کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'iqtr_ModifierOName'
        SQLExpr = 'um.u_OtherName'
        ReadOnly = True
        JoinTableName = '_Users um'
        ProviderFlags = []
      end
      item
        Desc = 'شماره کاربر بازرسی کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_Inspector'
        ReadOnly = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام کاربر بازرسی کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'iqtr_InspectorName'
        SQLExpr = 'uinsp.u_Name'
        ReadOnly = True
        JoinTableName = '_Users uinsp'
        ProviderFlags = []
      end
      item
        Desc = 'نام دیگر (لاتین) کاربر بازرسی کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'iqtr_InspectorOName'
        SQLExpr = 'uinsp.u_OtherName'
        ReadOnly = True
        JoinTableName = '_Users uinsp'
        ProviderFlags = []
      end
      item
        Desc = 'تاریخ بازرسی'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqtr_InspectDate'
        ReadOnly = True
      end
      item
        Desc = 'شماره بازرسی'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InspectNum'
        ReadOnly = True
      end
      item
        Desc = 'شرح بازرسی'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_InspectDesc'
        ReadOnly = True
      end
      item
        Desc = 'برگشت شده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iqtr_Returned'
        ReadOnly = True
        BoolDisplayVals = 'بله;'
        UsageCtrl = ducScrOnly
      end
      item
        Desc = 'برگشت شده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iqtr_PrnReturned'
        SQLExpr = 'iqtr_Returned'
        ReadOnly = True
        ProviderFlags = []
        BoolDisplayVals = 'برگشت شده;'
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'شماره کاربری که کالا را برگشت داده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_Returner'
        ReadOnly = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام کاربری که کالا را برگشت داده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'iqtr_ReturnerName'
        SQLExpr = 'uret.u_Name'
        ReadOnly = True
        JoinTableName = '_Users uret'
        ProviderFlags = []
      end
      item
        Desc = 'نام دیگر (لاتین) کاربری که کالا را برگشت داده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'iqtr_ReturnerOName'
        SQLExpr = 'uret.u_OtherName'
        ReadOnly = True
        JoinTableName = '_Users uret'
        ProviderFlags = []
      end
      item
        Desc = 'تاریخ برگشت'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqtr_ReturnDate'
        ReadOnly = True
      end
      item
        Desc = 'شماره برگشت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_ReturnNum'
        ReadOnly = True
      end
      item
        Desc = 'شرح برگشت'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_ReturnDesc'
        ReadOnly = True
      end
      item
        Desc = 'نقل شده به سال جدید'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iqtr_MovedToNFY'
        ReadOnly = True
        BoolDisplayVals = 'بله;'
        UsageCtrl = ducScrOnly
      end
      item
        Desc = 'نقل شده به سال جدید'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iqtr_PrnMovedToNFY'
        SQLExpr = 'iqtr_MovedToNFY'
        ReadOnly = True
        ProviderFlags = []
        BoolDisplayVals = 'نقل شده به سال جدید;'
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'کليد رخداد انبار مرجع برگشت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_ReturnRefKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره/سري رخداد انبار مرجع برگشت'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_ReturnRefSeriesNum'
        SQLExpr = 'cast(rrtria_Series as varchar(10)) + ''/'' + cast(rrtria_Num as varchar(10))'
        ReadOnly = True
        JoinTableName = '_ReturnRefInvArts'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ رخداد انبار مرجع برگشت'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqtr_ReturnRefDate'
        ReadOnly = True
        JoinTableName = '_ReturnRefArts'
        ProviderFlags = []
      end
      item
        Desc = 'شماره سند انبار رخداد مرجع برگشت (در بخش مربوط)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_ReturnRefArtNumInDept'
        ReadOnly = True
        JoinTableName = '_ReturnRefArts'
        ProviderFlags = []
      end
      item
        Desc = 'شماره سند انبار رخداد مرجع برگشت (در تمام بخشها)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_ReturnRefArtNum'
        ReadOnly = True
        JoinTableName = '_ReturnRefArts'
        ProviderFlags = []
      end
      item
        Desc = 'نوع رخداد انبار مرجع برگشت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_ReturnRefTransKind'
        ReadOnly = True
        JoinTableName = '_ReturnRefTransesArts'
        ProviderFlags = []
      end
      item
        Desc = 'مقدار رخداد انبار مرجع برگشت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iqtr_ReturnRefAmount'
        ReadOnly = True
        JoinTableName = '_ReturnRefTransesArts'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iqtr_MatUnit'
      end
      item
        Desc = 'کليد رخداد رسيد انبار مربوط'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InvRctTransKey'
        JoinTableName = '_InvRctTransesArts'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره/سري رخداد رسيد انبار مربوط'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_InvRctSeriesNum'
        ReadOnly = True
        JoinTableName = '_InvRctTransesArts'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ رخداد رسيد انبار مربوط'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqtr_InvRctDate'
        ReadOnly = True
        JoinTableName = '_InvRctTransesArts'
        ProviderFlags = []
      end
      item
        Desc = 'شماره سند انبار رخداد رسيد انبار (در بخش مربوط)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InvRctArtNumInDept'
        ReadOnly = True
        JoinTableName = '_InvRctTransesArts'
        ProviderFlags = []
      end
      item
        Desc = 'شماره سند انبار رخداد رسيد انبار (در تمام بخشها)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InvRctArtNum'
        ReadOnly = True
        JoinTableName = '_InvRctTransesArts'
        ProviderFlags = []
      end
      item
        Desc = 'کليد برگه رسيد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InvRctArtKey'
        ReadOnly = True
        JoinTableName = '_InvRctTransesArts'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
      end
      item
        Desc = 'کليد نوع برگه رسيد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InvRctArtKindKey'
        ReadOnly = True
        JoinTableName = '_InvRctTransesArts'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
      end
      item
        Desc = 'رسيد شده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iqtr_Received'
        SQLExpr = '(case when iqtr_InvRctTransKey is null then cast(0 as bit) else cast(1 as bit) end)'
        ReadOnly = True
        ProviderFlags = []
        BoolDisplayVals = 'بله;'
      end>
  end
end
