object CodeSetDD_DM: TCodeSetDD_DM
  object dsd_AccCodeSets: TDataSetDef
    Desc = 'مجموعههاي الگوي كد حساب'
    DSName = 'AccCodeSetsDS'
    TableName = '_AccCodeSets'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'acs_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acs_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'acs_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'acs_OName'
        AlwaysUsed = True
      end
      item
        Desc = 'رديف مجموعه در فهرست مجموعهها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acs_Order'
        AlwaysUsed = True
      end>
  end
  object dsd_AccCodeSetLines: TDataSetDef
    Desc = 'سطرهاي مجموعه الگوي كد حساب'
    DSName = 'AccCodeSetLinesDS'
    TableName = '_AccCodeSetLines'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'acsl_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acsl_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acsl_SetKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'acs_Key'
      end
      item
        Desc = 'رديف سطر در مجموعه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acsl_Order'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'الگوي كد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'acsl_SrchStr'
        AlwaysUsed = True
        Required = True
        EditStyle = desEllipsis
        CodePattern = ncpSQL
        OnEditBtnClick = acsl_SrchStrEditBtnClick
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acsl_Desc'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acsl_ODesc'
        AlwaysUsed = True
      end>
    OrderByClause = 'acsl_Order'
    MasterDataSetDef = dsd_AccCodeSets
  end
  object dsd_SimpleAccCodeSets: TDataSetDef
    Desc = 'مجموعههاي الگوي كد حساب'
    DSName = 'SimpleAccCodeSetsDS'
    TableName = '_AccCodeSets'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'acs_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acs_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'acs_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'acs_OName'
        AlwaysUsed = True
      end
      item
        Desc = 'رديف مجموعه در فهرست مجموعهها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acs_Order'
        AlwaysUsed = True
      end>
    OrderByClause = 'acs_Order'
  end
  object dd_AccCodeSet: TDataDef
    Desc = 'مجموعههاي الگوي كد حساب'
    _DataSetDef = dsd_AccCodeSets
    DDId = 139
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
  object dd_SimpleAccCodeSet: TDataDef
    Desc = 'مجموعههاي الگوي كد حساب'
    _DataSetDef = dsd_SimpleAccCodeSets
    DDId = 139
    ProviderOptions = [poIncFieldProps, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
  object dsd_DetCodeSets: TDataSetDef
    Desc = 'مجموعههاي الگوي كد تفصيلي'
    DSName = 'DetCodeSetsDS'
    TableName = '_DetCodeSets'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'dcs_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dcs_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'dcs_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'dcs_OName'
        AlwaysUsed = True
      end
      item
        Desc = 'رديف مجموعه در فهرست مجموعهها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dcs_Order'
        AlwaysUsed = True
      end>
  end
  object dsd_DetCodeSetLines: TDataSetDef
    Desc = 'سطرهاي مجموعه الگوي كد تفصيلي'
    DSName = 'DetCodeSetLinesDS'
    TableName = '_DetCodeSetLines'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'dcsl_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dcsl_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dcsl_SetKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'dcs_Key'
      end
      item
        Desc = 'رديف سطر در مجموعه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dcsl_Order'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'الگوي كد تفصيلي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'dcsl_SrchStr'
        AlwaysUsed = True
        Required = True
        EditStyle = desEllipsis
        CodePattern = ncpSQL
        OnEditBtnClick = dcsl_SrchStrEditBtnClick
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'dcsl_Desc'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'dcsl_ODesc'
        AlwaysUsed = True
      end>
    OrderByClause = 'dcsl_Order'
    MasterDataSetDef = dsd_DetCodeSets
  end
  object dsd_SimpleDetCodeSets: TDataSetDef
    Desc = 'مجموعههاي الگوي كد تفصيلي'
    DSName = 'SimpleDetCodeSetsDS'
    TableName = '_DetCodeSets'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'dcs_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dcs_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'dcs_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'dcs_OName'
        AlwaysUsed = True
      end
      item
        Desc = 'رديف مجموعه در فهرست مجموعهها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dcs_Order'
        AlwaysUsed = True
      end>
    OrderByClause = 'dcs_Order'
  end
  object dd_DetCodeSet: TDataDef
    Desc = 'مجموعههاي الگوي كد تفصيلي'
    _DataSetDef = dsd_DetCodeSets
    DDId = 140
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
  object dd_SimpleDetCodeSet: TDataDef
    Desc = 'مجموعههاي الگوي كد تفصيلي'
    _DataSetDef = dsd_SimpleDetCodeSets
    DDId = 140
    ProviderOptions = [poIncFieldProps, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
end
