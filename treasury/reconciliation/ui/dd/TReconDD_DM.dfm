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
        Kind = dfkCltCalc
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
        Kind = dfkCltCalc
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
end
