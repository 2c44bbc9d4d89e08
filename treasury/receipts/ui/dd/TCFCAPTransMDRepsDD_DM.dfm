object CFCAPTransMDRepsDD_DM: TCFCAPTransMDRepsDD_DM
  OnCreate = DataModuleCreate
  object dsd_APTrans: TDataSetDef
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
  object dsd_APLedger: TDataSetDef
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
  object dsd_APArtLedger: TDataSetDef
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
  object dsd_APDateLedger: TDataSetDef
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
  object dsd_Transes: TDataSetDef
    Desc = 'رخدادهاي مالي (سطرهاي اسناد)'
    DSName = 'TransListDS'
    TableName = '_Transes'
    JoinTables = <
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
        TableName = '_Accs ac'
        JoinExp = 'ac.acc_Key = tr_AccKey'
        AlwaysJoint = True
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
    WhereClause = 'Any thing including :'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_APTrans
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'اطلاعات كامل رخدادهاي مالي'
        FieldName = 'dsd_TransComplete'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'مبالغ معادل ارز با نرخ جدید'
        FieldName = 'dsd_TransListAux'
      end>
  end
  object dsd_LedgerLines: TDataSetDef
    Desc = 'سطرهاي دفتر نهاد'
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
    OrderByClause = 'art_Date, art_OwnerSW, art_Num, tr_Order'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_APLedger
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
        DataType = dftInteger
        Kind = dfkData
        Desc = 'اطلاعات عمومي رخداد'
        FieldName = 'dsd_TransBase'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مبلغ بدهکار'
        FieldName = 'bal_Deb'
        SQLExpr = 'tr_Deb'
        ProviderFlags = []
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
        SQLExpr = 'tr_Cre'
        ProviderFlags = []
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
        Desc = 'اطلاعات ارزي و مقداري رخدادهاي مالي'
        FieldName = 'dsd_TransCurrUnit'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'ساير اطلاعات رخداد'
        FieldName = 'dsd_TransOtherInf'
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
  object dsd_ArtLedgerLines: TDataSetDef
    Desc = 'سطرهاي دفتر نهاد'
    DSName = 'TransesDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Accs ac'
        JoinExp = 'tr_AccKey = ac.acc_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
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
        TableName = '_Depts'
        JoinExp = 'art_Dept = dpt_Num'
      end>
    WhereClause = 'Includes :'
    OrderByClause = 'art_Date, art_OwnerSW, art_Num, oa_IsCre'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_APArtLedger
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
  object dsd_Ledger: TDataSetDef
    Desc = 'سطرهاي عمليات نهاد'
    DSName = 'LedgerDS'
    TableName = '_Transes'
    WhereClause = ':cfcap_Key = -tr_AccKey'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_APDateLedger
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
  object dsd_DayLedger: TDataSetDef
    Desc = 'Day Ledger Lines'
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
    WhereClause = 'Includes :'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_APDateLedger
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
  object dd_CFCAPTrans: TDataDef
    Desc = 'ريز عمليات نهاد دريافت و پرداخت'
    DescZfd = 'ريز عمليات نهاد دريافت و پرداخت'
    DescZpd = 'ريز عمليات نهاد دريافت و پرداخت'
    _DataSetDef = dsd_APTrans
    DDId = 172
    XL_BaseLOName = 'OrvaATRCFCAP'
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
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 121
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سطرهاي گزارش'
        ContentId = 122
        DataType = dftWideString
      end
      item
        Desc = 'شرايط نهادها'
        ContentId = 123
        DataType = dftWideString
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'ترتيب نهادها'
        ContentId = 124
        DataType = dftWideString
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'وضعيت تبديل مبالغ ارزي'
        ContentId = 150
        DataType = dftWideString
        Tag = 87
      end>
  end
  object dd_CFCAPLedger: TDataDef
    Desc = 'دفتر نهاد دريافت و پرداخت'
    DescZfd = 'دفتر نهاد دريافت و پرداخت'
    DescZpd = 'دفتر نهاد دريافت و پرداخت'
    _DataSetDef = dsd_APLedger
    DDId = 173
    XL_BaseLOName = 'OrvaALCFCAP'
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
      end>
  end
  object dd_CFCAPArtLedger: TDataDef
    Desc = 'دفتر نهاد (سرجمع برحسب اسناد)'
    DescZfd = 'دفتر نهاد (سرجمع برحسب اسناد)'
    DescZpd = 'دفتر نهاد (سرجمع برحسب اسناد)'
    _DataSetDef = dsd_APArtLedger
    DDId = 174
    XL_BaseLOName = 'OrvaALCFCAPAggArt'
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
      end>
  end
  object dd_CFCAPDateLedger: TDataDef
    Desc = 'خلاصه عمليات نهاد دريافت و پرداخت'
    DescZfd = 'خلاصه عمليات نهاد دريافت و پرداخت'
    DescZpd = 'خلاصه عمليات نهاد دريافت و پرداخت'
    _DataSetDef = dsd_APDateLedger
    DDId = 175
    XL_BaseLOName = 'OrvaADLCFCAP'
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
      end>
  end
  object dsd_APDueDateLedger: TDataSetDef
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
  object dsd_DueLedger: TDataSetDef
    Desc = 'سطرهاي گزارش'
    DSName = 'LedgerDS'
    TableName = '_Transes'
    WhereClause = ':cfcap_Key = -tr_AccKey'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_APDueDateLedger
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
    SuppressAutoMD = True
    MasterDataSetDef = dsd_APDueDateLedger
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
  object dd_CFCAPDueDateLedger: TDataDef
    Desc = 'خلاصه وضعيت سررسيد نهاد دريافت و پرداخت'
    DescZfd = 'خلاصه وضعيت سررسيد نهاد دريافت و پرداخت'
    DescZpd = 'خلاصه وضعيت سررسيد نهاد دريافت و پرداخت'
    _DataSetDef = dsd_APDueDateLedger
    DDId = 180
    XL_BaseLOName = 'OrvaCFCDLCFCAP'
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
        Desc = 'محدوده تاريخ سررسيد'
        ContentId = 200
        DataType = dftWideString
      end>
  end
end
