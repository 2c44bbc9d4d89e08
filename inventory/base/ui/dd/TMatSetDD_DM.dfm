object MatSetDD_DM: TMatSetDD_DM
  OnCreate = DataModuleCreate
  object dsd_MatSets: TDataSetDef
    Desc = 'اطلاعات مجموعه كالا'
    DSName = 'MatSetsDS'
    TableName = '_MatSets'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ms_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'كليد مجموعه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ms_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام مجموعه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ms_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) مجموعه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ms_OName'
      end
      item
        Desc = 'رديف مجموعه در فهرست مجموعهها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ms_Order'
        AlwaysUsed = True
        AutoGenerateValue = arDefault
        UsageCtrl = ducNone
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ms_Note'
        Searchability = dsNever
      end>
  end
  object dsd_MatSetLines: TDataSetDef
    Desc = 'سطرهاي مجموعه كالا'
    DSName = 'MatSetLinesDS'
    TableName = '_MatSetLines'
    JoinTables = <
      item
        TableName = '_Mats'
        JoinExp = 'msl_MatKey = mat_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'msl_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'كليد سطر'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'msl_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد مجموعه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'msl_SetKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'ms_Key'
      end
      item
        Desc = 'كليد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'msl_MatKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = mat_KeyValidate
      end
      item
        Desc = 'رديف سطر در مجموعه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'msl_Order'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد كالا'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'msl_MatCode'
        SQLExpr = 'mat_Code'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        OnValidate = mat_CodeValidate
        OnEditBtnClick = mat_CodeEditBtnClick
      end
      item
        Desc = 'نام كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'msl_MatName'
        SQLExpr = 'mat_Name'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        ProviderFlags = []
        OnValidate = mat_NameValidate
        OnEditBtnClick = mat_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) كالا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'msl_MatOName'
        SQLExpr = 'mat_OName'
        JoinTableName = '_Mats'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره سطح كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'msl_MatLevel'
        SQLExpr = 'mat_Level'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نوع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'msl_IsService'
        SQLExpr = 'mat_IsService'
        JoinTableName = '_Mats'
        ReadOnly = True
        ProviderFlags = []
        PickList.Strings = (
          'تعيين نشده'
          'كالا'
          'خدمت')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'مقدار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'msl_Amount'
        AlwaysUsed = True
        AutoGenerateValue = arDefault
        UnitRelation = urUnitBased
        UnitIdFieldName = 'msl_MatUnit'
      end
      item
        Desc = 'شماره واحد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'msl_MatUnit'
        SQLExpr = 'mat_Unit'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        ReadOnly = True
        ProviderFlags = []
        UnitRelation = urUsedForUnitId
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام واحد كالا'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'msl_MatUnitName'
        ProviderFlags = []
        KeyFields = 'msl_MatUnit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
      end
      item
        Desc = 'شرح سطر مجموعه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'msl_Desc'
      end>
    OrderByClause = 'msl_Order'
    MasterDataSetDef = dsd_MatSets
  end
  object dsd_SimpleMatSets: TDataSetDef
    Desc = 'مجموعههاي كالا'
    DSName = 'MatSetsDS'
    TableName = '_MatSets'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ms_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'كليد مجموعه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ms_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام مجموعه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ms_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين) مجموعه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ms_OName'
      end
      item
        Desc = 'رديف مجموعه در فهرست مجموعهها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ms_Order'
        AlwaysUsed = True
        AutoGenerateValue = arDefault
        UsageCtrl = ducNone
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ms_Note'
        Searchability = dsNever
      end>
    OrderByClause = 'ms_Order'
  end
  object dd_MatSets: TDataDef
    Desc = 'تدوين يك مجموعه كالا'
    _DataSetDef = dsd_MatSets
    DDId = 202
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
  object dd_SimpleMatSets: TDataDef
    Desc = 'مجموعههاي كالا'
    _DataSetDef = dsd_SimpleMatSets
    DDId = 202
  end
end
