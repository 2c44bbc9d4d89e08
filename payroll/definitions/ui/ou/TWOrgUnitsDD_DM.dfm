object WOrgUnitsDD_DM: TWOrgUnitsDD_DM
  OnCreate = DataModuleCreate
  object dsd_WOrgUnitComplete: TDataSetDef
    Desc = 'اطلاعات واحدهاي سازماني'
    DSName = 'WOrgUnitsDS'
    TableName = '_WOrgUnits'
    XL_ColPrefixes.Strings = (
      'ou_')
    JoinTables = <
      item
        TableName = '_Depts'
        JoinKind = jkLeftOuter
        JoinExp = 'ou_DefDept = dpt_Num'
      end>
    Fields = <
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ou_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        UsageCtrl = ducNone
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'كليد سرگروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ou_ParentKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره واحد (در گروه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ou_Num'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'كد واحد سازماني'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'ou_Code'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره سطح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ou_Level'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'وضعيت زيرگروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ou_CDC'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'فاقد زيرگروه'
          'زيرگروه 1 رقمي'
          'زيرگروه 2 رقمي'
          'زيرگروه 3 رقمي'
          'زيرگروه 4 رقمي'
          'زيرگروه 5 رقمي'
          'زيرگروه 6 رقمي'
          'زيرگروه 7 رقمي'
          'زيرگروه 8 رقمي'
          'زيرگروه 9 رقمي')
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
          '9')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'درج ''/'' در كد واحدهاي زيرگروه'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ou_DCC'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'نام واحد سازماني'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ou_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) واحد سازماني'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ou_OName'
      end
      item
        Desc = 'بخش پيشفرض'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ou_DefDept'
        OnValidate = dpt_NumValidate
      end
      item
        Desc = 'كد بخش پيشفرض'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ou_DefDeptCode'
        SQLExpr = 'dpt_Code'
        JoinTableName = '_Depts'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام بخش پيشفرض'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ou_DefDeptName'
        SQLExpr = 'dpt_Name'
        JoinTableName = '_Depts'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) بخش پيشفرض'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ou_DefDeptOName'
        SQLExpr = 'dpt_OtherName'
        JoinTableName = '_Depts'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام بخش پيشفرض (قابل انتخاب)'
        DataType = dftWideString
        Size = 100
        Kind = dfkLookUp
        FieldName = 'ou_DefDeptLUName'
        ProviderFlags = []
        Sortability = dsNever
        KeyFields = 'ou_DefDept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ou_Note'
        Sortability = dsNever
      end>
  end
  object dsd_WOrgUnits: TDataSetDef
    Desc = 'اطلاعات واحدهاي سازماني'
    DSName = 'WOrgUnitsDS'
    TableName = '_WOrgUnits'
    XL_ColPrefixes.Strings = (
      'ou_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ou_Order'
        ProviderFlags = []
      end
      item
        Desc = 'اطلاعات كامل واحدهاي سازماني'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_WOrgUnitComplete'
      end>
  end
  object dsd_WOrgUnitList: TDataSetDef
    Desc = 'اطلاعات واحدهاي سازماني'
    DSName = 'WOrgUnitsDS'
    TableName = '_WOrgUnits'
    XL_ColPrefixes.Strings = (
      'ou_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ou_Order'
        ProviderFlags = []
      end
      item
        Desc = 'اطلاعات كامل واحدهاي سازماني'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_WOrgUnitComplete'
      end>
  end
  object dd_WOrgUnits: TDataDef
    Desc = 'درخت واحدهاي سازماني'
    DescZfd = 'درخت واحدهاي سازماني'
    DescZpd = 'درخت واحدهاي سازماني'
    _DataSetDef = dsd_WOrgUnits
    SendProviderOptions = True
    DDId = 403
    VirtualFields = <
      item
        Desc = 'كد واحد سرگروه'
        ContentId = 1
        DataType = dftCode
      end
      item
        Desc = 'نام واحد سرگروه'
        ContentId = 2
        DataType = dftWideString
      end
      item
        Desc = 'شماره سطح واحدهاي اين گروه'
        ContentId = 3
        DataType = dftInteger
      end
      item
        Desc = 'تعداد ارقام شماره واحدهاي اين گروه'
        ContentId = 4
        DataType = dftInteger
      end
      item
        Desc = 'توصيف سطرهاي گزارش'
        ContentId = 300
        DataType = dftWideString
      end
      item
        Desc = 'محدوده کد واحد سازماني'
        ContentId = 301
        DataType = dftWideString
      end>
    XL_BaseLOName = 'OrvaWOUTree'
    OnGetVDataInFrame = dd_WOrgUnitsGetVData
    OnGetVDataInTmpl = dd_WOrgUnitsGetVData
  end
  object dd_WOrgUnitList: TDataDef
    Desc = 'فهرست واحدهاي سازماني'
    DescZfd = 'فهرست واحدهاي سازماني'
    DescZpd = 'فهرست واحدهاي سازماني'
    _DataSetDef = dsd_WOrgUnitList
    DDId = 403
    VirtualFields = <
      item
        Desc = 'توصيف سطرهاي گزارش'
        ContentId = 1
        DataType = dftWideString
      end>
    XL_BaseLOName = 'OrvaWOUList'
    OnGetVDataInFrame = dd_WOrgUnitListGetVData
    OnGetVDataInTmpl = dd_WOrgUnitListGetVData
  end
  object dd_WOUMainRepPat: TDataDef
    Desc = 'گزارش حقوق واحد سازماني'
    DescZfd = 'گزارش حقوق واحد سازماني'
    DescZpd = 'گزارش حقوق واحد سازماني'
    _DataSetDef = dsd_WOrgUnitComplete
    DDId = 447
    XL_BaseLOName = 'OrvaWOUMain'
    OnGetVDataInFrame = dd_WOrgUnitsGetVData
    OnGetVDataInTmpl = dd_WOrgUnitsGetVData
  end
  object dd_WOUTransRepPat: TDataDef
    Desc = 'گزارش رخدادهاي واحد سازماني'
    DescZfd = 'گزارش رخدادهاي واحد سازماني'
    DescZpd = 'گزارش رخدادهاي واحد سازماني'
    _DataSetDef = dsd_WOrgUnitComplete
    DDId = 448
    XL_BaseLOName = 'OrvaWOUTransList'
    OnGetVDataInFrame = dd_WOrgUnitsGetVData
    OnGetVDataInTmpl = dd_WOrgUnitsGetVData
  end
end
