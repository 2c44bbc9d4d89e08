object CFCLedgerDD_DM: TCFCLedgerDD_DM
  OnCreate = DataModuleCreate
  object dsd_Acc: TDataSetDef
    Desc = 'اطلاعات عمومي حساب'
    DSName = 'AccDS'
    TableName = '_Accs'
    XL_ColPrefixes.Strings = (
      'acc_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'اطلاعات كامل حساب'
        FieldName = 'dsd_AccComplete'
      end>
  end
  object dsd_Det: TDataSetDef
    Desc = 'اطلاعات عمومي تفصيلي'
    DSName = 'DetDS'
    TableName = '_Dets'
    XL_ColPrefixes.Strings = (
      'det_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'اطلاعات كامل تفصيلي'
        FieldName = 'dsd_DetComplete'
      end>
  end
  object dsd_AccPack: TDataSetDef
    Desc = 'اطلاعات عمومي نهاد'
    DSName = 'CFCAccPacksDS'
    TableName = '_CFCAccPacks'
    JoinTables = <
      item
        TableName = '_OpCenters'
        JoinExp = 'cfcap_CenterKey = op_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Accs ac'
        JoinExp = 'cfcap_AccKey = ac.acc_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d1'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_Det1Key = d1.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d2'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_Det2Key = d2.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d3'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_Det3Key = d3.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d4'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_Det4Key = d4.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d5'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_Det5Key = d5.det_Key'
        AlwaysJoint = True
      end>
    XL_ColPrefixes.Strings = (
      'cfcap_'
      'op_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'اطلاعات كامل نهاد دريافت و پرداخت'
        FieldName = 'dsd_AccPackInfComplete'
      end>
  end
  object dsd_LedgerTranses: TDataSetDef
    Desc = 'سطرهاي دفتر'
    DSName = 'TransesDS'
    TableName = '_Transes'
    WhereClause = 'Includes :'
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'رديف'
        FieldName = 'tr_RepOrder'
        SQLExpr = 'cast(null as int)'
        ProviderFlags = []
        XL_ColName = 'tr_RepOrder'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'اطلاعات كامل رخدادهاي مالي'
        FieldName = 'dsd_TransComplete'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'جمع بدهكار تا اين سطر'
        FieldName = 'tr_FloatDeb'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_FloatDeb'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'جمع بستانكار تا اين سطر'
        FieldName = 'tr_FloatCre'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_FloatCre'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بدهكار مثبت تا اين سطر'
        FieldName = 'tr_RemDebPos'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_RemDebPos'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بستانكار مثبت تا اين سطر'
        FieldName = 'tr_RemCrePos'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_RemCrePos'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نوع سطر'
        FieldName = 'tr_LineKind'
        SQLExpr = 'cast(null as int)'
        ProviderFlags = []
        AlwaysUsed = True
        Visible = False
        XL_ColName = 'tr_LineKind'
      end>
  end
  object dsd_AccLedgerTranses: TDataSetDef
    Desc = 'سطرهاي دفتر حساب'
    DSName = 'TransesDS'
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
      end
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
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
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Curr = cu_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Unit = ut_Num'
      end>
    WhereClause = 'Includes :'
    OrderByClause = 'tr_DueDate,art_Date,art_OwnerSW,art_Num,tr_Order'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_Acc
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'سطرهاي دفتر'
        FieldName = 'dsd_LedgerTranses'
      end>
  end
  object dsd_DetLedgerTranses: TDataSetDef
    Desc = 'سطرهاي دفتر تفصيلي'
    DSName = 'TransesDS'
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
      end
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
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
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Curr = cu_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Unit = ut_Num'
      end>
    WhereClause = 'Includes :'
    OrderByClause = 'tr_DueDate,art_Date,art_OwnerSW,art_Num,tr_Order'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_Det
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'سطرهاي دفتر'
        FieldName = 'dsd_LedgerTranses'
      end>
  end
  object dsd_AccPackLedgerTranses: TDataSetDef
    Desc = 'سطرهاي دفتر نهاد دريافت و پرداخت'
    DSName = 'TransesDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Accs ac'
        JoinExp = 'tr_AccKey = ac.acc_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d1'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det1Key = d1.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d2'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det2Key = d2.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d3'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det3Key = d3.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d4'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det4Key = d4.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d5'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det5Key = d5.det_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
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
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Curr = cu_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Unit = ut_Num'
      end>
    WhereClause = 'Includes :'
    OrderByClause = 'tr_DueDate,art_Date,art_OwnerSW,art_Num,tr_Order'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_AccPack
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'سطرهاي دفتر'
        FieldName = 'dsd_LedgerTranses'
      end>
  end
  object dd_CFCAccLedger: TDataDef
    Desc = 'تفکيک عمليات حساب بر حسب تاريخ سررسيد'
    DescZfd = 'تفکيک عمليات حساب بر حسب تاريخ سررسيد'
    DescZpd = 'تفکيک عمليات حساب بر حسب تاريخ سررسيد'
    _DataSetDef = dsd_Acc
    DDId = 162
    XL_BaseLOName = 'OrvaCFCLAcc'
    VirtualFields = <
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
        Desc = 'وضعيت رخدادهاي سرجمع'
        ContentId = 107
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت نرمافزارها'
        ContentId = 108
        DataType = dftWideString
      end
      item
        Desc = 'خلاصه وضعيت نرمافزارها'
        ContentId = 109
        DataType = dftWideString
      end
      item
        Desc = 'محدوده تاريخ سررسيد'
        ContentId = 200
        DataType = dftWideString
      end
      item
        Desc = 'موقعيت حساب در درخت حسابها'
        ContentId = 120
        DataType = dftWideString
      end>
  end
  object dd_CFCDetLedger: TDataDef
    Desc = 'تفکيک عمليات تفصيلي بر حسب تاريخ سررسيد'
    DescZfd = 'تفکيک عمليات تفصيلي بر حسب تاريخ سررسيد'
    DescZpd = 'تفکيک عمليات تفصيلي بر حسب تاريخ سررسيد'
    _DataSetDef = dsd_Det
    DDId = 163
    XL_BaseLOName = 'OrvaCFCLDet'
    VirtualFields = <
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
        Desc = 'وضعيت رخدادهاي سرجمع'
        ContentId = 107
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت نرمافزارها'
        ContentId = 108
        DataType = dftWideString
      end
      item
        Desc = 'خلاصه وضعيت نرمافزارها'
        ContentId = 109
        DataType = dftWideString
      end
      item
        Desc = 'محدوده تاريخ سررسيد'
        ContentId = 200
        DataType = dftWideString
      end
      item
        Desc = 'كد و نام حساب (عمليات مربوط به يك حساب)'
        ContentId = 105
        DataType = dftWideString
      end
      item
        Desc = 'شمارههاي تفصيلي دخيل در محاسبه گزارش'
        ContentId = 106
        DataType = dftWideString
      end
      item
        Desc = 'موقعيت تفصيلي در درخت تفصيليها'
        ContentId = 120
        DataType = dftWideString
      end>
  end
  object dd_CFCAccPackLedger: TDataDef
    Desc = 'تفکيک عمليات نهاد بر حسب تاريخ سررسيد'
    DescZfd = 'تفکيک عمليات نهاد بر حسب تاريخ سررسيد'
    DescZpd = 'تفکيک عمليات نهاد بر حسب تاريخ سررسيد'
    _DataSetDef = dsd_AccPack
    DDId = 164
    XL_BaseLOName = 'OrvaCFCLCFCAP'
    VirtualFields = <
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
        Desc = 'وضعيت رخدادهاي سرجمع'
        ContentId = 107
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت نرمافزارها'
        ContentId = 108
        DataType = dftWideString
      end
      item
        Desc = 'خلاصه وضعيت نرمافزارها'
        ContentId = 109
        DataType = dftWideString
      end
      item
        Desc = 'محدوده تاريخ سررسيد'
        ContentId = 200
        DataType = dftWideString
      end>
  end
end
