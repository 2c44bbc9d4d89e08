object InvQrtArtsDD_DM: TInvQrtArtsDD_DM
  OnCreate = DataModuleCreate
  object dsd_InvQrtArts: TDataSetDef
    Desc = 'برگه رسید موقت'
    DSName = 'InvQrtArtsDS'
    TableName = '_InvQrtArts'
    JoinTables = <
      item
        TableName = '_Depts'
        JoinExp = 'iqart_Dept = dpt_Num'
      end
      item
        TableName = '_InvCenters ica'
        JoinExp = 'iqart_InvCenterKey = ica.ic_Key'
      end
      item
        TableName = '_InvCenters icd'
        JoinKind = jkLeftOuter
        JoinExp = 'iqart_ICDelivKey = icd.ic_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Stocks stqa'
        JoinExp = 'iqart_StockKey = stqa.st_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets detst'
        JoinKind = jkLeftOuter
        JoinExp = 'stqa.st_DetKey = detst.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_AddressBook abst'
        JoinKind = jkLeftOuter
        JoinExp = 'detst.det_AddressBookKey = abst.ab_Key'
      end
      item
        TableName = '_IQSSQ'
        JoinKind = jkLeftOuter
        JoinExp = 'iqart_Key = IQSArtKey'
      end>
    Fields = <
      item
        Desc = 'کلید  برگه رسید موقت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_Key'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'تاریخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqart_Date'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'سری'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_Series'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'شماره'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_Num'
        AlwaysUsed = True
        AutoGenerateValue = arDefault
      end
      item
        Desc = 'انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_StockKey'
        AlwaysUsed = True
        Visible = False
        Required = True
        XL_ColName = 'IQAStockKey'
        OnValidate = st_KeyValidate
      end
      item
        Desc = 'كد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_StockCode'
        SQLExpr = 'stqa.st_Code'
        JoinTableName = '_Stocks stqa'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        EllipsisHint = 'انتخاب انبار'
        XL_ColName = 'IQAStockCode'
        OnValidate = st_CodeValidate
        OnEditBtnClick = st_CodeEditBtnClick
      end
      item
        Desc = 'نام انبار'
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
        Desc = 'نام ديگر (لاتين) انبار'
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
        Desc = 'انبار محدود'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iqart_StockRestricted'
        SQLExpr = 'stqa.st_Restricted'
        ReadOnly = True
        JoinTableName = '_Stocks stqa'
        AlwaysUsed = True
        Visible = False
        BoolDisplayVals = 'بله;خير'
        ProviderFlags = []
        XL_ColName = 'IQAStockRestricted'
      end
      item
        Desc = 'نام انبار (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'iqart_StockLUName'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        KeyFields = 'iqart_StockKey'
        LookupKeyFields = 'st_Key'
        LookupResultField = 'st_Name'
        XL_ColName = 'IQAStockLUName'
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
        Desc = 'مرکز مصرف يا تامین کالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_InvCenterKey'
        AlwaysUsed = True
        Visible = False
        Required = True
        XL_ColName = 'IQAInvCenterKey'
        OnValidate = ic_KeyValidate
      end
      item
        Desc = 'كد مرکز مصرف يا تامین کالا'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_InvCenterCode'
        SQLExpr = 'ica.ic_Code'
        JoinTableName = '_InvCenters ica'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        EllipsisHint = 'انتخاب مركز'
        XL_ColName = 'IQAInvCenterCode'
        OnValidate = ic_CodeValidate
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'نام مرکز مصرف يا تامین کالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_InvCenterName'
        SQLExpr = 'ica.ic_Name'
        JoinTableName = '_InvCenters ica'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        EllipsisHint = 'جستجو در نام مركز'
        XL_ColName = 'IQAInvCenterName'
        OnValidate = ic_NameValidate
        OnEditBtnClick = ic_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) مرکز مصرف يا تامین کالا'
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
        Desc = 'تفصيلي و نشاني مرکز برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetToAddrTmpl_ICA'
      end
      item
        Desc = 'كليد تفصيلي مرکز برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_InvCenterDetKey'
        SQLExpr = 'ica.ic_DetKey'
        ReadOnly = True
        JoinTableName = '_InvCenters ica'
        Visible = False
        ProviderFlags = []
        XL_ColName = 'IQAInvCenterDetKey'
      end
      item
        Desc = 'بخش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_Dept'
        AlwaysUsed = True
        Visible = False
        Required = True
        OnValidate = iqart_DeptValidate
      end
      item
        Desc = 'كد بخش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_DeptCode'
        SQLExpr = 'dpt_Code'
        ReadOnly = True
        JoinTableName = '_Depts'
        ProviderFlags = []
      end
      item
        Desc = 'نام بخش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_DeptName'
        SQLExpr = 'dpt_Name'
        ReadOnly = True
        JoinTableName = '_Depts'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر بخش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_DeptOName'
        SQLExpr = 'dpt_OtherName'
        ReadOnly = True
        JoinTableName = '_Depts'
        ProviderFlags = []
      end
      item
        Desc = 'نام بخش (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'iqart_DeptLUName'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        KeyFields = 'iqart_Dept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_Desc'
        EditStyle = desEllipsis
        EllipsisHint = 'جستجو در شرحهاي موجود'
        XL_ColName = 'IQADesc'
        OnEditBtnClick = iqart_DescEditBtnClick
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_ODesc'
        XL_ColName = 'IQAODesc'
      end
      item
        Desc = 'شماره عطف'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_OtherNum'
        XL_ColName = 'IQAOtherNum'
      end
      item
        Desc = 'تاریخ عطف'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqart_OtherDate'
        XL_ColName = 'IQAOtherDate'
      end
      item
        Desc = 'شماره ارجاع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_RefNum'
        XL_ColName = 'IQARefNum'
      end
      item
        Desc = 'تاريخ ارجاع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqart_RefDate'
        XL_ColName = 'IQARefDate'
      end
      item
        Desc = 'یادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'iqart_Note'
        Sortability = dsNever
      end
      item
        Desc = 'كليد مركز تحویل'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_ICDelivKey'
        AlwaysUsed = True
        Visible = False
        OnValidate = icd_KeyValidate
      end
      item
        Desc = 'كد مركز تحویل'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_ICDelivCode'
        SQLExpr = 'icd.ic_Code'
        JoinTableName = '_InvCenters icd'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        EllipsisHint = 'انتخاب مركز'
        OnValidate = icd_CodeValidate
        OnEditBtnClick = icd_CodeEditBtnClick
      end
      item
        Desc = 'نام مركز تحویل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqart_ICDelivName'
        SQLExpr = 'icd.ic_Name'
        JoinTableName = '_InvCenters icd'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        EllipsisHint = 'جستجو در نام مركز'
        OnValidate = icd_NameValidate
        OnEditBtnClick = icd_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) مركز تحویل'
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
        Desc = 'تفصيلي و نشاني مرکز تحويل برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetToAddrTmpl_ICD'
      end
      item
        Desc = 'كليد تفصيلي مرکز تحويل برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_ICDelivDetKey'
        SQLExpr = 'icd.ic_DetKey'
        ReadOnly = True
        JoinTableName = '_InvCenters icd'
        Visible = False
        ProviderFlags = []
      end>
  end
  object dsd_InvQrtTranses: TDataSetDef
    Desc = 'رخدادهاي رسيد موقت'
    DSName = 'InvQrtTransesDS'
    TableName = '_InvQrtTranses'
    JoinTables = <
      item
        TableName = '_Mats'
        JoinExp = 'iqtr_MatKey = mat_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Units umat'
        JoinExp = 'mat_Unit = umat.ut_Num'
      end
      item
        TableName = '_Units umu'
        JoinKind = jkLeftOuter
        JoinExp = 'iqtr_MinorUnit = umu.ut_Num'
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
        TableName = '_InvCenters ict'
        JoinKind = jkLeftOuter
        JoinExp = 'iqtr_InvCenterKey = ict.ic_Key'
      end
      item
        TableName = '_Stocks stqt'
        JoinExp = 'iqtr_StockKey = stqt.st_Key'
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
        TableName = '_ReturnRefTransesArts'
        TableSQL = '(select itr_Key as rrtr_Key, itr_ArtKey as rrtr_ArtKey, itr_TransKind as iqtr_ReturnRefTransKind, itr_Amount as iqtr_ReturnRefAmount from _InvTranses) RRTA'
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
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'iqtr_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'كليد رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_Key'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'کلید برگه رسید موقت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InvQrtArtKey'
        AlwaysUsed = True
        Visible = False
        Required = True
        MasterFieldName = 'iqart_Key'
      end
      item
        Desc = 'نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_TransKind'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        OnDecideByValue = iqtr_TransKindDecideByValue
      end
      item
        Desc = 'رديف ورود اطلاعات'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_Order'
        AlwaysUsed = True
        Visible = False
        Required = True
      end
      item
        Desc = 'انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_StockKey'
        AlwaysUsed = True
        Visible = False
        Required = True
        OnValidate = st_KeyValidate
      end
      item
        Desc = 'كد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_StockCode'
        SQLExpr = 'stqt.st_Code'
        JoinTableName = '_Stocks stqt'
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
        FieldName = 'iqtr_StockLUName'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        KeyFields = 'iqtr_StockKey'
        LookupKeyFields = 'st_Key'
        LookupResultField = 'st_Name'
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
        Desc = 'انبار محدود'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iqtr_StockRestricted'
        SQLExpr = 'stqt.st_Restricted'
        ReadOnly = True
        JoinTableName = '_Stocks stqt'
        AlwaysUsed = True
        Visible = False
        BoolDisplayVals = 'بله;خير'
        ProviderFlags = []
      end
      item
        Desc = 'كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_MatKey'
        AlwaysUsed = True
        Visible = False
        Required = True
        OnValidate = mat_KeyValidate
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
        Visible = False
        UnitRelation = urUsedForUnitId
        ProviderFlags = []
        OnValidate = ut_NumValidate
      end
      item
        Desc = 'كد واحد کالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_MatUnitCode'
        SQLExpr = 'umat.ut_Code'
        ReadOnly = True
        JoinTableName = '_Units umat'
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد کالا'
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
        Desc = 'نام ديگر واحد کالا'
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
        Desc = 'علامت اختصاري واحد کالا'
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
        JoinTableName = '_Mats'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        EllipsisHint = 'انتخاب كالا'
        OnValidate = iqtr_MatCodeValidate
        OnEditBtnClick = iqtr_MatCodeEditBtnClick
      end
      item
        Desc = 'نام كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_MatName'
        SQLExpr = 'mat_Name'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        ProviderFlags = []
        OnValidate = iqtr_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_MatOName'
        SQLExpr = 'mat_OName'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        ProviderFlags = []
        OnValidate = iqtr_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'شماره فني كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_MatPartNum'
        SQLExpr = 'mat_PartNum'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        ProviderFlags = []
        OnValidate = iqtr_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'شرح كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_MatDesc'
        SQLExpr = 'mat_Desc'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        ProviderFlags = []
        OnValidate = iqtr_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'شرح ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_MatODesc'
        SQLExpr = 'mat_ODesc'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        ProviderFlags = []
        OnValidate = iqtr_StrFieldValidate
        OnEditBtnClick = mat_StrFieldEditBtnClick
      end
      item
        Desc = 'مشخصات کالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_MatSpec'
      end
      item
        Desc = 'كد ميلهاي كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_MatBarCode'
        SQLExpr = 'mat_BarCode'
        JoinTableName = '_Mats'
        EditStyle = desEllipsis
        ProviderFlags = []
        OnEditBtnClick = iqtr_MatBarCodeEditBtnClick
        OnSetText = iqtr_MatBarCodeSetText
      end
      item
        Desc = 'یادداشت كالا'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'iqtr_MatNote'
        SQLExpr = 'mat_Note'
        ReadOnly = True
        JoinTableName = '_Mats'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
      end
      item
        Desc = 'ارتباط کالا با بچ'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iqtr_MatBatchBased'
        SQLExpr = 'mat_BatchBased'
        ReadOnly = True
        JoinTableName = '_Mats'
        AlwaysUsed = True
        BoolDisplayVals = 'اجباري;ندارد'
        ProviderFlags = []
        OnDecideByValue = iqtr_MatBatchBasedDecideByValue
      end
      item
        Desc = 'کلید سطر درخواست مرجع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InvPreTransKey'
        AlwaysUsed = True
        Visible = False
        OnValidate = iqtr_InvPreTransKeyValidate
      end
      item
        Desc = 'شماره/سري درخواست مرجع'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_InvPreArtSeriesNum'
        SQLExpr = 'cast(iqtipa_Series as varchar(10)) + ''/'' + cast(iqtipa_Num as varchar(10))'
        JoinTableName = '_InvQrtTransInvPreArts'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        EllipsisHint = 'انتخاب سطر درخواست مرجع'
        OnValidate = iqtr_InvPreArtValidate
        OnEditBtnClick = iqtr_InvPreArtEditBtnClick
      end
      item
        Desc = 'تاریخ درخواست مرجع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqtr_InvPreArtDate'
        SQLExpr = 'iqtr_InvPreArtDate'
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
      end
      item
        Desc = 'مرکز مصرف يا تامین کالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InvCenterKey'
        AlwaysUsed = True
        Visible = False
        Required = True
        OnValidate = ic_KeyValidate
      end
      item
        Desc = 'كد مرکز مصرف يا تامین کالا'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_InvCenterCode'
        SQLExpr = 'ict.ic_Code'
        JoinTableName = '_InvCenters ict'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        EllipsisHint = 'انتخاب مركز'
        OnValidate = ic_CodeValidate
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'نام مرکز مصرف يا تامین کالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_InvCenterName'
        SQLExpr = 'ict.ic_Name'
        JoinTableName = '_InvCenters ict'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        EllipsisHint = 'جستجو در نام مركز'
        OnValidate = ic_NameValidate
        OnEditBtnClick = ic_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) مرکز مصرف يا تامین کالا'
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
        Desc = 'بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InvBatchKey'
        AlwaysUsed = True
        Visible = False
        OnValidate = iqtr_InvBatchKeyValidate
      end
      item
        Desc = 'کد بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InvBatchCode'
        SQLExpr = 'ib_Code'
        JoinTableName = '_InvBatches'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        EllipsisHint = 'انتخاب بچ'
        OnValidate = iqtr_BatchCodeValidate
        OnEditBtnClick = iqtr_BatchCodeEditBtnClick
      end
      item
        Desc = 'تاريخ بچ'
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
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'iqtr_Amount'
        AlwaysUsed = True
        Required = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iqtr_MatUnit'
        OnValidate = iqtr_AmountValidate
        EditStyle = desEllipsis
        EllipsisHint = 'احضار فرمولهاي محاسبه مقدار'
        OnEditBtnClick = iqtr_AmountEditBtnClick
      end
      item
        Desc = 'شماره واحد فرعي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_MinorUnit'
        AlwaysUsed = True
        Visible = False
        UnitRelation = urUsedForUnitId
        OnValidate = ut_NumValidate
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
        JoinTableName = '_Units umu'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'تعيين واحد و مقدار فرعي'
        OnEditBtnClick = iqtr_MinorUnitEditBtnClick
      end
      item
        Desc = 'نام ديگر واحد فرعي'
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
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'iqtr_MinorAmount'
        AlwaysUsed = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iqtr_MinorUnit'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'تعيين واحد و مقدار فرعي'
        OnEditBtnClick = iqtr_MinorUnitEditBtnClick
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_Desc'
        EditStyle = desEllipsis
        EllipsisHint = 'جستجو در شرحهاي موجود'
        OnEditBtnClick = iqtr_DescEditBtnClick
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_ODesc'
      end
      item
        Desc = 'شماره ارجاع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_RefNum'
      end
      item
        Desc = 'تاريخ ارجاع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqtr_RefDate'
      end
      item
        Desc = 'شماره عطف'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_OtherNum'
      end
      item
        Desc = 'تاريخ عطف'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqtr_OtherDate'
      end
      item
        Desc = 'تنظیم کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_Inserter'
        AlwaysUsed = True
        Visible = False
        Required = True
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام تنظیم کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_InserterName'
        SQLExpr = 'ui.u_Name'
        ReadOnly = True
        JoinTableName = '_Users ui'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر تنظیم کننده'
        DataType = dftWideString
        Size = 255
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
        AlwaysUsed = True
        Visible = False
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام آخرين اصلاح کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_ModifierName'
        SQLExpr = 'um.u_Name'
        ReadOnly = True
        JoinTableName = '_Users um'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر آخرين اصلاح کننده'
        DataType = dftWideString
        Size = 255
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
        AlwaysUsed = True
        Visible = False
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام بازرسی کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_InspectorName'
        SQLExpr = 'uinsp.u_Name'
        ReadOnly = True
        JoinTableName = '_Users uinsp'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر بازرسی کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_InspectorOName'
        SQLExpr = 'uinsp.u_OtherName'
        ReadOnly = True
        JoinTableName = '_Users uinsp'
        ProviderFlags = []
      end
      item
        Desc = 'وضعیت بازرسی سطر'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_State'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'در انتظار'
          'تایید شده'
          'رد شده')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        AutoGenerateValue = arDefault
        OnDecideByValue = iqtr_StateDecideByValue
      end
      item
        Desc = 'تاریخ بازرسی'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqtr_InspectDate'
        AlwaysUsed = True
      end
      item
        Desc = 'شماره بازرسی'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_InspectNum'
        AlwaysUsed = True
      end
      item
        Desc = 'شرح بازرسی'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_InspectDesc'
        AlwaysUsed = True
      end
      item
        Desc = 'برگشت شده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iqtr_Returned'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;'
        AutoGenerateValue = arDefault
        UsageCtrl = ducScrOnly
        OnDecideByValue = iqtr_ReturnedDecideByValue
      end
      item
        Desc = 'برگشت شده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iqtr_PrnReturned'
        SQLExpr = 'iqtr_Returned'
        ReadOnly = True
        BoolDisplayVals = 'برگشت شده;'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'شماره کاربری که کالا را برگشت داده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_Returner'
        AlwaysUsed = True
        Visible = False
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام برگشت دهنده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_ReturnerName'
        SQLExpr = 'uret.u_Name'
        ReadOnly = True
        JoinTableName = '_Users uret'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر برگشت دهنده'
        DataType = dftWideString
        Size = 255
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
        AlwaysUsed = True
      end
      item
        Desc = 'شماره برگشت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_ReturnNum'
        AlwaysUsed = True
      end
      item
        Desc = 'شرح برگشت'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_ReturnDesc'
        AlwaysUsed = True
      end
      item
        Desc = 'نقل شده به سال جدید'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iqtr_MovedToNFY'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;'
        AutoGenerateValue = arDefault
        UsageCtrl = ducScrOnly
        OnDecideByValue = iqtr_MovedToNFYDecideByValue
      end
      item
        Desc = 'نقل شده به سال جدید'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iqtr_PrnMovedToNFY'
        SQLExpr = 'iqtr_MovedToNFY'
        ReadOnly = True
        BoolDisplayVals = 'نقل شده به سال جدید;'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'کليد رخداد انبار مرجع برگشت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_ReturnRefKey'
        AlwaysUsed = True
        Visible = False
        OnValidate = iqtr_ReturnRefKeyValidate
      end
      item
        Desc = 'شماره/سري رخداد انبار مرجع برگشت'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iqtr_ReturnRefSeriesNum'
        SQLExpr = 'cast(rrtria_Series as varchar(10)) + ''/'' + cast(rrtria_Num as varchar(10))'
        JoinTableName = '_ReturnRefInvArts'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        EllipsisHint = 'انتخاب رخداد مرجع'
        OnValidate = iqtr_ReturnRefValidate
        OnEditBtnClick = iqtr_ReturnRefEditBtnClick
      end
      item
        Desc = 'تاريخ رخداد مرجع برگشت'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'iqtr_ReturnRefDate'
        SQLExpr = 'iqtr_ReturnRefDate'
        ReadOnly = True
        JoinTableName = '_ReturnRefArts'
        ProviderFlags = []
      end
      item
        Desc = 'شماره در بخش سند رخداد مرجع برگشت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_ReturnRefArtNumInDept'
        SQLExpr = 'iqtr_ReturnRefArtNumInDept'
        ReadOnly = True
        JoinTableName = '_ReturnRefArts'
        ProviderFlags = []
      end
      item
        Desc = 'شماره سند رخداد مرجع برگشت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_ReturnRefArtNum'
        SQLExpr = 'iqtr_ReturnRefArtNum'
        ReadOnly = True
        JoinTableName = '_ReturnRefArts'
        ProviderFlags = []
      end
      item
        Desc = 'نوع رخداد مرجع برگشت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqtr_ReturnRefTransKind'
        SQLExpr = 'iqtr_ReturnRefTransKind'
        ReadOnly = True
        JoinTableName = '_ReturnRefTransesArts'
        EditStyle = desPickListOnly
        ProviderFlags = []
      end
      item
        Desc = 'مقدار رخداد مرجع برگشت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'iqtr_ReturnRefAmount'
        SQLExpr = 'iqtr_ReturnRefAmount'
        ReadOnly = True
        JoinTableName = '_ReturnRefTransesArts'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'iqtr_MatUnit'
        ProviderFlags = []
      end>
    OrderByClause = 'iqtr_Order'
    MasterDataSetDef = dsd_InvQrtArts
  end
  object dsd_InvQrtArtList: TDataSetDef
    Desc = 'فهرست برگههاي رسيد موقت'
    DSName = 'InvQrtArtListDS'
    TableName = '_InvQrtArts'
    XL_ColPrefixes.Strings = (
      'iqart_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ipart_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'اطلاعات برگه رسيد موقت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvQrtArts'
      end
      item
        Desc = 'تعداد سطرهاي برگه که نياز به رسيد دارند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_NRcvCnt'
        SQLExpr = 'IsNull(IQSRctCnt, 0)'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'تعداد سطرهايي که نياز به بازرسي دارند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_NInspCnt'
        SQLExpr = 'IsNull(IQSInspCnt, 0)'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'تعداد سطرهاي برگه که نياز به برگشت دارند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_NRetCnt'
        SQLExpr = 'IsNull(IQSRetCnt, 0)'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'تعداد سطرهاي برگه که برگشت شدهاند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_RetedCnt'
        SQLExpr = 'IsNull(IQSRetedCnt, 0)'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'تعداد سطرهاي برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iqart_TransCnt'
        SQLExpr = 'IsNull(IQSCnt, 0)'
        ReadOnly = True
        ProviderFlags = []
      end>
  end
  object dsd_InvQrtTransList: TDataSetDef
    Desc = 'فهرست رخدادهاي رسيد موقت'
    DSName = 'InvQrtTransListDS'
    TableName = '_InvQrtTranses'
    XL_ColPrefixes.Strings = (
      'iqtr_'
      'iqart_')
    Fields = <
      item
        Desc = 'اطلاعات کامل رخداد رسيد موقت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvQrtTransesComplete'
      end>
  end
  object dd_InvQrtArts: TDataDef
    Desc = 'برگه رسید موقت'
    DescZfd = 'برگه رسید موقت'
    DescZpd = 'برگه رسید موقت'
    _DataSetDef = dsd_InvQrtArts
    DDId = 453
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
  object dd_InvQrtArtList: TDataDef
    Desc = 'فهرست برگههاي رسيد موقت'
    DescZfd = 'فهرست برگههاي رسيد موقت'
    DescZpd = 'فهرست برگههاي رسيد موقت'
    _DataSetDef = dsd_InvQrtArtList
    DDId = 454
    XL_BaseLOName = 'OrvaInvQrtArtList'
    OnGetVDataInFrame = dd_InvQrtArtListGetVDataInFrame
    OnGetVDataInTmpl = dd_InvQrtArtListGetVDataInTmpl
  end
  object dd_InvQrtTransList: TDataDef
    Desc = 'فهرست رخدادهاي رسيد موقت'
    DescZfd = 'فهرست رخدادهاي رسيد موقت'
    DescZpd = 'فهرست رخدادهاي رسيد موقت'
    _DataSetDef = dsd_InvQrtTransList
    DDId = 455
    XL_BaseLOName = 'OrvaInvQrtTransList'
    OnGetVDataInFrame = dd_InvQrtTransListGetVDataInFrame
    OnGetVDataInTmpl = dd_InvQrtTransListGetVDataInTmpl
  end
end
