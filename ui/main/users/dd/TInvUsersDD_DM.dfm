object InvUsersDD_DM: TInvUsersDD_DM
  object dsd_StockUsers: TDataSetDef
    Desc = 'كاربران'
    DSName = 'UsersDS'
    TableName = '_Users'
    Fields = <
      item
        Desc = 'شماره كاربر'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'u_Num'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'شناسه امنيتي كاربر'
        DataType = dftString
        Size = 250
        Kind = dfkData
        FieldName = 'u_sid'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'نام كاربر در Windows'
        DataType = dftWideString
        Size = 250
        Kind = dfkCltIntCalc
        FieldName = 'u_NTName'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام كاربر'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'u_Name'
        ReadOnly = True
        AlwaysUsed = True
      end
      item
        Desc = 'نام ديگر (لاتين) كاربر'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'u_OtherName'
        ReadOnly = True
      end
      item
        Desc = 'گروه'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'u_IsGroup'
        ReadOnly = True
        AlwaysUsed = True
        BoolDisplayVals = 'بله;'
      end>
  end
  object dsd_Stocks: TDataSetDef
    Desc = 'انبارهاي كاربر'
    DSName = 'StocksDS'
    TableName = '_UserStock'
    JoinTables = <
      item
        TableName = '_Stocks'
        JoinExp = 'us_StockKey = st_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'us_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'us_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'us_UserNum'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'u_Num'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'us_StockKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = st_KeyValidate
      end
      item
        Desc = 'كد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'us_StockCode'
        SQLExpr = 'st_Code'
        JoinTableName = '_Stocks'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب انبار'
        ProviderFlags = []
        OnValidate = st_CodeValidate
        OnEditBtnClick = st_CodeEditBtnClick
      end
      item
        Desc = 'نام انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'us_StockName'
        SQLExpr = 'st_Name'
        JoinTableName = '_Stocks'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'us_StockOName'
        SQLExpr = 'st_OName'
        JoinTableName = '_Stocks'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كالاهاي انبار قابل فروش ميباشند'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'us_StockIsSellable'
        SQLExpr = 'st_IsSellable'
        JoinTableName = '_Stocks'
        ReadOnly = True
        ProviderFlags = []
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'استفاده از انبار'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'us_Deny'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'غيرمجاز;مجاز'
      end>
    MasterDataSetDef = dsd_StockUsers
  end
  object dsd_ICUsers: TDataSetDef
    Desc = 'كاربران'
    DSName = 'UsersDS'
    TableName = '_Users'
    Fields = <
      item
        Desc = 'شماره كاربر'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'u_Num'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'شناسه امنيتي كاربر'
        DataType = dftString
        Size = 250
        Kind = dfkData
        FieldName = 'u_sid'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'نام كاربر در Windows'
        DataType = dftWideString
        Size = 250
        Kind = dfkCltIntCalc
        FieldName = 'u_NTName'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام كاربر'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'u_Name'
        ReadOnly = True
        AlwaysUsed = True
      end
      item
        Desc = 'نام ديگر (لاتين) كاربر'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'u_OtherName'
        ReadOnly = True
      end
      item
        Desc = 'گروه'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'u_IsGroup'
        ReadOnly = True
        AlwaysUsed = True
        BoolDisplayVals = 'بله;'
      end>
  end
  object dsd_InvCenters: TDataSetDef
    Desc = 'مراكز كاربر'
    DSName = 'InvCentersDS'
    TableName = '_UserInvCenter'
    JoinTables = <
      item
        TableName = '_InvCenters'
        JoinExp = 'ui_InvCenterKey = ic_Key'
        JoinKind = jkLeftOuter
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ui_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ui_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ui_UserNum'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'u_Num'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ui_InvCenterKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = ic_KeyValidate
      end
      item
        Desc = 'كد مركز'
        DataType = dftCode
        Size = 30
        Kind = dfkData
        FieldName = 'ui_InvCenterCode'
        SQLExpr = 'ic_Code'
        JoinTableName = '_InvCenters'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب مركز'
        ProviderFlags = []
        OnValidate = ic_CodeValidate
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'نام مركز'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'ui_InvCenterName'
        SQLExpr = 'ic_Name'
        JoinTableName = '_InvCenters'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
      end
      item
        Desc = 'نام مركز'
        DataType = dftWideString
        Size = 250
        Kind = dfkCltIntCalc
        FieldName = 'ui_InvCenterNameCalc'
        ReadOnly = True
        ProviderFlags = []
        OnCalc = ic_NameCalc
      end
      item
        Desc = 'نام ديگر (لاتين) مركز'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'ui_InvCenterOName'
        SQLExpr = 'ic_OName'
        JoinTableName = '_InvCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نقشهاي مركز'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ui_InvCenterRoles'
        SQLExpr = 'ic_Roles'
        JoinTableName = '_InvCenters'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ui_InvCenterCDC'
        SQLExpr = 'ic_CDC'
        JoinTableName = '_InvCenters'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        Visible = False
      end
      item
        Desc = 'مركز پيشفرض درخواست مصرف كالا'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ui_IsDefault'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'مركز پيشفرض انجام خدمات'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ui_IsDefServicer'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;خير'
      end>
    MasterDataSetDef = dsd_ICUsers
  end
  object dd_UserStock: TDataDef
    Desc = 'ارتباط كاربران با انبارها'
    _DataSetDef = dsd_StockUsers
    DDId = 5
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
  object dd_UserInvCenter: TDataDef
    Desc = 'ارتباط كاربران با مراكز'
    _DataSetDef = dsd_ICUsers
    DDId = 5
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
end
