object UserDeptDD_DM: TUserDeptDD_DM
  object dsd_DeptUsers: TDataSetDef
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
  object dsd_Depts: TDataSetDef
    Desc = 'بخشهاي كاربر'
    DSName = 'DeptsDS'
    TableName = '_UserDept'
    JoinTables = <
      item
        TableName = '_Depts'
        JoinExp = 'ud_DeptNum = dpt_Num'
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
        FieldName = 'ud_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ud_UserNum'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'u_Num'
      end
      item
        Desc = 'شماره بخش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ud_DeptNum'
        AlwaysUsed = True
        Required = True
        OnValidate = dpt_NumValidate
      end
      item
        Desc = 'نام بخش'
        DataType = dftWideString
        Size = 100
        Kind = dfkLookUp
        FieldName = 'ud_DeptLUName'
        KeyFields = 'ud_DeptNum'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'كد بخش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ud_DeptCode'
        SQLExpr = 'dpt_Code'
        JoinTableName = '_Depts'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'نام بخش'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ud_DeptName'
        SQLExpr = 'dpt_Name'
        JoinTableName = '_Depts'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) بخش'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'ud_DeptOName'
        SQLExpr = 'dpt_OtherName'
        JoinTableName = '_Depts'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'استفاده از بخش'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ud_Deny'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'غيرمجاز;مجاز'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'ud_ReportOnly'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        Visible = False
      end>
    MasterDataSetDef = dsd_DeptUsers
  end
  object dd_UserDept: TDataDef
    Desc = 'ارتباط كاربران با بخشها'
    _DataSetDef = dsd_DeptUsers
    DDId = 5
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
end
