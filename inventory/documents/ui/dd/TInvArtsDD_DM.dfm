object InvArtsDD_DM: TInvArtsDD_DM
  OnCreate = DataModuleCreate
  object dsd_InvArtsTmpl: TDataSetDef
    Desc = 'اطلاعات عمومي برگه انبار'
    DSName = 'InvArtDS'
    TableName = 'nv_InvArts'
    JoinTables = <
      item
        TableName = '_Depts'
        JoinExp = 'art_Dept = dpt_Num'
      end
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'art_InserterNum = ui.u_Num'
      end
      item
        TableName = '_Users uc'
        JoinKind = jkLeftOuter
        JoinExp = 'art_CheckerNum = uc.u_Num'
      end
      item
        TableName = '_Users uv'
        JoinKind = jkLeftOuter
        JoinExp = 'art_VerifierNum = uv.u_Num'
      end
      item
        TableName = '_Users um'
        JoinKind = jkLeftOuter
        JoinExp = 'art_ModifierNum = um.u_Num'
      end
      item
        TableName = '_InvCenters ica'
        JoinKind = jkLeftOuter
        JoinExp = 'iart_InvCenterKey = ica.ic_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Stocks sta'
        JoinExp = 'iart_StockKey = st_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_InvArtKinds'
        JoinExp = 'iart_InvArtKindKey = iak_Key'
      end
      item
        TableName = '_Dets detst'
        JoinKind = jkLeftOuter
        JoinExp = 'st_DetKey = detst.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_AddressBook abst'
        JoinKind = jkLeftOuter
        JoinExp = 'detst.det_AddressBookKey = abst.ab_Key'
      end>
    Fields = <
      item
        Desc = 'اطلاعات سند مالي در برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_FinArtInf'
      end
      item
        Desc = 'كليد برگه انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_Key'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
        AutoGenerateValue = arDefault
      end
      item
        Desc = 'كليد نوع برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_InvArtKindKey'
        AlwaysUsed = True
        Visible = False
        Required = True
        OnValidate = iak_KeyValidate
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
      end
      item
        Desc = 'كليد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_StockKey'
        AlwaysUsed = True
        Visible = False
        Required = True
        OnValidate = st_KeyValidate
      end
      item
        Desc = 'كد انبار برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_StockCode'
        SQLExpr = 'sta.st_Code'
        JoinTableName = '_Stocks sta'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب انبار'
        ProviderFlags = []
        OnValidate = st_CodeValidate
        OnEditBtnClick = st_CodeEditBtnClick
      end
      item
        Desc = 'نام انبار برگه (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'iart_StockLUName'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        KeyFields = 'iart_StockKey'
        LookupKeyFields = 'st_Key'
        LookupResultField = 'st_Name'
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
      end
      item
        Desc = 'انبار برگه محدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iart_StockRestricted'
        SQLExpr = 'sta.st_Restricted'
        ReadOnly = True
        JoinTableName = '_Stocks sta'
        AlwaysUsed = True
        BoolDisplayVals = 'بله;خير'
        ProviderFlags = []
        Visible = False
      end
      item
        Desc = 'نشاني انبار برگه'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'iart_StockAddress'
        SQLExpr = 'IsNull(abst.ab_DocAddress, abst.ab_Address)'
        ReadOnly = True
        JoinTableName = '_AddressBook abst'
        ProviderFlags = []
        Sortability = dsNever
      end
      item
        Desc = 'كليد مركز مصرف يا تامين كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_InvCenterKey'
        AlwaysUsed = True
        Visible = False
        OnValidate = ic_KeyValidate
      end
      item
        Desc = 'كد مركز برگه'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iart_InvCenterCode'
        SQLExpr = 'ica.ic_Code'
        JoinTableName = '_InvCenters ica'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب مركز'
        ProviderFlags = []
        OnValidate = ic_CodeValidate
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
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام مركز'
        ProviderFlags = []
        OnValidate = ic_NameValidate
        OnEditBtnClick = ic_NameEditBtnClick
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
      end
      item
        Desc = 'dsd_DetToAddrTmpl_ICA'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetToAddrTmpl_ICA'
      end
      item
        Desc = 'كليد تفصيلي مركز برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_InvCenterDetKey'
        SQLExpr = 'ica.ic_DetKey'
        ReadOnly = True
        JoinTableName = '_InvCenters ica'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
      end
      item
        Desc = 'سري'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_Series'
        AlwaysUsed = True
        Required = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 0
      end
      item
        Desc = 'شماره'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_Num'
        AlwaysUsed = True
        AutoGenerateValue = arDefault
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 1
      end
      item
        Desc = 'شماره ارجاع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_RefNum'
      end
      item
        Desc = 'شماره پيگيري'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_OtherNum'
      end
      item
        Desc = 'نشاني محل تحويل'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'iart_DelivAddr'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب از دفتر تلفن و نشاني'
        Sortability = dsNever
        OnEditBtnClick = iart_DelivAddrEditBtnClick
      end>
  end
  object dsd_InHandTransesTmpl: TDataSetDef
    Desc = 'سطرهاي برگه انبار'
    TableName = 'nv_InvTranses'
    JoinTables = <
      item
        TableName = '_Accs ac'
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
        TableName = '_Stocks stt'
        JoinExp = 'itr_StockKey = st_Key'
      end
      item
        TableName = '_Mats'
        JoinExp = 'itr_MatKey = mat_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Units umat'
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
        JoinExp = 'itr_InvCenterKey = ic_Key'
      end
      item
        TableName = '_InvBatches'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_InvBatchKey = ib_Key'
      end
      item
        TableName = '_InvPreTransesArts'
        TableSQL = '(select iptr_Key, itr_InvPreTransReserved = iptr_Reserved, itr_InvPreTransSeriesNum = cast(ipart_Series as varchar(10)) + ''/'' + cast(ipart_Num as varchar(10)), itr_InvPreTransDate = ipart_Date, itr_InvPreTransAmount = iptr_Amount from _InvPreTranses inner join _InvPreArts on iptr_InvPreArtKey = ipart_Key) IPTA'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_InvPreTransKey = iptr_Key'
      end
      item
        TableName = '_InvQrtTransesArts'
        TableSQL = '(select iqtr_Key, itr_InvQrtTransSeriesNum = cast(iqart_Series as varchar(10)) + ''/'' + cast(iqart_Num as varchar(10)), itr_InvQrtTransDate = iqart_Date, itr_InvQrtTransAmount = iqtr_Amount from _InvQrtTranses inner join _InvQrtArts on iqtr_InvQrtArtKey = iqart_Key) IQTA'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_InvQrtTransKey = iqtr_Key'
      end
      item
        TableName = '_PriceRefTransesArts'
        TableSQL = '(select prtr_Key = itr_Key, itr_PriceRefArtNum = art_Num, itr_PriceRefArtNumInDept = art_NumInDept, itr_PriceRefDate = art_Date, itr_PriceRefTransKind = itr_TransKind, itr_PriceRefAmount = itr_Amount, itr_PriceRefPrice = itr_Price, itr_PriceRefSeriesNum = cast(iart_Series as varchar(10)) + ''/'' + cast(iart_Num as varchar(10)) from _InvTranses inner join _InvArts on itr_ArtKey = iart_ArtKey inner join _Arts on itr_ArtKey = art_Key) PRTA'
        JoinKind = jkLeftOuter
        JoinExp = 'IsNull(itr_PriceRefKey, itr_DiffRefKey) = prtr_Key'
      end
      item
        TableName = '_DiffRefTransesArts'
        TableSQL = '(select drtr_Key = itr_Key, itr_DiffRefArtNum = art_Num, itr_DiffRefArtNumInDept = art_NumInDept, itr_DiffRefDate = art_Date, itr_DiffRefTransKind = itr_TransKind, itr_DiffRefAmount = itr_Amount, itr_DiffRefPrice = itr_Price, itr_DiffRefSeriesNum = cast(iart_Series as varchar(10)) + ''/'' + cast(iart_Num as varchar(10)) from _InvTranses inner join _InvArts on itr_ArtKey = iart_ArtKey inner join _Arts on itr_ArtKey = art_Key) DRTA'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_DiffRefKey = drtr_Key'
      end
      item
        TableName = '_MatFinPats'
        JoinExp = 'mat_FinPatKey = mfp_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_MatStock'
        JoinKind = jkLeftOuter
        JoinExp = '(mst_MatKey = itr_MatKey) and (mst_StockKey = itr_StockKey)'
      end>
    MasterDataSetDef = dsd_InvArtsTmpl
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'tr_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'اطلاعات رخداد مالي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransInf'
      end
      item
        Desc = 'كليد رخداد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_Key'
        AlwaysUsed = True
        Visible = False
        AutoGenerateValue = arDefault
      end
      item
        Desc = 'نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_TransKind'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        OnValidate = itr_TransKindValidate
        OnDecideByValue = itr_TransKindDecideByValue
      end
      item
        Desc = 'كليد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_StockKey'
        AlwaysUsed = True
        Visible = False
        Required = True
        OnValidate = st_KeyValidate
      end
      item
        Desc = 'كد انبار رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_StockCode'
        SQLExpr = 'stt.st_Code'
        JoinTableName = '_Stocks stt'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب انبار'
        ProviderFlags = []
        OnValidate = st_CodeValidate
        OnEditBtnClick = st_CodeEditBtnClick
      end
      item
        Desc = 'نام انبار رخداد (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'itr_StockLUName'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        KeyFields = 'itr_StockKey'
        LookupKeyFields = 'st_Key'
        LookupResultField = 'st_Name'
      end
      item
        Desc = 'نام انبار رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_StockName'
        SQLExpr = 'stt.st_Name'
        ReadOnly = True
        JoinTableName = '_Stocks stt'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) انبار رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_StockOName'
        SQLExpr = 'stt.st_OName'
        ReadOnly = True
        JoinTableName = '_Stocks stt'
        ProviderFlags = []
      end
      item
        Desc = 'انبار رخداد محدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'itr_StockRestricted'
        SQLExpr = 'stt.st_Restricted'
        ReadOnly = True
        JoinTableName = '_Stocks stt'
        AlwaysUsed = True
        BoolDisplayVals = 'بله;خير'
        ProviderFlags = []
        Visible = False
      end
      item
        Desc = 'كليد مركز مصرف يا تامين كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_InvCenterKey'
        AlwaysUsed = True
        Visible = False
        OnValidate = ic_KeyValidate
      end
      item
        Desc = 'كد مركز رخداد'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_InvCenterCode'
        SQLExpr = 'ict.ic_Code'
        JoinTableName = '_InvCenters ict'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب مركز'
        ProviderFlags = []
        OnValidate = ic_CodeValidate
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'نام مركز رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_InvCenterName'
        SQLExpr = 'ict.ic_Name'
        JoinTableName = '_InvCenters ict'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام مركز'
        ProviderFlags = []
        OnValidate = ic_NameValidate
        OnEditBtnClick = ic_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) مركز رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_InvCenterOName'
        SQLExpr = 'ict.ic_OName'
        ReadOnly = True
        JoinTableName = '_InvCenters ict'
        ProviderFlags = []
      end
      item
        Desc = 'كليد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_MatKey'
        AlwaysUsed = True
        Visible = False
        Required = True
        OnValidate = mat_KeyValidate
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
        Visible = False
        OnValidate = mat_FinPatKeyValidate
      end
      item
        Desc = 'شماره واحد اصلي كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_MatUnit'
        SQLExpr = 'mat_Unit'
        ReadOnly = True
        JoinTableName = '_Mats'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
        OnValidate = ut_NumValidate
      end
      item
        Desc = 'كد واحد اصلي كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MatUnitCode'
        SQLExpr = 'umat.ut_Code'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد اصلي كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MatUnitName'
        SQLExpr = 'umat.ut_Name'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) واحد اصلي كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MatUnitOName'
        SQLExpr = 'umat.ut_OtherName'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'علامت اختصاري واحد اصلي كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MatUnitAbbrev'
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
        FieldName = 'itr_MatCode'
        SQLExpr = 'mat_Code'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب كالا'
        ProviderFlags = []
        OnValidate = mat_CodeValidate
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
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام كالا'
        ProviderFlags = []
        OnValidate = mat_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatOName'
        SQLExpr = 'mat_OName'
        JoinTableName = '_Mats'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام لاتين كالا'
        ProviderFlags = []
        OnValidate = mat_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'شماره فني كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatPartNum'
        SQLExpr = 'mat_PartNum'
        JoinTableName = '_Mats'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در شماره فني'
        ProviderFlags = []
        OnValidate = mat_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'شرح كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatDesc'
        SQLExpr = 'mat_Desc'
        JoinTableName = '_Mats'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در شرح كالا'
        ProviderFlags = []
        OnValidate = mat_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'شرح ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatODesc'
        SQLExpr = 'mat_ODesc'
        JoinTableName = '_Mats'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در شرح لاتين كالا'
        ProviderFlags = []
        OnValidate = mat_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'مشخصات کالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatSpec'
      end
      item
        Desc = 'كد ميلهاي كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatBarCode'
        SQLExpr = 'mat_BarCode'
        JoinTableName = '_Mats'
        EditStyle = desEllipsis
        EllipsisHint = 'جستجو در كد ميلهاي كالا'
        ProviderFlags = []
        OnEditBtnClick = mat_BarCodeEditBtnClick
        OnSetText = mat_BarcodeSetText
      end
      item
        Desc = 'ارتباط كالا با بچ'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'itr_MatBatchBased'
        SQLExpr = 'mat_BatchBased'
        ReadOnly = True
        JoinTableName = '_Mats'
        AlwaysUsed = True
        BoolDisplayVals = 'اجباري;ندارد'
        ProviderFlags = []
        OnDecideByValue = itr_MatBatchBasedDecideByValue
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
        Desc = 'كد الگوي عمليات مالي كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_MatFinPatCode'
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
        FieldName = 'itr_MatFinPatName'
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
        FieldName = 'itr_MatFinPatOName'
        SQLExpr = 'mfp_OName'
        ReadOnly = True
        JoinTableName = '_MatFinPats'
        ProviderFlags = []
      end
      item
        Desc = 'روش تعيين بهاي كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_PriceMethod'
        SQLExpr = 'mfp_PriceMethod'
        ReadOnly = True
        JoinTableName = '_MatFinPats'
        AlwaysUsed = True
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
        ProviderFlags = []
        OnDecideByValue = itr_PriceMethodDecideByValue
      end
      item
        Desc = 'كالا استانداردپذير است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'itr_HasStd'
        SQLExpr = 'mfp_HasStd'
        JoinTableName = '_MatFinPats'
        AlwaysUsed = True
        BoolDisplayVals = 'بله;خير'
        ProviderFlags = []
        OnDecideByValue = itr_HasStdDecideByValue
      end
      item
        Desc = 'كليد بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_InvBatchKey'
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'كد بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_InvBatchCode'
        SQLExpr = 'ib_Code'
        JoinTableName = '_InvBatches'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب بچ'
        ProviderFlags = []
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
      end
      item
        Desc = 'تاريخ انقضاي بچ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'itr_InvBatchExpireDate'
        SQLExpr = 'ib_ExpireDate'
        ReadOnly = True
        JoinTableName = '_InvBatches'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'كليد رخداد درخواست'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_InvPreTransKey'
        AlwaysUsed = True
        Visible = False
        OnValidate = iptr_KeyValidate
      end
      item
        Desc = 'كليد رخداد رسيد موقت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_InvQrtTransKey'
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'شماره/سري رسيد موقت'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_InvQrtTransSeriesNum'
        SQLExpr = 'itr_InvQrtTransSeriesNum'
        JoinTableName = '_InvQrtTransesArts'
        Visible = False
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب رسيد موقت'
        ProviderFlags = []
        OnValidate = itr_InvQrtTransValidate
        OnEditBtnClick = itr_InvQrtTransEditBtnClick
      end
      item
        Desc = 'تاريخ رسيد موقت'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'itr_InvQrtTransDate'
        SQLExpr = 'itr_InvQrtTransDate'
        ReadOnly = True
        JoinTableName = '_InvQrtTransesArts'
        Visible = False
        ProviderFlags = []
        RelaxOnHolidays = True
      end
      item
        Desc = 'مقدار رسيد موقت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_InvQrtTransAmount'
        SQLExpr = 'itr_InvQrtTransAmount'
        ReadOnly = True
        JoinTableName = '_InvQrtTransesArts'
        Visible = False
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
      end
      item
        Desc = 'شماره/سري درخواست'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_InvPreTransSeriesNum'
        SQLExpr = 'itr_InvPreTransSeriesNum'
        JoinTableName = '_InvPreTransesArts'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب درخواست'
        ProviderFlags = []
        OnValidate = itr_InvPreTransValidate
        OnEditBtnClick = itr_InvPreTransEditBtnClick
      end
      item
        Desc = 'تاريخ درخواست'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'itr_InvPreTransDate'
        SQLExpr = 'itr_InvPreTransDate'
        ReadOnly = True
        JoinTableName = '_InvPreTransesArts'
        ProviderFlags = []
        RelaxOnHolidays = True
      end
      item
        Desc = 'مقدار درخواست'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_InvPreTransAmount'
        SQLExpr = 'itr_InvPreTransAmount'
        ReadOnly = True
        JoinTableName = '_InvPreTransesArts'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
      end
      item
        Desc = 'درخواست رزرو شده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'itr_InvPreTransReserved'
        SQLExpr = 'itr_InvPreTransReserved'
        ReadOnly = True
        JoinTableName = '_InvPreTransesArts'
        BoolDisplayVals = 'بله;خير'
        ProviderFlags = []
      end
      item
        Desc = 'كليد رخداد مرجع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_PriceRefKey'
        AlwaysUsed = True
        Visible = False
        OnValidate = itr_PriceRefKeyValidate
      end
      item
        Desc = 'شماره/سري رخداد مرجع'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_PriceRefSeriesNum'
        SQLExpr = 'itr_PriceRefSeriesNum'
        JoinTableName = '_PriceRefTransesArts'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب رخداد مرجع'
        ProviderFlags = []
        OnValidate = itr_PriceDiffRefValidate
        OnEditBtnClick = itr_PriceDiffRefEditBtnClick
      end
      item
        Desc = 'تاريخ رخداد مرجع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'itr_PriceRefDate'
        SQLExpr = 'itr_PriceRefDate'
        ReadOnly = True
        JoinTableName = '_PriceRefTransesArts'
        ProviderFlags = []
        RelaxOnHolidays = True
      end
      item
        Desc = 'شماره سند رخداد مرجع (در بخش مربوط)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_PriceRefArtNumInDept'
        SQLExpr = 'itr_PriceRefArtNumInDept'
        ReadOnly = True
        JoinTableName = '_PriceRefTransesArts'
        ProviderFlags = []
      end
      item
        Desc = 'شماره سند رخداد مرجع (در تمام بخشها)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_PriceRefArtNum'
        SQLExpr = 'itr_PriceRefArtNum'
        ReadOnly = True
        JoinTableName = '_PriceRefTransesArts'
        ProviderFlags = []
      end
      item
        Desc = 'نوع رخداد مرجع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_PriceRefTransKind'
        SQLExpr = 'itr_PriceRefTransKind'
        ReadOnly = True
        JoinTableName = '_PriceRefTransesArts'
        ProviderFlags = []
      end
      item
        Desc = 'مقدار رخداد مرجع'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_PriceRefAmount'
        SQLExpr = 'itr_PriceRefAmount'
        ReadOnly = True
        JoinTableName = '_PriceRefTransesArts'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
      end
      item
        Desc = 'مبلغ رخداد مرجع'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_PriceRefPrice'
        SQLExpr = 'itr_PriceRefPrice'
        ReadOnly = True
        JoinTableName = '_PriceRefTransesArts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'كليد رخداد مقابل انتقال'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_OppRefKey'
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'كليد رخداد مورد تغيير'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_DiffRefKey'
        AlwaysUsed = True
        Visible = False
        OnValidate = itr_DiffRefKeyValidate
      end
      item
        Desc = 'شماره/سري رخداد مورد تغيير'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_DiffRefSeriesNum'
        SQLExpr = 'itr_DiffRefSeriesNum'
        JoinTableName = '_DiffRefTransesArts'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب رخداد مورد تغيير'
        ProviderFlags = []
        Visible = False
        OnValidate = itr_PriceDiffRefValidate
        OnEditBtnClick = itr_PriceDiffRefEditBtnClick
      end
      item
        Desc = 'تاريخ رخداد مورد تغيير'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'itr_DiffRefDate'
        SQLExpr = 'itr_DiffRefDate'
        ReadOnly = True
        JoinTableName = '_DiffRefTransesArts'
        ProviderFlags = []
        Visible = False
        RelaxOnHolidays = True
      end
      item
        Desc = 'شماره سند رخداد مورد تغيير (در بخش مربوط)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_DiffRefArtNumInDept'
        SQLExpr = 'itr_DiffRefArtNumInDept'
        ReadOnly = True
        JoinTableName = '_DiffRefTransesArts'
        ProviderFlags = []
        Visible = False
      end
      item
        Desc = 'شماره سند رخداد مورد تغيير (در تمام بخشها)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_DiffRefArtNum'
        SQLExpr = 'itr_DiffRefArtNum'
        ReadOnly = True
        JoinTableName = '_DiffRefTransesArts'
        ProviderFlags = []
        Visible = False
      end
      item
        Desc = 'نوع رخداد مورد تغيير'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_DiffRefTransKind'
        SQLExpr = 'itr_DiffRefTransKind'
        ReadOnly = True
        JoinTableName = '_DiffRefTransesArts'
        ProviderFlags = []
        Visible = False
      end
      item
        Desc = 'مقدار رخداد مورد تغيير'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DiffRefAmount'
        SQLExpr = 'itr_DiffRefAmount'
        ReadOnly = True
        JoinTableName = '_DiffRefTransesArts'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
      end
      item
        Desc = 'مبلغ رخداد مورد تغيير'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DiffRefPrice'
        SQLExpr = 'itr_DiffRefPrice'
        ReadOnly = True
        JoinTableName = '_DiffRefTransesArts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'رديف ورود اطلاعات'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_Order'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'مقدار رخداد'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_Amount'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'احضار فرمولهاي محاسبه مقدار'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
        Required = True
        RangeInf.RangeCtrl = drcMin
        OnValidate = itr_AmountValidate
        OnEditBtnClick = itr_AmountEditBtnClick
      end
      item
        Desc = 'مبلغ رخداد'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_Price'
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        Required = True
        Tag = 65536
        OnValidate = itr_PriceValidate
      end
      item
        Desc = 'بهاي واحد كالا'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_Fee'
        SQLExpr = '(case when itr_Amount = 0 then cast(0 as money) else abs(itr_Price) / abs(itr_Amount) end)'
        ReadOnly = True
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'شماره واحد فرعي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_MinorUnit'
        AlwaysUsed = True
        Visible = False
        OnValidate = ut_NumValidate
      end
      item
        Desc = 'كد واحد فرعي'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MinorUnitCode'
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
        FieldName = 'itr_MinorUnitName'
        SQLExpr = 'umu.ut_Name'
        JoinTableName = '_Units umu'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'تعيين واحد و مقدار فرعي'
        ProviderFlags = []
        OnEditBtnClick = itr_MinorUnitEditBtnClick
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
      end
      item
        Desc = 'مقدار فرعي'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_MinorAmount'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'تعيين واحد و مقدار فرعي'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MinorUnit'
        RangeInf.RangeCtrl = drcMin
        OnEditBtnClick = itr_MinorUnitEditBtnClick
      end
      item
        Desc = 'نوع طرف حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_OppKind'
        AlwaysUsed = True
        PickList.Strings = (
          'آزاد'
          'عمومي'
          'اختصاصي')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnValidate = itr_OppKindValidate
        OnDecideByValue = itr_OppKindDecideByValue
      end
      item
        Desc = 'وضعيت بهاي برآوردي يا واقعي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_EstimatedPrice'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'واقعي'
          'برآوردي'
          'برآوردي به واقعي')
        ValueList.Strings = (
          '0'
          '-1'
          '1')
        EditStyle = desPickListOnly
        Tag = 65536
      end
      item
        Desc = 'شماره سريال'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_SerialNum'
        AlwaysUsed = True
      end
      item
        Desc = ' رخداد از پردازش معكوس فروش ناشي شده است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'itr_IsSalesReverse'
        ReadOnly = True
        AlwaysUsed = True
        BoolDisplayVals = 'بله;خير'
        UsageCtrl = ducScrOnly
        Required = True
      end>
  end
  object dsd_GenOppTransTmpl: TDataSetDef
    Desc = 'طرف حساب عمومي برگه'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Accs ac'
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
      end>
    WhereClause = 'tr_InvKind = 0'
    MasterDataSetDef = dsd_InvArtsTmpl
    Fields = <
      item
        Desc = 'اطلاعات رخداد مالي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransInf'
      end
      item
        Desc = 'سيستم مالك رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_OwnerSW'
        AlwaysUsed = True
        Visible = False
        Required = True
      end
      item
        Desc = 'نوع رخداد مالي برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_InvKind'
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'كليد رخداد انبار مربوط'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_OppTransKey'
        AlwaysUsed = True
        Visible = False
      end>
  end
  object dsd_FreeOppTransesTmpl: TDataSetDef
    Desc = 'سطرهاي آزاد برگه'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Accs ac'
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
      end>
    WhereClause = 'tr_InvKind is null'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'tr_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'طرف حساب عمومي برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_GenOppTransTmpl'
      end
      item
        Desc = 'کنترل عمليات حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_AccTransCtrl'
        SQLExpr = 'ac.acc_TransCtrl'
        JoinTableName = '_Accs ac'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
        Sortability = dsNever
      end
      item
        Desc = 'حساب مسدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_AccIsBlocked'
        SQLExpr = 'ac.acc_Blocked'
        JoinTableName = '_Accs ac'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
        Sortability = dsNever
      end
      item
        Desc = 'کنترل عمليات تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det1TransCtrl'
        SQLExpr = 'd1.det_TransCtrl'
        JoinTableName = '_Dets d1'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
        Sortability = dsNever
        Tag = 1366
      end
      item
        Desc = 'تفصيلي 1 مسدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_Det1IsBlocked'
        SQLExpr = 'd1.det_Blocked'
        JoinTableName = '_Dets d1'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
        Sortability = dsNever
        Tag = 1366
      end
      item
        Desc = 'کنترل عمليات تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det2TransCtrl'
        SQLExpr = 'd2.det_TransCtrl'
        JoinTableName = '_Dets d2'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
        Sortability = dsNever
        Tag = 1367
      end
      item
        Desc = 'تفصيلي 2 مسدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_Det2IsBlocked'
        SQLExpr = 'd2.det_Blocked'
        JoinTableName = '_Dets d2'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
        Sortability = dsNever
        Tag = 1367
      end
      item
        Desc = 'کنترل عمليات تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det3TransCtrl'
        SQLExpr = 'd3.det_TransCtrl'
        JoinTableName = '_Dets d3'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
        Sortability = dsNever
        Tag = 1367
      end
      item
        Desc = 'تفصيلي 3 مسدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_Det3IsBlocked'
        SQLExpr = 'd3.det_Blocked'
        JoinTableName = '_Dets d3'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
        Sortability = dsNever
        Tag = 1367
      end
      item
        Desc = 'کنترل عمليات تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det4TransCtrl'
        SQLExpr = 'd4.det_TransCtrl'
        JoinTableName = '_Dets d4'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
        Sortability = dsNever
        Tag = 1367
      end
      item
        Desc = 'تفصيلي 4 مسدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_Det4IsBlocked'
        SQLExpr = 'd4.det_Blocked'
        JoinTableName = '_Dets d4'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
        Sortability = dsNever
        Tag = 1367
      end
      item
        Desc = 'کنترل عمليات تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det5TransCtrl'
        SQLExpr = 'd5.det_TransCtrl'
        JoinTableName = '_Dets d5'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
        Sortability = dsNever
        Tag = 1367
      end
      item
        Desc = 'تفصيلي 5 مسدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_Det5IsBlocked'
        SQLExpr = 'd5.det_Blocked'
        JoinTableName = '_Dets d5'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
        Sortability = dsNever
        Tag = 1367
      end>
  end
  object dsd_TransInf: TDataSetDef
    Desc = 'اطلاعات رخداد مالي'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Accs ac'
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
      end>
    Fields = <
      item
        Desc = 'کليد رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Key'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        Visible = False
        AutoGenerateValue = arAutoInc
        Tag = 66901
      end
      item
        Desc = 'رديف ورود اطلاعات'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Order'
        AlwaysUsed = True
        Visible = False
        Required = True
        Tag = 66901
      end
      item
        Desc = 'کليد سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_ArtKey'
        AlwaysUsed = True
        Visible = False
        Required = True
        Tag = 66901
      end
      item
        Desc = 'کليد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_AccKey'
        AlwaysUsed = True
        Visible = False
        Required = True
        Tag = 66901
        OnValidate = tr_AccKeyValidate
      end
      item
        Desc = 'كد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_AccCode'
        SQLExpr = 'ac.acc_Code'
        JoinTableName = '_Accs ac'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب حساب'
        ProviderFlags = []
        Tag = 66901
        OnValidate = tr_AccCodeValidate
        OnEditBtnClick = tr_AccCodeEditBtnClick
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_AccName'
        SQLExpr = 'ac.acc_Name'
        JoinTableName = '_Accs ac'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب حساب با جستجو در نام'
        ProviderFlags = []
        Tag = 66901
        OnValidate = tr_AccNameValidate
        OnEditBtnClick = tr_AccNameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_AccOtherName'
        SQLExpr = 'ac.acc_OtherName'
        JoinTableName = '_Accs ac'
        ProviderFlags = []
        Tag = 66901
      end
      item
        Desc = 'کليد تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det1Key'
        AlwaysUsed = True
        Visible = False
        Tag = 66902
        OnValidate = tr_DetKeyValidate
      end
      item
        Desc = 'كد تفصيلي 1'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det1Code'
        SQLExpr = 'd1.det_Code'
        JoinTableName = '_Dets d1'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 1'
        ProviderFlags = []
        Tag = 66902
        OnValidate = tr_DetCodeValidate
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det1Name'
        SQLExpr = 'd1.det_Name'
        JoinTableName = '_Dets d1'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 1 با جستجو در نام'
        ProviderFlags = []
        Tag = 66902
        OnValidate = tr_DetNameValidate
        OnEditBtnClick = tr_DetNameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det1OtherName'
        SQLExpr = 'd1.det_OtherName'
        ReadOnly = True
        JoinTableName = '_Dets d1'
        ProviderFlags = []
        Tag = 66902
      end
      item
        Desc = 'کليد تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det2Key'
        AlwaysUsed = True
        Visible = False
        Tag = 66903
        OnValidate = tr_DetKeyValidate
      end
      item
        Desc = 'كد تفصيلي 2'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det2Code'
        SQLExpr = 'd2.det_Code'
        JoinTableName = '_Dets d2'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 2'
        ProviderFlags = []
        Tag = 66903
        OnValidate = tr_DetCodeValidate
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det2Name'
        SQLExpr = 'd2.det_Name'
        JoinTableName = '_Dets d2'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 2 با جستجو در نام'
        ProviderFlags = []
        Tag = 66903
        OnValidate = tr_DetNameValidate
        OnEditBtnClick = tr_DetNameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det2OtherName'
        SQLExpr = 'd2.det_OtherName'
        ReadOnly = True
        JoinTableName = '_Dets d2'
        ProviderFlags = []
        Tag = 66903
      end
      item
        Desc = 'کليد تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det3Key'
        AlwaysUsed = True
        Visible = False
        Tag = 66903
        OnValidate = tr_DetKeyValidate
      end
      item
        Desc = 'كد تفصيلي 3'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det3Code'
        SQLExpr = 'd3.det_Code'
        JoinTableName = '_Dets d3'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 3'
        ProviderFlags = []
        Tag = 66903
        OnValidate = tr_DetCodeValidate
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det3Name'
        SQLExpr = 'd3.det_Name'
        JoinTableName = '_Dets d3'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 3 با جستجو در نام'
        ProviderFlags = []
        Tag = 66903
        OnValidate = tr_DetNameValidate
        OnEditBtnClick = tr_DetNameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det3OtherName'
        SQLExpr = 'd3.det_OtherName'
        ReadOnly = True
        JoinTableName = '_Dets d3'
        ProviderFlags = []
        Tag = 66903
      end
      item
        Desc = 'کليد تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det4Key'
        AlwaysUsed = True
        Visible = False
        Tag = 66903
        OnValidate = tr_DetKeyValidate
      end
      item
        Desc = 'كد تفصيلي 4'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det4Code'
        SQLExpr = 'd4.det_Code'
        JoinTableName = '_Dets d4'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 4'
        ProviderFlags = []
        Tag = 66903
        OnValidate = tr_DetCodeValidate
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det4Name'
        SQLExpr = 'd4.det_Name'
        JoinTableName = '_Dets d4'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 4 با جستجو در نام'
        ProviderFlags = []
        Tag = 66903
        OnValidate = tr_DetNameValidate
        OnEditBtnClick = tr_DetNameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det4OtherName'
        SQLExpr = 'd4.det_OtherName'
        ReadOnly = True
        JoinTableName = '_Dets d4'
        ProviderFlags = []
        Tag = 66903
      end
      item
        Desc = 'کليد تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det5Key'
        AlwaysUsed = True
        Visible = False
        Tag = 66903
        OnValidate = tr_DetKeyValidate
      end
      item
        Desc = 'كد تفصيلي 5'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det5Code'
        SQLExpr = 'd5.det_Code'
        JoinTableName = '_Dets d5'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 5'
        ProviderFlags = []
        Tag = 66903
        OnValidate = tr_DetCodeValidate
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det5Name'
        SQLExpr = 'd5.det_Name'
        JoinTableName = '_Dets d5'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 5 با جستجو در نام'
        ProviderFlags = []
        Tag = 66903
        OnValidate = tr_DetNameValidate
        OnEditBtnClick = tr_DetNameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det5OtherName'
        SQLExpr = 'd5.det_OtherName'
        ReadOnly = True
        JoinTableName = '_Dets d5'
        ProviderFlags = []
        Tag = 66903
      end
      item
        Desc = 'مبلغ بدهکار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'tr_Deb'
        ReadOnly = True
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        RangeInf.RangeCtrl = drcMin
        Tag = 66901
      end
      item
        Desc = 'مبلغ بستانکار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'tr_Cre'
        ReadOnly = True
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        RangeInf.RangeCtrl = drcMin
        Tag = 66901
      end
      item
        Desc = 'مبلغ بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'tr_DebPos'
        SQLExpr = 'tr_Deb - tr_Cre'
        ReadOnly = True
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 66901
      end
      item
        Desc = 'مبلغ بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'tr_CrePos'
        SQLExpr = 'tr_Cre - tr_Deb'
        ReadOnly = True
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 66901
      end
      item
        Desc = 'مبلغ بستانكار است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_IsCre'
        SQLExpr = '(case when tr_Cre > 0 then cast(1 as bit) else cast(0 as bit) end)'
        ReadOnly = True
        AlwaysUsed = True
        BoolDisplayVals = 'بله;خير'
        ProviderFlags = []
        Tag = 66901
      end
      item
        Desc = 'شرح عمليات'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Desc'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب شرحهاي استاندارد يا اعمال قوانين شرح'
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_OtherDesc'
      end
      item
        Desc = 'شماره سررسيد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_DueNum'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب يا تعيين شماره سررسيد'
        OnEditBtnClick = CLRNumEditBtnClick
      end
      item
        Desc = 'تاريخ سررسيد'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'tr_DueDate'
      end
      item
        Desc = 'شماره عطف'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_RefNum'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب يا تعيين شماره عطف'
        OnEditBtnClick = CLRNumEditBtnClick
      end
      item
        Desc = 'تاريخ عطف'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'tr_RefDate'
      end
      item
        Desc = 'شماره ارجاع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_OtherNum'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب يا تعيين شماره ارجاع'
        OnEditBtnClick = CLRNumEditBtnClick
      end
      item
        Desc = 'تاريخ ارجاع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'tr_OtherDate'
      end
      item
        Desc = 'كليد سند كمكي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_AuxArtKey'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
      end>
  end
  object dd_FreeOppTransesTmpl: TDataDef
    Desc = 'سطرهاي آزاد برگه'
    DescZfd = 'سطرهاي آزاد برگه'
    DescZpd = 'سطرهاي آزاد برگه'
    _DataSetDef = dsd_FreeOppTransesTmpl
  end
  object dsd_ReadOnlyTransTmpl: TDataSetDef
    DSName = 'ReadOnlyTransDS'
    TableName = '_Transes'
    Fields = <
      item
        Desc = 'اطلاعات طرف حساب عمومي برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_GenOppTransTmpl'
      end>
  end
  object dsd_FinArtInf: TDataSetDef
    Desc = 'اطلاعات سند مالي در برگه'
    JoinTables = <
      item
        TableName = '_Depts'
        JoinExp = 'art_Dept = dpt_Num'
      end
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'art_InserterNum = ui.u_Num'
      end
      item
        TableName = '_Users uc'
        JoinKind = jkLeftOuter
        JoinExp = 'art_CheckerNum = uc.u_Num'
      end
      item
        TableName = '_Users uv'
        JoinKind = jkLeftOuter
        JoinExp = 'art_VerifierNum = uv.u_Num'
      end
      item
        TableName = '_Users um'
        JoinKind = jkLeftOuter
        JoinExp = 'art_ModifierNum = um.u_Num'
      end>
    Fields = <
      item
        Desc = 'شماره توالی سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'شماره سند در تمام بخشها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Num'
        ReadOnly = True
        AlwaysUsed = True
        AutoGenerateValue = arDefault
        Required = True
      end
      item
        Desc = 'شماره سند در بخش مربوط'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_NumInDept'
        ReadOnly = True
        AlwaysUsed = True
        AutoGenerateValue = arDefault
        Required = True
        Tag = 1367
      end
      item
        Desc = 'شماره مبناي سند'
        DataType = dftInteger
        Kind = dfkCltCalc
        FieldName = 'art_BaseNum'
        ProviderFlags = []
        Sortability = dsNever
        OnCalc = art_BaseNumCalc
      end
      item
        Desc = 'تاريخ سند'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'art_Date'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'شرح سند'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_Desc'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'جستجو در شرحهاي موجود'
        OnEditBtnClick = art_DescEditBtnClick
      end
      item
        Desc = 'شرح ديگر (لاتين) سند'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_OtherDesc'
      end
      item
        Desc = 'بخش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Dept'
        AlwaysUsed = True
        Visible = False
        Required = True
        OnValidate = art_DeptValidate
      end
      item
        Desc = 'نام بخش (قابل انتخاب)'
        DataType = dftWideString
        Size = 100
        Kind = dfkLookUp
        FieldName = 'art_DeptName'
        ProviderFlags = []
        Sortability = dsNever
        KeyFields = 'art_Dept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
        Tag = 1367
      end
      item
        Desc = 'نام بخش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_DeptNameJT'
        SQLExpr = 'dpt_Name'
        ReadOnly = True
        JoinTableName = '_Depts'
        ProviderFlags = []
        Visible = False
        Tag = 1367
      end
      item
        Desc = 'نام ديگر (لاتين) بخش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_DeptOtherName'
        SQLExpr = 'dpt_OtherName'
        ReadOnly = True
        JoinTableName = '_Depts'
        ProviderFlags = []
        Tag = 1367
      end
      item
        Desc = 'كد بخش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_DeptCode'
        SQLExpr = 'dpt_Code'
        ReadOnly = True
        JoinTableName = '_Depts'
        ProviderFlags = []
        Tag = 1367
      end
      item
        Desc = 'نوع سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Kind'
        ReadOnly = True
        AlwaysUsed = True
        PickList.Strings = (
          'عادي'
          'افتتاحيه'
          'اختتاميه'
          'سود و زيان')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        EditStyle = desPickListOnly
        AutoGenerateValue = arDefault
        Required = True
      end
      item
        Desc = 'وضعيت سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_State'
        ReadOnly = True
        AlwaysUsed = True
        PickList.Strings = (
          'پيش نويس'
          'عملياتي'
          'تاييد شده'
          'نهايي شده')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        EditStyle = desPickListOnly
        AutoGenerateValue = arDefault
        Required = True
      end
      item
        Desc = 'شماره عطف سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_RefNum'
      end
      item
        Desc = 'نسخه سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Version'
        ReadOnly = True
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'شماره تنظيم کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_InserterNum'
        AlwaysUsed = True
        Visible = False
        Required = True
        OnValidate = u_NumValidate
      end
      item
        Desc = 'شماره بررسي کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_CheckerNum'
        AlwaysUsed = True
        Visible = False
        OnValidate = u_NumValidate
      end
      item
        Desc = 'شماره تاييد کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_VerifierNum'
        AlwaysUsed = True
        Visible = False
        OnValidate = u_NumValidate
      end
      item
        Desc = 'شماره آخرين اصلاح کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_ModifierNum'
        AlwaysUsed = True
        Visible = False
        OnValidate = u_NumValidate
      end
      item
        Desc = 'تنظيم کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_InserterName'
        SQLExpr = 'ui.u_Name'
        ReadOnly = True
        JoinTableName = '_Users ui'
        ProviderFlags = []
      end
      item
        Desc = 'بررسي کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_CheckerName'
        SQLExpr = 'uc.u_Name'
        ReadOnly = True
        JoinTableName = '_Users uc'
        ProviderFlags = []
      end
      item
        Desc = 'تاييد کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_VerifierName'
        SQLExpr = 'uv.u_Name'
        ReadOnly = True
        JoinTableName = '_Users uv'
        ProviderFlags = []
      end
      item
        Desc = 'آخرين اصلاح کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_ModifierName'
        SQLExpr = 'um.u_Name'
        ReadOnly = True
        JoinTableName = '_Users um'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تنظيم کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_InserterOtherName'
        SQLExpr = 'ui.u_OtherName'
        ReadOnly = True
        JoinTableName = '_Users ui'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) بررسي کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_CheckerOtherName'
        SQLExpr = 'uc.u_OtherName'
        ReadOnly = True
        JoinTableName = '_Users uc'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تاييد کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_VerifierOtherName'
        SQLExpr = 'uv.u_OtherName'
        ReadOnly = True
        JoinTableName = '_Users uv'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) آخرين اصلاح کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_ModifierOtherName'
        SQLExpr = 'um.u_OtherName'
        ReadOnly = True
        JoinTableName = '_Users um'
        ProviderFlags = []
      end
      item
        Desc = 'يادداشت سند'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'art_Note'
        Sortability = dsNever
      end
      item
        Desc = 'كليد سند اصلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_MstArtKey'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
      end>
  end
  object dsd_ICDelivTmpl: TDataSetDef
    JoinTables = <
      item
        TableName = '_InvCenters icd'
        JoinKind = jkLeftOuter
        JoinExp = 'iart_ICDelivKey = icd.ic_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'كليد مركز تحویل'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_ICDelivKey'
        AlwaysUsed = True
        Visible = False
        OnValidate = icd_KeyValidate
      end
      item
        Desc = 'كد مركز تحویل'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iart_ICDelivCode'
        SQLExpr = 'icd.ic_Code'
        JoinTableName = '_InvCenters icd'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب مركز'
        ProviderFlags = []
        OnValidate = icd_CodeValidate
        OnEditBtnClick = icd_CodeEditBtnClick
      end
      item
        Desc = 'نام مركز تحویل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iart_ICDelivName'
        SQLExpr = 'icd.ic_Name'
        JoinTableName = '_InvCenters icd'
        EditStyle = desEllipsis
        EllipsisHint = 'جستجو در نام مركز'
        ProviderFlags = []
        OnValidate = icd_NameValidate
        OnEditBtnClick = icd_NameEditBtnClick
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
      end
      item
        Desc = 'dsd_DetToAddrTmpl_ICD'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetToAddrTmpl_ICD'
      end
      item
        Desc = 'كليد تفصيلي مركز تحویل'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_ICDelivDetKey'
        SQLExpr = 'icd.ic_DetKey'
        JoinTableName = '_InvCenters icd'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
      end>
  end
  object dsd_AutoBatch: TDataSetDef
    Desc = 'تعيين خودكار بچ در سطرهاي برگه'
    DSName = 'InvBatchDS'
    TableName = '_InvBatches'
    HavingClause = 'Sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) > 0'
    JoinTables = <
      item
        TableName = '_InvTranses'
        JoinExp = 'itr_InvBatchKey = ib_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Arts'
        JoinExp = 'itr_ArtKey = art_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ib_Order'
        ProviderFlags = []
      end
      item
        Desc = 'اطلاعات كامل بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvBatchesComplete'
      end
      item
        Desc = 'مقدار مانده بچ'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'ib_Rem'
        SQLExpr = 'Sum(zsf_SignedAmount(itr_TransKind, itr_Amount))'
        JoinTableName = '_InvTranses'
        ReadOnly = True
        AlwaysUsed = True
        IsAggregate = True
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urUnitBased
        UnitIdFieldName = 'ib_Unit'
      end
      item
        Desc = 'مقدار مصرف از بچ'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'ib_Amount'
        SQLExpr = 'cast(0 as money)'
        AlwaysUsed = True
        IsAggregate = True
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urUnitBased
        UnitIdFieldName = 'ib_Unit'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ib_Unit'
        SQLExpr = 'Run Time'
        AlwaysUsed = True
        IsAggregate = True
        ProviderFlags = []
        Visible = False
      end>
  end
  object dd_AutoBatch: TDataDef
    Desc = 'تعيين خودكار بچ در سطرهاي برگه'
    DescZfd = 'تعيين خودكار بچ در سطرهاي برگه'
    DescZpd = 'تعيين خودكار بچ در سطرهاي برگه'
    _DataSetDef = dsd_AutoBatch
    DDId = 240
  end
  object dsd_InvArtList: TDataSetDef
    Desc = 'فهرست برگههاي انبار'
    DSName = 'InvArtListDS'
    TableName = '_InvArts'
    XL_ColPrefixes.Strings = (
      'art_')
    JoinTables = <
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
        JoinExp = 'iart_StockKey = sta.st_Key'
      end
      item
        TableName = '_InvArtKinds'
        JoinExp = 'iart_InvArtKindKey = iak_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Arts'
        JoinExp = 'iart_ArtKey = art_Key'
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
        JoinExp = 'art_Dept = dpt_Num'
      end
      item
        TableName = '_NFCSQ'
        JoinKind = jkLeftOuter
        JoinExp = 'NFKey = iart_ArtKey'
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
        FieldName = 'dsd_InvArtBaseInf'
      end
      item
        Desc = 'وضعيت برگه (فاكتور شده يا نشده)'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iart_IsNF'
        SQLExpr = '(case when NFTC > 0 then cast(1 as bit) else cast(0 as bit) end)'
        ReadOnly = True
        JoinTableName = '_NFCSQ'
        ProviderFlags = []
        Visible = False
        BoolDisplayVals = 'فاكتور نشده;فاكتور شده'
      end
      item
        Desc = 'وضعيت برگه (فاكتور شده يا نشده)'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iart_IsNFRep'
        SQLExpr = '(case when NFTC > 0 then cast(1 as bit) else cast(0 as bit) end)'
        ReadOnly = True
        JoinTableName = '_NFCSQ'
        ProviderFlags = []
        BoolDisplayVals = 'فاكتور نشده;'
        XL_ColName = 'IAIsNF'
        Searchability = dsNever
      end
      item
        Desc = 'تعداد سطرهاي فاكتور نشده در برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_NFTransCnt'
        SQLExpr = 'IsNull(NFTC, 0)'
        ReadOnly = True
        JoinTableName = '_NFCSQ'
        ProviderFlags = []
        XL_ColName = 'IANFTransCnt'
      end
      item
        Desc = 'اطلاعات عمومي سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtInTransBase'
      end
      item
        Desc = 'اطلاعات كاربران سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtInTransUsers'
      end>
  end
  object dd_InvArtList: TDataDef
    Desc = 'فهرست برگههاي انبار'
    DescZfd = 'فهرست برگههاي انبار'
    DescZpd = 'فهرست برگههاي انبار'
    _DataSetDef = dsd_InvArtList
    DDId = 215
    XL_BaseLOName = 'OrvaInvArtList'
    OnGetVDataInFrame = dd_InvArtListGetVDataInFrame
    OnGetVDataInTmpl = dd_InvArtListGetVDataInTmpl
  end
  object dsd_InvPreArts: TDataSetDef
    Desc = 'برگه درخواست كالا'
    DSName = 'InvPreArtsDS'
    TableName = '_InvPreArts'
    JoinTables = <
      item
        TableName = '_Depts'
        JoinExp = 'ipart_Dept = dpt_Num'
      end
      item
        TableName = '_InvCenters ica'
        JoinKind = jkLeftOuter
        JoinExp = 'ipart_InvCenterKey = ic_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_InvPreArtKinds'
        JoinExp = 'ipart_InvPreArtKindKey = ipak_Key'
      end
      item
        TableName = '_OpenIPA'
        JoinKind = jkLeftOuter
        JoinExp = 'OpenKey = ipart_Key'
      end
      item
        TableName = '_Stocks stpa'
        JoinKind = jkLeftOuter
        JoinExp = 'ipart_StockKey = st_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets detst'
        JoinKind = jkLeftOuter
        JoinExp = 'st_DetKey = detst.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_AddressBook abst'
        JoinKind = jkLeftOuter
        JoinExp = 'detst.det_AddressBookKey = abst.ab_Key'
      end
      item
        TableName = '_NFCSQ'
        JoinKind = jkLeftOuter
        JoinExp = 'NFKey = ipart_Key'
      end>
    Fields = <
      item
        Desc = 'كليد برگه درخواست'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_Key'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'كليد نوع برگه درخواست'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_InvPreArtKindKey'
        ReadOnly = True
        AlwaysUsed = True
        Required = True
        Visible = False
        OnValidate = ipak_KeyValidate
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
        Desc = 'شماره بخش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_Dept'
        AlwaysUsed = True
        Required = True
        Visible = False
        OnValidate = ipart_DeptValidate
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
        Desc = 'كليد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_StockKey'
        AlwaysUsed = True
        Visible = False
        OnValidate = st_KeyValidate
      end
      item
        Desc = 'كد انبار برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_StockCode'
        SQLExpr = 'stpa.st_Code'
        JoinTableName = '_Stocks stpa'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب انبار'
        ProviderFlags = []
        OnValidate = st_CodeValidate
        OnEditBtnClick = st_CodeEditBtnClick
      end
      item
        Desc = 'نام انبار برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ipart_StockName'
        SQLExpr = 'stpa.st_Name'
        ReadOnly = True
        JoinTableName = '_Stocks stpa'
        ProviderFlags = []
      end
      item
        Desc = 'نام انبار برگه (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'ipart_StockLUName'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        KeyFields = 'ipart_StockKey'
        LookupKeyFields = 'st_Key'
        LookupResultField = 'st_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) انبار برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ipart_StockOName'
        SQLExpr = 'stpa.st_OName'
        ReadOnly = True
        JoinTableName = '_Stocks stpa'
        ProviderFlags = []
      end
      item
        Desc = 'انبار برگه محدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ipart_StockRestricted'
        SQLExpr = 'stpa.st_Restricted'
        ReadOnly = True
        JoinTableName = '_Stocks stpa'
        AlwaysUsed = True
        BoolDisplayVals = 'بله;خير'
        ProviderFlags = []
        Visible = False
      end
      item
        Desc = 'نشاني انبار برگه'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ipart_StockAddress'
        SQLExpr = 'IsNull(abst.ab_DocAddress, abst.ab_Address)'
        ReadOnly = True
        JoinTableName = '_AddressBook abst'
        ProviderFlags = []
        Sortability = dsNever
      end
      item
        Desc = 'كليد مركز مصرف يا تامين كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_InvCenterKey'
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'كد مركز برگه'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'ipart_InvCenterCode'
        SQLExpr = 'ica.ic_Code'
        JoinTableName = '_InvCenters ica'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب مركز'
        ProviderFlags = []
        OnValidate = ic_CodeValidate
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'نام مركز برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ipart_InvCenterName'
        SQLExpr = 'ica.ic_Name'
        JoinTableName = '_InvCenters ica'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام مركز'
        ProviderFlags = []
        OnValidate = ic_NameValidate
        OnEditBtnClick = ic_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) مركز برگه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ipart_InvCenterOName'
        SQLExpr = 'ica.ic_OName'
        ReadOnly = True
        JoinTableName = '_InvCenters ica'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetToAddrTmpl_ICA'
      end
      item
        Desc = 'كليد تفصيلي مركز برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_InvCenterDetKey'
        SQLExpr = 'ica.ic_DetKey'
        ReadOnly = True
        JoinTableName = '_InvCenters ica'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
      end
      item
        Desc = 'سري'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_Series'
        AlwaysUsed = True
        Required = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 0
      end
      item
        Desc = 'شماره'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_Num'
        AlwaysUsed = True
        AutoGenerateValue = arDefault
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 1
      end
      item
        Desc = 'تاريخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'ipart_Date'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ipart_Desc'
        AlwaysUsed = True
        XL_ColName = 'IPADesc'
        EditStyle = desEllipsis
        EllipsisHint = 'جستجو در شرحهاي موجود'
        OnEditBtnClick = ipart_DescEditBtnClick
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ipart_ODesc'
        XL_ColName = 'IPAODesc'
      end
      item
        Desc = 'شماره ارجاع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_RefNum'
        XL_ColName = 'IPARefNum'
      end
      item
        Desc = 'تاريخ ارجاع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'ipart_RefDate'
        RelaxOnHolidays = True
        XL_ColName = 'IPARefDate'
      end
      item
        Desc = 'شماره پيگيري'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_OtherNum'
        XL_ColName = 'IPAOtherNum'
      end
      item
        Desc = 'تاريخ پيگيري'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'ipart_OtherDate'
        RelaxOnHolidays = True
        XL_ColName = 'IPAOtherDate'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ipart_Note'
        Sortability = dsNever
      end
      item
        Desc = 'نشاني محل تحويل'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ipart_DelivAddr'
        Sortability = dsNever
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب از دفتر تلفن و نشاني'
        OnEditBtnClick = ipart_DelivAddrEditBtnClick
      end>
  end
  object dsd_InvPreTranses: TDataSetDef
    Desc = 'سطرهاي برگه درخواست كالا'
    DSName = 'InvPreTransesDS'
    TableName = '_InvPreTranses'
    JoinTables = <
      item
        TableName = '_Mats'
        JoinExp = 'iptr_MatKey = mat_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Units umat'
        JoinExp = 'mat_Unit = umat.ut_Num'
      end
      item
        TableName = '_Units umu'
        JoinKind = jkLeftOuter
        JoinExp = 'iptr_MinorUnit = umu.ut_Num'
      end
      item
        TableName = '_InvCenters ict'
        JoinKind = jkLeftOuter
        JoinExp = 'iptr_InvCenterKey = ic_Key'
      end
      item
        TableName = '_InvBatches'
        JoinKind = jkLeftOuter
        JoinExp = 'iptr_InvBatchKey = ib_Key'
      end
      item
        TableName = '_Users ui'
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
        TableName = '_Stocks stpt'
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
      end
      item
        TableName = '_IPTRemain'
        JoinKind = jkLeftOuter
        JoinExp = 'iptrm_Key = iptr_Key'
      end>
    MasterDataSetDef = dsd_InvPreArts
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'iptr_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'كليد رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_Key'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'كليد برگه درخواست'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_InvPreArtKey'
        AlwaysUsed = True
        Required = True
        Visible = False
        MasterFieldName = 'ipart_Key'
      end
      item
        Desc = 'نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_TransKind'
        AlwaysUsed = True
        Required = True
        OnValidate = iptr_TransKindValidate
        OnDecideByValue = iptr_TransKindDecideByValue
      end
      item
        Desc = 'رديف ورود اطلاعات'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_Order'
        AlwaysUsed = True
        Required = True
        Visible = False
      end
      item
        Desc = 'كليد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_MatKey'
        AlwaysUsed = True
        Required = True
        Visible = False
        OnValidate = mat_KeyValidate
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
        OnValidate = ut_NumValidate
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
        JoinTableName = '_Mats'
        AlwaysUsed = True
        ProviderFlags = []
        OnEditBtnClick = mat_CodeEditBtnClick
        OnValidate = mat_CodeValidate
      end
      item
        Desc = 'نام كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_MatName'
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
        FieldName = 'iptr_MatOName'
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
        FieldName = 'iptr_MatPartNum'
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
        FieldName = 'iptr_MatDesc'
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
        FieldName = 'iptr_MatODesc'
        SQLExpr = 'mat_ODesc'
        JoinTableName = '_Mats'
        ProviderFlags = []
        OnValidate = mat_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'مشخصات کالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_MatSpec'
      end
      item
        Desc = 'كد ميلهاي كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_MatBarCode'
        SQLExpr = 'mat_BarCode'
        JoinTableName = '_Mats'
        ProviderFlags = []
        OnEditBtnClick = mat_BarCodeEditBtnClick
        OnSetText = mat_BarcodeSetText
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'iptr_MatNote'
        SQLExpr = 'mat_Note'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'بهاي نرمال'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptr_MatNormalUnitPrice'
        UnitRelation = urMainCurrBased
        SQLExpr = 'mat_NormalUnitPrice'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        UnitIdFieldName = 'iptr_MatUnit'
      end
      item
        Desc = 'حداقل موجودي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptr_MatMinAmount'
        UnitRelation = urUnitBased
        SQLExpr = 'mat_MinAmount'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        UnitIdFieldName = 'iptr_MatUnit'
      end
      item
        Desc = 'حداقل موجودي قابل فروش'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptr_MatMinSAmount'
        UnitRelation = urUnitBased
        SQLExpr = 'mat_MinSAmount'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        UnitIdFieldName = 'iptr_MatUnit'
      end
      item
        Desc = 'نقطه سفارش (موجودي بحراني)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptr_MatCritAmount'
        UnitRelation = urUnitBased
        SQLExpr = 'mat_CritAmount'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        UnitIdFieldName = 'iptr_MatUnit'
      end
      item
        Desc = 'مقدار بهينه سفارش'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptr_MatOptAmount'
        UnitRelation = urUnitBased
        SQLExpr = 'mat_OptAmount'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        UnitIdFieldName = 'iptr_MatUnit'
      end
      item
        Desc = 'حداكثر موجودي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptr_MatMaxAmount'
        UnitRelation = urUnitBased
        SQLExpr = 'mat_MaxAmount'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        UnitIdFieldName = 'iptr_MatUnit'
      end
      item
        Desc = 'كليد سطر پيشفاكتور يا قرارداد مرجع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_ProformaTransKey'
        Visible = False
        OnValidate = iptr_ProformaTransKeyValidate
      end
      item
        Desc = 'شماره/سري پيشفاكتور يا قرارداد مرجع'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_ProformaSeriesNum'
        JoinTableName = '_InvPreTransProforma'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب سطر پيشفاكتور يا قرارداد مرجع'
        OnValidate = iptr_ProformaTransValidate
        OnEditBtnClick = iptr_ProformaTransEditBtnClick
      end
      item
        Desc = 'تاريخ پيشفاكتور يا قرارداد مرجع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iptr_ProformaDate'
        JoinTableName = '_InvPreTransProforma'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'تاريخ خاتمه اعتبار پيشفاكتور يا قرارداد مرجع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iptr_ProformaValidityDate'
        JoinTableName = '_InvPreTransProforma'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'تاريخ سررسيد تحويل پيشفاكتور يا قرارداد مرجع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iptr_ProformaDueDate'
        JoinTableName = '_InvPreTransProforma'
        ProviderFlags = []
        ReadOnly = True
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
        OnDecideByValue = iptr_MatBatchBasedDecideByValue
      end
      item
        Desc = 'كليد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_StockKey'
        AlwaysUsed = True
        Visible = False
        OnValidate = st_KeyValidate
      end
      item
        Desc = 'كد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_StockCode'
        SQLExpr = 'st_Code'
        JoinTableName = '_Stocks stpt'
        AlwaysUsed = True
        ProviderFlags = []
        OnEditBtnClick = st_CodeEditBtnClick
        OnValidate = st_CodeValidate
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
        Desc = 'نام انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_StockName'
        SQLExpr = 'st_Name'
        ReadOnly = True
        JoinTableName = '_Stocks stpt'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_StockOName'
        SQLExpr = 'st_OName'
        ReadOnly = True
        JoinTableName = '_Stocks stpt'
        ProviderFlags = []
      end
      item
        Desc = 'iptr_StockRestricted'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iptr_StockRestricted'
        SQLExpr = 'st_Restricted'
        ReadOnly = True
        JoinTableName = '_Stocks stpt'
        AlwaysUsed = True
        ProviderFlags = []
        BoolDisplayVals = 'بله;خير'
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد مركز مصرف يا تامين كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_InvCenterKey'
        AlwaysUsed = True
        Visible = False
        OnValidate = ic_KeyValidate
      end
      item
        Desc = 'كد مركز مصرف يا تامين كالا'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_InvCenterCode'
        SQLExpr = '(case when iptr_InvCenterKey is null then ica.ic_Code else ict.ic_Code end)'
        ProviderFlags = []
        OnEditBtnClick = ic_CodeEditBtnClick
        OnValidate = ic_CodeValidate
      end
      item
        Desc = 'نام مركز مصرف يا تامين كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_InvCenterName'
        SQLExpr = '(case when iptr_InvCenterKey is null then ica.ic_Name else ict.ic_Name end)'
        ProviderFlags = []
        OnValidate = ic_NameValidate
        OnEditBtnClick = ic_NameEditBtnClick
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
        AlwaysUsed = True
        Visible = False
        OnValidate = iptr_BatchKeyValidate
      end
      item
        Desc = 'كد بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_InvBatchCode'
        SQLExpr = 'ib_Code'
        JoinTableName = '_InvBatches'
        ProviderFlags = []
        OnEditBtnClick = iptr_BatchCodeEditBtnClick
        OnValidate = iptr_BatchCodeValidate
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
        AlwaysUsed = True
        Required = True
        RangeInf.RangeCtrl = drcMin
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MatUnit'
        EditStyle = desEllipsis
        EllipsisHint = 'احضار فرمولهاي محاسبه مقدار'
        OnValidate = iptr_AmountValidate
        OnEditBtnClick = itr_AmountEditBtnClick
      end
      item
        Desc = 'جمع مقدار تحويل شده'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptrm_Amount'
        JoinTableName = '_IPTRemain'
        ProviderFlags = []
        ReadOnly = True
        UsageCtrl = ducPrnOnly
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MatUnit'
      end
      item
        Desc = 'مانده درخواست'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptr_Remain'
        SQLExpr = 'iptr_Amount - IsNull(iptrm_Amount, 0)'
        JoinTableName = '_IPTRemain'
        ProviderFlags = []
        ReadOnly = True
        UsageCtrl = ducPrnOnly
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MatUnit'
      end
      item
        Desc = 'شماره واحد فرعي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_MinorUnit'
        AlwaysUsed = True
        Visible = False
        OnValidate = ut_NumValidate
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
        JoinTableName = '_Units umu'
        ProviderFlags = []
        OnEditBtnClick = itr_MinorUnitEditBtnClick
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
        AlwaysUsed = True
        RangeInf.RangeCtrl = drcMin
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MinorUnit'
        EditStyle = desEllipsis
        EllipsisHint = 'تعيين واحد و مقدار فرعي'
        OnEditBtnClick = itr_MinorUnitEditBtnClick
      end
      item
        Desc = 'جمع مقدار فرعی تحويل شده'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptrm_MinorAmount'
        SQLExpr = '(case when iptr_MinorUnit is null then cast(null as money) else iptrm_MinorAmount end)'
        JoinTableName = '_IPTRemain'
        ProviderFlags = []
        ReadOnly = True
        UsageCtrl = ducPrnOnly
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MinorUnit'
      end
      item
        Desc = 'مانده فرعی درخواست'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'iptr_MinorRemain'
        SQLExpr = '(case when iptr_MinorUnit is null then cast(null as money) else iptr_MinorAmount - IsNull(iptrm_MinorAmount, 0) end)'
        JoinTableName = '_IPTRemain'
        ProviderFlags = []
        ReadOnly = True
        UsageCtrl = ducPrnOnly
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iptr_MinorUnit'
      end
      item
        Desc = 'وضعيت رخداد درخواست'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_State'
        AlwaysUsed = True
        Required = True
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
        AlwaysUsed = True
        Required = True
        Visible = False
        OnValidate = u_NumValidate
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
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducScrOnly
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'تاييد شده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iptr_PrnConfirmed'
        SQLExpr = 'iptr_Confirmed'
        ProviderFlags = []
        ReadOnly = True
        UsageCtrl = ducPrnOnly
        BoolDisplayVals = 'تاييد شده;'
      end
      item
        Desc = 'شماره تاييد كننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_Confirmer'
        AlwaysUsed = True
        Visible = False
        OnValidate = u_NumValidate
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
        AlwaysUsed = True
        Visible = False
        OnValidate = u_NumValidate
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
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducScrOnly
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = iptr_ReservedDecideByValue
      end
      item
        Desc = 'رزرو شده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iptr_PrnReserved'
        SQLExpr = 'iptr_Reserved'
        ProviderFlags = []
        ReadOnly = True
        UsageCtrl = ducPrnOnly
        BoolDisplayVals = 'رزرو شده;'
      end
      item
        Desc = 'شرح درخواست'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_Desc'
        EditStyle = desEllipsis
        EllipsisHint = 'جستجو در شرحهاي موجود'
        OnEditBtnClick = iptr_DescEditBtnClick
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_ODesc'
      end
      item
        Desc = 'شماره ارجاع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_RefNum'
      end
      item
        Desc = 'تاريخ ارجاع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iptr_RefDate'
        RelaxOnHolidays = True
      end
      item
        Desc = 'شماره پيگيري'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_OtherNum'
      end
      item
        Desc = 'تاريخ پيگيري'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iptr_OtherDate'
        RelaxOnHolidays = True
      end
      item
        Desc = 'کليد رخداد انبار مرجع برگشت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iptr_ReturnRefKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        Visible = False
        OnValidate = iptr_ReturnRefKeyValidate
      end
      item
        Desc = 'شماره/سري رخداد انبار مرجع برگشت'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iptr_ReturnRefSeriesNum'
        SQLExpr = 'cast(rrtria_Series as varchar(10)) + ''/'' + cast(rrtria_Num as varchar(10))'
        JoinTableName = '_ReturnRefInvArts'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب رخداد مرجع'
        OnValidate = iptr_ReturnRefValidate
        OnEditBtnClick = iptr_ReturnRefEditBtnClick
      end
      item
        Desc = 'تاريخ رخداد انبار مرجع برگشت'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iptr_ReturnRefDate'
        ReadOnly = True
        JoinTableName = '_ReturnRefArts'
        ProviderFlags = []
        RelaxOnHolidays = True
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
      end>
  end
  object dd_InvPreArts: TDataDef
    Desc = 'برگه درخواست كالا'
    DescZfd = 'برگه درخواست كالا'
    DescZpd = 'برگه درخواست كالا'
    _DataSetDef = dsd_InvPreArts
    DDId = 203
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
  object dsd_InvPreArtList: TDataSetDef
    Desc = 'فهرست برگههاي درخواست كالا'
    DSName = 'InvPreArtListDS'
    TableName = '_InvPreArts'
    XL_ColPrefixes.Strings = (
      'ipart_')
    JoinTables = <
      item
        TableName = '_Depts'
        JoinExp = 'ipart_Dept = dpt_Num'
      end
      item
        TableName = '_InvCenters ica'
        JoinKind = jkLeftOuter
        JoinExp = 'ipart_InvCenterKey = ic_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_InvPreArtKinds'
        JoinExp = 'ipart_InvPreArtKindKey = ipak_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_OpenIPA'
        JoinKind = jkLeftOuter
        JoinExp = 'OpenKey = ipart_Key'
      end
      item
        TableName = '_Stocks stpa'
        JoinKind = jkLeftOuter
        JoinExp = 'ipart_StockKey = st_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets detst'
        JoinKind = jkLeftOuter
        JoinExp = 'st_DetKey = detst.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_AddressBook abst'
        JoinKind = jkLeftOuter
        JoinExp = 'detst.det_AddressBookKey = abst.ab_Key'
      end
      item
        TableName = '_NFCSQ'
        JoinKind = jkLeftOuter
        JoinExp = 'NFKey = ipart_Key'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ipart_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'اطلاعات كامل برگه درخواست'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvPreArts'
      end
      item
        Desc = 'وضعيت برگه (تحويل شده يا نشده)'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ipart_IsOpen'
        SQLExpr = '(case when OpenTransCnt > 0 then cast(1 as bit) else cast(0 as bit) end)'
        JoinTableName = '_OpenIPA'
        ProviderFlags = []
        Visible = False
        BoolDisplayVals = 'تحويل نشده;تحويل شده'
      end
      item
        Desc = 'وضعيت برگه (تحويل شده يا نشده)'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ipart_IsOpenRep'
        SQLExpr = '(case when OpenTransCnt > 0 then cast(1 as bit) else cast(0 as bit) end)'
        JoinTableName = '_OpenIPA'
        ProviderFlags = []
        BoolDisplayVals = 'تحويل نشده;'
        Searchability = dsNever
      end
      item
        Desc = 'تعداد سطرهاي تحويل نشده در برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_OpenTransCnt'
        SQLExpr = 'IsNull(OpenTransCnt, 0)'
        JoinTableName = '_OpenIPA'
        ProviderFlags = []
      end
      item
        Desc = 'وضعيت برگه (فاكتور شده يا نشده)'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ipart_IsNF'
        SQLExpr = '(case when NFTC > 0 then cast(1 as bit) else cast(0 as bit) end)'
        JoinTableName = '_NFCSQ'
        ProviderFlags = []
        Visible = False
        BoolDisplayVals = 'فاكتور نشده;فاكتور شده'
      end
      item
        Desc = 'وضعيت برگه (فاكتور شده يا نشده)'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ipart_IsNFRep'
        SQLExpr = '(case when NFTC > 0 then cast(1 as bit) else cast(0 as bit) end)'
        JoinTableName = '_NFCSQ'
        ProviderFlags = []
        BoolDisplayVals = 'فاكتور نشده;'
        Searchability = dsNever
      end
      item
        Desc = 'تعداد سطرهاي فاكتور نشده در برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipart_NFTransCnt'
        SQLExpr = 'IsNull(NFTC, 0)'
        JoinTableName = '_NFCSQ'
        ProviderFlags = []
      end>
  end
  object dd_InvPreArtList: TDataDef
    Desc = 'فهرست برگههاي درخواست كالا'
    DescZfd = 'فهرست برگههاي درخواست كالا'
    DescZpd = 'فهرست برگههاي درخواست كالا'
    _DataSetDef = dsd_InvPreArtList
    DDId = 204
    XL_BaseLOName = 'OrvaInvPreArtList'
    OnGetVDataInFrame = dd_InvPreArtListGetVDataInFrame
    OnGetVDataInTmpl = dd_InvPreArtListGetVDataInTmpl
  end
  object dsd_InvPreTransList: TDataSetDef
    Desc = 'فهرست رخدادهاي درخواست'
    DSName = 'InvPreTransListDS'
    TableName = '_InvPreTranses'
    XL_ColPrefixes.Strings = (
      'iptr_`, then `ipart_')
    Fields = <
      item
        Desc = 'اطلاعات كامل رخداد درخواست'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvPreTransesComplete'
      end>
  end
  object dd_InvPreTransList: TDataDef
    Desc = 'فهرست رخدادهاي درخواست'
    DescZfd = 'فهرست رخدادهاي درخواست'
    DescZpd = 'فهرست رخدادهاي درخواست'
    _DataSetDef = dsd_InvPreTransList
    DDId = 205
    XL_BaseLOName = 'OrvaInvPreTransList'
    OnGetVDataInFrame = dd_InvPreTransListGetVDataInFrame
    OnGetVDataInTmpl = dd_InvPreTransListGetVDataInTmpl
  end
  object dsd_InvTransList: TDataSetDef
    Desc = 'فهرست رخدادهاي انبار'
    DSName = 'InvTransListDS'
    TableName = '_Transes'
    XL_ColPrefixes.Strings = (
      'tr_`, then `art_')
    Fields = <
      item
        Desc = 'اطلاعات كامل رخداد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvTransesComplete'
      end>
  end
  object dd_InvTransList: TDataDef
    Desc = 'فهرست رخدادهاي انبار'
    DescZfd = 'فهرست رخدادهاي انبار'
    DescZpd = 'فهرست رخدادهاي انبار'
    _DataSetDef = dsd_InvTransList
    DDId = 216
    XL_BaseLOName = 'OrvaInvTransList'
    OnGetVDataInFrame = dd_InvTransListGetVDataInFrame
    OnGetVDataInTmpl = dd_InvTransListGetVDataInTmpl
  end
  object dsd_InvArtsPrn: TDataSetDef
    Desc = 'برگههاي انبار'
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
        JoinExp = 'iart_StockKey = sta.st_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_InvArtKinds'
        JoinExp = 'iart_InvArtKindKey = iak_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Arts'
        JoinExp = 'iart_ArtKey = art_Key'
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
        JoinExp = 'art_Dept = dpt_Num'
      end
      item
        TableName = '_Dets stdet'
        JoinKind = jkLeftOuter
        JoinExp = 'sta.st_DetKey = stdet.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_AddressBook abst'
        JoinKind = jkLeftOuter
        JoinExp = 'stdet.det_AddressBookKey = abst.ab_Key'
      end
      item
        TableName = '_NFCSQ'
        JoinKind = jkLeftOuter
        JoinExp = 'NFKey = iart_ArtKey'
      end>
    Fields = <
      item
        Desc = 'اطلاعات عمومي برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvArtBaseInf'
      end
      item
        Desc = 'نشاني انبار برگه'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'iart_StockAddress'
        SQLExpr = 'IsNull(abst.ab_DocAddress, abst.ab_Address)'
        ReadOnly = True
        JoinTableName = '_AddressBook abst'
        ProviderFlags = []
        Sortability = dsNever
      end
      item
        Desc = 'اطلاعات عمومي سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtInTransBase'
      end
      item
        Desc = 'اطلاعات كاربران سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtInTransUsers'
      end
      item
        Desc = 'يادداشت سند'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'art_Note'
        JoinTableName = '_Arts'
        ProviderFlags = []
      end>
  end
  object dsd_InvTransesPrn: TDataSetDef
    Desc = 'سطرهاي برگههاي انبار'
    DSName = 'InvTransesDS'
    TableName = '_Transes'
    OrderByClause = 'itr_Order'
    MasterDataSetDef = dsd_InvArtsPrn
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'tr_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'اطلاعات رخداد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvTransBaseInf'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'itr_MatNote'
        SQLExpr = 'mat_Note'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'افزايش مقدار مرجع - مازاد انبارگرداني'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_IncAmount'
        SQLExpr = 
          '(case when itr_TransKind = 39 then itr_Amount else (case when (itr_DiffRefKey is not null) and (itr_Amount < 0) then -itr_Amount else cast(0 as money)' +
          ' end) end)'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
      end
      item
        Desc = 'كاهش مقدار مرجع - كسري انبارگرداني'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DecAmount'
        SQLExpr = 
          '(case when itr_TransKind = 38 then itr_Amount else (case when (itr_DiffRefKey is not null) and (itr_Amount > 0) then itr_Amount else cast(0 as money) ' +
          'end) end)'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
      end
      item
        Desc = 'افزايش بهاي مرجع'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_IncPrice'
        SQLExpr = 
          '(case when itr_TransKind in (43, 48, 51) then (case when Sign(itr_Price) <> Sign(itr_PriceRefPrice) then Abs(itr_Price) else cast(0 as money) end) els' +
          'e (case when (itr_DiffRefKey is not null) and (itr_Price < 0) then -itr_Price else cast(0 as money) end) end)'
        JoinTableName = '_PriceRefTransesArts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'كاهش بهاي مرجع'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_DecPrice'
        SQLExpr = 
          '(case when itr_TransKind in (43, 48, 51) then (case when Sign(itr_Price) = Sign(itr_PriceRefPrice) then Abs(itr_Price) else cast(0 as money) end) else' +
          ' (case when (itr_DiffRefKey is not null) and (itr_Price > 0) then itr_Price else cast(0 as money) end) end)'
        JoinTableName = '_PriceRefTransesArts'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Tag = 65536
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
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_ArtKey'
        JoinTableName = '_InvTranses'
        ProviderFlags = []
        AlwaysUsed = True
        Visible = False
        MasterFieldName = 'iart_ArtKey'
      end>
  end
  object dd_InvArtsPrn: TDataDef
    Desc = 'برگههاي انبار'
    DescZfd = 'برگههاي انبار'
    DescZpd = 'برگههاي انبار'
    _DataSetDef = dsd_InvArtsPrn
    DDId = 219
  end
  object dsd_AutoSpDetPRK: TDataSetDef
    Desc = 'تعيين خودكار مرجع شناسايي ويژه'
    DSName = 'InvTransListDS'
    TableName = '_Transes'
    Fields = <
      item
        Desc = 'اطلاعات كامل رخداد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvTransesComplete'
      end
      item
        Desc = 'مقدار مصرف از مرجع'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_SpDetUserAmount'
        SQLExpr = 'cast(0 as money)'
        ProviderFlags = []
        AlwaysUsed = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
      end>
  end
  object dd_AutoSpDetPRK: TDataDef
    Desc = 'تعيين خودكار مرجع شناسايي ويژه'
    DescZfd = 'تعيين خودكار مرجع شناسايي ويژه'
    DescZpd = 'تعيين خودكار مرجع شناسايي ويژه'
    _DataSetDef = dsd_AutoSpDetPRK
    DDId = 241
  end
  object dsd_DispatchInvPre: TDataSetDef
    Desc = 'تفكيك رخداد درخواست به رسيدهاي موقت'
    DSName = 'DispatchInvPreDS'
    TableName = '_DispatchInvPre'
    JoinTables = <
      item
        TableName = '_InvPreArts'
        JoinExp = 'itr_PreArtKey = ipart_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_InvQrtArts'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_QrtArtKey = iqart_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Mats'
        JoinExp = 'mat_Key = itr_MatKey'
        AlwaysJoint = True
      end
      item
        TableName = '_Units umat'
        JoinExp = 'umat.ut_Num = mat_Unit'
      end
      item
        TableName = '_Units upre'
        JoinKind = jkLeftOuter
        JoinExp = 'upre.ut_Num = itr_PreMinorUnit'
      end
      item
        TableName = '_Units uqrt'
        JoinKind = jkLeftOuter
        JoinExp = 'uqrt.ut_Num = itr_QrtMinorUnit'
      end
      item
        TableName = '_Units ures'
        JoinKind = jkLeftOuter
        JoinExp = 'ures.ut_Num = itr_MinorUnit'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'itr_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'رخداد مرجع (مبداء)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_DispatchSrc'
        PickList.Strings = (
          'درخواست'
          'رسید موقت')
        ValueList.Strings = (
          '0'
          '1')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_MatKey'
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'شماره واحد اصلي كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_MatUnit'
        SQLExpr = 'mat_Unit'
        ReadOnly = True
        JoinTableName = '_Mats'
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
      end
      item
        Desc = 'نام واحد اصلي كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MatUnitName'
        SQLExpr = 'umat.ut_Name'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) واحد اصلي كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MatUnitOName'
        SQLExpr = 'umat.ut_OtherName'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'علامت اختصاري واحد اصلي كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MatUnitAbbrev'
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
        FieldName = 'itr_MatCode'
        SQLExpr = 'mat_Code'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        ProviderFlags = []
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
      end
      item
        Desc = 'نام ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatOName'
        SQLExpr = 'mat_OName'
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'شماره فني كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatPartNum'
        SQLExpr = 'mat_PartNum'
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'شرح كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatDesc'
        SQLExpr = 'mat_Desc'
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'شرح ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_MatODesc'
        SQLExpr = 'mat_ODesc'
        JoinTableName = '_Mats'
        ProviderFlags = []
      end
      item
        Desc = 'شماره/سري درخواست'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_PreSeriesNum'
        SQLExpr = 'cast(ipart_Series as varchar(10)) + ''/'' + cast(ipart_Num as varchar(10))'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'تاريخ درخواست'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'itr_PreDate'
        SQLExpr = 'ipart_Date'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_PreTransKey'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'مقدار درخواست'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_PreAmount'
        ReadOnly = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_PreMinorUnit'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'نام واحد فرعي درخواست'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_PreMinorUnitName'
        SQLExpr = 'upre.ut_Name'
        JoinTableName = '_Units upre'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'نام ديگر (لاتين) واحد فرعي درخواست'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_PreMinorUnitOName'
        SQLExpr = 'upre.ut_OtherName'
        JoinTableName = '_Units upre'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'علامت اختصاري واحد فرعي درخواست'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_PreMinorUnitAbbrev'
        SQLExpr = 'upre.ut_Abbrev'
        JoinTableName = '_Units upre'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'مقدار فرعي درخواست'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_PreMinorAmount'
        ReadOnly = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_PreMinorUnit'
      end
      item
        Desc = 'شماره/سري رسید موقت'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_QrtSeriesNum'
        SQLExpr = 'cast(iqart_Series as varchar(10)) + ''/'' + cast(iqart_Num as varchar(10))'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'تاريخ رسید موقت'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'itr_QrtDate'
        SQLExpr = 'iqart_Date'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_QrtTransKey'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'مقدار رسید موقت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_QrtAmount'
        ReadOnly = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_QrtMinorUnit'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'نام واحد فرعي رسید موقت'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_QrtMinorUnitName'
        SQLExpr = 'uqrt.ut_Name'
        JoinTableName = '_Units uqrt'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'نام ديگر (لاتين) واحد فرعي رسید موقت'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_QrtMinorUnitOName'
        SQLExpr = 'uqrt.ut_OtherName'
        JoinTableName = '_Units uqrt'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'علامت اختصاري واحد فرعي رسید موقت'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_QrtMinorUnitAbbrev'
        SQLExpr = 'uqrt.ut_Abbrev'
        JoinTableName = '_Units uqrt'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'مقدار فرعي رسید موقت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_QrtMinorAmount'
        ReadOnly = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_QrtMinorUnit'
      end
      item
        Desc = 'مقدار حاصل از تفكيك'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_Amount'
        ReadOnly = True
        AlwaysUsed = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MatUnit'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_MinorUnit'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'نام واحد فرعي'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MinorUnitName'
        SQLExpr = 'ures.ut_Name'
        JoinTableName = '_Units ures'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) واحد فرعي'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MinorUnitOName'
        SQLExpr = 'ures.ut_OtherName'
        ReadOnly = True
        JoinTableName = '_Units ures'
        ProviderFlags = []
      end
      item
        Desc = 'علامت اختصاري واحد فرعي'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'itr_MinorUnitAbbrev'
        SQLExpr = 'ures.ut_Abbrev'
        ReadOnly = True
        JoinTableName = '_Units ures'
        ProviderFlags = []
      end
      item
        Desc = 'مقدار فرعي حاصل از تفكيك'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'itr_MinorAmount'
        ReadOnly = True
        AlwaysUsed = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_MinorUnit'
      end>
  end
  object dd_DispatchInvPre: TDataDef
    Desc = 'تفكيك رخداد درخواست به رسيدهاي موقت'
    DescZfd = 'تفكيك رخداد درخواست به رسيدهاي موقت'
    DescZpd = 'تفكيك رخداد درخواست به رسيدهاي موقت'
    _DataSetDef = dsd_DispatchInvPre
    DDId = 458
  end
end
