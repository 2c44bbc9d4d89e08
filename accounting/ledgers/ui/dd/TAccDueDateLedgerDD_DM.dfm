object AccDueDateLedgerDD_DM: TAccDueDateLedgerDD_DM
  OnCreate = DataModuleCreate
  object dsd_AccDueDateLedger: TDataSetDef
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
  object dsd_DueLedger: TDataSetDef
    Desc = 'سطرهاي گزارش'
    DSName = 'LedgerDS'
    TableName = '_Transes'
    WhereClause = ':acc_Key = -tr_AccKey'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_AccDueDateLedger
    XL_ColPrefixes.Strings = (
      'tr_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'رديف'
        FieldName = 'tr_RepOrder'
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهکار'
        FieldName = 'bal_Deb'
        XL_ColName = 'Deb'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانکار'
        FieldName = 'bal_Cre'
        XL_ColName = 'Cre'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار'
        FieldName = 'tr_RemDeb'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار'
        FieldName = 'tr_RemCre'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار مثبت'
        FieldName = 'tr_AmountNeg'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت'
        FieldName = 'tr_Amount'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده تا آخر اين سطر - بدهكار مثبت'
        FieldName = 'tr_RemDebPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده تا آخر اين سطر - بستانكار مثبت'
        FieldName = 'tr_RemCrePos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftWideString
        Size = 150
        Kind = dfkCltIntCalc
        Desc = 'شرح عمليات'
        FieldName = 'tr_Desc'
      end
      item
        DataType = dftWideString
        Size = 150
        Kind = dfkCltIntCalc
        Desc = 'شرح ديگر (لاتين) عمليات'
        FieldName = 'tr_OtherDesc'
        XL_ColName = 'ODesc'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'کليد رخداد'
        FieldName = 'tr_Key'
        AlwaysUsed = True
        Visible = False
      end
      item
        DataType = dftDateTime
        Kind = dfkCltIntCalc
        FieldName = 'dl_StDate'
        AlwaysUsed = True
        Visible = False
        XL_ColName = 'StDate'
      end
      item
        DataType = dftDateTime
        Kind = dfkCltIntCalc
        FieldName = 'dl_EndDate'
        AlwaysUsed = True
        Visible = False
        XL_ColName = 'EndDate'
      end>
  end
  object dsd_DayDueLedger: TDataSetDef
    Desc = 'Due Day Ledger Lines'
    DSName = 'DayLedgerDS'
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
    WhereClause = 'tr_AccKey = :acc_Key'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_AccDueDateLedger
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نوع سطر'
        FieldName = 'tr_LineKind'
        SQLExpr = '(case when tr_DueDate is null then -2 else 0 end)'
        ProviderFlags = []
        AlwaysUsed = True
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        Desc = 'تاريخ سررسيد موثر'
        FieldName = 'tr_EffDueDate'
        SQLExpr = 'tr_DueDate'
        ProviderFlags = []
        AlwaysUsed = True
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بدهکار'
        FieldName = 'bal_Deb'
        SQLExpr = 'sum(tr_Deb)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بستانکار'
        FieldName = 'bal_Cre'
        SQLExpr = 'sum(tr_Cre)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        UnitRelation = urMainCurrBased
      end>
  end
  object dd_AccDueDateLedger: TDataDef
    Desc = 'خلاصه وضعيت سررسيد حساب'
    _DataSetDef = dsd_AccDueDateLedger
    DDId = 176
    XL_BaseLOName = 'OrvaCFCDLAcc'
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
        Desc = 'نحوه محاسبه (سرجمع)'
        ContentId = 105
        DataType = dftWideString
      end
      item
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 106
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت رخدادهاي سرجمع'
        ContentId = 109
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت نرمافزارها'
        ContentId = 110
        DataType = dftWideString
      end
      item
        Desc = 'خلاصه وضعيت نرمافزارها'
        ContentId = 111
        DataType = dftWideString
      end
      item
        Desc = 'موقعيت حساب در درخت حسابها'
        ContentId = 120
        DataType = dftWideString
      end
      item
        Desc = 'محدوده تاريخ سررسيد'
        ContentId = 200
        DataType = dftWideString
      end>
  end
end
