object AccSetDD_DM: TAccSetDD_DM
  object dsd_AccSets: TDataSetDef
    Desc = 'مجموعههاي حساب'
    DSName = 'AccSetsDS'
    TableName = '_AccSets'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'as_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'as_Key'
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
        FieldName = 'as_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'as_OtherName'
      end
      item
        Desc = 'رديف مجموعه در فهرست مجموعهها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'as_Order'
        AlwaysUsed = True
        AutoGenerateValue = arDefault
      end>
  end
  object dsd_AccSetLines: TDataSetDef
    Desc = 'سطرهاي مجموعه'
    DSName = 'AccSetLinesDS'
    TableName = '_AccSetLines'
    JoinTables = <
      item
        TableName = '_Accs'
        JoinExp = 'asl_AccKey = acc_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'asl_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'asl_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'asl_SetKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'as_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'asl_AccKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = asl_AccKeyValidate
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'asl_Order'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'acc_Code'
        JoinTableName = '_Accs'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        OnValidate = asl_AccCodeValidate
        OnEditBtnClick = asl_AccCodeEditBtnClick
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acc_Name'
        JoinTableName = '_Accs'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        ProviderFlags = []
        OnValidate = asl_AccNameValidate
        OnEditBtnClick = asl_AccNameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acc_OtherName'
        JoinTableName = '_Accs'
        AlwaysUsed = True
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره سطح حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_Level'
        JoinTableName = '_Accs'
        AlwaysUsed = True
        ReadOnly = True
        ProviderFlags = []
      end>
    OrderByClause = 'asl_Order'
    MasterDataSetDef = dsd_AccSets
  end
  object dsd_SimpleAccSets: TDataSetDef
    Desc = 'مجموعههاي حساب'
    DSName = 'SimpleAccSetsDS'
    TableName = '_AccSets'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'as_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'as_Key'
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
        FieldName = 'as_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) مجموعه'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'as_OtherName'
      end
      item
        Desc = 'رديف مجموعه در فهرست مجموعهها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'as_Order'
        AlwaysUsed = True
        AutoGenerateValue = arDefault
      end>
    OrderByClause = 'as_Order'
  end
  object dd_AccSet: TDataDef
    Desc = 'تدوين يك مجموعه حساب'
    _DataSetDef = dsd_AccSets
    DDId = 116
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
  object dd_SimpleAccSet: TDataDef
    Desc = 'مجموعههاي حساب'
    _DataSetDef = dsd_SimpleAccSets
    DDId = 116
  end
end
