object WExportDD_DM: TWExportDD_DM
  object dsd_SingleWTRDBFExpDefs: TDataSetDef
    Desc = 'روشهاي صدور اطلاعات رخدادها به فايل DBF'
    DSName = 'SingleWTRDBFExpDefsDS'
    TableName = '_WDBFExpDefs'
    JoinTables = <
      item
        TableName = '_WTransKinds'
        JoinExp = 'ded_TransKindKey = trk_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_WOtherPrgs'
        JoinExp = 'ded_PrgKey = op_Key'
        JoinKind = jkLeftOuter
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ded_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ded_Key'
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
        FieldName = 'ded_Code'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ded_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ded_OName'
      end
      item
        Desc = 'نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ded_TransKindKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = TransKindKeyValidate
      end
      item
        Desc = 'کد نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ded_TRKindCode'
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
        FieldName = 'ded_TRKindName'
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
        FieldName = 'ded_TRKindOName'
        SQLExpr = 'trk_OName'
        JoinTableName = '_WTransKinds'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ded_PrgKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = PrgKeyValidate
      end
      item
        Desc = 'برنامه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ded_PrgDesc'
        SQLExpr = 'op_Name'
        JoinTableName = '_WOtherPrgs'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب برنامه'
        OnValidate = PrgDescValidate
        OnEditBtnClick = PrgDescEditBtnClick
      end
      item
        Desc = 'فايل DBF'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ded_FileName'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب فايل DBF'
        OnEditBtnClick = ded_FileNameEditBtnClick
      end
      item
        Desc = 'کد صفحه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ded_CodePage'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
      end
      item
        Desc = 'فقط یک رکورد حاوی جمع دادهها صادر شود'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ded_IsTotal'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;'
      end
      item
        Desc = 'متغیرهای روش صدور'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ded_Vars'
        AlwaysUsed = True
        Visible = False
        UsageCtrl = ducNone
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ded_Note'
      end>
  end
  object dsd_WTRDBFExpLines: TDataSetDef
    Desc = 'سطرهاي روش صدور'
    DSName = 'WTRDBFExpLinesDS'
    TableName = '_WDBFExpLines'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'del_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'del_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'del_ExpDefKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'ded_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'del_Order'
        AlwaysUsed = True
        UsageCtrl = ducNone
        AutoGenerateValue = arDefault
      end
      item
        Desc = 'فيلد مقصد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'del_DstFieldNum'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
      end
      item
        Desc = 'نوع محتوا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'del_ContentType'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        OnDecideByValue = del_ContentTypeDecideByValue
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'del_ContentFixFieldKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnDecideByValue = del_ContentFieldKeyDecideByValue
      end
      item
        Desc = 'فیلد مشخصات پايه پرسنلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'del_ContentFixFieldNumName'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد محتوي'
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'del_ContentWRFieldKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnDecideByValue = del_ContentFieldKeyDecideByValue
      end
      item
        Desc = 'فیلد اطلاعات متغير ماهانه'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'del_ContentWRFieldNumName'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد محتوي'
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'del_ContentMainFieldKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnDecideByValue = del_ContentFieldKeyDecideByValue
      end
      item
        Desc = 'فیلد اصلي حقوق'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'del_ContentMainFieldNumName'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد محتوي'
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'del_ContentTRFieldKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnDecideByValue = del_ContentFieldKeyDecideByValue
      end
      item
        Desc = 'فیلد رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'del_ContentTRFieldNumName'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد محتوي'
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'متغير برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'del_ContentProgVar'
        EditStyle = desPickListOnly
      end
      item
        Desc = 'متغير روش صدور'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'del_ContentExpVar'
        EditStyle = desPickListOnly
      end
      item
        Desc = 'توصیف محتوی'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'del_ContentDesc'
        ProviderFlags = []
        OnGetText = ContentDescGetText
      end
      item
        Desc = 'عبارت ثابت'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'del_FixStr'
      end
      item
        Desc = 'معکوس'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'del_Invert'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;'
      end
      item
        Desc = 'استفاده از ارقام لاتین'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'del_LatinDigits'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;'
      end
      item
        Desc = 'کد به جاي نام'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'del_Enum_UnitCode'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;'
      end
      item
        Desc = 'تعداد ارقام اعشار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'del_DecDigits'
      end
      item
        Desc = 'فرمت تاريخ، زمان، مدت'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'del_DateTimeDurFormat'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب فرمت تاریخ، زمان، مدت'
        OnEditBtnClick = DateTimeDurFormatEditBtnClick
      end>
    OrderByClause = 'del_Order'
    MasterDataSetDef = dsd_SingleWTRDBFExpDefs
  end
  object dsd_WTRDBFExpDefs: TDataSetDef
    Desc = 'روشهاي صدور اطلاعات رخدادها به فايل DBF'
    DSName = 'WTRDBFExpDefsDS'
    TableName = '_WDBFExpDefs'
  end
  object dsd_PrnWTRDBFExpDefs: TDataSetDef
    Desc = 'روشهاي صدور اطلاعات رخدادها به فايل DBF'
    DSName = 'PrnWTRDBFExpDefsDS'
    TableName = '_WDBFExpDefs'
  end
  object dsd_PrnWTRDBFExpLines: TDataSetDef
    Desc = 'سطرهاي روش صدور'
    DSName = 'PrnWTRDBFExpLinesDS'
    TableName = '_WDBFExpLines'
    OrderByClause = 'del_Order'
    MasterDataSetDef = dsd_PrnWTRDBFExpDefs
  end
  object dd_WTRDBFExpDefs: TDataDef
    Desc = 'روشهاي صدور اطلاعات رخدادها به فايل DBF'
    _DataSetDef = dsd_WTRDBFExpDefs
    DDId = 443
  end
  object dd_SingleWTRDBFExpDefs: TDataDef
    Desc = 'روشهاي صدور اطلاعات رخدادها به فايل DBF'
    _DataSetDef = dsd_SingleWTRDBFExpDefs
    DDId = 444
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
  object dd_PrnWTRDBFExpDefs: TDataDef
    Desc = 'روشهاي صدور اطلاعات رخدادها به فايل DBF'
    _DataSetDef = dsd_PrnWTRDBFExpDefs
    DDId = 444
  end
  object dsd_SingleWDBFExpDefs: TDataSetDef
    Desc = 'روشهاي صدور اطلاعات اصلي به فايل DBF'
    DSName = 'SingleWDBFExpDefsDS'
    TableName = '_WDBFExpDefs'
  end
  object dsd_WDBFExpLines: TDataSetDef
    Desc = 'سطرهاي روش صدور'
    DSName = 'WDBFExpLinesDS'
    TableName = '_WDBFExpLines'
    OrderByClause = 'del_Order'
    MasterDataSetDef = dsd_SingleWDBFExpDefs
  end
  object dsd_WDBFExpDefs: TDataSetDef
    Desc = 'روشهاي صدور اطلاعات اصلي به فايل DBF'
    DSName = 'WDBFExpDefsDS'
    TableName = '_WDBFExpDefs'
  end
  object dsd_PrnWDBFExpDefs: TDataSetDef
    Desc = 'روشهاي صدور اطلاعات اصلي به فايل DBF'
    DSName = 'PrnWDBFExpDefsDS'
    TableName = '_WDBFExpDefs'
  end
  object dsd_PrnWDBFExpLines: TDataSetDef
    Desc = 'سطرهاي روش صدور'
    DSName = 'PrnWDBFExpLinesDS'
    TableName = '_WDBFExpLines'
    OrderByClause = 'del_Order'
    MasterDataSetDef = dsd_PrnWDBFExpDefs
  end
  object dd_WDBFExpDefs: TDataDef
    Desc = 'روشهاي صدور اطلاعات اصلي به فايل DBF'
    _DataSetDef = dsd_WDBFExpDefs
    DDId = 443
  end
  object dd_SingleWDBFExpDefs: TDataDef
    Desc = 'روشهاي صدور اطلاعات اصلي به فايل DBF'
    _DataSetDef = dsd_SingleWDBFExpDefs
    DDId = 444
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
  object dd_PrnWDBFExpDefs: TDataDef
    Desc = 'روشهاي صدور اطلاعات اصلي به فايل DBF'
    _DataSetDef = dsd_PrnWDBFExpDefs
    DDId = 444
  end
  object dsd_SingleWTRTxtExpDefs: TDataSetDef
    Desc = 'روشهاي صدور اطلاعات رخدادها به فايل Text'
    DSName = 'SingleWTRTxtExpDefsDS'
    TableName = '_WTxtExpDefs'
    JoinTables = <
      item
        TableName = '_WTransKinds'
        JoinExp = 'ted_TransKindKey = trk_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_WOtherPrgs'
        JoinExp = 'ted_PrgKey = op_Key'
        JoinKind = jkLeftOuter
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ted_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ted_Key'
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
        FieldName = 'ted_Code'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ted_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ted_OName'
      end
      item
        Desc = 'نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ted_TransKindKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = TransKindKeyValidate
      end
      item
        Desc = 'کد نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ted_TRKindCode'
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
        FieldName = 'ted_TRKindName'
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
        FieldName = 'ted_TRKindOName'
        SQLExpr = 'trk_OName'
        JoinTableName = '_WTransKinds'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ted_PrgKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = PrgKeyValidate
      end
      item
        Desc = 'برنامه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ted_PrgDesc'
        SQLExpr = 'op_Name'
        JoinTableName = '_WOtherPrgs'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب برنامه'
        OnValidate = PrgDescValidate
        OnEditBtnClick = PrgDescEditBtnClick
      end
      item
        DataType = dftWideString
        Size = 10
        Kind = dfkData
        FieldName = 'ted_Separator'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'جداکننده فیلدها'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'ted_SeparatorDesc'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب جداکننده فیلدها'
        OnCalc = ted_SeparatorDescCalc
        OnEditBtnClick = ted_SeparatorDescEditBtnClick
      end
      item
        Desc = 'کد صفحه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ted_CodePage'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
      end
      item
        Desc = 'وضعیت سطر جمع در فایل حاصله'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ted_IsTotal'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
      end
      item
        Desc = 'متغیرهای روش صدور'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ted_Vars'
        AlwaysUsed = True
        Visible = False
        UsageCtrl = ducNone
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ted_Note'
      end>
  end
  object dsd_WTRTxtExpLines: TDataSetDef
    Desc = 'سطرهاي روش صدور'
    DSName = 'WTRTxtExpLinesDS'
    TableName = '_WTxtExpLines'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'tel_DispalyOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tel_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tel_ExpDefKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'ted_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tel_Order'
        AlwaysUsed = True
        UsageCtrl = ducNone
        AutoGenerateValue = arDefault
      end
      item
        Desc = 'فيلد عددي'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tel_DstFieldIsNum'
        AlwaysUsed = True
        Required = True
        OnDecideByValue = tel_DstFieldIsNumDecideByValue
        BoolDisplayVals = 'بله;'
      end
      item
        Desc = 'عرض فیلد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tel_Width'
        AlwaysUsed = True
        OnDecideByValue = tel_WidthDecideByValue
      end
      item
        Desc = 'حاشيه چپ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tel_LM'
      end
      item
        Desc = 'حاشيه راست'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tel_RM'
      end
      item
        Desc = 'کاراکتر پرکننده'
        DataType = dftWideString
        Size = 1
        Kind = dfkData
        FieldName = 'tel_NullChar'
      end
      item
        Desc = 'در سطر جمع درج شود'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tel_IsTotal'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;'
      end
      item
        Desc = 'متن با تراز راست صادر شود'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tel_RightAlign'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;'
      end
      item
        Desc = 'نوع محتوا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tel_ContentType'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        OnDecideByValue = tel_ContentTypeDecideByValue
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tel_ContentFixFieldKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnDecideByValue = tel_ContentFieldKeyDecideByValue
      end
      item
        Desc = 'فیلد مشخصات پايه پرسنلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'tel_ContentFixFieldNumName'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد محتوي'
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tel_ContentWRFieldKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnDecideByValue = tel_ContentFieldKeyDecideByValue
      end
      item
        Desc = 'فیلد اطلاعات متغير ماهانه'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'tel_ContentWRFieldNumName'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد محتوي'
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tel_ContentMainFieldKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnDecideByValue = tel_ContentFieldKeyDecideByValue
      end
      item
        Desc = 'فیلد اصلي حقوق'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'tel_ContentMainFieldNumName'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد محتوي'
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tel_ContentTRFieldKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnDecideByValue = tel_ContentFieldKeyDecideByValue
      end
      item
        Desc = 'فیلد رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'tel_ContentTRFieldNumName'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد محتوي'
        OnGetText = WageFieldGetText
        OnEditBtnClick = WageFieldEditBtnClick
      end
      item
        Desc = 'متغير برنامه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tel_ContentProgVar'
        EditStyle = desPickListOnly
      end
      item
        Desc = 'متغير روش صدور'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tel_ContentExpVar'
        EditStyle = desPickListOnly
      end
      item
        Desc = 'توصیف محتوی'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'tel_ContentDesc'
        ProviderFlags = []
        OnGetText = ContentDescGetText
      end
      item
        Desc = 'عبارت ثابت'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tel_FixStr'
      end
      item
        Desc = 'معکوس'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tel_Invert'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;'
      end
      item
        Desc = 'استفاده از ارقام لاتین'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tel_LatinDigits'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;'
      end
      item
        Desc = 'کد به جاي نام'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tel_Enum_UnitCode'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;'
      end
      item
        Desc = 'تعداد ارقام اعشار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tel_DecDigits'
      end
      item
        Desc = 'فرمت تاريخ، زمان، مدت'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tel_DateTimeDurFormat'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب فرمت تاریخ، زمان، مدت'
        OnEditBtnClick = DateTimeDurFormatEditBtnClick
      end>
    OrderByClause = 'tel_Order'
    MasterDataSetDef = dsd_SingleWTRTxtExpDefs
  end
  object dsd_WTRTxtExpDefs: TDataSetDef
    Desc = 'روشهاي صدور اطلاعات رخدادها به فايل Text'
    DSName = 'WTRTxtExpDefsDS'
    TableName = '_WTxtExpDefs'
  end
  object dsd_PrnWTRTxtExpDefs: TDataSetDef
    Desc = 'روشهاي صدور اطلاعات رخدادها به فايل Text'
    DSName = 'PrnWTRTxtExpDefsDS'
    TableName = '_WTxtExpDefs'
  end
  object dsd_PrnWTRTxtExpLines: TDataSetDef
    Desc = 'سطرهاي روش صدور'
    DSName = 'PrnWTRTxtExpLinesDS'
    TableName = '_WTxtExpLines'
    OrderByClause = 'tel_Order'
    MasterDataSetDef = dsd_PrnWTRTxtExpDefs
  end
  object dd_WTRTxtExpDefs: TDataDef
    Desc = 'روشهاي صدور اطلاعات رخدادها به فايل Text'
    _DataSetDef = dsd_WTRTxtExpDefs
    DDId = 445
  end
  object dd_SingleWTRTxtExpDefs: TDataDef
    Desc = 'روشهاي صدور اطلاعات رخدادها به فايل Text'
    _DataSetDef = dsd_SingleWTRTxtExpDefs
    DDId = 446
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
  object dd_PrnWTRTxtExpDefs: TDataDef
    Desc = 'روشهاي صدور اطلاعات رخدادها به فايل Text'
    _DataSetDef = dsd_PrnWTRTxtExpDefs
    DDId = 446
  end
  object dsd_SingleWTxtExpDefs: TDataSetDef
    Desc = 'روشهاي صدور اطلاعات اصلي به فايل Text'
    DSName = 'SingleWTxtExpDefsDS'
    TableName = '_WTxtExpDefs'
  end
  object dsd_WTxtExpLines: TDataSetDef
    Desc = 'سطرهاي روش صدور'
    DSName = 'WTxtExpLinesDS'
    TableName = '_WTxtExpLines'
    OrderByClause = 'tel_Order'
    MasterDataSetDef = dsd_SingleWTxtExpDefs
  end
  object dsd_WTxtExpDefs: TDataSetDef
    Desc = 'روشهاي صدور اطلاعات اصلي به فايل Text'
    DSName = 'WTxtExpDefsDS'
    TableName = '_WTxtExpDefs'
  end
  object dsd_PrnWTxtExpDefs: TDataSetDef
    Desc = 'روشهاي صدور اطلاعات اصلي به فايل Text'
    DSName = 'PrnWTxtExpDefsDS'
    TableName = '_WTxtExpDefs'
  end
  object dsd_PrnWTxtExpLines: TDataSetDef
    Desc = 'سطرهاي روش صدور'
    DSName = 'PrnWTxtExpLinesDS'
    TableName = '_WTxtExpLines'
    OrderByClause = 'tel_Order'
    MasterDataSetDef = dsd_PrnWTxtExpDefs
  end
  object dd_WTxtExpDefs: TDataDef
    Desc = 'روشهاي صدور اطلاعات اصلي به فايل Text'
    _DataSetDef = dsd_WTxtExpDefs
    DDId = 445
  end
  object dd_SingleWTxtExpDefs: TDataDef
    Desc = 'روشهاي صدور اطلاعات اصلي به فايل Text'
    _DataSetDef = dsd_SingleWTxtExpDefs
    DDId = 446
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
  object dd_PrnWTxtExpDefs: TDataDef
    Desc = 'روشهاي صدور اطلاعات اصلي به فايل Text'
    _DataSetDef = dsd_PrnWTxtExpDefs
    DDId = 446
  end
end
