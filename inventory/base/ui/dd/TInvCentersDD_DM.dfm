object InvCentersDD_DM: TInvCentersDD_DM
  OnCreate = DataModuleCreate
  object dsd_InvCenters: TDataSetDef
    Desc = 'اطلاعات مراكز'
    DSName = 'InvCentersDS'
    TableName = '_InvCenters'
    XL_ColPrefixes.Strings = (
      'ic_')
    JoinTables = <
      item
        TableName = '_Dets'
        JoinKind = jkLeftOuter
        JoinExp = 'ic_DetKey = det_Key'
      end
      item
        TableName = '_SalesCalcGroups'
        JoinKind = jkLeftOuter
        JoinExp = 'ic_SalesCalcGroupKey = scg_Key'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ic_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_Key'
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
        FieldName = 'ic_ParentKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره مركز (در گروه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_Num'
        Required = True
      end
      item
        Desc = 'كد مركز'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'ic_Code'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره سطح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_Level'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'وضعيت زيرگروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_CDC'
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
        Desc = 'درج ''/'' در كد مراكز زيرگروه'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ic_DCC'
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'نام مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_Name'
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_OName'
      end
      item
        Desc = 'كليد تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_DetKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كد تفصيلي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'ic_DetCode'
        SQLExpr = 'det_Code'
        JoinTableName = '_Dets'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_DetName'
        SQLExpr = 'det_Name'
        JoinTableName = '_Dets'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_DetOName'
        SQLExpr = 'det_OtherName'
        ReadOnly = True
        JoinTableName = '_Dets'
        ProviderFlags = []
      end
      item
        Desc = 'نقش(ها)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_Roles'
        AlwaysUsed = True
        PickList.Strings = (
          'مصرف كالا يا خدمات'
          'تامين كالا'
          'مشتري'
          'نماينده فروش'
          'بازارياب فروش'
          'انجام دهنده خدمات')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5')
        EditStyle = desCheckList
      end
      item
        Desc = 'كليد گروه محاسباتي فروش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_SalesCalcGroupKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = scg_KeyValidate
      end
      item
        Desc = 'كد گروه محاسباتي فروش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ic_SalesCalcGroupCode'
        SQLExpr = 'scg_Code'
        JoinTableName = '_SalesCalcGroups'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب گروه محاسباتي فروش'
        OnValidate = scg_CodeValidate
        OnEditBtnClick = scg_CodeEditBtnClick
      end
      item
        Desc = 'نام گروه محاسباتي فروش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_SalesCalcGroupName'
        SQLExpr = 'scg_Name'
        ReadOnly = True
        JoinTableName = '_SalesCalcGroups'
        ProviderFlags = []
      end
      item
        Desc = 'نام گروه محاسباتي فروش (قابل انتخاب)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'ic_SalesCalcGroupLUName'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        KeyFields = 'ic_SalesCalcGroupKey'
        LookupKeyFields = 'scg_Key'
        LookupResultField = 'scg_Name'
        Sortability = dsNever
      end
      item
        Desc = 'نام ديگر (لاتين) گروه محاسباتي فروش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_SalesCalcGroupOName'
        SQLExpr = 'scg_OName'
        ReadOnly = True
        JoinTableName = '_SalesCalcGroups'
        ProviderFlags = []
      end
      item
        Desc = 'ميزان اعتبار (در فروش)'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'ic_SalesCredit'
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'طرف بدهكار پيشفرض در برگههاي فروش'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ic_SalesDebSide'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ic_Note'
        Sortability = dsNever
      end>
  end
  object dsd_InvCenterList: TDataSetDef
    Desc = 'اطلاعات مراكز'
    DSName = 'InvCentersDS'
    TableName = '_InvCenters'
    XL_ColPrefixes.Strings = (
      'ic_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ic_Order'
        ProviderFlags = []
      end
      item
        Desc = 'اطلاعات كامل مراكز'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvCenterComplete'
      end>
  end
  object dd_InvCenters: TDataDef
    Desc = 'درخت مراكز مصرف يا تامين كالا و خدمات'
    DescZfd = 'درخت مراكز مصرف يا تامين كالا و خدمات'
    DescZpd = 'فهرست مراكز مصرف يا تامين كالا و خدمات'
    _DataSetDef = dsd_InvCenters
    SendProviderOptions = True
    DDId = 197
    VirtualFields = <
      item
        Desc = 'كد مركز سرگروه'
        ContentId = 1
        DataType = dftCode
      end
      item
        Desc = 'نام مركز سرگروه'
        ContentId = 2
        DataType = dftWideString
      end
      item
        Desc = 'شماره سطح مراكز اين گروه'
        ContentId = 3
        DataType = dftInteger
      end
      item
        Desc = 'تعداد ارقام شماره مراكز اين گروه'
        ContentId = 4
        DataType = dftInteger
      end>
    XL_BaseLOName = 'OrvaICTree'
    OnGetVDataInFrame = dd_InvCentersGetVDataInFrame
    OnGetVDataInTmpl = dd_InvCentersGetVDataInTmpl
  end
  object dd_InvCenterList: TDataDef
    Desc = 'فهرست مراكز مصرف يا تامين كالا و خدمات'
    DescZfd = 'فهرست مراكز مصرف يا تامين كالا و خدمات'
    DescZpd = 'فهرست مراكز مصرف يا تامين كالا و خدمات'
    _DataSetDef = dsd_InvCenterList
    DDId = 197
    XL_BaseLOName = 'OrvaICList'
    OnGetVDataInFrame = dd_InvCenterListGetVDataInFrame
    OnGetVDataInTmpl = dd_InvCenterListGetVDataInTmpl
  end
end
