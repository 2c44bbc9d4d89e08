object CFCRctDD_DM: TCFCRctDD_DM
  OnCreate = DataModuleCreate
  object dsd_CFCRct: TDataSetDef
    Desc = 'اطلاعات عمومي رسيد (و سند)'
    DSName = 'RctDS'
    TableName = '_Rcts'
    JoinTables = <
      item
        TableName = '_Arts'
        JoinExp = 'rc_ArtKey = art_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_RctCats'
        JoinExp = 'rc_CatKey = rcc_Key'
      end
      item
        TableName = '_Depts'
        JoinExp = 'art_Dept = dpt_Num'
      end>
    Fields = <
      item
        Desc = 'كليد رسيد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'تاريخ رسيد'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'rc_Date'
        Required = True
      end
      item
        Desc = 'شماره رسيد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_Num'
      end
      item
        Desc = 'سري رسيد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_Series'
        Required = True
      end
      item
        Desc = 'كليد سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_ArtKey'
        Required = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'باطل شده؟'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'rc_Canceled'
        UsageCtrl = ducPrnOnly
        BoolDisplayVals = 'باطل شده;'
      end
      item
        Desc = 'شرح رسيد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'rc_Desc'
      end
      item
        Desc = 'شرح ديگر (لاتين) رسيد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'rc_ODesc'
      end
      item
        Desc = 'تحويل دهنده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'rc_DeliveredBy'
      end
      item
        Desc = 'تحويل گيرنده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'rc_ReceivedBy'
      end
      item
        Desc = 'عبارت ارجاع رسيد'
        DataType = dftWideString
        Size = 60
        Kind = dfkData
        FieldName = 'rc_RefStr'
      end
      item
        Desc = 'عبارت عطف رسيد'
        DataType = dftWideString
        Size = 60
        Kind = dfkData
        FieldName = 'rc_OtherStr'
      end
      item
        Desc = 'اطلاعات عمومي سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtInTransBase'
      end
      item
        Desc = 'كد نوع رسيد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rcc_Code'
        JoinTableName = '_RctCats'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام نوع رسيد'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'rcc_Name'
        JoinTableName = '_RctCats'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) نوع رسيد'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'rcc_OName'
        JoinTableName = '_RctCats'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'يادداشت رسيد'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'rc_Note'
        Sortability = dsNever
      end>
  end
  object dsd_MajorTranses: TDataSetDef
    Desc = 'سطرهاي اصلي رسيد'
    DSName = 'MajorTransesDS'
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
        TableName = '_AccGovPats'
        JoinKind = jkLeftOuter
        JoinExp = 'ac.acc_GovPatKey = ap_Key'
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
    SuppressAutoMD = True
    OrderByClause = 'tr_Order'
    Fields = <
      item
        Desc = 'اطلاعات عمومي رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransBase'
      end
      item
        Desc = 'مبالغ رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransAmounts'
      end
      item
        Desc = 'ارز و مقدار (تعداد) رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransCurrUnit'
      end
      item
        Desc = 'حساب رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransAcc'
      end
      item
        Desc = 'تفصيليهاي رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransDets'
      end
      item
        Desc = 'اطلاعات مدرك موجود در رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransCFCDocInf'
      end
      item
        Desc = 'سري دسته چك'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'cfccb_Series'
        JoinTableName = '_CFCChequeBooks'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كد مركز (بانك)'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'op_Code'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام مركز (بانك)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_Name'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) مركز (بانك)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_OName'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'توضيحات مركز (بانك)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_RefStr'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام بانك مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankName'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام شعبه مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankBranch'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نوع حساب بانكي مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankAccKind'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره حساب بانكي مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankAccNum'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام مسئول مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_PersonInCharge'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'يادداشت دسته چك'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'cfccb_Note'
        JoinTableName = '_CFCChequeBooks'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'يادداشت مركز (بانك)'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'op_Note'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'ساير اطلاعات رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransOtherInf'
      end>
    MasterDataSetDef = dsd_CFCRct
  end
  object dsd_MinorTranses: TDataSetDef
    Desc = 'سطرهاي فرعي رسيد (طرف حسابها)'
    DSName = 'MinorTransesDS'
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
        TableName = '_AccGovPats'
        JoinKind = jkLeftOuter
        JoinExp = 'ac.acc_GovPatKey = ap_Key'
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
    SuppressAutoMD = True
    OrderByClause = 'tr_Order'
    Fields = <
      item
        Desc = 'اطلاعات عمومي رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransBase'
      end
      item
        Desc = 'مبالغ رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransAmounts'
      end
      item
        Desc = 'ارز و مقدار (تعداد) رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransCurrUnit'
      end
      item
        Desc = 'حساب رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransAcc'
      end
      item
        Desc = 'تفصيليهاي رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransDets'
      end
      item
        Desc = 'اطلاعات مدرك موجود در رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransCFCDocInf'
      end
      item
        Desc = 'سري دسته چك'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'cfccb_Series'
        JoinTableName = '_CFCChequeBooks'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كد مركز (بانك)'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'op_Code'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام مركز (بانك)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_Name'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) مركز (بانك)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_OName'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'توضيحات مركز (بانك)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_RefStr'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام بانك مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankName'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام شعبه مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankBranch'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نوع حساب بانكي مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankAccKind'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره حساب بانكي مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankAccNum'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام مسئول مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_PersonInCharge'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'يادداشت دسته چك'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'cfccb_Note'
        JoinTableName = '_CFCChequeBooks'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'يادداشت مركز (بانك)'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'op_Note'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'ساير اطلاعات رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransOtherInf'
      end>
    MasterDataSetDef = dsd_CFCRct
  end
  object dd_CFCRct: TDataDef
    Desc = 'رسيد دريافت و پرداخت'
    DescZfd = 'رسيد دريافت و پرداخت'
    DescZpd = 'رسيد دريافت و پرداخت'
    _DataSetDef = dsd_CFCRct
    SendProviderOptions = True
    DDId = 160
  end
end
