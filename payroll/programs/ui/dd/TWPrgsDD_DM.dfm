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
        RelaxOnHolidays = True
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = dsd_WEDateTimeValidate
      end
      item
        Desc = 'تاریخ و زمان ایجاد برنامه'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'we_DateTime'
        RelaxOnHolidays = True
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
        RelaxOnHolidays = True
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = dsd_WEDateTimeValidate
      end
      item
        Desc = 'تاریخ و زمان آخرین اصلاح برنامه'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'we_ModifyDateTime'
        RelaxOnHolidays = True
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
    OnGetVDataInFrame = dd_WEditorGetVDataInFrame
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
  object dsd_WSysPrgs: TDataSetDef
    Desc = 'روشهاي محاسبه دستمزد'
    DSName = 'WSysPrgsDS'
    TableName = '_WSysPrgs'
    JoinTables = <
      item
        TableName = '_Users pui'
        JoinKind = jkLeftOuter
        JoinExp = 'pui.u_Num = sp_PostInserter'
      end
      item
        TableName = '_Users pum'
        JoinKind = jkLeftOuter
        JoinExp = 'pum.u_Num = sp_PostModifier'
      end
      item
        TableName = '_Users dui'
        JoinKind = jkLeftOuter
        JoinExp = 'dui.u_Num = sp_DepostInserter'
      end
      item
        TableName = '_Users dum'
        JoinKind = jkLeftOuter
        JoinExp = 'dum.u_Num = sp_DepostModifier'
      end
      item
        TableName = '_Users tui'
        JoinKind = jkLeftOuter
        JoinExp = 'tui.u_Num = sp_TCInserter'
      end
      item
        TableName = '_Users tum'
        JoinKind = jkLeftOuter
        JoinExp = 'tum.u_Num = sp_TCModifier'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'sp_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد روش محاسبه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sp_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'ماه و سال'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sp_Month'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'ماه و سال'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'sp_MonthStr'
        Searchability = dsNever
        Sortability = dsNever
        ProviderFlags = []
        OnCalc = MonthStrCalc
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'sp_Note'
        Sortability = dsNever
      end
      item
        Desc = 'تاريخ و زمان ايجاد (ثبت حقوق)'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'sp_PostDateTime'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره كاربر ايجاد كننده (ثبت حقوق)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sp_PostInserter'
        UsageCtrl = ducNone
        ProviderFlags = []
        OnValidate = spu_NumValidate
      end
      item
        Desc = 'نام كاربر ايجاد كننده (ثبت حقوق)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'sp_PostInserterName'
        SQLExpr = 'pui.u_Name'
        JoinTableName = '_Users pui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر كاربر ايجاد كننده (ثبت حقوق)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'sp_PostInserterOName'
        SQLExpr = 'pui.u_OtherName'
        JoinTableName = '_Users pui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ و زمان آخرين اصلاح (ثبت حقوق)'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'sp_PostModifyDateTime'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره كاربر اصلاح كننده (ثبت حقوق)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sp_PostModifier'
        UsageCtrl = ducNone
        ProviderFlags = []
        OnValidate = spu_NumValidate
      end
      item
        Desc = 'نام كاربر اصلاح كننده (ثبت حقوق)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'sp_PostModifierName'
        SQLExpr = 'pum.u_Name'
        JoinTableName = '_Users pum'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر كاربر اصلاح كننده (ثبت حقوق)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'sp_PostModifierOName'
        SQLExpr = 'pum.u_OtherName'
        JoinTableName = '_Users pum'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'اندازه متن برنامه ثبت حقوق (کاراکتر)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sp_PostSrcSize'
        SQLExpr = 'DataLength(sp_PostSrc) / 2'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'اندازه کد قابل اجراي برنامه ثبت حقوق (بايت)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sp_PostZexSize'
        SQLExpr = 'DataLength(sp_PostZex)'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ و زمان ايجاد (حذف حقوق)'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'sp_DepostDateTime'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره كاربر ايجاد كننده (حذف حقوق)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sp_DepostInserter'
        UsageCtrl = ducNone
        ProviderFlags = []
        OnValidate = spu_NumValidate
      end
      item
        Desc = 'نام كاربر ايجاد كننده (حذف حقوق)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'sp_ِDepostInserterName'
        SQLExpr = 'dui.u_Name'
        JoinTableName = '_Users dui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر كاربر ايجاد كننده (حذف حقوق)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'sp_DepostInserterOName'
        SQLExpr = 'dui.u_OtherName'
        JoinTableName = '_Users dui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ و زمان آخرين اصلاح (حذف حقوق)'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'sp_DepostModifyDateTime'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره كاربر اصلاح كننده (حذف حقوق)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sp_DepostModifier'
        UsageCtrl = ducNone
        ProviderFlags = []
        OnValidate = spu_NumValidate
      end
      item
        Desc = 'نام كاربر اصلاح كننده (حذف حقوق)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'sp_ِDepostModifierName'
        SQLExpr = 'dum.u_Name'
        JoinTableName = '_Users dum'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر كاربر اصلاح كننده (حذف حقوق)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'sp_DepostModifierOName'
        SQLExpr = 'dum.u_OtherName'
        JoinTableName = '_Users dum'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'اندازه متن برنامه حذف حقوق (کاراکتر)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sp_DepostSrcSize'
        SQLExpr = 'DataLength(sp_DepostSrc) / 2'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'اندازه کد قابل اجراي برنامه حذف حقوق (بايت)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sp_DepostZexSize'
        SQLExpr = 'DataLength(sp_DepostZex)'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ و زمان ايجاد (جدول مقادير ثابت)'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'sp_TCDateTime'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره كاربر ايجاد كننده (جدول مقادير ثابت)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sp_TCInserter'
        UsageCtrl = ducNone
        ProviderFlags = []
        OnValidate = spu_NumValidate
      end
      item
        Desc = 'نام كاربر ايجاد كننده (جدول مقادير ثابت)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'sp_TCInserterName'
        SQLExpr = 'tui.u_Name'
        JoinTableName = '_Users tui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر كاربر ايجاد كننده (جدول مقادير ثابت)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'sp_TCInserterOName'
        SQLExpr = 'tui.u_OtherName'
        JoinTableName = '_Users tui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ و زمان آخرين اصلاح (جدول مقادير ثابت)'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'sp_TCModifyDateTime'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره كاربر اصلاح كننده (جدول مقادير ثابت)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sp_TCModifier'
        UsageCtrl = ducNone
        ProviderFlags = []
        OnValidate = spu_NumValidate
      end
      item
        Desc = 'نام كاربر اصلاح كننده (جدول مقادير ثابت)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'sp_TCModifierName'
        SQLExpr = 'tum.u_Name'
        JoinTableName = '_Users tum'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر كاربر اصلاح كننده (جدول مقادير ثابت)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'sp_TCModifierOName'
        SQLExpr = 'tum.u_OtherName'
        JoinTableName = '_Users tum'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'جدول مقادير ثابت تعريف شده است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'sp_TCExists'
        SQLExpr = '(case when sp_TC is null then cast(0 as bit) else cast(1 as bit) end)'
        BoolDisplayVals = 'بله;'
        ReadOnly = True
        ProviderFlags = []
      end>
  end
  object dd_WSysPrgs: TDataDef
    Desc = 'روشهاي محاسبه دستمزد'
    DescZfd = 'روشهاي محاسبه دستمزد'
    DescZpd = 'روشهاي محاسبه دستمزد'
    _DataSetDef = dsd_WSysPrgs
    DDId = 413
  end
  object dsd_WTransKinds: TDataSetDef
    Desc = 'انواع رخدادهاي دستمزد'
    DSName = 'WTransKindsDS'
    TableName = '_WTransKinds'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'trk_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'كليد نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trk_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trk_Code'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام نوع رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trk_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trk_OName'
      end
      item
        Desc = 'سري پيش فرض رخدادهاي جديد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trk_DefSeries'
        Required = True
      end
      item
        Desc = 'در حقوق ماههای بعد از تاریخ رخداد نیز تاثیر خواهد داشت'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'trk_IsContract'
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'کاربران در استفاده از رخدادها محدود باشند'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'trk_Restricted'
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'trk_Note'
        Sortability = dsNever
      end>
  end
  object dd_WTransKinds: TDataDef
    Desc = 'انواع رخدادهاي دستمزد'
    DescZfd = 'انواع رخدادهاي دستمزد'
    DescZpd = 'انواع رخدادهاي دستمزد'
    _DataSetDef = dsd_WTransKinds
    DDId = 399
  end
  object dsd_WSymPrg: TDataSetDef
    Desc = 'برنامه'
    DSName = 'WPrgDS'
    Fields = <
      item
        Desc = 'توصيف برنامه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ws_Desc'
        AlwaysUsed = True
      end
      item
        Desc = 'متن برنامه'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ws_Src'
        AlwaysUsed = True
        Sortability = dsNever
      end
      item
        Desc = 'دستور Ref در برنامه بکار رفته است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ws_HasRef'
        AlwaysUsed = True
        BoolDisplayVals = 'دستور Ref در برنامه بکار رفته است;'
      end>
  end
  object dsd_WSymbols: TDataSetDef
    Desc = 'فیلدها و متغیرهای برنامه'
    DSName = 'WSymbolsDS'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_WSymPrg
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'wsl_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'نوع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wsl_Kind'
        AlwaysUsed = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'جدول مقادیر ثابت'
          'مشخصات پایه'
          'اطلاعات متغیر ماهانه'
          'اطلاعات اصلی حقوق'
          'اطلاعات اصلی حقوق (پیش از معوقه)'
          'اطلاعات اصلی حقوق (اختلاف معوقه)'
          'اطلاعات اصلی حقوق (پس از معوقه)'
          'رخدادها'
          'متغیر برنامه')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7'
          '8')
      end
      item
        Desc = 'نماد'
        DataType = dftString
        Size = 10
        Kind = dfkData
        FieldName = 'wsl_Symbol'
        AlwaysUsed = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'wsl_Desc'
        AlwaysUsed = True
      end
      item
        Desc = 'تغییر کرده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'wsl_Changed'
        AlwaysUsed = True
        BoolDisplayVals = 'تغییر کرده;'
      end>
  end
  object dsd_WTC: TDataSetDef
    Desc = 'جدول مقادير ثابت'
    DSName = 'WTCDS'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'tc_Order'
        ProviderFlags = []
      end
      item
        Desc = 'شماره مقدار ثابت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tc_Num'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام مقدار ثابت'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'tc_Name'
        Size = 255
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نوع مقدار ثابت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tc_DataType'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        OnDecideByValue = tc_DataTypeDecideByValue
      end
      item
        Desc = 'مقدار (عدد اعشاري)'
        DataType = dftFloat
        Kind = dfkData
        FieldName = 'tc_DataFloat'
        AlwaysUsed = True
      end
      item
        Desc = 'مقدار (عدد صحيح)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tc_DataInteger'
        AlwaysUsed = True
      end
      item
        Desc = 'مقدار (تاريخ)'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'tc_DataDate'
        AlwaysUsed = True
      end
      item
        Desc = 'مقدار (زمان)'
        DataType = dftTime
        Kind = dfkData
        FieldName = 'tc_DataTime'
        AlwaysUsed = True
      end
      item
        Desc = 'مقدار (تاريخ و زمان)'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'tc_DataDateTime'
        AlwaysUsed = True
      end
      item
        Desc = 'مقدار (مدت)'
        DataType = dftDuration
        Kind = dfkData
        FieldName = 'tc_DataDuration'
        AlwaysUsed = True
      end>
  end
  object dd_WTC: TDataDef
    Desc = 'جدول مقادير ثابت'
    DescZfd = 'جدول مقادير ثابت'
    DescZpd = 'جدول مقادير ثابت'
    _DataSetDef = dsd_WTC
    DDId = 414
    OnGetVDataInFrame = dd_WTCGetVDataInFrame
    OnGetVDataInTmpl = dd_WTCGetVDataInTmpl
    VirtualFields = <
      item
        Desc = 'ماه و سال'
        ContentId = 101
        DataType = dftWideString
      end>
  end
  object dd_WSymbols: TDataDef
    Desc = 'فیلدها و متغیرهای یک برنامه'
    DescZfd = 'فیلدها و متغیرهای یک برنامه'
    DescZpd = 'فیلدها و متغیرهای یک برنامه'
    _DataSetDef = dsd_WSymPrg
    DDId = 411
  end
  object dsd_SingleWFinPat: TDataSetDef
    Desc = 'تدوين سطرهاي يک روش تشکيل سند دستمزد'
    DSName = 'SingleWFinPatDS'
    TableName = '_WFinPats'
    JoinTables = <
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'ui.u_Num = fp_PrgInserter'
      end
      item
        TableName = '_Users um'
        JoinKind = jkLeftOuter
        JoinExp = 'um.u_Num = fp_PrgModifier'
      end>
    Fields = <
      item
        Desc = 'كليد روش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fp_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'کد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fp_Code'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نوع سند حاصله'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fp_Kind'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'سند حقوق'
          'سند معوقه'
          'سند آزاد')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fp_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fp_OName'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'fp_Note'
        Sortability = dsNever
      end
      item
        Desc = 'تاريخ و زمان ايجاد برنامه'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'fp_PrgDateTime'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'تاريخ و زمان آخرين اصلاح برنامه'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'fp_PrgModifyDateTime'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره كاربر ايجاد كننده برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fp_PrgInserter'
        ProviderFlags = []
        UsageCtrl = ducNone
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام كاربر ايجاد كننده برنامه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'fp_PrgInserterName'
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
        FieldName = 'fp_PrgInserterOName'
        SQLExpr = 'ui.u_OtherName'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره كاربر اصلاح كننده برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fp_PrgModifier'
        ProviderFlags = []
        UsageCtrl = ducNone
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام كاربر اصلاح كننده برنامه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fp_PrgModifierName'
        SQLExpr = 'um.u_Name'
        JoinTableName = '_Users um'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر كاربر اصلاح كننده برنامه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fp_PrgModifierOName'
        SQLExpr = 'um.u_OtherName'
        JoinTableName = '_Users um'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'اندازه متن برنامه (کاراکتر)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fp_PrgSrcSize'
        SQLExpr = 'DataLength(fp_PrgSrc) / 2'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'اندازه کد قابل اجرای برنامه (بایت)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fp_PrgZexSize'
        SQLExpr = 'DataLength(fp_PrgZex)'
        ReadOnly = True
        ProviderFlags = []
      end>
  end
  object dsd_WFinPatLines: TDataSetDef
    Desc = 'سطرهاي روش تشکيل سند دستمزد'
    DSName = 'WFinPatLinesDS'
    TableName = '_WFinPatLines'
    JoinTables = <
      item
        TableName = '_Accs ac'
        JoinExp = 'fpl_AccKey = ac.acc_Key'
      end
      item
        TableName = '_Dets d1'
        JoinKind = jkLeftOuter
        JoinExp = 'fpl_Det1Key = d1.det_Key'
      end
      item
        TableName = '_Dets d2'
        JoinKind = jkLeftOuter
        JoinExp = 'fpl_Det2Key = d2.det_Key'
      end
      item
        TableName = '_Dets d3'
        JoinKind = jkLeftOuter
        JoinExp = 'fpl_Det3Key = d3.det_Key'
      end
      item
        TableName = '_Dets d4'
        JoinKind = jkLeftOuter
        JoinExp = 'fpl_Det4Key = d4.det_Key'
      end
      item
        TableName = '_Dets d5'
        JoinKind = jkLeftOuter
        JoinExp = 'fpl_Det5Key = d5.det_Key'
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'fpl_CurrVarUnit = cu_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'fpl_AmntVarUnit = ut_Num'
      end>
    Fields = <
      item
        Desc = 'كليد سطر'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد روش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_FinPatKey'
        MasterFieldName = 'fp_Key'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'ترتيب سطر'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Order'
        AlwaysUsed = True
        Required = True
        AutoGenerateValue = arDefault
        UsageCtrl = ducNone
      end
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'fpl_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'نوع محتوي (نحوه بدست آوردن مبلغ)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_ContentType'
        AlwaysUsed = True
        Required = True
        ProviderFlags = [pfInUpdate]
        PickList.Strings = (
          'فاقد محتوي'
          'يکي از فيلدهاي مشخصات پايه پرسنلي'
          'يکي از فيلدهاي اطلاعات متغير ماهانه'
          'آخرين مقدار يکي از فيلدهاي اصلي حقوق'
          'مقدار يکي از فيلدهاي اصلي حقوق پيش از محاسبات معوقه'
          'اختلاف مقدار يکي از فيلدهاي اصلي حقوق در اثر محاسبات معوقه'
          'يکي از متغيرهاي برنامه')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6')
        EditStyle = desPickListOnly
        OnDecideByValue = fpl_ContentTypeDecideByValue
      end
      item
        Desc = 'شرح محتوي (مبلغ)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_ContentDesc'
        SQLExpr = ''' '''
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        Searchability = dsNever
      end
      item
        Desc = 'كليد فيلد مشخصات پايه پرسنلي (مبلغ)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_ContentFixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد مشخصات پايه پرسنلي (مبلغ)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_ContentFixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'كليد فيلد اطلاعات متغير ماهانه (مبلغ)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_ContentWRFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد اطلاعات متغير ماهانه (مبلغ)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_ContentWRFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'كليد فيلد اصلي حقوق (مبلغ)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_ContentMainFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد اصلي حقوق (مبلغ)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_ContentMainFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'متغير برنامه (مبلغ)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_ContentVar'
        EditStyle = desPickListOnly
      end
      item
        Desc = 'نوع محتوي (نحوه بدست آوردن مبلغ ارزي)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_CurrContentType'
        AlwaysUsed = True
        Required = True
        ProviderFlags = [pfInUpdate]
        PickList.Strings = (
          'فاقد محتوي'
          'يکي از فيلدهاي مشخصات پايه پرسنلي'
          'يکي از فيلدهاي اطلاعات متغير ماهانه'
          'آخرين مقدار يکي از فيلدهاي اصلي حقوق'
          'مقدار يکي از فيلدهاي اصلي حقوق پيش از محاسبات معوقه'
          'اختلاف مقدار يکي از فيلدهاي اصلي حقوق در اثر محاسبات معوقه'
          'يکي از متغيرهاي برنامه')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6')
        EditStyle = desPickListOnly
        OnDecideByValue = fpl_CurrContentTypeDecideByValue
      end
      item
        Desc = 'شرح محتوي (مبلغ ارزي)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_CurrContentDesc'
        SQLExpr = ''' '''
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        Searchability = dsNever
      end
      item
        Desc = 'كليد فيلد مشخصات پايه پرسنلي (مبلغ ارزي)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_CurrContentFixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد مشخصات پايه پرسنلي (مبلغ ارزي)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_CurrContentFixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'كليد فيلد اطلاعات متغير ماهانه (مبلغ ارزي)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_CurrContentWRFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد اطلاعات متغير ماهانه (مبلغ ارزي)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_CurrContentWRFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'كليد فيلد اصلي حقوق (مبلغ ارزي)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_CurrContentMainFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد اصلي حقوق (مبلغ ارزي)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_CurrContentMainFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'متغير برنامه (مبلغ ارزي)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_CurrContentVar'
        EditStyle = desPickListOnly
      end
      item
        Desc = 'واحد پول متغير برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_CurrVarUnit'
        UsageCtrl = ducNone
        OnValidate = cu_NumValidate
      end
      item
        Desc = 'کد واحد پول متغير برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_CurrVarUnitCode'
        SQLExpr = 'cu_Code'
        JoinTableName = '_CurrUnits'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد پول متغير برنامه'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'fpl_CurrVarUnitName'
        SQLExpr = 'cu_Name'
        JoinTableName = '_CurrUnits'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) واحد پول متغير برنامه'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'fpl_CurrVarUnitOName'
        SQLExpr = 'cu_OtherName'
        JoinTableName = '_CurrUnits'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'واحد پول متغير برنامه'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'fpl_CurrVarUnitNameLU'
        KeyFields = 'fpl_CurrVarUnit'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Name'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
      end
      item
        Desc = 'نوع محتوي (نحوه بدست آوردن مقدار)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_AmntContentType'
        AlwaysUsed = True
        Required = True
        ProviderFlags = [pfInUpdate]
        PickList.Strings = (
          'فاقد محتوي'
          'يکي از فيلدهاي مشخصات پايه پرسنلي'
          'يکي از فيلدهاي اطلاعات متغير ماهانه'
          'آخرين مقدار يکي از فيلدهاي اصلي حقوق'
          'مقدار يکي از فيلدهاي اصلي حقوق پيش از محاسبات معوقه'
          'اختلاف مقدار يکي از فيلدهاي اصلي حقوق در اثر محاسبات معوقه'
          'يکي از متغيرهاي برنامه')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6')
        EditStyle = desPickListOnly
        OnDecideByValue = fpl_AmntContentTypeDecideByValue
      end
      item
        Desc = 'شرح محتوي (مقدار)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_AmntContentDesc'
        SQLExpr = ''' '''
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        Searchability = dsNever
      end
      item
        Desc = 'كليد فيلد مشخصات پايه پرسنلي (مقدار)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_AmntContentFixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد مشخصات پايه پرسنلي (مقدار)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_AmntContentFixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'كليد فيلد اطلاعات متغير ماهانه (مقدار)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_AmntContentWRFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد اطلاعات متغير ماهانه (مقدار)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_AmntContentWRFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'كليد فيلد اصلي حقوق (مقدار)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_AmntContentMainFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد اصلي حقوق (مقدار)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_AmntContentMainFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'متغير برنامه (مقدار)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_AmntContentVar'
        EditStyle = desPickListOnly
      end
      item
        Desc = 'واحد متغير برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_AmntVarUnit'
        UsageCtrl = ducNone
        OnValidate = ut_NumValidate
      end
      item
        Desc = 'کد واحد متغير برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_AmntVarUnitCode'
        SQLExpr = 'ut_Code'
        JoinTableName = '_Units'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد متغير برنامه'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'fpl_AmntVarUnitName'
        SQLExpr = 'ut_Name'
        JoinTableName = '_Units'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) واحد متغير برنامه'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'fpl_AmntVarUnitOName'
        SQLExpr = 'ut_OtherName'
        JoinTableName = '_Units'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'واحد متغير برنامه'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'fpl_AmntVarUnitNameLU'
        KeyFields = 'fpl_AmntVarUnit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
      end
      item
        Desc = 'طرف سطر'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_IsCredit'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بستانکار;بدهکار'
      end
      item
        Desc = 'نوع دستمزد سطر'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_TransWageKind'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7'
          '8'
          '9'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7'
          '8'
          '9'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'نحوه سرجمع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_TotalState'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'بدون سرجمع و به جزييترين فرم ممکن'
          'جمع کل یراي تمام اقلام'
          'سرجمع به تفکيک اعضاي معينکننده')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = fpl_TotalStateDecideByValue
      end
      item
        Desc = 'كليد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_AccKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = acc_KeyValidate
      end
      item
        Desc = 'کد حساب'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'fpl_AccCode'
        SQLExpr = 'ac.acc_Code'
        JoinTableName = '_Accs ac'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب حساب'
        OnValidate = acc_CodeValidate
        OnEditBtnClick = acc_CodeEditBtnClick
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_AccName'
        SQLExpr = 'ac.acc_Name'
        JoinTableName = '_Accs ac'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام حساب'
        OnValidate = acc_NameValidate
        OnEditBtnClick = acc_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_AccOName'
        SQLExpr = 'ac.acc_OtherName'
        JoinTableName = '_Accs ac'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كليد تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Det1Key'
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'کد تفصيلي 1'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'fpl_Det1Code'
        SQLExpr = 'd1.det_Code'
        JoinTableName = '_Dets d1'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det1Name'
        SQLExpr = 'd1.det_Name'
        JoinTableName = '_Dets d1'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det1OName'
        SQLExpr = 'd1.det_OtherName'
        JoinTableName = '_Dets d1'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كليد تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Det2Key'
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'کد تفصيلي 2'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'fpl_Det2Code'
        SQLExpr = 'd2.det_Code'
        JoinTableName = '_Dets d2'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det2Name'
        SQLExpr = 'd2.det_Name'
        JoinTableName = '_Dets d2'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det2OName'
        SQLExpr = 'd2.det_OtherName'
        JoinTableName = '_Dets d2'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كليد تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Det3Key'
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'کد تفصيلي 3'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'fpl_Det3Code'
        SQLExpr = 'd3.det_Code'
        JoinTableName = '_Dets d3'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det3Name'
        SQLExpr = 'd3.det_Name'
        JoinTableName = '_Dets d3'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det3OName'
        SQLExpr = 'd3.det_OtherName'
        JoinTableName = '_Dets d3'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كليد تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Det4Key'
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'کد تفصيلي 4'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'fpl_Det4Code'
        SQLExpr = 'd4.det_Code'
        JoinTableName = '_Dets d4'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det4Name'
        SQLExpr = 'd4.det_Name'
        JoinTableName = '_Dets d4'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det4OName'
        SQLExpr = 'd4.det_OtherName'
        JoinTableName = '_Dets d4'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كليد تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Det5Key'
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'کد تفصيلي 5'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'fpl_Det5Code'
        SQLExpr = 'd5.det_Code'
        JoinTableName = '_Dets d5'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det5Name'
        SQLExpr = 'd5.det_Name'
        JoinTableName = '_Dets d5'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det5OName'
        SQLExpr = 'd5.det_OtherName'
        JoinTableName = '_Dets d5'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'منبع الگوي کد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_AccSrc'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم استفاده از الگوي کد'
          'الگوي کد به همراه شماره پرسنلي'
          'الگوي کد به همراه يک فيلد عددي از مشخصات پايه پرسنل')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = fpl_AccSrcDecideByValue
      end
      item
        Desc = 'كليد فيلد پرسنلي الگوي کد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_AccFixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد پرسنلي الگوي کد حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_AccFixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'الگوي کد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_AccCodePattern'
        CodePattern = ncpOrva
      end
      item
        Desc = 'منبع الگوي کد تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Det1Src'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم استفاده از الگوي کد'
          'الگوي کد به همراه شماره پرسنلي'
          'الگوي کد به همراه يک فيلد عددي از مشخصات پايه پرسنل')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = fpl_DetSrcDecideByValue
      end
      item
        Desc = 'كليد فيلد پرسنلي الگوي کد تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Det1FixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد پرسنلي الگوي کد تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det1FixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'الگوي کد تفصيلي 1'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det1CodePattern'
        CodePattern = ncpOrva
      end
      item
        Desc = 'منبع الگوي کد تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Det2Src'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم استفاده از الگوي کد'
          'الگوي کد به همراه شماره پرسنلي'
          'الگوي کد به همراه يک فيلد عددي از مشخصات پايه پرسنل')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = fpl_DetSrcDecideByValue
      end
      item
        Desc = 'كليد فيلد پرسنلي الگوي کد تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Det2FixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد پرسنلي الگوي کد تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det2FixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'الگوي کد تفصيلي 2'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det2CodePattern'
        CodePattern = ncpOrva
      end
      item
        Desc = 'منبع الگوي کد تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Det3Src'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم استفاده از الگوي کد'
          'الگوي کد به همراه شماره پرسنلي'
          'الگوي کد به همراه يک فيلد عددي از مشخصات پايه پرسنل')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = fpl_DetSrcDecideByValue
      end
      item
        Desc = 'كليد فيلد پرسنلي الگوي کد تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Det3FixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد پرسنلي الگوي کد تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det3FixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'الگوي کد تفصيلي 3'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det3CodePattern'
        CodePattern = ncpOrva
      end
      item
        Desc = 'منبع الگوي کد تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Det4Src'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم استفاده از الگوي کد'
          'الگوي کد به همراه شماره پرسنلي'
          'الگوي کد به همراه يک فيلد عددي از مشخصات پايه پرسنل')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = fpl_DetSrcDecideByValue
      end
      item
        Desc = 'كليد فيلد پرسنلي الگوي کد تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Det4FixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد پرسنلي الگوي کد تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det4FixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'الگوي کد تفصيلي 4'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det4CodePattern'
        CodePattern = ncpOrva
      end
      item
        Desc = 'منبع الگوي کد تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Det5Src'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم استفاده از الگوي کد'
          'الگوي کد به همراه شماره پرسنلي'
          'الگوي کد به همراه يک فيلد عددي از مشخصات پايه پرسنل')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = fpl_DetSrcDecideByValue
      end
      item
        Desc = 'كليد فيلد پرسنلي الگوي کد تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Det5FixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد پرسنلي الگوي کد تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det5FixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'الگوي کد تفصيلي 5'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Det5CodePattern'
        CodePattern = ncpOrva
      end
      item
        Desc = 'شرح حساب و تفصيليها'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_AccDetPatDesc'
        SQLExpr = ''' '''
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
      end
      item
        Desc = 'استفاده از تفصيلي پرسنل'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_UseStaffDet'
        Required = True
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = fpl_UseStaffDetDecideByValue
      end
      item
        Desc = 'شماره تفصيلي پرسنل'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_StaffDetNum'
        Required = True
        PickList.Strings = (
          'تفصيلي 1'
          'تفصيلي 2'
          'تفصيلي 3'
          'تفصيلي 4'
          'تفصيلي 5')
        ValueList.Strings = (
          '1'
          '2'
          '3'
          '4'
          '5')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'خطا در صورت عدم وجود تفصيلي پرسنل'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_ErrorOnNoStaffDet'
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'تسهيم بر حسب نوع رخداد'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_UseDTR'
        Required = True
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = fpl_UseDTRDecideByValue
      end
      item
        Desc = 'كليد فيلد معينکننده تسهيم'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_DTREnumFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد فيلد مقدار تسهيم'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_DTRValueFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلدهاي تسهيم بر حسب نوع رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_DTRFieldsNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'فيلدهاي تسهيم بر حسب نوع رخداد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = fpl_DTRFieldsNumNameEditBtnClick
      end
      item
        Desc = 'استفاده از حساب عضو تسهيم'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_UseDTRAcc'
        Required = True
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = fpl_UseDTRAccDecideByValue
      end
      item
        Desc = 'خطا در صورت عدم وجود حساب عضو تسهيم'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_ErrorOnNoDTRAcc'
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'استفاده از تفصيلي عضو تسهيم'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_UseDTRDet'
        Required = True
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = fpl_UseDTRDetDecideByValue
      end
      item
        Desc = 'شماره تفصيلي عضو تسهيم'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_DTRDetNum'
        Required = True
        PickList.Strings = (
          'تفصيلي 1'
          'تفصيلي 2'
          'تفصيلي 3'
          'تفصيلي 4'
          'تفصيلي 5')
        ValueList.Strings = (
          '1'
          '2'
          '3'
          '4'
          '5')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'خطا در صورت عدم وجود تفصيلي عضو تسهيم'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_ErrorOnNoDTRDet'
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'منبع معينکننده 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_UseEnum1'
        AlwaysUsed = True
        Required = True
        ProviderFlags = [pfInUpdate]
        PickList.Strings = (
          'فاقد محتوي'
          'يکي از فيلدهاي مشخصات پايه پرسنلي'
          'يکي از فيلدهاي اطلاعات متغير ماهانه'
          'آخرين مقدار يکي از فيلدهاي اصلي حقوق'
          'مقدار يکي از فيلدهاي اصلي حقوق پيش از محاسبات معوقه')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4')
        EditStyle = desPickListOnly
        OnDecideByValue = fpl_UseEnumDecideByValue
      end
      item
        Desc = 'كليد فيلد معينکننده 1 از مشخصات پايه پرسنلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Enum1FixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد معينکننده 1 از مشخصات پايه پرسنلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Enum1FixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'كليد فيلد معينکننده 1 از اطلاعات متغير ماهانه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Enum1WRFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد معينکننده 1 از اطلاعات متغير ماهانه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Enum1WRFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'كليد فيلد معينکننده 1 از فيلدهاي اصلي حقوق'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Enum1MainFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد معينکننده 1 از فيلدهاي اصلي حقوق'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Enum1MainFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'استفاده از حساب عضو معينکننده 1'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_UseEnum1Acc'
        Required = True
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = fpl_UseEnumAccDecideByValue
      end
      item
        Desc = 'خطا در صورت عدم وجود حساب عضو معينکننده 1'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_ErrorOnNoEnum1Acc'
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'استفاده از تفصيلي عضو معينکننده 1'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_UseEnum1Det'
        Required = True
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = fpl_UseEnumDetDecideByValue
      end
      item
        Desc = 'شماره تفصيلي عضو معينکننده 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Enum1DetNum'
        Required = True
        PickList.Strings = (
          'تفصيلي 1'
          'تفصيلي 2'
          'تفصيلي 3'
          'تفصيلي 4'
          'تفصيلي 5')
        ValueList.Strings = (
          '1'
          '2'
          '3'
          '4'
          '5')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'خطا در صورت عدم وجود تفصيلي عضو معينکننده 1'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_ErrorOnNoEnum1Det'
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'منبع معينکننده 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_UseEnum2'
        AlwaysUsed = True
        Required = True
        ProviderFlags = [pfInUpdate]
        PickList.Strings = (
          'فاقد محتوي'
          'يکي از فيلدهاي مشخصات پايه پرسنلي'
          'يکي از فيلدهاي اطلاعات متغير ماهانه'
          'آخرين مقدار يکي از فيلدهاي اصلي حقوق'
          'مقدار يکي از فيلدهاي اصلي حقوق پيش از محاسبات معوقه')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4')
        EditStyle = desPickListOnly
        OnDecideByValue = fpl_UseEnumDecideByValue
      end
      item
        Desc = 'كليد فيلد معينکننده 2 از مشخصات پايه پرسنلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Enum2FixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد معينکننده 2 از مشخصات پايه پرسنلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Enum2FixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'كليد فيلد معينکننده 2 از اطلاعات متغير ماهانه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Enum2WRFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد معينکننده 2 از اطلاعات متغير ماهانه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Enum2WRFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'كليد فيلد معينکننده 2 از فيلدهاي اصلي حقوق'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Enum2MainFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد معينکننده 2 از فيلدهاي اصلي حقوق'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_Enum2MainFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'استفاده از حساب عضو معينکننده 2'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_UseEnum2Acc'
        Required = True
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = fpl_UseEnumAccDecideByValue
      end
      item
        Desc = 'خطا در صورت عدم وجود حساب عضو معينکننده 2'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_ErrorOnNoEnum2Acc'
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'استفاده از تفصيلي عضو معينکننده 2'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_UseEnum2Det'
        Required = True
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = fpl_UseEnumDetDecideByValue
      end
      item
        Desc = 'شماره تفصيلي عضو معينکننده 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fpl_Enum2DetNum'
        Required = True
        PickList.Strings = (
          'تفصيلي 1'
          'تفصيلي 2'
          'تفصيلي 3'
          'تفصيلي 4'
          'تفصيلي 5')
        ValueList.Strings = (
          '1'
          '2'
          '3'
          '4'
          '5')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'خطا در صورت عدم وجود تفصيلي عضو معينکننده 2'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'fpl_ErrorOnNoEnum2Det'
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'شرح تکميلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_AuxDesc'
        SQLExpr = ''' '''
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
      end
      item
        Desc = 'شرح سطر سند'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fpl_TransDesc'
        EditStyle = desEllipsis
        EllipsisHint = 'تعیین شرح سطر سند'
        OnEditBtnClick = fpl_TransDescEditBtnClick
      end>
    OrderByClause = 'fpl_Order'
    MasterDataSetDef = dsd_SingleWFinPat
  end
  object dsd_WFinPats: TDataSetDef
    Desc = 'روشهاي تشکيل سند دستمزد'
    DSName = 'WFinPatsDS'
    TableName = '_WFinPats'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'fp_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'اطلاعات روش تشکيل سند دستمزد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_SingleWFinPat'
      end>
  end
  object dsd_PrnWFinPats: TDataSetDef
    Desc = 'روشهاي تشکيل سند دستمزد'
    DSName = 'PrnWFinPatsDS'
    TableName = '_WFinPats'
    Fields = <
      item
        Desc = 'روشهاي تشکيل سند دستمزد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_WFinPats'
      end>
  end
  object dsd_PrnWFinPatLines: TDataSetDef
    Desc = 'سطرهاي روش تشکيل سند دستمزد'
    DSName = 'PrnWFinPatLinesDS'
    TableName = '_WFinPatLines'
    Fields = <
      item
        Desc = 'سطرهاي روش تشکيل سند دستمزد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_WFinPatLines'
      end>
    OrderByClause = 'fpl_Order'
    MasterDataSetDef = dsd_PrnWFinPats
  end
  object dd_WFinPats: TDataDef
    Desc = 'روشهاي تشکيل سند دستمزد'
    DescZfd = 'روشهاي تشکيل سند دستمزد'
    DescZpd = 'روشهاي تشکيل سند دستمزد'
    _DataSetDef = dsd_WFinPats
    DDId = 433
  end
  object dd_SingleWFinPat: TDataDef
    Desc = 'تدوين سطرهاي يک روش تشکيل سند دستمزد'
    DescZfd = 'تدوين سطرهاي يک روش تشکيل سند دستمزد'
    DescZpd = 'تدوين سطرهاي يک روش تشکيل سند دستمزد'
    _DataSetDef = dsd_SingleWFinPat
    DDId = 434
  end
  object dd_PrnWFinPats: TDataDef
    Desc = 'روشهاي تشکيل سند دستمزد'
    DescZfd = 'روشهاي تشکيل سند دستمزد'
    DescZpd = 'روشهاي تشکيل سند دستمزد'
    _DataSetDef = dsd_PrnWFinPats
    DDId = 434
  end
  object dsd_SingleWTransFinPat: TDataSetDef
    Desc = 'تعریف يک روش تشکیل سند از رخدادهای دستمزد'
    DSName = 'SingleWTransFinPatDS'
    TableName = '_WTransFinPats'
    JoinTables = <
      item
        TableName = '_WTransKinds'
        JoinKind = jkLeftOuter
        JoinExp = 'trfp_TransKindKey = trk_Key'
      end
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'ui.u_Num = trfp_PrgInserter'
      end
      item
        TableName = '_Users um'
        JoinKind = jkLeftOuter
        JoinExp = 'um.u_Num = trfp_PrgModifier'
      end>
    Fields = <
      item
        Desc = 'كليد روش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfp_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'کد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfp_Code'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfp_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfp_OName'
      end
      item
        Desc = 'كليد نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfp_TransKindKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = TransKindKeyValidate
      end
      item
        Desc = 'کد نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfp_TRKindCode'
        SQLExpr = 'trk_Code'
        JoinTableName = '_WTransKinds'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام نوع رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfp_TRKindName'
        SQLExpr = 'trk_Name'
        JoinTableName = '_WTransKinds'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) نوع رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfp_TRKindOName'
        SQLExpr = 'trk_OName'
        JoinTableName = '_WTransKinds'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'trfp_Note'
        Sortability = dsNever
      end
      item
        Desc = 'تاريخ و زمان ايجاد برنامه'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'trfp_PrgDateTime'
      end
      item
        Desc = 'تاريخ و زمان آخرين اصلاح برنامه'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'trfp_PrgModifyDateTime'
      end
      item
        Desc = 'شماره كاربر ايجاد كننده برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfp_PrgInserter'
        ProviderFlags = []
        UsageCtrl = ducNone
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام كاربر ايجاد كننده برنامه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'trfp_PrgInserterName'
        SQLExpr = 'ui.u_Name'
        JoinTableName = '_Users ui'
      end
      item
        Desc = 'نام ديگر كاربر ايجاد كننده برنامه'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'trfp_PrgInserterOName'
        SQLExpr = 'ui.u_OtherName'
        JoinTableName = '_Users ui'
      end
      item
        Desc = 'شماره كاربر اصلاح كننده برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfp_PrgModifier'
        ProviderFlags = []
        UsageCtrl = ducNone
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام كاربر اصلاح كننده برنامه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfp_PrgModifierName'
        SQLExpr = 'um.u_Name'
        JoinTableName = '_Users um'
      end
      item
        Desc = 'نام ديگر كاربر اصلاح كننده برنامه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfp_PrgModifierOName'
        SQLExpr = 'um.u_OtherName'
        JoinTableName = '_Users um'
      end
      item
        Desc = 'اندازه متن برنامه (کاراکتر)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfp_PrgSrcSize'
        SQLExpr = 'DataLength(trfp_PrgSrc) / 2'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'اندازه کد قابل اجرای برنامه (بایت)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfp_PrgZexSize'
        SQLExpr = 'DataLength(trfp_PrgZex)'
        ReadOnly = True
        ProviderFlags = []
      end>
  end
  object dsd_WTransFinPatLines: TDataSetDef
    Desc = 'سطرهاي روش تشکيل سند از رخدادهای دستمزد'
    DSName = 'WTransFinPatLinesDS'
    TableName = '_WTransFinPatLines'
    JoinTables = <
      item
        TableName = '_Accs ac'
        JoinExp = 'trfpl_AccKey = ac.acc_Key'
      end
      item
        TableName = '_Dets d1'
        JoinKind = jkLeftOuter
        JoinExp = 'trfpl_Det1Key = d1.det_Key'
      end
      item
        TableName = '_Dets d2'
        JoinKind = jkLeftOuter
        JoinExp = 'trfpl_Det2Key = d2.det_Key'
      end
      item
        TableName = '_Dets d3'
        JoinKind = jkLeftOuter
        JoinExp = 'trfpl_Det3Key = d3.det_Key'
      end
      item
        TableName = '_Dets d4'
        JoinKind = jkLeftOuter
        JoinExp = 'trfpl_Det4Key = d4.det_Key'
      end
      item
        TableName = '_Dets d5'
        JoinKind = jkLeftOuter
        JoinExp = 'trfpl_Det5Key = d5.det_Key'
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'trfpl_CurrVarUnit = cu_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'trfpl_AmntVarUnit = ut_Num'
      end>
    Fields = <
      item
        Desc = 'كليد سطر'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'ترتيب سطر'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Order'
        AlwaysUsed = True
        Required = True
        AutoGenerateValue = arDefault
        UsageCtrl = ducNone
      end
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'trfpl_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'نوع محتوي (نحوه بدست آوردن مبلغ)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_ContentType'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'فاقد محتوي'
          'يکي از فيلدهاي رخداد (همان نوع رخداد)'
          'يکي از متغيرهاي برنامه')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = trfpl_ContentTypeDecideByValue
      end
      item
        Desc = 'شرح محتوي (مبلغ)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_ContentDesc'
        SQLExpr = ''' '''
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        Searchability = dsNever
      end
      item
        Desc = 'كليد فيلد رخداد (مبلغ)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_ContentFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد رخداد (مبلغ)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_ContentFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'متغير برنامه (مبلغ)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_ContentVar'
        EditStyle = desPickListOnly
      end
      item
        Desc = 'نوع محتوي (نحوه بدست آوردن مبلغ ارزي)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_CurrContentType'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'فاقد محتوي'
          'يکي از فيلدهاي رخداد (همان نوع رخداد)'
          'يکي از متغيرهاي برنامه')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = trfpl_CurrContentTypeDecideByValue
      end
      item
        Desc = 'شرح محتوي (مبلغ ارزي)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_CurrContentDesc'
        SQLExpr = ''' '''
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        Searchability = dsNever
      end
      item
        Desc = 'كليد فيلد رخداد (مبلغ ارزي)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_CurrContentFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد رخداد (مبلغ ارزي)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_CurrContentFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'متغير برنامه (مبلغ ارزي)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_CurrContentVar'
        EditStyle = desPickListOnly
      end
      item
        Desc = 'واحد پول متغير برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_CurrVarUnit'
        UsageCtrl = ducNone
        OnValidate = cu_NumValidate
      end
      item
        Desc = 'کد واحد پول متغير برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_CurrVarUnitCode'
        SQLExpr = 'cu_Code'
        JoinTableName = '_CurrUnits'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد پول متغير برنامه'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'trfpl_CurrVarUnitName'
        SQLExpr = 'cu_Name'
        JoinTableName = '_CurrUnits'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) واحد پول متغير برنامه'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'trfpl_CurrVarUnitOName'
        SQLExpr = 'cu_OtherName'
        JoinTableName = '_CurrUnits'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'واحد پول متغير برنامه'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'trfpl_CurrVarUnitNameLU'
        KeyFields = 'trfpl_CurrVarUnit'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Name'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
      end
      item
        Desc = 'نوع محتوي (نحوه بدست آوردن مقدار)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_AmntContentType'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'فاقد محتوي'
          'يکي از فيلدهاي رخداد (همان نوع رخداد)'
          'يکي از متغيرهاي برنامه')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = trfpl_AmntContentTypeDecideByValue
      end
      item
        Desc = 'شرح محتوي (مقدار)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_AmntContentDesc'
        SQLExpr = ''' '''
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        Searchability = dsNever
      end
      item
        Desc = 'كليد فيلد رخداد (مقدار)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_AmntContentFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد رخداد (مقدار)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_AmntContentFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'متغير برنامه (مقدار)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_AmntContentVar'
        EditStyle = desPickListOnly
      end
      item
        Desc = 'واحد متغير برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_AmntVarUnit'
        UsageCtrl = ducNone
        OnValidate = ut_NumValidate
      end
      item
        Desc = 'کد واحد متغير برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_AmntVarUnitCode'
        SQLExpr = 'ut_Code'
        JoinTableName = '_Units'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام واحد متغير برنامه'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'trfpl_AmntVarUnitName'
        SQLExpr = 'ut_Name'
        JoinTableName = '_Units'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) واحد متغير برنامه'
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'trfpl_AmntVarUnitOName'
        SQLExpr = 'ut_OtherName'
        JoinTableName = '_Units'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'واحد متغير برنامه'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'trfpl_AmntVarUnitNameLU'
        KeyFields = 'trfpl_AmntVarUnit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
      end
      item
        Desc = 'طرف سطر'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'trfpl_IsCredit'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بستانکار;بدهکار'
      end
      item
        Desc = 'نوع دستمزد سطر'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_TransWageKind'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7'
          '8'
          '9'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7'
          '8'
          '9'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'نحوه سرجمع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_TotalState'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'بدون سرجمع و به جزييترين فرم ممکن'
          'جمع کل یراي تمام اقلام'
          'سرجمع به تفکيک اعضاي معينکننده'
          'سرجمع برحسب هر يک از پرسنل')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        EditStyle = desPickListOnly
        OnDecideByValue = trfpl_TotalStateDecideByValue
      end
      item
        Desc = 'كليد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_AccKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = acc_KeyValidate
      end
      item
        Desc = 'کد حساب'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'trfpl_AccCode'
        SQLExpr = 'ac.acc_Code'
        JoinTableName = '_Accs ac'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب حساب'
        OnValidate = acc_CodeValidate
        OnEditBtnClick = acc_CodeEditBtnClick
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_AccName'
        SQLExpr = 'ac.acc_Name'
        JoinTableName = '_Accs ac'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام حساب'
        OnValidate = acc_NameValidate
        OnEditBtnClick = acc_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_AccOName'
        SQLExpr = 'ac.acc_OtherName'
        JoinTableName = '_Accs ac'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كليد تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Det1Key'
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'کد تفصيلي 1'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'trfpl_Det1Code'
        SQLExpr = 'd1.det_Code'
        JoinTableName = '_Dets d1'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det1Name'
        SQLExpr = 'd1.det_Name'
        JoinTableName = '_Dets d1'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det1OName'
        SQLExpr = 'd1.det_OtherName'
        JoinTableName = '_Dets d1'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كليد تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Det2Key'
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'کد تفصيلي 2'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'trfpl_Det2Code'
        SQLExpr = 'd2.det_Code'
        JoinTableName = '_Dets d2'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det2Name'
        SQLExpr = 'd2.det_Name'
        JoinTableName = '_Dets d2'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det2OName'
        SQLExpr = 'd2.det_OtherName'
        JoinTableName = '_Dets d2'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كليد تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Det3Key'
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'کد تفصيلي 3'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'trfpl_Det3Code'
        SQLExpr = 'd3.det_Code'
        JoinTableName = '_Dets d3'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det3Name'
        SQLExpr = 'd3.det_Name'
        JoinTableName = '_Dets d3'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det3OName'
        SQLExpr = 'd3.det_OtherName'
        JoinTableName = '_Dets d3'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كليد تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Det4Key'
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'کد تفصيلي 4'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'trfpl_Det4Code'
        SQLExpr = 'd4.det_Code'
        JoinTableName = '_Dets d4'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det4Name'
        SQLExpr = 'd4.det_Name'
        JoinTableName = '_Dets d4'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det4OName'
        SQLExpr = 'd4.det_OtherName'
        JoinTableName = '_Dets d4'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كليد تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Det5Key'
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'کد تفصيلي 5'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'trfpl_Det5Code'
        SQLExpr = 'd5.det_Code'
        JoinTableName = '_Dets d5'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det5Name'
        SQLExpr = 'd5.det_Name'
        JoinTableName = '_Dets d5'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det5OName'
        SQLExpr = 'd5.det_OtherName'
        JoinTableName = '_Dets d5'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'منبع الگوي کد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_AccSrc'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم استفاده از الگوي کد'
          'الگوي کد به همراه شماره پرسنلي'
          'الگوي کد به همراه يک فيلد عددي از مشخصات پايه پرسنل')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = trfpl_AccSrcDecideByValue
      end
      item
        Desc = 'كليد فيلد پرسنلي الگوي کد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_AccFixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد پرسنلي الگوي کد حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_AccFixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'الگوي کد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_AccCodePattern'
        CodePattern = ncpOrva
      end
      item
        Desc = 'منبع الگوي کد تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Det1Src'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم استفاده از الگوي کد'
          'الگوي کد به همراه شماره پرسنلي'
          'الگوي کد به همراه يک فيلد عددي از مشخصات پايه پرسنل')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = trfpl_DetSrcDecideByValue
      end
      item
        Desc = 'كليد فيلد پرسنلي الگوي کد تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Det1FixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد پرسنلي الگوي کد تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det1FixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'الگوي کد تفصيلي 1'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det1CodePattern'
        CodePattern = ncpOrva
      end
      item
        Desc = 'منبع الگوي کد تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Det2Src'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم استفاده از الگوي کد'
          'الگوي کد به همراه شماره پرسنلي'
          'الگوي کد به همراه يک فيلد عددي از مشخصات پايه پرسنل')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = trfpl_DetSrcDecideByValue
      end
      item
        Desc = 'كليد فيلد پرسنلي الگوي کد تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Det2FixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد پرسنلي الگوي کد تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det2FixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'الگوي کد تفصيلي 2'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det2CodePattern'
        CodePattern = ncpOrva
      end
      item
        Desc = 'منبع الگوي کد تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Det3Src'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم استفاده از الگوي کد'
          'الگوي کد به همراه شماره پرسنلي'
          'الگوي کد به همراه يک فيلد عددي از مشخصات پايه پرسنل')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = trfpl_DetSrcDecideByValue
      end
      item
        Desc = 'كليد فيلد پرسنلي الگوي کد تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Det3FixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد پرسنلي الگوي کد تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det3FixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'الگوي کد تفصيلي 3'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det3CodePattern'
        CodePattern = ncpOrva
      end
      item
        Desc = 'منبع الگوي کد تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Det4Src'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم استفاده از الگوي کد'
          'الگوي کد به همراه شماره پرسنلي'
          'الگوي کد به همراه يک فيلد عددي از مشخصات پايه پرسنل')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = trfpl_DetSrcDecideByValue
      end
      item
        Desc = 'كليد فيلد پرسنلي الگوي کد تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Det4FixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد پرسنلي الگوي کد تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det4FixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'الگوي کد تفصيلي 4'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det4CodePattern'
        CodePattern = ncpOrva
      end
      item
        Desc = 'منبع الگوي کد تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Det5Src'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم استفاده از الگوي کد'
          'الگوي کد به همراه شماره پرسنلي'
          'الگوي کد به همراه يک فيلد عددي از مشخصات پايه پرسنل')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        OnDecideByValue = trfpl_DetSrcDecideByValue
      end
      item
        Desc = 'كليد فيلد پرسنلي الگوي کد تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Det5FixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد پرسنلي الگوي کد تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det5FixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'الگوي کد تفصيلي 5'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Det5CodePattern'
        CodePattern = ncpOrva
      end
      item
        Desc = 'شرح حساب و تفصيليها'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_AccDetPatDesc'
        SQLExpr = ''' '''
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
      end
      item
        Desc = 'استفاده از تفصيلي پرسنل'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'trfpl_UseStaffDet'
        Required = True
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = trfpl_UseStaffDetDecideByValue
      end
      item
        Desc = 'شماره تفصيلي پرسنل'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_StaffDetNum'
        Required = True
        PickList.Strings = (
          'تفصيلي 1'
          'تفصيلي 2'
          'تفصيلي 3'
          'تفصيلي 4'
          'تفصيلي 5')
        ValueList.Strings = (
          '1'
          '2'
          '3'
          '4'
          '5')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'خطا در صورت عدم وجود تفصيلي پرسنل'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'trfpl_ErrorOnNoStaffDet'
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'منبع معينکننده 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_UseEnum1'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم استفاده از معينکننده'
          'فيلد معينکننده از مشخصات پايه پرسنلي'
          'فيلد معينکننده از اطلاعات متغير ماهانه'
          'فيلد معينکننده از رخداد (همان نوع رخداد)')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        EditStyle = desPickListOnly
        OnDecideByValue = trfpl_UseEnumDecideByValue
      end
      item
        Desc = 'كليد فيلد معينکننده 1 از مشخصات پايه پرسنلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Enum1FixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد معينکننده 1 از مشخصات پايه پرسنلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Enum1FixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'كليد فيلد معينکننده 1 از اطلاعات متغير ماهانه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Enum1WRFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد معينکننده 1 از اطلاعات متغير ماهانه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Enum1WRFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'كليد فيلد معينکننده 1 از همين نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Enum1TRFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد معينکننده 1 از همين نوع رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Enum1TRFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'استفاده از حساب عضو معينکننده 1'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'trfpl_UseEnum1Acc'
        Required = True
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = trfpl_UseEnumAccDecideByValue
      end
      item
        Desc = 'خطا در صورت عدم وجود حساب عضو معينکننده 1'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'trfpl_ErrorOnNoEnum1Acc'
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'استفاده از تفصيلي عضو معينکننده 1'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'trfpl_UseEnum1Det'
        Required = True
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = trfpl_UseEnumDetDecideByValue
      end
      item
        Desc = 'شماره تفصيلي عضو معينکننده 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Enum1DetNum'
        Required = True
        PickList.Strings = (
          'تفصيلي 1'
          'تفصيلي 2'
          'تفصيلي 3'
          'تفصيلي 4'
          'تفصيلي 5')
        ValueList.Strings = (
          '1'
          '2'
          '3'
          '4'
          '5')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'خطا در صورت عدم وجود تفصيلي عضو معينکننده 1'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'trfpl_ErrorOnNoEnum1Det'
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'منبع معينکننده 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_UseEnum2'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'عدم استفاده از معينکننده'
          'فيلد معينکننده از مشخصات پايه پرسنلي'
          'فيلد معينکننده از اطلاعات متغير ماهانه'
          'فيلد معينکننده از رخداد (همان نوع رخداد)')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        EditStyle = desPickListOnly
        OnDecideByValue = trfpl_UseEnumDecideByValue
      end
      item
        Desc = 'كليد فيلد معينکننده 2 از مشخصات پايه پرسنلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Enum2FixFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد معينکننده 2 از مشخصات پايه پرسنلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Enum2FixFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'كليد فيلد معينکننده 2 از اطلاعات متغير ماهانه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Enum2WRFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد معينکننده 2 از اطلاعات متغير ماهانه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Enum2WRFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'كليد فيلد معينکننده 2 از همين نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Enum2TRFieldKey'
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد معينکننده 2 از همين نوع رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_Enum2TRFieldNumName'
        SQLExpr = ''' '''
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فيلد'
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'استفاده از حساب عضو معينکننده 2'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'trfpl_UseEnum2Acc'
        Required = True
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = trfpl_UseEnumAccDecideByValue
      end
      item
        Desc = 'خطا در صورت عدم وجود حساب عضو معينکننده 2'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'trfpl_ErrorOnNoEnum2Acc'
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'استفاده از تفصيلي عضو معينکننده 2'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'trfpl_UseEnum2Det'
        Required = True
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = trfpl_UseEnumDetDecideByValue
      end
      item
        Desc = 'شماره تفصيلي عضو معينکننده 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_Enum2DetNum'
        Required = True
        PickList.Strings = (
          'تفصيلي 1'
          'تفصيلي 2'
          'تفصيلي 3'
          'تفصيلي 4'
          'تفصيلي 5')
        ValueList.Strings = (
          '1'
          '2'
          '3'
          '4'
          '5')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'خطا در صورت عدم وجود تفصيلي عضو معينکننده 2'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'trfpl_ErrorOnNoEnum2Det'
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'شرح تکميلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_AuxDesc'
        SQLExpr = ''' '''
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        Searchability = dsNever
      end
      item
        Desc = 'شرح رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'trfpl_TransDesc'
        EditStyle = desEllipsis
        EllipsisHint = 'تعیین شرح سطر سند'
        OnEditBtnClick = trfpl_TransDescEditBtnClick
      end
      item
        Desc = 'كليد روش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'trfpl_FinPatKey'
        MasterFieldName = 'trfp_Key'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end>
    OrderByClause = 'trfpl_Order'
    MasterDataSetDef = dsd_SingleWTransFinPat
  end
  object dsd_WTransFinPats: TDataSetDef
    Desc = 'روشهاي تشکيل سند از رخدادهای دستمزد'
    DSName = 'WTransFinPatsDS'
    TableName = '_WTransFinPats'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'fp_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'اطلاعات روش تشکيل سند از رخدادهای دستمزد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_SingleWTransFinPat'
      end>
  end
  object dsd_PrnWTransFinPats: TDataSetDef
    Desc = 'روشهاي تشکيل سند از رخدادهای دستمزد'
    DSName = 'PrnWTransFinPatsDS'
    TableName = '_WTransFinPats'
  end
  object dsd_PrnWTransFinPatLines: TDataSetDef
    Desc = 'سطرهاي روش تشکيل سند از رخدادهای دستمزد'
    DSName = 'PrnWTransFinPatLinesDS'
    TableName = '_WTransFinPatLines'
    OrderByClause = 'trfpl_Order'
    MasterDataSetDef = dsd_PrnWTransFinPats
  end
  object dd_WTransFinPats: TDataDef
    Desc = 'روشهاي تشکيل سند از رخدادهای دستمزد'
    DescZfd = 'روشهاي تشکيل سند از رخدادهای دستمزد'
    DescZpd = 'روشهاي تشکيل سند از رخدادهای دستمزد'
    _DataSetDef = dsd_WTransFinPats
    DDId = 468
  end
  object dd_SingleWTransFinPat: TDataDef
    Desc = 'تعریف يک روش تشکیل سند از رخدادهای دستمزد'
    DescZfd = 'تعریف يک روش تشکیل سند از رخدادهای دستمزد'
    DescZpd = 'تعریف يک روش تشکیل سند از رخدادهای دستمزد'
    _DataSetDef = dsd_SingleWTransFinPat
    DDId = 435
  end
  object dd_PrnWTransFinPats: TDataDef
    Desc = 'روشهاي تشکيل سند از رخدادهای دستمزد'
    DescZfd = 'روشهاي تشکيل سند از رخدادهای دستمزد'
    DescZpd = 'روشهاي تشکيل سند از رخدادهای دستمزد'
    _DataSetDef = dsd_PrnWTransFinPats
    DDId = 435
  end
end
