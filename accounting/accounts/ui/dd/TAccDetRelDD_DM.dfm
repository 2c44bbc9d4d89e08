object AccDetRelDD_DM: TAccDetRelDD_DM
  object dsd_AccDetRel: TDataSetDef
    Desc = 'ارتباط حساب با تفصيليها'
    DSName = 'AccTreeDS'
    TableName = '_Accs'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_ParentKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره حساب (در گروه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_Num'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'كد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'acc_Code'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acc_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'سطح حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_Level'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acc_OtherName'
      end
      item
        Desc = 'غير وابسته به بخش'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'acc_DeptFree'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'شماره بخش (شعبه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_Dept'
        AlwaysUsed = True
      end>
  end
  object dsd_AccDet1: TDataSetDef
    Desc = 'تفصيلي 1'
    DSName = 'AccDetDS1'
    TableName = '_AccDetRel'
    WhereClause = 'adr_Level = 1'
    JoinTables = <
      item
        TableName = '_Dets'
        JoinExp = 'adr_DetKey = det_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'adr_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_AccKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'acc_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_DetKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'سطح تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_Level'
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
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_Name'
        JoinTableName = '_Dets'
        AlwaysUsed = True
        Required = True
        ProviderFlags = []
      end>
    OrderByClause = 'det_Code'
    MasterDataSetDef = dsd_AccDetRel
  end
  object dsd_AccDet2: TDataSetDef
    Desc = 'تفصيلي 2'
    DSName = 'AccDetDS2'
    TableName = '_AccDetRel'
    WhereClause = 'adr_Level = 2'
    JoinTables = <
      item
        TableName = '_Dets'
        JoinExp = 'adr_DetKey = det_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'adr_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_AccKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'acc_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_DetKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'سطح تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_Level'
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
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_Name'
        JoinTableName = '_Dets'
        AlwaysUsed = True
        Required = True
        ProviderFlags = []
      end>
    OrderByClause = 'det_Code'
    MasterDataSetDef = dsd_AccDetRel
  end
  object dsd_AccDet3: TDataSetDef
    Desc = 'تفصيلي 3'
    DSName = 'AccDetDS3'
    TableName = '_AccDetRel'
    WhereClause = 'adr_Level = 3'
    JoinTables = <
      item
        TableName = '_Dets'
        JoinExp = 'adr_DetKey = det_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'adr_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_AccKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'acc_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_DetKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'سطح تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_Level'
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
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_Name'
        JoinTableName = '_Dets'
        AlwaysUsed = True
        Required = True
        ProviderFlags = []
      end>
    OrderByClause = 'det_Code'
    MasterDataSetDef = dsd_AccDetRel
  end
  object dsd_AccDet4: TDataSetDef
    Desc = 'تفصيلي 4'
    DSName = 'AccDetDS4'
    TableName = '_AccDetRel'
    WhereClause = 'adr_Level = 4'
    JoinTables = <
      item
        TableName = '_Dets'
        JoinExp = 'adr_DetKey = det_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'adr_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_AccKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'acc_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_DetKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'سطح تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_Level'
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
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_Name'
        JoinTableName = '_Dets'
        AlwaysUsed = True
        Required = True
        ProviderFlags = []
      end>
    OrderByClause = 'det_Code'
    MasterDataSetDef = dsd_AccDetRel
  end
  object dsd_AccDet5: TDataSetDef
    Desc = 'تفصيلي 5'
    DSName = 'AccDetDS5'
    TableName = '_AccDetRel'
    WhereClause = 'adr_Level = 5'
    JoinTables = <
      item
        TableName = '_Dets'
        JoinExp = 'adr_DetKey = det_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'adr_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_AccKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'acc_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_DetKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'سطح تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'adr_Level'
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
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_Name'
        JoinTableName = '_Dets'
        AlwaysUsed = True
        Required = True
        ProviderFlags = []
      end>
    OrderByClause = 'det_Code'
    MasterDataSetDef = dsd_AccDetRel
  end
  object dd_AccDetRel: TDataDef
    Desc = 'ارتباط حساب با تفصيليها'
    _DataSetDef = dsd_AccDetRel
    DDId = 138
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
end
