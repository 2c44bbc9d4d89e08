object SetBalDD_DM: TSetBalDD_DM
  OnCreate = DataModuleCreate
  object dsd_AccSet: TDataSetDef
    Desc = 'مجموعه حساب'
    DSName = 'AccSetDS'
    TableName = '_AccSets'
    XL_ColPrefixes.Strings = (
      'as_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'كليد مجموعه'
        FieldName = 'as_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'نام مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'as_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'as_OtherName'
      end>
  end
  object dsd_AccSetBal: TDataSetDef
    Desc = 'گردش و مانده حسابها'
    DSName = 'AccSetBalDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Accs ac'
        JoinExp = 'tr_AccKey = ac.acc_Key'
        AlwaysJoint = True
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
        TableName = '_Accs a'
        JoinExp = 'ac.acc_Code like a.acc_Code + ''%'''
        AlwaysJoint = True
      end
      item
        TableName = '_AccSetLines'
        JoinExp = 'asl_AccKey = a.acc_Key'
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
    WhereClause = 'asl_SetKey = :as_Key'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_AccSet
    XL_ColPrefixes.Strings = (
      'bal_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'bal_Order'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bal_AccKey'
        SQLExpr = 'a.acc_Key'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'كد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'bal_AccCode'
        SQLExpr = 'a.acc_Code'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bal_AccName'
        SQLExpr = 'a.acc_Name'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'كد ديگر حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bal_AccOCode'
        SQLExpr = 'a.acc_OCode'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bal_AccOName'
        SQLExpr = 'a.acc_OtherName'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'AccGovFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'AccTags'
      end
      item
        Desc = 'گردش بدهكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_Deb'
        SQLExpr = 'Sum(tr_Deb)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'گردش بستانكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_Cre'
        SQLExpr = 'Sum(tr_Cre)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بدهكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_DebRem'
        SQLExpr = '(case when sum(tr_Deb) > sum(tr_Cre) then sum(tr_Deb) - sum(tr_Cre) else 0 end)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بستانكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_CreRem'
        SQLExpr = '(case when sum(tr_Cre) > sum(tr_Deb) then sum(tr_Cre) - sum(tr_Deb) else 0 end)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده (بدهكار مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_DebRemPos'
        SQLExpr = 'sum(tr_Deb) - sum(tr_Cre)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده (بستانكار مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_CreRemPos'
        SQLExpr = 'sum(tr_Cre) - sum(tr_Deb)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'asl_SetKey'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'ترتيب در مجموعه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'asl_Order'
        AlwaysUsed = True
        ProviderFlags = []
      end>
  end
  object dd_AccSetBal: TDataDef
    Desc = 'گردش و مانده حسابهاي يك مجموعه'
    DescZpd = 'گردش و مانده حسابهاي يك مجموعه'
    _DataSetDef = dsd_AccSet
    DDId = 184
    XL_BaseLOName = 'OrvaASBAccSet'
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
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 121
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
      end>
  end
  object dsd_DetSet: TDataSetDef
    Desc = 'مجموعه تفصيلي'
    DSName = 'DetSetDS'
    TableName = '_DetSets'
    XL_ColPrefixes.Strings = (
      'ds_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'كليد مجموعه'
        FieldName = 'ds_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'نام مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ds_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ds_OtherName'
      end>
  end
  object dsd_DetSetBal: TDataSetDef
    Desc = 'گردش و مانده تفصيليها'
    DSName = 'DetSetBalDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
        AlwaysJoint = True
      end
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
        TableName = '_Dets d'
        JoinExp = 'd1.det_Code like d.det_Code + ''%'''
        AlwaysJoint = True
      end
      item
        TableName = '_DetSetLines'
        JoinExp = 'dsl_DetKey = d.det_Key'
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
    WhereClause = 'dsl_SetKey = :ds_Key'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_DetSet
    XL_ColPrefixes.Strings = (
      'bal_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'bal_Order'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bal_DetKey'
        SQLExpr = 'd.det_Key'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'bal_DetCode'
        SQLExpr = 'd.det_Code'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bal_DetName'
        SQLExpr = 'd.det_Name'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bal_DetOName'
        SQLExpr = 'd.det_OtherName'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        Desc = 'گردش بدهكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_Deb'
        SQLExpr = 'Sum(tr_Deb)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'گردش بستانكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_Cre'
        SQLExpr = 'Sum(tr_Cre)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بدهكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_DebRem'
        SQLExpr = '(case when sum(tr_Deb) > sum(tr_Cre) then sum(tr_Deb) - sum(tr_Cre) else 0 end)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بستانكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_CreRem'
        SQLExpr = '(case when sum(tr_Cre) > sum(tr_Deb) then sum(tr_Cre) - sum(tr_Deb) else 0 end)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده (بدهكار مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_DebRemPos'
        SQLExpr = 'sum(tr_Deb) - sum(tr_Cre)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده (بستانكار مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_CreRemPos'
        SQLExpr = 'sum(tr_Cre) - sum(tr_Deb)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsl_SetKey'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'ترتيب در مجموعه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsl_Order'
        AlwaysUsed = True
        ProviderFlags = []
      end>
  end
  object dd_DetSetBal: TDataDef
    Desc = 'گردش و مانده تفصيليهاي يك مجموعه'
    DescZpd = 'گردش و مانده تفصيليهاي يك مجموعه'
    _DataSetDef = dsd_DetSet
    DDId = 185
    XL_BaseLOName = 'OrvaASBDetSet'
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
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 121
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
        Desc = 'كد و نام حساب (عمليات مربوط به يك حساب)'
        ContentId = 125
        DataType = dftWideString
      end
      item
        Desc = 'شمارههاي تفصيلي دخيل در محاسبه گزارش'
        ContentId = 126
        DataType = dftWideString
      end>
  end
end
