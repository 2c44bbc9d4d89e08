object MeanDateDD_DM: TMeanDateDD_DM
  OnCreate = DataModuleCreate
  object dsd_MeanDateDocs: TDataSetDef
    Desc = 'اطلاعات كاربرگ'
    DSName = 'MeanDateDocsDS'
    TableName = '_MeanDateDocs'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'mdd_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mdd_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'کد كاربرگ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mdd_Code'
        AlwaysUsed = True
        Required = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 1
      end
      item
        Desc = 'تاريخ كاربرگ'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'mdd_Date'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'تاريخ مرجع محاسبه رأس'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'mdd_MstDate'
        AlwaysUsed = True
        Required = True
        RelaxOnHolidays = True
      end
      item
        Desc = 'تاريخ مرجع قبل از تاريخ رخدادها فرض شود'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mdd_EarlyMstDate'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'قبل از رخدادها'
          'بعد از رخدادها')
        ValueList.Strings = (
          'True'
          'False')
        BoolDisplayVals = 'قبل از رخدادها;بعد از رخدادها'
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mdd_Desc'
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mdd_ODesc'
      end>
  end
  object dsd_SingleMeanDateDoc: TDataSetDef
    Desc = 'اطلاعات عمومي كاربرگ'
    DSName = 'SingleMeanDateDocDS'
    TableName = '_MeanDateDocs'
    Fields = <
      item
        Desc = 'اطلاعات كاربرگ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MeanDateDocs'
      end
      item
        Desc = 'تعداد روز رأس بدهكار نهايي'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'mdd_DebDayCount'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ رأس بدهكار نهايي'
        DataType = dftDateTime
        Kind = dfkCltIntCalc
        FieldName = 'mdd_DebDate'
        ProviderFlags = []
      end
      item
        Desc = 'تعداد روز رأس بستانكار نهايي'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'mdd_CreDayCount'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ رأس بستانكار نهايي'
        DataType = dftDateTime
        Kind = dfkCltIntCalc
        FieldName = 'mdd_CreDate'
        ProviderFlags = []
      end
      item
        Desc = 'تعداد روز رأس مانده نهايي'
        DataType = dftWideString
        Size = 100
        Kind = dfkCltIntCalc
        FieldName = 'mdd_RemDayCount'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ رأس مانده نهايي'
        DataType = dftDateTime
        Kind = dfkCltIntCalc
        FieldName = 'mdd_RemDate'
        ProviderFlags = []
      end
      item
        Desc = 'مانده نهایی بدهکار مثبت (ریال – سال)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'mdd_RemPerYear'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
      end>
  end
  object dsd_MeanDateDocLines: TDataSetDef
    Desc = 'سطرهاي كاربرگ'
    DSName = 'MeanDateDocLinesDS'
    TableName = '_MeanDateLines'
    JoinTables = <
      item
        TableName = '_Transes'
        JoinExp = 'mdl_TransKey = tr_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'mdl_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mdl_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mdl_MDDocKey'
        AlwaysUsed = True
        Required = True
        MasterFieldName = 'mdd_Key'
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mdl_TransKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'نوع تاريخ موثر'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mdl_EffDateKind'
        ReadOnly = True
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'سررسيد'
          'عطف'
          'ارجاع'
          'مدرك'
          'سند')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4')
      end
      item
        Desc = 'تاريخ موثر'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'mdl_EffDate'
        SQLExpr = 'cast(NULL as datetime)'
        AlwaysUsed = True
        RelaxOnHolidays = True
        EditStyle = desEllipsisOnly
        ProviderFlags = []
        OnEditBtnClick = mdl_EffDateEditBtnClick
      end
      item
        Desc = 'جمع بدهكار تا اين سطر'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'mdl_TillDeb'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'تعداد روز رأس بدهكار تا اين سطر'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'mdl_TillDebDayCount'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ رأس بدهكار تا اين سطر'
        DataType = dftDateTime
        Kind = dfkCltIntCalc
        FieldName = 'mdl_TillDebDate'
        ProviderFlags = []
      end
      item
        Desc = 'جمع بستانكار تا اين سطر'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'mdl_TillCre'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'تعداد روز رأس بستانكار تا اين سطر'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'mdl_TillCreDayCount'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ رأس بستانكار تا اين سطر'
        DataType = dftDateTime
        Kind = dfkCltIntCalc
        FieldName = 'mdl_TillCreDate'
        ProviderFlags = []
      end
      item
        Desc = 'مانده بدهكار مثبت تا اين سطر'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'mdl_TillRem'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'تعداد روز رأس مانده تا اين سطر'
        DataType = dftWideString
        Size = 100
        Kind = dfkCltIntCalc
        FieldName = 'mdl_TillRemDayCount'
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ رأس مانده تا اين سطر'
        DataType = dftDateTime
        Kind = dfkCltIntCalc
        FieldName = 'mdl_TillRemDate'
        ProviderFlags = []
      end>
    MasterDataSetDef = dsd_SingleMeanDateDoc
  end
  object dd_MeanDateDocs: TDataDef
    Desc = 'كاربرگهاي محاسبه رأس'
    _DataSetDef = dsd_MeanDateDocs
    DDId = 387
  end
  object dd_SingleMeanDateDoc: TDataDef
    Desc = 'كاربرگ محاسبه رأس'
    _DataSetDef = dsd_SingleMeanDateDoc
    DDId = 387
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
end
