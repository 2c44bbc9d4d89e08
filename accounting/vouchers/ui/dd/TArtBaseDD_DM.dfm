object ArtBaseDD_DM: TArtBaseDD_DM
  OnCreate = DataModuleCreate
  object dsd_Art: TDataSetDef
    Desc = 'اطلاعات عمومي اسناد'
    DSName = 'ArtsDS'
    TableName = '_Arts'
    JoinTables = <
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'art_InserterNum = ui.u_Num'
      end
      item
        TableName = '_Users uc'
        JoinKind = jkLeftOuter
        JoinExp = 'art_CheckerNum = uc.u_Num'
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
        TableName = '_Depts'
        JoinExp = 'art_Dept = dpt_Num'
      end
      item
        TableName = '_ATSSQ'
        JoinKind = jkLeftOuter
        JoinExp = 'art_Key = ATSKey'
      end
      item
        TableName = '_InvArts'
        JoinKind = jkLeftOuter
        JoinExp = 'iart_ArtKey = art_Key'
      end>
    Fields = <
      item
        Desc = 'شماره توالی سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'شماره سند'
        DataType = dftInteger
        Kind = dfkCltCalc
        FieldName = 'art_CalcNum'
        ReadOnly = True
      end
      item
        Desc = 'شماره سند در تمام بخشها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Num'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'شماره سند در بخش مربوط'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_NumInDept'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'شماره مبناي سند'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'art_BaseNum'
        ReadOnly = True
        Sortability = dsNever
      end
      item
        Desc = 'تاريخ سند'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'art_Date'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'شرح سند'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_Desc'
      end
      item
        Desc = 'شرح ديگر (لاتين) سند'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_OtherDesc'
      end
      item
        Desc = 'بخش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Dept'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام بخش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_DeptName'
        SQLExpr = 'dpt_Name'
        JoinTableName = '_Depts'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) بخش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_DeptOtherName'
        SQLExpr = 'dpt_OtherName'
        JoinTableName = '_Depts'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام بخش (قابل انتخاب)'
        DataType = dftWideString
        Size = 100
        Kind = dfkLookUp
        FieldName = 'art_DeptLUName'
        ProviderFlags = []
        Searchability = dsAlways
        Sortability = dsNever
        KeyFields = 'art_Dept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
      end
      item
        Desc = 'نوع سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Kind'
        EditStyle = desPickListOnly
        PickList.Strings = (
          'عادي'
          'افتتاحيه'
          'اختتاميه'
          'سود و زيان')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
      end
      item
        Desc = 'وضعيت سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_State'
        AlwaysUsed = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'پيش نويس'
          'عملياتي'
          'تاييد شده'
          'نهايي شده')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
      end
      item
        Desc = 'نرم افزار مربوط'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_OwnerSW'
        AlwaysUsed = True
      end
      item
        Desc = 'منشا سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Origin'
        EditStyle = desPickListOnly
        PickList.Strings = (
          'ورود اطلاعات مستقيم'
          'فراخواني'
          'ساير نرم افزارها')
        ValueList.Strings = (
          '0'
          '1'
          '99')
      end
      item
        Desc = 'شماره سند در سيستم مبدا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_SrcKey'
      end
      item
        Desc = 'نسخه سند در سيستم مبدا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_SrcVersion'
      end
      item
        Desc = 'حالت اصلاح سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Ediitor'
        Required = True
      end
      item
        Desc = 'شماره عطف'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_RefNum'
      end
      item
        Desc = 'شماره كاربر تنظيم كننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_InserterNum'
      end
      item
        Desc = 'شماره كاربر بررسي كننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_CheckerNum'
      end
      item
        Desc = 'شماره كاربر تاييد كننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_VerifierNum'
      end
      item
        Desc = 'شماره كاربر نهايي كننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_PosterNum'
      end
      item
        Desc = 'شماره كاربر آخرين اصلاح كننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_ModifierNum'
      end
      item
        Desc = 'نام كاربر تنظيم كننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_InserterName'
        SQLExpr = 'ui.u_Name'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام كاربر بررسي كننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_CheckerName'
        SQLExpr = 'uc.u_Name'
        JoinTableName = '_Users uc'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام كاربر تاييد كننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_VerifierName'
        SQLExpr = 'uv.u_Name'
        JoinTableName = '_Users uv'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام كاربر نهايي كننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_PosterName'
        SQLExpr = 'up.u_Name'
        JoinTableName = '_Users up'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام كاربر آخرين اصلاح كننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_ModifierName'
        SQLExpr = 'um.u_Name'
        JoinTableName = '_Users um'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) كاربر تنظيم كننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_InserterOtherName'
        SQLExpr = 'ui.u_OtherName'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) كاربر بررسي كننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_CheckerOtherName'
        SQLExpr = 'uc.u_OtherName'
        JoinTableName = '_Users uc'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) كاربر تاييد كننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_VerifierOtherName'
        SQLExpr = 'uv.u_OtherName'
        JoinTableName = '_Users uv'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) كاربر نهايي كننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_PosterOtherName'
        SQLExpr = 'up.u_OtherName'
        JoinTableName = '_Users up'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) كاربر آخرين اصلاح كننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_ModifierOtherName'
        SQLExpr = 'um.u_OtherName'
        JoinTableName = '_Users um'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نسخه سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Version'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'art_Note'
        Sortability = dsNever
      end
      item
        Desc = 'شماره توالي سند حسابداري مربوط'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_MstArtKey'
      end
      item
        Desc = 'مركز عامل'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_OpCenterKey'
      end
      item
        Desc = 'كد مركز عامل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_OpCenterCode'
        SQLExpr = '(select op_Code from _OpCenters where op_Key = art_OpCenterKey)'
        ReadOnly = True
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب مركز عامل'
      end
      item
        Desc = 'نام مركز عامل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_OpCenterName'
        SQLExpr = '(select op_Name from _OpCenters where op_Key = art_OpCenterKey)'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نوع مركز عامل'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_OpCenterKind'
        SQLExpr = '(select op_Kind from _OpCenters where op_Key = art_OpCenterKey)'
        ReadOnly = True
        ProviderFlags = []
        EditStyle = desPickListOnly
        PickList.Strings = (
          'بانك'
          'صندوق'
          'تنخواهگردان'
          'ساير')
        ValueList.Strings = (
          '1'
          '2'
          '3'
          '4')
      end
      item
        Desc = 'سري و شماره برگه انبار'
        DataType = dftWideString
        Size = 21
        Kind = dfkData
        FieldName = 'art_InvSeriesNum'
        SQLExpr = 'cast(iart_Series as varchar(10)) + ''/'' + cast(iart_Num as varchar(10))'
        JoinTableName = '_InvArts'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'انبار برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iart_StockKey'
        JoinTableName = '_InvArts'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام انبار برگه'
        DataType = dftWideString
        Size = 100
        Kind = dfkLookUp
        FieldName = 'art_StockLUName'
        ProviderFlags = []
        Sortability = dsNever
        KeyFields = 'iart_StockKey'
        LookupKeyFields = 'st_Key'
        LookupResultField = 'st_Name'
      end
      item
        Desc = 'تعداد سطرهاي سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_ATSCount'
        SQLExpr = 'IsNull(ATSCount, 0)'
        JoinTableName = '_ATSSQ'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'جمع بدهكار سند'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'art_ATSDeb'
        SQLExpr = 'art_ATSDeb'
        JoinTableName = '_ATSSQ'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'جمع بستانكار سند'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'art_ATSCre'
        SQLExpr = 'art_ATSCre'
        JoinTableName = '_ATSSQ'
        ReadOnly = True
        ProviderFlags = []
      end>
    OrderByClause = 'art_Date, art_Num'
  end
  object dd_Art: TDataDef
    Desc = 'فهرست اسناد'
    DescZfd = 'فهرست اسناد'
    DescZpd = 'فهرست اسناد'
    _DataSetDef = dsd_Art
    DDId = 182
    UpdateMode = upWhereKeyOnly
    XL_BaseLOName = 'OrvaArtList'
    VirtualFields = <
      item
        Desc = 'نرم افزار'
        ContentId = 107
        DataType = dftWideString
        UsageCtrl = ducNone
      end
      item
        Desc = 'محدوده عمليات مالي گزارش'
        ContentId = 101
        DataType = dftWideString
        UsageCtrl = ducNone
      end
      item
        Desc = 'تاريخ شروع محدوده'
        ContentId = 135
        DataType = dftDate
        UsageCtrl = ducNone
      end
      item
        Desc = 'تاريخ پايان محدوده'
        ContentId = 136
        DataType = dftDate
        UsageCtrl = ducNone
      end
      item
        Desc = 'انواع اسناد گزارش'
        ContentId = 102
        DataType = dftWideString
        UsageCtrl = ducNone
      end
      item
        Desc = 'وضعيت اسناد گزارش'
        ContentId = 103
        DataType = dftWideString
        UsageCtrl = ducNone
      end
      item
        Desc = 'بخش (شعبه) اسناد گزارش'
        ContentId = 104
        DataType = dftWideString
        UsageCtrl = ducNone
      end
      item
        Desc = 'شرايط گزارش'
        ContentId = 105
        DataType = dftWideString
        UsageCtrl = ducNone
      end
      item
        Desc = 'ترتيب گزارش'
        ContentId = 106
        DataType = dftWideString
        UsageCtrl = ducNone
      end>
  end
  object dsd_WArtList: TDataSetDef
    Desc = 'اطلاعات عمومي اسناد دستمزد'
    DSName = 'ArtsDS'
    TableName = '_Arts'
  end
  object dd_WArtList: TDataDef
    Desc = 'مرور اسناد دستمزد'
    DescZfd = 'مرور اسناد دستمزد'
    DescZpd = 'مرور اسناد دستمزد'
    _DataSetDef = dsd_WArtList
    DDId = 441
    UpdateMode = upWhereKeyOnly
  end
end
