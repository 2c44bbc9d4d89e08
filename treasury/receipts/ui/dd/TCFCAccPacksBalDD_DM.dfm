object CFCAccPacksBalDD_DM: TCFCAccPacksBalDD_DM
  OnCreate = DataModuleCreate
  object dsd_AccPacksBal: TDataSetDef
    Desc = 'تراز نهادهاي دريافت و پرداخت'
    DSName = 'AccPacksBalDS'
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
      end
      item
        TableName = 'SubQuery'
        JoinExp = '1 = 0'
        AlwaysJoint = True
      end>
    XL_ColPrefixes.Strings = (
      'cfcap_'
      'op_'
      'bal_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkOrder
        Desc = 'رديف'
        FieldName = 'cfcac_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'اطلاعات كامل نهاد دريافت و پرداخت'
        FieldName = 'dsd_AccPackInfComplete'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بدهكار - فاقد سررسيد'
        FieldName = 'Bal_Deb1'
        SQLExpr = 'Sum(tr_BalDeb1)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بستانكار - فاقد سررسيد'
        FieldName = 'Bal_Cre1'
        SQLExpr = 'Sum(tr_BalCre1)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار - فاقد سررسيد'
        FieldName = 'Bal_Deb1Rem'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار - فاقد سررسيد'
        FieldName = 'Bal_Cre1Rem'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار مثبت - فاقد سررسيد'
        FieldName = 'Bal_Deb1AmountPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت - فاقد سررسيد'
        FieldName = 'Bal_Cre1AmountPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بدهكار - سررسيد گذشته'
        FieldName = 'Bal_Deb2'
        SQLExpr = 'Sum(tr_BalDeb2)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بستانكار - سررسيد گذشته'
        FieldName = 'Bal_Cre2'
        SQLExpr = 'Sum(tr_BalCre2)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار - سررسيد گذشته'
        FieldName = 'Bal_Deb2Rem'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار - سررسيد گذشته'
        FieldName = 'Bal_Cre2Rem'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار مثبت - سررسيد گذشته'
        FieldName = 'Bal_Deb2AmountPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت - سررسيد گذشته'
        FieldName = 'Bal_Cre2AmountPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بدهكار - سررسيد شده'
        FieldName = 'Bal_Deb3'
        SQLExpr = 'Sum(tr_BalDeb3)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بستانكار - سررسيد شده'
        FieldName = 'Bal_Cre3'
        SQLExpr = 'Sum(tr_BalCre3)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار - سررسيد شده'
        FieldName = 'Bal_Deb3Rem'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار - سررسيد شده'
        FieldName = 'Bal_Cre3Rem'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار مثبت - سررسيد شده'
        FieldName = 'Bal_Deb3AmountPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت - سررسيد شده'
        FieldName = 'Bal_Cre3AmountPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بدهكار - سررسيد آينده'
        FieldName = 'Bal_Deb4'
        SQLExpr = 'Sum(tr_BalDeb4)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بستانكار - سررسيد آينده'
        FieldName = 'Bal_Cre4'
        SQLExpr = 'Sum(tr_BalCre4)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار - سررسيد آينده'
        FieldName = 'Bal_Deb4Rem'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار - سررسيد آينده'
        FieldName = 'Bal_Cre4Rem'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار مثبت - سررسيد آينده'
        FieldName = 'Bal_Deb4AmountPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت - سررسيد آينده'
        FieldName = 'Bal_Cre4AmountPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بدهكار'
        FieldName = 'Bal_Deb'
        SQLExpr = 'Sum(tr_BalDeb)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بستانكار'
        FieldName = 'Bal_Cre'
        SQLExpr = 'Sum(tr_BalCre)'
        IsAggregate = True
        AlwaysUsed = True
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار'
        FieldName = 'Bal_DebRem'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار'
        FieldName = 'Bal_CreRem'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار مثبت'
        FieldName = 'Bal_DebAmountPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت'
        FieldName = 'Bal_CreAmountPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end>
  end
  object dd_AccPacksBal: TDataDef
    Desc = 'تراز نهادهاي دريافت و پرداخت'
    DescZfd = 'تراز نهادهاي دريافت و پرداخت'
    DescZpd = 'تراز نهادهاي دريافت و پرداخت'
    _DataSetDef = dsd_AccPacksBal
    DDId = 161
    XL_BaseLOName = 'OrvaCFCAPBal'
    VirtualFields = <
      item
        Desc = 'انواع مراكز عمليات مالي'
        ContentId = 220
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'ماهيت نهادها'
        ContentId = 221
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'وضعيت مدارك'
        ContentId = 223
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'انواع نهاد (مالي - انتظامي)'
        ContentId = 224
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'مركز عمليات مالي (يك مركز خاص)'
        ContentId = 225
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'شرايط نهادها'
        ContentId = 226
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'ترتيب نهادها'
        ContentId = 227
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'محدوده عمليات مالي گزارش'
        ContentId = 101
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'تاریخ شروع محدوده عملیات'
        ContentId = 135
        DataType = dftDateTime
        UsageCtrl = ducFree
      end
      item
        Desc = 'تاریخ خاتمه محدوده عملیات'
        ContentId = 136
        DataType = dftDateTime
        UsageCtrl = ducFree
      end
      item
        Desc = 'انواع اسناد گزارش'
        ContentId = 102
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'وضعيت اسناد گزارش'
        ContentId = 103
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'بخش (شعبه) اسناد گزارش'
        ContentId = 104
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'وضعيت رخدادهاي سرجمع'
        ContentId = 107
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'وضعيت نرمافزارها'
        ContentId = 108
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'خلاصه وضعيت نرمافزارها'
        ContentId = 109
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'محدوده تاريخ سررسيد'
        ContentId = 200
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 121
        DataType = dftWideString
        UsageCtrl = ducFree
      end>
  end
end
