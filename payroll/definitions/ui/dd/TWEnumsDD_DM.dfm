object WEnumsDD_DM: TWEnumsDD_DM
  OnCreate = DataModuleCreate
  object dsd_WEnumGroups: TDataSetDef
    Desc = 'گروههاي معينکننده'
    DSName = 'EnumGroupsDS'
    TableName = '_WEnumGroups'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'eg_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد گروه معينکننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'eg_Key'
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
        FieldName = 'eg_Code'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'eg_Name'
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'eg_OName'
      end
      item
        Desc = 'اعضا معین کننده دارای فیلد "نام (قابل انتخاب)" باشند'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'eg_HasLookup'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        BoolDisplayVals = 'بله;'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'eg_Note'
        Sortability = dsNever
      end>
  end
  object dd_WEnumGroups: TDataDef
    Desc = 'گروههاي معينکننده'
    DescZfd = 'گروههاي معينکننده'
    DescZpd = 'گروههاي معينکننده'
    _DataSetDef = dsd_WEnumGroups
    DDId = 397
  end
  object dsd_WEnums: TDataSetDef
    Desc = 'اعضاي معينکننده'
    DSName = 'EnumsDS'
    TableName = '_WEnums'
    XL_ColPrefixes.Strings = (
      'en_')
    JoinTables = <
      item
        TableName = '_Dets'
        JoinKind = jkLeftOuter
        JoinExp = 'en_DetKey = det_Key'
      end
      item
        TableName = '_Accs'
        JoinKind = jkLeftOuter
        JoinExp = 'en_AccKey = acc_Key'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'en_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد عضو معينکننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'en_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد گروه معينکننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'en_GroupKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'کد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'en_Code'
        Required = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'en_Name'
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'en_OName'
      end
      item
        Desc = 'كليد تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'en_DetKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = en_DetKeyValidate
      end
      item
        Desc = 'کد تفصيلي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'en_DetCode'
        SQLExpr = 'det_Code'
        JoinTableName = '_Dets'
        ProviderFlags = []
        EllipsisHint = 'انتخاب تفصیلی'
        OnValidate = en_DetCodeValidate
        OnEditBtnClick = en_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'en_DetName'
        SQLExpr = 'det_Name'
        JoinTableName = '_Dets'
        ProviderFlags = []
        EllipsisHint = 'انتخاب تفصیلی با جستجو در نام'
        OnValidate = en_DetNameValidate
        OnEditBtnClick = en_DetNameEditBtnClick
      end
      item
        Desc = 'نام ديگر تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        XL_ColName = 'DetOName'
        FieldName = 'en_DetOtherName'
        SQLExpr = 'det_OtherName'
        JoinTableName = '_Dets'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'كليد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'en_AccKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = en_AccKeyValidate
      end
      item
        Desc = 'کد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'en_AccCode'
        SQLExpr = 'acc_Code'
        JoinTableName = '_Accs'
        ProviderFlags = []
        EllipsisHint = 'انتخاب حساب'
        OnValidate = en_AccCodeValidate
        OnEditBtnClick = en_AccCodeEditBtnClick
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'en_AccName'
        SQLExpr = 'acc_Name'
        JoinTableName = '_Accs'
        ProviderFlags = []
        EllipsisHint = 'انتخاب حساب با جستجو در نام'
        OnValidate = en_AccNameValidate
        OnEditBtnClick = en_AccNameEditBtnClick
      end
      item
        Desc = 'نام ديگر حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        XL_ColName = 'AccOName'
        FieldName = 'en_AccOtherName'
        SQLExpr = 'acc_OtherName'
        JoinTableName = '_Accs'
        ProviderFlags = []
        ReadOnly = True
      end>
  end
  object dd_WEnums: TDataDef
    Desc = 'اعضاي معينکننده'
    DescZfd = 'اعضاي معينکننده'
    DescZpd = 'اعضاي معينکننده'
    _DataSetDef = dsd_WEnums
    DDId = 398
    XL_BaseLOName = 'OrvaWEnumList'
    OnGetVDataInFrame = dd_EnumsGetVDataInFrame
    OnGetVDataInTmpl = dd_EnumsGetVDataInTmpl
    VirtualFields = <
      item
        Desc = 'کد گروه معینکننده'
        ContentId = 1
        DataType = dftWideString
      end
      item
        Desc = 'نام گروه معینکننده'
        ContentId = 2
        DataType = dftWideString
      end
      item
        Desc = 'نام دیگر گروه معینکننده(لاتین)'
        ContentId = 3
        DataType = dftWideString
      end>
  end
end
