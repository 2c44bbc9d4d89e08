object SetAnalysisDD_DM: TSetAnalysisDD_DM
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
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
      end
      item
        Desc = 'نام مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'as_Name'
        AlwaysUsed = True
      end
      item
        Desc = 'نام ديگر (لاتين) مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'as_OtherName'
      end>
  end
  object dsd_AccSetDet: TDataSetDef
    Desc = 'گردش و مانده حسابها'
    DSName = 'AccSetDetDS'
    JoinTables = <
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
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
        TableName = '_SetAccs a'
        JoinExp = 'ac.acc_Code like a.acc_Code + ''%'''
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
    MasterDataSetDef = dsd_AccSet
    XL_ColPrefixes.Strings = (
      'asd_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'asd_Order'
      end
      item
        Desc = 'كليد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'asd_AccKey'
        SQLExpr = 'X.acc_Key'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'كد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'asd_AccCode'
        SQLExpr = 'X.acc_Code'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'asd_AccName'
        SQLExpr = 'X.acc_Name'
        ProviderFlags = []
      end
      item
        Desc = 'كد دیگر (معادل) حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'asd_AccOCode'
        SQLExpr = 'X.acc_OCode'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'asd_AccOName'
        SQLExpr = 'X.acc_OtherName'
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
        Desc = 'يکي از اجزاء گردش بدهکار حساب'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_Deb_D'
        SQLExpr = 'tr_Deb'
        IsAggregate = True
        Sortability = dsNever
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'يکي از اجزاء گردش بستانکار حساب'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_Cre_D'
        SQLExpr = 'tr_Cre'
        IsAggregate = True
        Sortability = dsNever
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'يکي از اجزاء مانده بدهکار مثبت حساب '
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_DebRemPos_D'
        SQLExpr = 'tr_Deb - tr_Cre'
        IsAggregate = True
        Sortability = dsNever
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'يکي از اجزاء مانده بستانکار مثبت حساب '
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_CreRemPos_D'
        SQLExpr = 'tr_Cre - tr_Deb'
        IsAggregate = True
        Sortability = dsNever
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'گردش بدهكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'asd_Deb'
        SQLExpr = 'Sum(tr_Deb)'
        IsAggregate = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'گردش بستانكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'asd_Cre'
        SQLExpr = 'Sum(tr_Cre)'
        IsAggregate = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بدهكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'asd_DebRem'
        SQLExpr = '(case when sum(tr_Deb) > sum(tr_Cre) then sum(tr_Deb) - sum(tr_Cre) else 0 end)'
        IsAggregate = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بستانكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'asd_CreRem'
        SQLExpr = '(case when sum(tr_Cre) > sum(tr_Deb) then sum(tr_Cre) - sum(tr_Deb) else 0 end)'
        IsAggregate = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بدهكار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'asd_DebRemPos'
        SQLExpr = 'sum(tr_Deb) - sum(tr_Cre)'
        IsAggregate = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بستانكار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'asd_CreRemPos'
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
        MasterFieldName = 'as_Key'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'ترتيب در مجموعه'
        FieldName = 'asl_Order'
        AlwaysUsed = True
        ProviderFlags = []
      end>
  end
  object dd_AccSetDet: TDataDef
    Desc = 'تفکيک حسابهاي يك مجموعه به تفصيليها'
    DescZfd = 'تفکيک حسابهاي يك مجموعه به تفصيليها'
    DescZpd = 'تفکيک حسابهاي يك مجموعه به تفصيليها'
    _DataSetDef = dsd_AccSet
    DDId = 186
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
        Desc = 'شمارههاي تفصيلي دخيل در محاسبه گزارش'
        ContentId = 130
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
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
      end
      item
        Desc = 'نام مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ds_Name'
        AlwaysUsed = True
      end
      item
        Desc = 'نام ديگر (لاتين) مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ds_OtherName'
      end>
  end
  object dsd_DetSetAcc: TDataSetDef
    Desc = 'گردش و مانده تفصيليها'
    DSName = 'DetSetBalDS'
    JoinTables = <
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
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
        TableName = '_SetDets d'
        JoinExp = 'd1.det_Code like d.det_Code + ''%'''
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
    MasterDataSetDef = dsd_DetSet
    XL_ColPrefixes.Strings = (
      'dsd_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'dsd_Order'
      end
      item
        Desc = 'كليد تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetKey'
        SQLExpr = 'X.det_Key'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'dsd_DetCode'
        SQLExpr = 'X.det_Code'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'dsd_DetName'
        SQLExpr = 'X.det_Name'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'dsd_DetOName'
        SQLExpr = 'X.det_OtherName'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        Desc = 'يکي از اجزاء گردش بدهکار تفصيلي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_Deb_D'
        SQLExpr = 'tr_Deb'
        IsAggregate = True
        Sortability = dsNever
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'يکي از اجزاء گردش بستانکار تفصيلي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_Cre_D'
        SQLExpr = 'tr_Cre'
        IsAggregate = True
        Sortability = dsNever
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'يکي از اجزاء مانده بدهکار مثبت تفصيلي '
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_DebRemPos_D'
        SQLExpr = 'tr_Deb - tr_Cre'
        IsAggregate = True
        Sortability = dsNever
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'يکي از اجزاء مانده بستانکار مثبت تفصيلي '
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'bal_CreRemPos_D'
        SQLExpr = 'tr_Cre - tr_Deb'
        IsAggregate = True
        Sortability = dsNever
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'گردش بدهكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'dsd_Deb'
        SQLExpr = 'Sum(tr_Deb)'
        IsAggregate = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'گردش بستانكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'dsd_Cre'
        SQLExpr = 'Sum(tr_Cre)'
        IsAggregate = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بدهكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'dsd_DebRem'
        SQLExpr = '(case when sum(tr_Deb) > sum(tr_Cre) then sum(tr_Deb) - sum(tr_Cre) else 0 end)'
        IsAggregate = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بستانكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'dsd_CreRem'
        SQLExpr = '(case when sum(tr_Cre) > sum(tr_Deb) then sum(tr_Cre) - sum(tr_Deb) else 0 end)'
        IsAggregate = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بدهكار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'dsd_DebRemPos'
        SQLExpr = 'sum(tr_Deb) - sum(tr_Cre)'
        IsAggregate = True
        ProviderFlags = []
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بستانكار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'dsd_CreRemPos'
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
        MasterFieldName = 'ds_Key'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'ترتيب در مجموعه'
        FieldName = 'dsl_Order'
        AlwaysUsed = True
        ProviderFlags = []
      end>
  end
  object dd_DetSetAcc: TDataDef
    Desc = 'تفکيک تفصيليهاي يك مجموعه به حسابها'
    DescZfd = 'تفکيک تفصيليهاي يك مجموعه به حسابها'
    DescZpd = 'تفکيک تفصيليهاي يك مجموعه به حسابها'
    _DataSetDef = dsd_DetSet
    DDId = 187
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
end
