object WLogsDD_DM: TWLogsDD_DM
  OnCreate = DataModuleCreate
  object dsd_WMainLog: TDataSetDef
    Desc = 'سوابق محاسبه و ثبت حقوق'
    DSName = 'WMainLogDS'
    TableName = '_WMainLog'
    JoinTables = <
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'ml_Inserter = ui.u_Num'
      end
      item
        TableName = '_MLSQ'
        JoinKind = jkLeftOuter
        JoinExp = 'MLK = ml_Key'
        TableSQL = '(select mi_MainLogKey as MLK, Count(mi_Key) as ml_RecCount from _WMainInf group by mi_MainLogKey) MLSQ'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ml_Order'
        ProviderFlags = []
      end
      item
        Desc = 'کليد سابقه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ml_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ml_Desc'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'شرح (لاتين) ديگر'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ml_ODesc'
        AlwaysUsed = True
      end
      item
        Desc = 'تاريخ و زمان ايجاد سابقه'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'ml_DateTime'
        ReadOnly = True
      end
      item
        Desc = 'کاربر ايجاد کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ml_Inserter'
        ReadOnly = True
        AlwaysUsed = True
      end
      item
        Desc = 'نام کاربر ايجاد کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'ml_InserterName'
        SQLExpr = 'ui.u_Name'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر کاربر ايجاد کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'ml_InserterOName'
        SQLExpr = 'ui.u_OtherName'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره ماه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ml_Month'
        ReadOnly = True
        AlwaysUsed = True
      end
      item
        Desc = 'ماه'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'ml_MonthStr'
        Searchability = dsNever
        Sortability = dsNever
        ProviderFlags = []
        OnCalc = MonthStrCalc
      end
      item
        Desc = 'تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ml_RecCount'
        SQLExpr = 'ml_RecCount'
        JoinTableName = '_MLSQ'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
      end>
  end
  object dd_WMainLog: TDataDef
    Desc = 'سوابق محاسبه و ثبت حقوق'
    DescZfd = 'سوابق محاسبه و ثبت حقوق'
    DescZpd = 'سوابق محاسبه و ثبت حقوق'
    _DataSetDef = dsd_WMainLog
    DDId = 424
    VirtualFields = <
      item
        Desc = 'محدوده ماه'
        ContentId = 400
        DataType = dftWideString
      end
      item
        Desc = 'شرايط سوابق'
        ContentId = 401
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سوابق'
        ContentId = 402
        DataType = dftWideString
      end>
    OnGetVDataInFrame = dd_WLogsGetVData
    OnGetVDataInTmpl = dd_WLogsGetVData
  end
  object dsd_WBPLog: TDataSetDef
    Desc = 'سوابق اجراي محاسبه معوقه'
    DSName = 'WBPLogDS'
    TableName = '_WBPLog'
    JoinTables = <
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'bpl_Inserter = ui.u_Num'
      end
      item
        TableName = '_BPLSQ'
        JoinKind = jkLeftOuter
        JoinExp = 'BPLK = bpl_Key'
        TableSQL = '(select bpi_BPLogKey as BPLK, Count(bpi_Key) as bpl_RecCount from _WBPInf group by bpi_BPLogKey) BPLSQ'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'bpl_Order'
        ProviderFlags = []
      end
      item
        Desc = 'کليد سابقه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpl_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bpl_Desc'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'شرح (لاتين) ديگر'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bpl_ODesc'
        AlwaysUsed = True
      end
      item
        Desc = 'تاريخ و زمان ايجاد سابقه'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'bpl_DateTime'
        ReadOnly = True
      end
      item
        Desc = 'کاربر ايجاد کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpl_Inserter'
        ReadOnly = True
        AlwaysUsed = True
      end
      item
        Desc = 'نام کاربر ايجاد کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'bpl_InserterName'
        SQLExpr = 'ui.u_Name'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر کاربر ايجاد کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'bpl_InserterOName'
        SQLExpr = 'ui.u_OtherName'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره ماه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpl_Month'
        ReadOnly = True
        AlwaysUsed = True
      end
      item
        Desc = 'ماه'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'bpl_MonthStr'
        Searchability = dsNever
        Sortability = dsNever
        ProviderFlags = []
        OnCalc = MonthStrCalc
      end
      item
        Desc = 'تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpl_RecCount'
        SQLExpr = 'bpl_RecCount'
        JoinTableName = '_BPLSQ'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
      end>
  end
  object dd_WBPLog: TDataDef
    Desc = 'سوابق اجراي محاسبه معوقه'
    DescZfd = 'سوابق اجراي محاسبه معوقه'
    DescZpd = 'سوابق اجراي محاسبه معوقه'
    _DataSetDef = dsd_WBPLog
    DDId = 425
    VirtualFields = <
      item
        Desc = 'محدوده ماه'
        ContentId = 400
        DataType = dftWideString
      end
      item
        Desc = 'شرايط سوابق'
        ContentId = 401
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سوابق'
        ContentId = 402
        DataType = dftWideString
      end>
    OnGetVDataInFrame = dd_WLogsGetVData
    OnGetVDataInTmpl = dd_WLogsGetVData
  end
end
