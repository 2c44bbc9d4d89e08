object CFCDocAnalysisDD_DM: TCFCDocAnalysisDD_DM
  OnCreate = DataModuleCreate
  object dsd_Acc: TDataSetDef
    DSName = 'AccDS'
    TableName = '_Accs'
    XL_ColPrefixes.Strings = (
      'acc_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AccComplete'
      end>
  end
  object dsd_Det: TDataSetDef
    DSName = 'DetDS'
    TableName = '_Dets'
    XL_ColPrefixes.Strings = (
      'det_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetComplete'
      end>
  end
  object dsd_AccPack: TDataSetDef
    DSName = 'AccPackDS'
    TableName = '_CFCAccPacks'
    JoinTables = <
      item
        TableName = '_OpCenters'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_CenterKey = op_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Accs ac'
        JoinKind = jkLeftOuter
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
      'cfcap_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AccPackInfComplete'
      end>
  end
  object dsd_AccTr: TDataSetDef
    DSName = 'AccDS'
    TableName = '_Accs'
    XL_ColPrefixes.Strings = (
      'acc_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AccComplete'
      end>
  end
  object dsd_DetTr: TDataSetDef
    DSName = 'DetDS'
    TableName = '_Dets'
    XL_ColPrefixes.Strings = (
      'det_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetComplete'
      end>
  end
  object dsd_AccPackTr: TDataSetDef
    DSName = 'AccPackDS'
    TableName = '_CFCAccPacks'
    JoinTables = <
      item
        TableName = '_OpCenters'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_CenterKey = op_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Accs ac'
        JoinKind = jkLeftOuter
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
      'cfcap_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AccPackInfComplete'
      end>
  end
  object dsd_Docs: TDataSetDef
    Desc = 'سطرهاي مدارك'
    DSName = 'DocsDS'
    JoinTables = <
      item
        TableName = '_CFCDocs'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_EffDocKey = cfcd_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_CFCChequeBooks'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcd_ChequeBookKey = cfccb_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_OpCenters'
        JoinKind = jkLeftOuter
        JoinExp = 'cfccb_CenterKey = op_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcd_Curr = cu_Num'
      end
      item
        TableName = '_Dets cfcdd'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcd_DetKey = cfcdd.det_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkOrder
        Desc = 'رديف'
        FieldName = 'cfcd_Order'
        Searchability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'وضعيت سررسيد'
        FieldName = 'cfcd_DueState'
        AlwaysUsed = True
        PickList.Strings = (
          'فاقد سررسيد'
          'سررسيد گذشته'
          'سررسيد شده'
          'سررسيد آينده')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        EditStyle = desPickListOnly
        CanGroup = True
        GroupOrderDisabled = True
        Visible = False
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        Desc = 'تاريخ سررسيد'
        FieldName = 'cfcd_DueDate'
        Searchability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_CFCJointDocInf'
      end
      item
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        Desc = 'نام ارز مدرك'
        FieldName = 'cfcd_CurrNameLU'
        KeyFields = 'cfcd_Curr'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Name'
        ProviderFlags = []
        Searchability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بدهكار'
        FieldName = 'cfcd_Deb'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Searchability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بستانكار'
        FieldName = 'cfcd_Cre'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Searchability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بدهكار'
        FieldName = 'cfcd_RemDeb'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        SQLExpr = '(case when cfcd_Deb > cfcd_Cre then cfcd_Deb - cfcd_Cre else 0 end)'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بستانكار'
        FieldName = 'cfcd_RemCre'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        SQLExpr = '(case when cfcd_Cre > cfcd_Deb then cfcd_Cre - cfcd_Deb else 0 end)'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بدهكار مثبت'
        FieldName = 'cfcd_RemDebPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        SQLExpr = '(cfcd_Deb - cfcd_Cre)'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بستانكار مثبت'
        FieldName = 'cfcd_RemCrePos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        SQLExpr = '(cfcd_Cre - cfcd_Deb)'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_LineKind'
        AlwaysUsed = True
        Visible = False
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'cfcd_RepOrder'
        AlwaysUsed = True
        Visible = False
        Searchability = dsNever
        Sortability = dsNever
      end>
  end
  object dsd_Transes: TDataSetDef
    Desc = 'سطرهاي اسناد'
    DSName = 'TransListDS'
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
      end
      item
        TableName = '_Dets d'
        JoinExp = 'Upon Usage'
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
      end
      item
        TableName = '_CFCDocs'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_CFCDocKey = cfcd_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_CFCChequeBooks'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcd_ChequeBookKey = cfccb_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_OpCenters'
        JoinKind = jkLeftOuter
        JoinExp = 'cfccb_CenterKey = op_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets cfcdd'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcd_DetKey = cfcdd.det_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransComplete'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_CFCJointDocInf'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'وضعيت سررسيد'
        FieldName = 'tr_DueState'
        AlwaysUsed = True
        PickList.Strings = (
          'فاقد سررسيد'
          'سررسيد گذشته'
          'سررسيد شده'
          'سررسيد آينده')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        EditStyle = desPickListOnly
        CanGroup = True
        GroupOrderDisabled = True
        SQLExpr = '(case when tr_DueDate is null then 0 else 2 end)'
        Sortability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_CFCDocKey'
        AlwaysUsed = True
        Visible = False
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'cfcd_RepOrder'
        AlwaysUsed = True
        Visible = False
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'نوع سطر'
        FieldName = 'tr_LineKind'
        AlwaysUsed = True
        Visible = False
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        DataType = dftWideString
        Size = 60
        Kind = dfkCltCalc
        Desc = 'شماره مدرك در سرجمع (يا عبارت فاقد مدرك)'
        FieldName = 'tr_CFCDocNumStr'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Searchability = dsNever
        Sortability = dsNever
        OnCalc = tr_CFCDocNumStrCalc
      end
      item
        DataType = dftWideString
        Size = 60
        Kind = dfkCltCalc
        Desc = 'شماره مدرك در سرجمع (با عبارت لاتين)'
        FieldName = 'tr_CFCDocNumOtherStr'
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        OnCalc = tr_CFCDocNumOtherStrCalc
      end>
  end
  object dsd_AccDocs: TDataSetDef
    DSName = 'DocsDS'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_Acc
    XL_ColPrefixes.Strings = (
      'cfcd_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_Docs'
      end>
  end
  object dsd_DetDocs: TDataSetDef
    DSName = 'DocsDS'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_Det
    XL_ColPrefixes.Strings = (
      'cfcd_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_Docs'
      end>
  end
  object dsd_AccPackDocs: TDataSetDef
    DSName = 'DocsDS'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_AccPack
    XL_ColPrefixes.Strings = (
      'cfcd_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_Docs'
      end>
  end
  object dsd_AccTranses: TDataSetDef
    DSName = 'TransListDS'
    TableName = '_Transes'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_AccTr
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_Transes'
      end>
  end
  object dsd_DetTranses: TDataSetDef
    DSName = 'TransListDS'
    TableName = '_Transes'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_DetTr
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_Transes'
      end>
  end
  object dsd_AccPackTranses: TDataSetDef
    DSName = 'TransListDS'
    TableName = '_Transes'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_AccPackTr
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_Transes'
      end>
  end
  object dd_CFCAccDoc: TDataDef
    Desc = 'تفكيك عمليات حساب به مدارك دريافت و پرداخت (سرجمع)'
    DescZfd = 'تفكيك عمليات حساب به مدارك دريافت و پرداخت (سرجمع)'
    DescZpd = 'تفكيك عمليات حساب به مدارك دريافت و پرداخت (سرجمع)'
    _DataSetDef = dsd_Acc
    DDId = 165
    XL_BaseLOName = 'OrvaAccDoc'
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
        Desc = 'موقعيت حساب در درخت حسابها'
        ContentId = 120
        DataType = dftWideString
      end
      item
        Desc = 'محدوده تاريخ سررسيد'
        ContentId = 200
        DataType = dftWideString
      end
      item
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 121
        DataType = dftWideString
      end
      item
        Desc = 'شرايط مدارک'
        ContentId = 125
        DataType = dftWideString
      end>
  end
  object dd_CFCDetDoc: TDataDef
    Desc = 'تفكيك عمليات تفصيلي به مدارك دريافت و پرداخت (سرجمع)'
    DescZfd = 'تفكيك عمليات تفصيلي به مدارك دريافت و پرداخت (سرجمع)'
    DescZpd = 'تفكيك عمليات تفصيلي به مدارك دريافت و پرداخت (سرجمع)'
    _DataSetDef = dsd_Det
    DDId = 166
    XL_BaseLOName = 'OrvaDetDoc'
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
        Desc = 'محدوده تاريخ سررسيد'
        ContentId = 200
        DataType = dftWideString
      end
      item
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 121
        DataType = dftWideString
      end
      item
        Desc = 'شرايط مدارک'
        ContentId = 125
        DataType = dftWideString
      end>
  end
  object dd_CFCAccPackDoc: TDataDef
    Desc = 'تفكيك عمليات نهاد به مدارك دريافت و پرداخت (سرجمع)'
    DescZfd = 'تفكيك عمليات نهاد به مدارك دريافت و پرداخت (سرجمع)'
    DescZpd = 'تفكيك عمليات نهاد به مدارك دريافت و پرداخت (سرجمع)'
    _DataSetDef = dsd_AccPack
    DDId = 167
    XL_BaseLOName = 'OrvaCFCAPDoc'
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
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 121
        DataType = dftWideString
      end
      item
        Desc = 'شرايط مدارک'
        ContentId = 125
        DataType = dftWideString
      end>
  end
  object dd_CFCAccTransDoc: TDataDef
    Desc = 'تفكيك عمليات حساب به مدارك دريافت و پرداخت (گروهبندي شده)'
    DescZfd = 'تفكيك عمليات حساب به مدارك دريافت و پرداخت (گروهبندي شده)'
    DescZpd = 'تفكيك عمليات حساب به مدارك دريافت و پرداخت (گروهبندي شده)'
    _DataSetDef = dsd_AccTr
    DDId = 168
    XL_BaseLOName = 'OrvaAccTransDoc'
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
        Desc = 'موقعيت حساب در درخت حسابها'
        ContentId = 120
        DataType = dftWideString
      end
      item
        Desc = 'محدوده تاريخ سررسيد'
        ContentId = 200
        DataType = dftWideString
      end
      item
        Desc = 'ترکيب محتواي گزارش'
        ContentId = 201
        DataType = dftWideString
      end
      item
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 121
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سطرهاي اسناد'
        ContentId = 122
        DataType = dftWideString
      end>
  end
  object dd_CFCDetTransDoc: TDataDef
    Desc = 'تفكيك عمليات تفصيلي به مدارك دريافت و پرداخت (گروهبندي شده)'
    DescZfd = 'تفكيك عمليات تفصيلي به مدارك دريافت و پرداخت (گروهبندي شده)'
    DescZpd = 'تفكيك عمليات تفصيلي به مدارك دريافت و پرداخت (گروهبندي شده)'
    _DataSetDef = dsd_DetTr
    DDId = 169
    XL_BaseLOName = 'OrvaDetTransDoc'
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
      end
      item
        Desc = 'موقعيت تفصيلي در درخت تفصيليها'
        ContentId = 120
        DataType = dftWideString
      end
      item
        Desc = 'محدوده تاريخ سررسيد'
        ContentId = 200
        DataType = dftWideString
      end
      item
        Desc = 'ترکيب محتواي گزارش'
        ContentId = 201
        DataType = dftWideString
      end
      item
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 121
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سطرهاي اسناد'
        ContentId = 122
        DataType = dftWideString
      end>
  end
  object dd_CFCAccPackTransDoc: TDataDef
    Desc = 'تفكيك عمليات نهاد به مدارك دريافت و پرداخت (گروهبندي شده)'
    DescZfd = 'تفكيك عمليات نهاد به مدارك دريافت و پرداخت (گروهبندي شده)'
    DescZpd = 'تفكيك عمليات نهاد به مدارك دريافت و پرداخت (گروهبندي شده)'
    _DataSetDef = dsd_AccPackTr
    DDId = 170
    XL_BaseLOName = 'OrvaCFCAPTransDoc'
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
        Desc = 'ترکيب محتواي گزارش'
        ContentId = 201
        DataType = dftWideString
      end
      item
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 121
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سطرهاي اسناد'
        ContentId = 122
        DataType = dftWideString
      end>
  end
end
