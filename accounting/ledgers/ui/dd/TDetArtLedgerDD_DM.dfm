object DetArtLedgerDD_DM: TDetArtLedgerDD_DM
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
  object dsd_Transes: TDataSetDef
    Desc = 'سطرهاي دفتر تفصيلي'
    DSName = 'TransesDS'
    TableName = '_Transes'
    JoinTables = <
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
        TableName = '_Accs ac'
        JoinExp = 'tr_AccKey = ac.acc_Key'
      end
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Depts'
        JoinExp = 'art_Dept = dpt_Num'
      end>
    WhereClause = 'Includes :'
    OrderByClause = 'art_Date, art_OwnerSW, art_Num, oa_IsCre'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_Det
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
        Desc = 'اطلاعات عمومي سند'
        FieldName = 'dsd_ArtInTransBase'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مبلغ بدهکار'
        FieldName = 'bal_Deb'
        SQLExpr = 'sum(tr_Deb)'
        ProviderFlags = []
        IsAggregate = True
        AlwaysUsed = True
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        XL_ColName = 'bal_Deb'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مبلغ بستانکار'
        FieldName = 'bal_Cre'
        SQLExpr = 'sum(tr_Cre)'
        ProviderFlags = []
        IsAggregate = True
        AlwaysUsed = True
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        XL_ColName = 'bal_Cre'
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
        Desc = 'مبلغ بدهكار مثبت'
        FieldName = 'tr_AmountNeg'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_AmountNeg'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مبلغ بستانكار مثبت'
        FieldName = 'tr_Amount'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_Amount'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'سطر تفصيلي'
        FieldName = 'oa_IsCre'
        SQLExpr = '(case when tr_Deb > 0 then 0 else 1 end)'
        ProviderFlags = []
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
        XL_ColName = 'oa_IsCre'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'tr_SortOrder'
        FieldName = 'tr_SortOrder'
        SQLExpr = 'cast(null as int)'
        ProviderFlags = []
        AlwaysUsed = True
        Visible = False
        XL_ColName = 'tr_SortOrder'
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
  object dd_DetArtLedger: TDataDef
    Desc = 'دفتر تفصيلي (سرجمع برحسب اسناد)'
    _DataSetDef = dsd_Det
    DDId = 133
    XL_BaseLOName = 'OrvaALDetAggArt'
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
        Desc = 'موقعيت تفصيلي در درخت تفصيليها'
        ContentId = 120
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
      end>
  end
end
