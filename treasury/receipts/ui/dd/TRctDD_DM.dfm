object RctDD_DM: TRctDD_DM
  OnCreate = DataModuleCreate
  object dsd_RctCats: TDataSetDef
    Desc = 'انواع رسيد'
    DSName = 'RctCatsDS'
    TableName = '_RctCats'
    JoinTables = <
      item
        TableName = '_PrnMetaData'
        JoinExp = 'rcc_MDNum = pmd_Num'
      end>
    OrderByClause = 'rcc_Code'
    XL_ColPrefixes.Strings = (
      'rcc_')
    Fields = <
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rcc_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'rcc_Key'
      end
      item
        Desc = 'كد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rcc_Code'
        AlwaysUsed = True
        Required = True
        XL_ColName = 'rcc_Code'
      end
      item
        Desc = 'نام '
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'rcc_Name'
        AlwaysUsed = True
        Required = True
        XL_ColName = 'rcc_Name'
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'rcc_OName'
        XL_ColName = 'rcc_OName'
      end
      item
        Desc = 'ماهيت رسيدها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rcc_DDKind'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'دريافت'
          'پرداخت')
        ValueList.Strings = (
          '231'
          '232')
        XL_ColName = 'rcc_DDKind'
      end
      item
        Desc = 'شماره مجموعه ستون چاپي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rcc_MDNum'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        Searchability = dsNever
        XL_ColName = 'rcc_MDNum'
      end
      item
        Desc = 'نام مجموعه ستون چاپي'
        DataType = dftWideString
        Size = 60
        Kind = dfkData
        FieldName = 'pmd_Desc'
        JoinTableName = '_PrnMetaData'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        ProviderFlags = []
        OnEditBtnClick = pmd_DescEditBtnClick
        XL_ColName = 'FormDesc'
      end
      item
        Desc = 'پيش فرض سري رسيدها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rcc_Series'
        AlwaysUsed = True
        Required = True
        XL_ColName = 'rcc_Series'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'rcc_Note'
        Sortability = dsNever
        XL_ColName = 'rcc_Note'
      end>
  end
  object dd_RctCats: TDataDef
    Desc = 'انواع رسيد'
    DescZfd = 'انواع رسيد'
    DescZpd = 'انواع رسيد'
    _DataSetDef = dsd_RctCats
    SendProviderOptions = True
    DDId = 159
    XL_BaseLOName = 'OrvaRctCatList'
  end
  object dsd_Rcts: TDataSetDef
    Desc = 'رسيدها'
    DSName = 'RctsDS'
    TableName = '_Rcts'
    JoinTables = <
      item
        TableName = '_RctCats'
        JoinExp = 'rc_CatKey = rcc_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Arts'
        JoinExp = 'rc_ArtKey = art_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Depts'
        JoinExp = 'art_Dept = dpt_Num'
      end>
    XL_ColPrefixes.Strings = (
      'rc_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'rc_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'rc_Key'
      end
      item
        Desc = 'كليد نوع رسيد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_CatKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = rc_CatKeyValidate
        XL_ColName = 'rc_CatKey'
      end
      item
        Desc = 'كد نوع رسيد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rcc_Code'
        JoinTableName = '_RctCats'
        ReadOnly = True
        ProviderFlags = []
        AlwaysUsed = True
        XL_ColName = 'CatCode'
      end
      item
        Desc = 'نام نوع رسيد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'rcc_Name'
        JoinTableName = '_RctCats'
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Searchability = dsAlways
        Sortability = dsAlways
        XL_ColName = 'CatName'
      end
      item
        Desc = 'نام نوع رسيد (قابل انتخاب)'
        DataType = dftWideString
        Size = 100
        Kind = dfkLookUp
        FieldName = 'rcc_EdtName'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        KeyFields = 'rc_CatKey'
        LookupKeyFields = 'rcc_Key'
        LookupResultField = 'rcc_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) نوع رسيد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'rcc_OName'
        JoinTableName = '_RctCats'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'CatOName'
      end
      item
        Desc = 'ماهيت رسيد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rcc_DDKind'
        JoinTableName = '_RctCats'
        ReadOnly = True
        ProviderFlags = []
        AlwaysUsed = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'دريافت'
          'پرداخت')
        ValueList.Strings = (
          '231'
          '232')
        XL_ColName = 'CatDDKind'
      end
      item
        Desc = 'پيش فرض سري (نوع رسيد)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rcc_Series'
        JoinTableName = '_RctCats'
        ReadOnly = True
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'CatDefSeries'
      end
      item
        Desc = 'سري'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_Series'
        AlwaysUsed = True
        Required = True
        XL_ColName = 'rc_Series'
      end
      item
        Desc = 'شماره رسيد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_Num'
        AlwaysUsed = True
        XL_ColName = 'rc_Num'
      end
      item
        Desc = 'تاريخ رسيد'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'rc_Date'
        AlwaysUsed = True
        Required = True
        XL_ColName = 'rc_Date'
      end
      item
        Desc = 'شرح رسيد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'rc_Desc'
        XL_ColName = 'rc_Desc'
      end
      item
        Desc = 'شرح ديگر (لاتين) رسيد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'rc_ODesc'
        XL_ColName = 'rc_ODesc'
      end
      item
        Desc = 'كليد سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rc_ArtKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = rc_ArtKeyValidate
        XL_ColName = 'rc_ArtKey'
      end
      item
        Desc = 'شماره توالی سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Key'
        JoinTableName = '_Arts'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'ArtKey'
      end
      item
        Desc = 'شماره سند'
        DataType = dftInteger
        Kind = dfkCltCalc
        FieldName = 'art_CalcNum'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        ProviderFlags = []
        CanGroup = True
        GroupOrder = 'art_Num'
        OnEditBtnClick = art_CalcNumEditBtnClick
        XL_ColName = 'ArtCalcNum'
      end
      item
        Desc = 'شماره سند در تمام بخشها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Num'
        JoinTableName = '_Arts'
        ReadOnly = True
        ProviderFlags = []
        AlwaysUsed = True
        XL_ColName = 'ArtNum'
      end
      item
        Desc = 'شماره سند در بخش مربوط'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_NumInDept'
        JoinTableName = '_Arts'
        ReadOnly = True
        ProviderFlags = []
        AlwaysUsed = True
        XL_ColName = 'ArtNumInDept'
      end
      item
        Desc = 'شماره مبناي سند'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'art_BaseNum'
        ReadOnly = True
        ProviderFlags = []
        Sortability = dsNever
        OnCalc = art_BaseNumCalc
        XL_ColName = 'ArtBaseNum'
      end
      item
        Desc = 'تاريخ سند'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'art_Date'
        JoinTableName = '_Arts'
        ReadOnly = True
        ProviderFlags = []
        AlwaysUsed = True
        XL_ColName = 'ArtDate'
      end
      item
        Desc = 'شرح عمومي سند'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_Desc'
        JoinTableName = '_Arts'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'ArtDesc'
      end
      item
        Desc = 'شرح ديگر (لاتين) سند'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_OtherDesc'
        JoinTableName = '_Arts'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'ArtODesc'
      end
      item
        Desc = 'شماره بخش (شعبه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Dept'
        JoinTableName = '_Arts'
        ReadOnly = True
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'ArtDept'
      end
      item
        Desc = 'نام بخش (شعبه)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'dpt_Name'
        JoinTableName = '_Depts'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'DeptName'
      end
      item
        Desc = 'نام ديگر (لاتين) بخش (شعبه)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'dpt_OtherName'
        JoinTableName = '_Depts'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'DeptOName'
      end
      item
        Desc = 'كد بخش (شعبه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dpt_Code'
        JoinTableName = '_Depts'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'DeptCode'
      end
      item
        Desc = 'نام بخش (قابل انتخاب)'
        DataType = dftWideString
        Size = 100
        Kind = dfkLookUp
        FieldName = 'dpt_LUName'
        ProviderFlags = []
        UsageCtrl = ducNone
        Searchability = dsAlways
        Sortability = dsNever
        KeyFields = 'art_Dept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
      end
      item
        Desc = 'نرمافزار سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_OwnerSW'
        JoinTableName = '_Arts'
        ReadOnly = True
        ProviderFlags = []
        AlwaysUsed = True
        EditStyle = desPickListOnly
        XL_ColName = 'OwnerSW'
      end
      item
        Desc = 'باطل شده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'rc_Canceled'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducPrnOnly
        BoolDisplayVals = 'باطل شده;'
        XL_ColName = 'rc_Canceled'
      end
      item
        Desc = 'تحويل دهنده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'rc_DeliveredBy'
        XL_ColName = 'rc_DeliveredBy'
      end
      item
        Desc = 'تحويل گيرنده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'rc_ReceivedBy'
        XL_ColName = 'rc_ReceivedBy'
      end
      item
        Desc = 'عبارت ارجاع'
        DataType = dftWideString
        Size = 60
        Kind = dfkData
        FieldName = 'rc_RefStr'
        XL_ColName = 'rc_RefStr'
      end
      item
        Desc = 'عبارت عطف'
        DataType = dftWideString
        Size = 60
        Kind = dfkData
        FieldName = 'rc_OtherStr'
        XL_ColName = 'rc_OtherStr'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'rc_Note'
        Sortability = dsNever
        XL_ColName = 'rc_Note'
      end
      item
        Desc = 'شماره فرم چاپي رسيد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'rcc_MDNum'
        JoinTableName = '_RctCats'
        ReadOnly = True
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'CatMDNum'
      end>
  end
  object dd_Rcts: TDataDef
    Desc = 'رسيدها'
    DescZfd = 'رسيدها'
    DescZpd = 'رسيدها'
    _DataSetDef = dsd_Rcts
    SendProviderOptions = True
    DDId = 160
    XL_BaseLOName = 'OrvaRctList'
    VirtualFields = <
      item
        Desc = 'محدوده تاريخ رسيد'
        ContentId = 250
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'محدوده شماره رسيد'
        ContentId = 251
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'محدوده سري رسيد'
        ContentId = 252
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'وضعيت اسناد'
        ContentId = 253
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'وضعيت رسيدها'
        ContentId = 254
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'بخش (شعبه) رسيدها'
        ContentId = 255
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'نوع رسيدها'
        ContentId = 256
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'ماهيت رسيدها'
        ContentId = 257
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'شرايط رسيدها'
        ContentId = 258
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'ترتيب رسيدها'
        ContentId = 259
        DataType = dftWideString
        UsageCtrl = ducFree
      end>
    OnGetVDataInFrame = dd_RctsGetVDataInFrame
    OnGetVDataInTmpl = dd_RctsGetVDataInTmpl
  end
end
