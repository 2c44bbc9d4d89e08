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
end
