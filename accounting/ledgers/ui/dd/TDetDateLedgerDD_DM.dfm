object DetDateLedgerDD_DM: TDetDateLedgerDD_DM
  OnCreate = DataModuleCreate
  object dsd_Det: TDataSetDef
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
  object dsd_Ledger: TDataSetDef
    Desc = 'سطرهاي عمليات تفصيلي'
    DSName = 'LedgerDS'
    TableName = '_Transes'
    WhereClause = ':det_Key = -tr_Det1Key'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_Det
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
      end
      item
        DataType = dftDateTime
        Kind = dfkCltIntCalc
        FieldName = 'dl_EndDate'
        AlwaysUsed = True
        Visible = False
      end>
  end
  object dsd_DayLedger: TDataSetDef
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
    WhereClause = 'tr_Det1Key = :det_Key'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_Det
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نوع سطر'
        FieldName = 'tr_LineKind'
        SQLExpr = '(case art_Kind when 1 then 0 else 1 end)'
        ProviderFlags = []
        AlwaysUsed = True
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        Desc = 'تاريخ سند'
        FieldName = 'art_Date'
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
  object dd_DetDateLedger: TDataDef
    Desc = 'خلاصه عمليات تفصيلي'
    _DataSetDef = dsd_Det
    DDId = 135
    XL_BaseLOName = 'OrvaADLDet'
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
        Desc = 'كد و نام حساب (عمليات مربوط به يك حساب)'
        ContentId = 107
        DataType = dftWideString
      end
      item
        Desc = 'شمارههاي تفصيلي دخيل در محاسبه گزارش'
        ContentId = 108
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
        Desc = 'موقعيت تفصيلي در درخت تفصيليها'
        ContentId = 120
        DataType = dftWideString
      end>
  end
end
