object DetSetDD_DM: TDetSetDD_DM
  object dsd_DetSets: TDataSetDef
    Desc = 'مجموعههاي تفصيلي'
    DSName = 'DetSetsDS'
    TableName = '_DetSets'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ds_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ds_Key'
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
        FieldName = 'ds_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ds_OtherName'
      end
      item
        Desc = 'رديف مجموعه در فهرست مجموعهها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ds_Order'
        AlwaysUsed = True
        AutoGenerateValue = arDefault
      end>
  end
  object dsd_DetSetLines: TDataSetDef
    Desc = 'سطرهاي مجموعه'
    DSName = 'DetSetLinesDS'
    TableName = '_DetSetLines'
    JoinTables = <
      item
        TableName = '_Dets'
        JoinExp = 'dsl_DetKey = det_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'dsl_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsl_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsl_SetKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'ds_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsl_DetKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = dsl_DetKeyValidate
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsl_Order'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد تفصيلي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'det_Code'
        JoinTableName = '_Dets'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        OnValidate = dsl_DetCodeValidate
        OnEditBtnClick = dsl_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_Name'
        JoinTableName = '_Dets'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        ProviderFlags = []
        OnValidate = dsl_DetNameValidate
        OnEditBtnClick = dsl_DetNameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_OtherName'
        JoinTableName = '_Dets'
        AlwaysUsed = True
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره سطح تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_Level'
        JoinTableName = '_Dets'
        AlwaysUsed = True
        ReadOnly = True
        ProviderFlags = []
      end>
    OrderByClause = 'dsl_Order'
    MasterDataSetDef = dsd_DetSets
  end
  object dsd_SimpleDetSets: TDataSetDef
    Desc = 'مجموعههاي تفصيلي'
    DSName = 'SimpleDetSetsDS'
    TableName = '_DetSets'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ds_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ds_Key'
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
        FieldName = 'ds_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ds_OtherName'
      end
      item
        Desc = 'رديف مجموعه در فهرست مجموعهها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ds_Order'
        AlwaysUsed = True
        AutoGenerateValue = arDefault
      end>
    OrderByClause = 'ds_Order'
  end
  object dd_DetSet: TDataDef
    Desc = 'تدوين يك مجموعه تفصيلي'
    _DataSetDef = dsd_DetSets
    DDId = 117
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
  object dd_SimpleDetSet: TDataDef
    Desc = 'مجموعههاي تفصيلي'
    _DataSetDef = dsd_SimpleDetSets
    DDId = 117
  end
end
