object WPrgsDD_DM: TWPrgsDD_DM
  OnCreate = DataModuleCreate
  object dsd_WOtherPrgs: TDataSetDef
    Desc = 'سایر برنامهها'
    DSName = 'WOtherPrgsDS'
    TableName = '_WOtherPrgs'
    JoinTables = <
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'ui.u_Num = op_Inserter'
      end
      item
        TableName = '_Users um'
        JoinKind = jkLeftOuter
        JoinExp = 'um.u_Num = op_Modifier'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'op_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'op_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'op_Code'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام برنامه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_OName'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'op_Note'
        Sortability = dsNever
      end
      item
        Desc = 'تاريخ و زمان ايجاد برنامه'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'op_DateTime'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ و زمان آخرين اصلاح برنامه'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'op_ModifyDateTime'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره كاربر ايجاد كننده برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'op_Inserter'
        UsageCtrl = ducNone
        ProviderFlags = []
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام كاربر ايجاد كننده برنامه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'op_InserterName'
        SQLExpr = 'ui.u_Name'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر كاربر ايجاد كننده برنامه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'op_InserterOName'
        SQLExpr = 'ui.u_OtherName'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره كاربر اصلاح كننده برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'op_Modifier'
        UsageCtrl = ducNone
        ProviderFlags = []
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام كاربر اصلاح كننده برنامه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'op_ModifierName'
        SQLExpr = 'um.u_Name'
        JoinTableName = '_Users um'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر كاربر اصلاح كننده برنامه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'op_ModifierOName'
        SQLExpr = 'um.u_OtherName'
        JoinTableName = '_Users um'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'اندازه متن برنامه (کاراکتر)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'op_SrcSize'
        SQLExpr = 'DataLength(op_Src) / 2'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'اندازه کد قابل اجرای برنامه (بایت)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'op_ZexSize'
        SQLExpr = 'DataLength(op_Zex)'
        ReadOnly = True
        ProviderFlags = []
      end>
  end
  object dd_WOtherPrgs: TDataDef
    Desc = 'سایر برنامهها'
    DescZfd = 'سایر برنامهها'
    DescZpd = 'سایر برنامهها'
    _DataSetDef = dsd_WOtherPrgs
    DDId = 404
  end
  object dsd_WProcessDef: TDataSetDef
    Desc = 'پردازههاي اضافي'
    DSName = 'WProcessDefDS'
    TableName = '_WProcessDef'
    JoinTables = <
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'ui.u_Num = pd_PrgInserter'
      end
      item
        TableName = '_Users um'
        JoinKind = jkLeftOuter
        JoinExp = 'um.u_Num = pd_PrgModifier'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'pd_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد پردازه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'pd_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد پردازه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'pd_Code'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام پردازه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'pd_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'pd_OName'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'pd_Note'
        Sortability = dsNever
      end
      item
        Desc = 'تاريخ و زمان ايجاد برنامه'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'pd_PrgDateTime'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ و زمان آخرين اصلاح برنامه'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'pd_PrgModifyDateTime'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره كاربر ايجاد كننده برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'pd_PrgInserter'
        UsageCtrl = ducNone
        ProviderFlags = []
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام كاربر ايجاد كننده برنامه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'pd_InserterName'
        SQLExpr = 'ui.u_Name'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر كاربر ايجاد كننده برنامه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'pd_InserterOName'
        SQLExpr = 'ui.u_OtherName'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره كاربر اصلاح كننده برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'pd_PrgModifier'
        UsageCtrl = ducNone
        ProviderFlags = []
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام كاربر اصلاح كننده برنامه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'pd_ModifierName'
        SQLExpr = 'um.u_Name'
        JoinTableName = '_Users um'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر كاربر اصلاح كننده برنامه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'pd_ModifierOName'
        SQLExpr = 'um.u_OtherName'
        JoinTableName = '_Users um'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'اندازه متن برنامه (کاراکتر)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'pd_SrcSize'
        SQLExpr = 'DataLength(pd_PrgSrc) / 2'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'اندازه کد قابل اجرای برنامه (بایت)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'pd_PrgZexSize'
        SQLExpr = 'DataLength(pd_PrgZex)'
        ReadOnly = True
        ProviderFlags = []
      end>
  end
  object dd_WProcessDef: TDataDef
    Desc = 'پردازههاي اضافي'
    DescZfd = 'پردازههاي اضافي'
    DescZpd = 'پردازههاي اضافي'
    _DataSetDef = dsd_WProcessDef
    DDId = 412
  end
  object dsd_WEditor: TDataSetDef
    Desc = 'ويرايش یک برنامه'
    DSName = 'WEditorDS'
    JoinTables = <
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'ui.u_Num = we_Inserter'
      end
      item
        TableName = '_Users um'
        JoinKind = jkLeftOuter
        JoinExp = 'um.u_Num = we_Modifier'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'we_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        UsageCtrl = ducNone
      end
      item
        Desc = 'توصیف برنامه'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltIntCalc
        FieldName = 'we_Desc'
        ProviderFlags = []
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'we_DateTime_Data'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = dsd_WEDateTimeValidate
      end
      item
        Desc = 'تاریخ و زمان ایجاد برنامه'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'we_DateTime'
        SQLExpr = 'we_DateTime_Data'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'we_Inserter'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام كاربر ايجاد كننده برنامه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'we_InserterName'
        SQLExpr = 'ui.u_Name'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر كاربر ايجاد كننده برنامه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'we_InserterOName'
        SQLExpr = 'ui.u_OtherName'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'we_ModifyDateTime_Data'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = dsd_WEDateTimeValidate
      end
      item
        Desc = 'تاریخ و زمان آخرین اصلاح برنامه'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'we_ModifyDateTime'
        SQLExpr = 'we_ModifyDateTime_Data'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'we_Modifier'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام كاربر اصلاح كننده برنامه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'we_ModifierName'
        SQLExpr = 'um.u_Name'
        JoinTableName = '_Users um'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر كاربر اصلاح كننده برنامه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'we_ModifierOName'
        SQLExpr = 'um.u_OtherName'
        JoinTableName = '_Users um'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'we_Src'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'متن برنامه'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'we_Src_Prn'
        SQLExpr = 'we_Src'
        ReadOnly = True
        UsageCtrl = ducPrnOnly
        ProviderFlags = []
      end
      item
        DataType = dftBlob
        Kind = dfkData
        FieldName = 'we_Zex'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'we_Symbols'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end>
  end
  object dd_WEditor: TDataDef
    Desc = 'ويرايش یک برنامه'
    DescZfd = 'ويرايش یک برنامه'
    DescZpd = 'چاپ یک برنامه'
    _DataSetDef = dsd_WEditor
    DDId = -1
    VirtualFields = <
      item
        Desc = 'شماره ستون : شماره سطر'
        ContentId = 101
        DataType = dftWideString
      end
      item
        Desc = 'شماره سطر'
        ContentId = 102
        DataType = dftInteger
      end
      item
        Desc = 'شماره ستون'
        ContentId = 103
        DataType = dftInteger
      end>
  end
end
