object ReconDD_DM: TReconDD_DM
  OnCreate = DataModuleCreate
  object dsd_ExtBatches: TDataSetDef
    Desc = 'اطلاعات صورتحسابها'
    DSName = 'ExtBatchesDS'
    TableName = '_ExtBatches'
    XL_ColPrefixes.Strings = (
      'eb_')
    Fields = <
      item
        Desc = 'كليد صورتحساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'eb_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'eb_AccKey'
        ReadOnly = True
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'eb_DetKey'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'تاريخ شروع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'eb_StDate'
        ReadOnly = True
        AlwaysUsed = True
        Required = True
        RelaxOnHolidays = True
      end
      item
        Desc = 'تاريخ خاتمه'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'eb_EndDate'
        ReadOnly = True
        AlwaysUsed = True
        Required = True
        RelaxOnHolidays = True
      end
      item
        Desc = 'شماره صورتحساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'eb_Num'
        ReadOnly = True
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'تاريخ فراخواني يا ايجاد'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'eb_ImpDate'
        ReadOnly = True
        AlwaysUsed = True
        RelaxOnHolidays = True
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'eb_Desc'
        AlwaysUsed = True
      end
      item
        Desc = 'شماره واحد پول'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'eb_CurrUnit'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد شيوه تعريف فراخواني'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'eb_ImpDefKey'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end>
  end
  object dsd_ExtTranses: TDataSetDef
    Desc = 'اطلاعات سطرهاي صورتحسابها'
    DSName = 'ExtTranesDS'
    TableName = '_ExtTranses'
    JoinTables = <
      item
        TableName = '_ExtBatches'
        JoinExp = 'etr_BatchKey = eb_Key'
        AlwaysJoint = True
      end>
    XL_ColPrefixes.Strings = (
      'etr_'
      'eb_')
    Fields = <
      item
        Desc = 'كليد سطر'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'etr_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد صورتحساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'etr_BatchKey'
        AlwaysUsed = True
        Required = True
        CanGroup = True
        GroupOrder = 'eb_Num'
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره رديف'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'etr_OrderNum'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'شماره'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'etr_Num'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'شماره ارجاع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'etr_RefNum'
        AlwaysUsed = True
      end
      item
        Desc = 'شماره موكد'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'etr_FocusedNum'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'تاريخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'etr_Date'
        AlwaysUsed = True
        Required = True
        RelaxOnHolidays = True
      end
      item
        Desc = 'تاريخ ارجاع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'etr_RefDate'
        AlwaysUsed = True
        RelaxOnHolidays = True
      end
      item
        Desc = 'مبلغ بدهكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'etr_Deb'
        AlwaysUsed = True
        Required = True
        UnitRelation = urMainCurrBased
        OnSetText = etr_DebCreSetText
      end
      item
        Desc = 'مبلغ بستانكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'etr_Cre'
        AlwaysUsed = True
        Required = True
        UnitRelation = urMainCurrBased
        OnSetText = etr_DebCreSetText
      end
      item
        Desc = 'مبلغ (مطلق)'
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        FieldName = 'etr_Amount'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ بدهكار تصفيه شده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'etr_CheckedDeb'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ بستانكار تصفيه شده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'etr_CheckedCre'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ تصفيه شده (بدهكار مثبت)'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'etr_CheckedDebPos'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ تصفيه شده (بستانكار  مثبت)'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'etr_CheckedCrePos'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ بدهكار تصفيه نشده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'etr_UncheckedDeb'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ بستانكار تصفيه نشده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'etr_UnCheckedCre'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ تصفيه نشده (بدهكار مثبت)'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'etr_UncheckedDebPos'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ تصفيه نشده (بستانكار مثبت)'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'etr_UnCheckedCrePos'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'etr_Desc'
        AlwaysUsed = True
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'etr_ODesc'
        AlwaysUsed = True
      end
      item
        Desc = 'تصفيه شده؟'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'etr_Checked'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        Sortability = dsAlways
      end
      item
        Desc = 'eb_CurrUnit'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'eb_CurrUnit'
        JoinTableName = '_ExtBatches'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
      end
      item
        Desc = 'etr_OrgOrder'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'etr_OrgOrder'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره صورتحساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'eb_Num'
        JoinTableName = '_ExtBatches'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'تاريخ شروع محدوده صورتحساب'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'eb_StDate'
        JoinTableName = '_ExtBatches'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'تاريخ خاتمه محدوده صورتحساب'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'eb_EndDate'
        JoinTableName = '_ExtBatches'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'تاريخ ايجاد صورتحساب'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'eb_ImpDate'
        JoinTableName = '_ExtBatches'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'شرح صورتحساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'eb_Desc'
        JoinTableName = '_ExtBatches'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
      end>
  end
  object dd_ExtBatches: TDataDef
    Desc = 'صورتحسابها (بانكي)'
    DescZfd = 'صورتحسابها (بانكي)'
    DescZpd = 'صورتحسابها (بانكي)'
    _DataSetDef = dsd_ExtBatches
    DDId = 148
    SendProviderOptions = True
  end
  object dd_ExtTranses: TDataDef
    Desc = 'سطرهاي صورتحسابها'
    DescZfd = 'سطرهاي صورتحسابها'
    DescZpd = 'سطرهاي صورتحسابها'
    _DataSetDef = dsd_ExtTranses
    DDId = 149
    OnGetVDataInFrame = dd_ExtTransesGetVDataInFrame
    OnGetVDataInTmpl = dd_ExtTransesGetVDataInTmpl
    SendProviderOptions = True
    VirtualFields = <
      item
        Desc = 'كد حساب'
        ContentId = 1
        DataType = dftWideString
      end
      item
        Desc = 'نام حساب'
        ContentId = 2
        DataType = dftWideString
      end
      item
        Desc = 'كد تفصيلي'
        ContentId = 3
        DataType = dftWideString
      end
      item
        Desc = 'نام تفصيلي'
        ContentId = 4
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت واحد پول (ارز)'
        ContentId = 5
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت ظهور سطرها'
        ContentId = 7
        DataType = dftWideString
      end
      item
        Desc = 'تاريخ صورتحساب'
        ContentId = 101
        DataType = dftDate
      end
      item
        Desc = 'شرايط سطرهاي گزارش'
        ContentId = 121
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سطرهاي گزارش'
        ContentId = 122
        DataType = dftWideString
      end>
  end
  object dsd_Transes: TDataSetDef
    Desc = 'رخدادهاي مالي (سطرهاي اسناد)'
    DSName = 'TransesDS'
    TableName = '_Transes'
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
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
        TableName = '_Users uc'
        JoinKind = jkLeftOuter
        JoinExp = 'art_CheckerNum = uc.u_Num'
      end
      item
        TableName = '_Accs ac'
        JoinExp = 'ac.acc_Key = tr_AccKey'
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
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'tr_OrderNum'
      end
      item
        Desc = 'تصفيه شده؟'
        DataType = dftBoolean
        Kind = dfkCltCalc
        FieldName = 'tr_Checked'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره موكد'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'tr_FocusedNum'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'مبلغ بدهكار موثر در مغايرت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'tr_EffDeb'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ بستانكار موثر در مغايرت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'tr_EffCre'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ موثر در مغايرت (مطلق)'
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        FieldName = 'tr_EffAbsAmount'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ بدهكار تصفيه شده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'tr_CheckedDeb'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ بستانكار تصفيه شده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'tr_CheckedCre'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ تصفيه شده (بدهکار مثبت)'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'tr_CheckedDebPos'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ تصفيه شده (بستانكار  مثبت)'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'tr_CheckedCrePos'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ بدهكار تصفيه نشده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'tr_UncheckedDeb'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ بستانكار تصفيه نشده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'tr_UnCheckedCre'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ تصفيه نشده (بدهكار مثبت)'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'tr_UncheckedDebPos'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ تصفيه نشده (بستانكار مثبت)'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'tr_UnCheckedCrePos'
        AlwaysUsed = True
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'اطلاعات كامل رخدادهاي مالي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransComplete'
      end
      item
        Desc = 'tr_OrgOrder'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'tr_OrgOrder'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
      end>
  end
  object dsd_ReconList: TDataSetDef
    Desc = 'صورت مغايرتهاي ذخيره شده'
    DSName = 'ReconListDS'
    TableName = '_Recons'
    OnGetUnitInf = dsd_ReconListGetUnitInf
    JoinTables = <
      item
        TableName = '_Accs'
        JoinExp = 'rc_AccKey = acc_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets'
        JoinKind = jkLeftOuter
        JoinExp = 'rc_DetKey = det_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'rc_DisplayOrder'
        UsageCtrl = ducScrOnly
      end
      item
        Desc = 'كليد صورت مغايرت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'تاريخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'rc_Date'
        Required = True
      end
      item
        Desc = 'تاريخ صورتحسابها'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'tc_ExtDate'
        Required = True
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'rc_Desc'
      end
      item
        Desc = 'كليد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_AccKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'acc_Code'
        JoinTableName = '_Accs'
        ProviderFlags = []
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acc_Name'
        JoinTableName = '_Accs'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acc_OtherName'
        JoinTableName = '_Accs'
        ProviderFlags = []
      end
      item
        Desc = 'كليد تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_DetKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد تفصيلي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'det_Code'
        JoinTableName = '_Dets'
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_Name'
        JoinTableName = '_Dets'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_OtherName'
        JoinTableName = '_Dets'
        ProviderFlags = []
      end
      item
        Desc = 'شماره نوع تصفيه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_BitNum'
        Required = True
        UsageCtrl = ducNone
        Sortability = dsAlways
      end
      item
        Desc = 'نوع تصفيه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_BitName'
        SQLExpr = 'rc_BitNum'
        ProviderFlags = []
        EditStyle = desPickListOnly
        PickList.Strings = (
          'Kind 0'
          'Kind 1'
          'Kind 2'
          'Kind 3'
          'Kind 4'
          'Kind 5'
          'Kind 6'
          'Kind 7')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7')
        Sortability = dsNever
      end
      item
        Desc = 'مانده رخدادها (بدهكار مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'rc_Rem'
        AlwaysUsed = True
        Required = True
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده صورتحسابها (بدهكار مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'rc_ExtRem'
        Required = True
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده رخدادها (بستانكار مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'rc_RemNeg'
        SQLExpr = '-rc_Rem'
        Required = True
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده صورتحسابها (بستانكار مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'rc_ExtRemNeg'
        SQLExpr = '-rc_ExtRem'
        Required = True
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'واحد پول (ارز)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_CurrUnit'
        AlwaysUsed = True
        UnitRelation = urUsedForCurrId
        UsageCtrl = ducNone
        Sortability = dsAlways
      end
      item
        Desc = 'وضعيت واحد پول (ارز)'
        DataType = dftWideString
        Size = 60
        Kind = dfkLookUp
        FieldName = 'rc_CurrName'
        KeyFields = 'rc_CurrUnit'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Name'
        ProviderFlags = []
        Sortability = dsNever
        OnGetText = rc_CurrNameGetText
      end
      item
        Desc = 'نحوه ذخيره صورت مغايرت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_BalRem'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'حاصل عمليات تصفيه'
          'صورت مغايرت'
          'صورت مغايرت از معكوس مبالغ')
        ValueList.Strings = (
          '0'
          '1'
          '2')
      end
      item
        Desc = 'يادداشت'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'rc_StatusStr'
      end>
  end
  object dsd_ReconBrf: TDataSetDef
    Desc = 'خلاصه يك صورت مغايرت'
    DSName = 'ReconBrfDS'
    TableName = '_Recons'
    OnGetUnitInf = dsd_ReconListGetUnitInf
    JoinTables = <
      item
        TableName = '_Accs'
        JoinExp = 'rc_AccKey = acc_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets'
        JoinKind = jkLeftOuter
        JoinExp = 'rc_DetKey = det_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'اطلاعات اصلي صورت مغايرت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ReconList'
      end
      item
        Desc = 'جمع رخدادها - بدهكار'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_TransDeb'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'جمع رخدادها - بستانكار'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_TransCre'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده رخدادها - بدهكار مثبت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_TransDebRem'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده رخدادها - بستانكار مثبت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_TransCreRem'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'جمع سطرهاي صورتحسابها - بدهكار'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_ExtTransDeb'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'جمع سطرهاي صورتحسابها - بستانكار'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_ExtTransCre'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده سطرهاي صورتحسابها - بدهكار مثبت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_ExtTransDebRem'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده سطرهاي صورتحسابها - بستانكار مثبت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_ExtTransCreRem'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'جمع رخدادهاي محدوده جاري - بدهكار'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_TransDeb1'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'جمع رخدادهاي محدوده جاري - بستانكار'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_TransCre1'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده رخدادهاي محدوده جاري - بدهكار مثبت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_TransDebRem1'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده رخدادهاي محدوده جاري - بستانكار مثبت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_TransCreRem1'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'جمع سطرهاي صورتحسابهاي محدوده جاري - بدهكار'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_ExtTransDeb1'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'جمع سطرهاي صورتحسابهاي محدوده جاري - بستانكار'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_ExtTransCre1'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده سطرهاي صورتحسابهاي محدوده جاري - بدهكار مثبت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_ExtTransDebRem1'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده سطرهاي صورتحسابهاي محدوده جاري - بستانكار مثبت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_ExtTransCreRem1'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'جمع ساير رخدادها - بدهكار'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_TransDeb2'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'جمع ساير رخدادها - بستانكار'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_TransCre2'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده ساير رخدادها - بدهكار مثبت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_TransDebRem2'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده ساير رخدادها - بستانكار مثبت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_TransCreRem2'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'جمع ساير سطرهاي صورتحسابها - بدهكار'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_ExtTransDeb2'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'جمع ساير سطرهاي صورتحسابها - بستانكار'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_ExtTransCre2'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده ساير سطرهاي صورتحسابها - بدهكار مثبت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_ExtTransDebRem2'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده ساير سطرهاي صورتحسابها - بستانكار مثبت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_ExtTransCreRem2'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده محاسبه شده سطرهاي صورتحسابها - بدهكار مثبت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_ExtTransDebRemCalced'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مانده محاسبه شده سطرهاي صورتحسابها - بستانكار مثبت'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rc_ExtTransCreRemCalced'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end>
  end
  object dsd_ReconInf: TDataSetDef
    Desc = 'اطلاعات عمومي صورت مغايرت'
    DSName = 'ReconDS'
    TableName = '_Recons'
    OnGetUnitInf = dsd_ReconListGetUnitInf
    JoinTables = <
      item
        TableName = '_Accs'
        JoinExp = 'rc_AccKey = acc_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets'
        JoinKind = jkLeftOuter
        JoinExp = 'rc_DetKey = det_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'اطلاعات اصلي صورت مغايرت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ReconList'
      end>
  end
  object dsd_ReconTransList: TDataSetDef
    Desc = 'اطلاعات رخدادها و سطرها'
    DSName = 'ReconTransListDS'
    TableName = '_ReconTranses'
    MasterDataSetDef = dsd_ReconInf
    OnGetUnitInf = dsd_ReconListGetUnitInf
    JoinTables = <
      item
        TableName = '_Recons'
        JoinExp = 'rtr_ReconKey = rc_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'rtr_DisplayOrder'
      end
      item
        Desc = 'كليد رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rtr_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'نوع'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'rtr_IsExt'
        Required = True
        BoolDisplayVals = 'سطر صورتحساب;رخداد (سطر سند)'
      end
      item
        Desc = 'شماره'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rtr_Num'
        Required = True
      end
      item
        Desc = 'شماره ارجاع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rtr_RefNum'
      end
      item
        Desc = 'تاريخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'rtr_Date'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'تاريخ ارجاع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'rtr_RefDate'
      end
      item
        Desc = 'شرح عمليات'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'rtr_Desc'
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'rtr_ODesc'
      end
      item
        Desc = 'مبلغ بدهكار'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rtr_Deb'
        ProviderFlags = []
        Sortability = dsNever
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مبلغ بستانكار'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rtr_Cre'
        ProviderFlags = []
        Sortability = dsNever
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مبلغ (بدهكار مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'rtr_Amount'
        AlwaysUsed = True
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مبلغ (بستانكار مثبت)'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rtr_AmountNeg'
        ProviderFlags = []
        Sortability = dsNever
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مبلغ بدهكار - در محدوده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rtr_Deb1'
        ProviderFlags = []
        Sortability = dsNever
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مبلغ بستانكار - در محدوده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rtr_Cre1'
        ProviderFlags = []
        Sortability = dsNever
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مبلغ (بدهكار مثبت) - در محدوده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rtr_Amount1'
        AlwaysUsed = True
        ProviderFlags = []
        Sortability = dsNever
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مبلغ (بستانكار مثبت) - در محدوده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rtr_AmountNeg1'
        ProviderFlags = []
        Sortability = dsNever
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مبلغ بدهكار - خارج از محدوده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rtr_Deb2'
        ProviderFlags = []
        Sortability = dsNever
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مبلغ بستانكار - خارج از محدوده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rtr_Cre2'
        ProviderFlags = []
        Sortability = dsNever
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مبلغ (بدهكار مثبت) - خارج از محدوده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rtr_Amount2'
        AlwaysUsed = True
        ProviderFlags = []
        Sortability = dsNever
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'مبلغ (بستانكار مثبت) - خارج از محدوده'
        DataType = dftCurrency
        Kind = dfkCltCalc
        FieldName = 'rtr_AmountNeg2'
        ProviderFlags = []
        Sortability = dsNever
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'rc_CurrUnit'
      end
      item
        Desc = 'rc_CurrUnit'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_CurrUnit'
        JoinTableName = '_Recons'
        AlwaysUsed = True
        ProviderFlags = []
        UnitRelation = urUsedForCurrId
        UsageCtrl = ducNone
      end
      item
        Desc = 'rtr_ReconKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rtr_ReconKey'
        MasterFieldName = 'rc_Key'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end>
  end
  object dsd_CLRTranses: TDataSetDef
    Desc = 'رخدادهاي مالي (سطرهاي اسناد)'
    DSName = 'CLRTransesDS'
    TableName = '_Transes'
    Fields = <
      item
        Desc = 'ردیف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'tr_DisplayOrder'
      end
      item
        Desc = 'شماره موکد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_CLRNum'
        SQLExpr = 'FN'
        JoinTableName = '_FNSQ'
        AlwaysUsed = True
        ProviderFlags = []
        CanGroup = True
        GroupOrderDisabled = True
        Sortability = dsNever
      end
      item
        Desc = 'تسویه شده؟'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_CLRIsCleared'
        SQLExpr = '(case when FND = FNC then cast(1 as bit) else cast(0 as bit) end)'
        AlwaysUsed = True
        ProviderFlags = []
        BoolDisplayVals = 'بله;'
        Sortability = dsNever
      end
      item
        Desc = 'تصفیه شده؟'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_CLRChecked'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
      end
      item
        Desc = 'مبلغ بدهکار موثر در تسویه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'tr_CLREffDeb'
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ بستانکار موثر در تسویه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'tr_CLREffCre'
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ بدهکار مثبت موثر در تسویه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'tr_CLREffDebPos'
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ بستانکار مثبت موثر در تسویه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'tr_CLREffCrePos'
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'جمع مبالغ شماره موکد (بدهکار)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'tr_CLRDeb'
        SQLExpr = 'FND'
        JoinTableName = '_FNSQ'
        AlwaysUsed = True
        ProviderFlags = []
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'جمع مبالغ شماره موکد (بستانکار)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'tr_CLRCre'
        SQLExpr = 'FNC'
        JoinTableName = '_FNSQ'
        AlwaysUsed = True
        ProviderFlags = []
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده شماره موکد (بدهکار مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'tr_CLRRemDebPos'
        SQLExpr = 'FND - FNC'
        AlwaysUsed = True
        ProviderFlags = []
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده شماره موکد (بستانکار مثبت)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'tr_CLRRemCrePos'
        SQLExpr = 'FNC - FND'
        AlwaysUsed = True
        ProviderFlags = []
        Sortability = dsNever
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'اطلاعات کامل رخدادهای مالی'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransComplete'
      end>
  end
  object dsd_CLRFNums: TDataSetDef
    Desc = 'اطلاعات شمارههای موکد کاربرگ تسویه '
    DSName = 'CLRFNumsDS'
    Fields = <
      item
        Desc = 'ردیف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'clr_DisplayOrder'
      end
      item
        Desc = 'شماره موکد '
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'clr_Num'
        AlwaysUsed = True
        ProviderFlags = []
        Sortability = dsNever
      end
      item
        Desc = 'تسویه شده؟'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'clr_IsCleared'
        AlwaysUsed = True
        ProviderFlags = []
        BoolDisplayVals = 'بله;'
      end
      item
        Desc = 'مبلغ بدهکار موثر در تسویه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'clr_EffDeb'
        AlwaysUsed = True
        ProviderFlags = []
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ بستانکار موثر در تسویه'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'clr_EffCre'
        AlwaysUsed = True
        ProviderFlags = []
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بدهکار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'clr_RemDeb'
        AlwaysUsed = True
        ProviderFlags = []
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بستانکار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'clr_RemCre'
        AlwaysUsed = True
        ProviderFlags = []
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بدهکار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'clr_RemDebPos'
        AlwaysUsed = True
        ProviderFlags = []
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مانده بستانکار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'clr_RemCrePos'
        AlwaysUsed = True
        ProviderFlags = []
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'واحد پول (ارز)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'clr_CurrUnit'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
      end
      item
        Desc = 'بکار رفته در سند جاری؟'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'clr_IncludedInCurArt'
        AlwaysUsed = True
        ProviderFlags = []
        BoolDisplayVals = '●;'
      end>
  end
  object dd_Transes: TDataDef
    Desc = 'فهرست رخدادها (تصفيه)'
    DescZfd = 'فهرست رخدادها (تصفيه)'
    DescZpd = 'فهرست رخدادها (تصفيه)'
    _DataSetDef = dsd_Transes
    DDId = 147
    OnGetVDataInFrame = dd_TransesGetVDataInFrame
    OnGetVDataInTmpl = dd_TransesGetVDataInTmpl
    SendProviderOptions = True
    VirtualFields = <
      item
        Desc = 'كد حساب'
        ContentId = 1
        DataType = dftWideString
      end
      item
        Desc = 'نام حساب'
        ContentId = 2
        DataType = dftWideString
      end
      item
        Desc = 'كد تفصيلي'
        ContentId = 3
        DataType = dftWideString
      end
      item
        Desc = 'نام تفصيلي'
        ContentId = 4
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت واحد پول (ارز)'
        ContentId = 5
        DataType = dftWideString
      end
      item
        Desc = 'نوع تصفيه'
        ContentId = 6
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت ظهور سطرها'
        ContentId = 7
        DataType = dftWideString
      end
      item
        Desc = 'محدوده عمليات مالي گزارش'
        ContentId = 101
        DataType = dftWideString
      end
      item
        Desc = 'تاریخ شروع محدوده عملیات'
        ContentId = 135
        DataType = dftDate
      end
      item
        Desc = 'تاریخ خاتمه محدوده عملیات'
        ContentId = 136
        DataType = dftDate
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
      end>
  end
  object dd_ReconList: TDataDef
    Desc = 'صورت مغايرتهاي ذخيره شده'
    DescZfd = 'صورت مغايرتهاي ذخيره شده'
    DescZpd = 'صورت مغايرتهاي ذخيره شده'
    _DataSetDef = dsd_ReconList
    DDId = 152
    OnGetVDataInFrame = dd_ReconListGetVDataInFrame
    OnGetVDataInTmpl = dd_ReconListGetVDataInTmpl
    VirtualFields = <
      item
        Desc = 'تاريخ شروع'
        ContentId = 1
        DataType = dftWideString
      end
      item
        Desc = 'تاريخ خاتمه'
        ContentId = 2
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سطرها'
        ContentId = 3
        DataType = dftWideString
      end>
  end
  object dd_ReconBrf: TDataDef
    Desc = 'خلاصه يك صورت مغايرت'
    DescZfd = 'خلاصه يك صورت مغايرت'
    DescZpd = 'خلاصه يك صورت مغايرت'
    _DataSetDef = dsd_ReconBrf
    DDId = 153
    OnGetVDataInFrame = dd_ReconBrfGetVDataInFrame
    OnGetVDataInTmpl = dd_ReconBrfGetVDataInTmpl
    VirtualFields = <
      item
        Desc = 'تاريخ شروع'
        ContentId = 1
        DataType = dftWideString
      end
      item
        Desc = 'تاريخ خاتمه'
        ContentId = 2
        DataType = dftWideString
      end>
  end
  object dd_ReconRep: TDataDef
    Desc = 'ريز رخدادها و سطرهاي يك صورت مغايرت'
    DescZfd = 'ريز رخدادها و سطرهاي يك صورت مغايرت'
    DescZpd = 'ريز رخدادها و سطرهاي يك صورت مغايرت'
    _DataSetDef = dsd_ReconInf
    DDId = 154
    OnGetVDataInFrame = dd_ReconRepGetVDataInFrame
    OnGetVDataInTmpl = dd_ReconRepGetVDataInTmpl
    VirtualFields = <
      item
        Desc = 'تاريخ شروع'
        ContentId = 1
        DataType = dftWideString
      end
      item
        Desc = 'تاريخ خاتمه'
        ContentId = 2
        DataType = dftWideString
      end
      item
        Desc = 'نحوه ظهور'
        ContentId = 3
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سطرها'
        ContentId = 4
        DataType = dftWideString
      end>
  end
  object dd_CLRTranses: TDataDef
    Desc = 'فهرست رخدادهای کاربرگ تسویه'
    DescZfd = 'فهرست رخدادهای کاربرگ تسویه'
    DescZpd = 'فهرست رخدادهای کاربرگ تسویه'
    _DataSetDef = dsd_CLRTranses
    DDId = 449
    OnGetVDataInFrame = dd_CLRTransesGetVDataInFrame
    OnGetVDataInTmpl = dd_CLRTransesGetVDataInTmpl
    VirtualFields = <
      item
        Desc = 'كد حساب'
        ContentId = 1
        DataType = dftWideString
      end
      item
        Desc = 'نام حساب'
        ContentId = 2
        DataType = dftWideString
      end
      item
        Desc = 'كد تفصيلي'
        ContentId = 3
        DataType = dftWideString
      end
      item
        Desc = 'نام تفصيلي'
        ContentId = 4
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت واحد پول (ارز)'
        ContentId = 5
        DataType = dftWideString
      end
      item
        Desc = 'نوع تصفيه'
        ContentId = 6
        DataType = dftWideString
      end
      item
        Desc = 'وضعیت تسویه'
        ContentId = 7
        DataType = dftWideString
      end
      item
        Desc = 'شماره موکد'
        ContentId = 8
        DataType = dftWideString
      end
      item
        Desc = 'محدوده عمليات مالي گزارش'
        ContentId = 101
        DataType = dftWideString
      end
      item
        Desc = 'تاریخ شروع محدوده عملیات'
        ContentId = 135
        DataType = dftDate
      end
      item
        Desc = 'تاریخ خاتمه محدوده عملیات'
        ContentId = 136
        DataType = dftDate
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
      end>
  end
  object dd_CLRFNums: TDataDef
    Desc = 'فهرست شمارههای موکد کاربرگ تسویه '
    DescZfd = 'فهرست شمارههای موکد کاربرگ تسویه '
    DescZpd = 'فهرست شمارههای موکد کاربرگ تسویه '
    _DataSetDef = dsd_CLRFNums
    DDId = 450
    OnGetVDataInFrame = dd_CLRFNumsGetVDataInFrame
    OnGetVDataInTmpl = dd_CLRFNumsGetVDataInTmpl
    VirtualFields = <
      item
        Desc = 'كد حساب'
        ContentId = 1
        DataType = dftWideString
      end
      item
        Desc = 'نام حساب'
        ContentId = 2
        DataType = dftWideString
      end
      item
        Desc = 'كد تفصيلي'
        ContentId = 3
        DataType = dftWideString
      end
      item
        Desc = 'نام تفصيلي'
        ContentId = 4
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت واحد پول (ارز)'
        ContentId = 5
        DataType = dftWideString
      end
      item
        Desc = 'شماره موکد'
        ContentId = 8
        DataType = dftWideString
      end>
  end
end
