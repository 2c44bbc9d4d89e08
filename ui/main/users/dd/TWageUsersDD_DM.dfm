object WageUsersDD_DM: TWageUsersDD_DM
  object dsd_WTRKUsers: TDataSetDef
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
  object dsd_WTransKinds: TDataSetDef
    Desc = 'انواع رخدادهاي دستمزد كاربر'
    DSName = 'WTransKindsDS'
    TableName = '_UserWTransKind'
    JoinTables = <
      item
        TableName = '_WTransKinds'
        JoinExp = 'uwtrk_WTransKindKey = trk_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'uwtrk_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'uwtrk_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'uwtrk_UserNum'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'u_Num'
      end
      item
        Desc = 'نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'uwtrk_WTransKindKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = trk_KeyValidate
      end
      item
        Desc = 'كد نوع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'uwtrk_WTransKindCode'
        SQLExpr = 'trk_Code'
        JoinTableName = '_WTransKinds'
        AlwaysUsed = True
        EditStyle = desEllipsis
        ProviderFlags = []
        OnValidate = trk_CodeValidate
        OnEditBtnClick = trk_CodeEditBtnClick
      end
      item
        Desc = 'نام نوع رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'uwtrk_WTransKindName'
        SQLExpr = 'trk_Name'
        JoinTableName = '_WTransKinds'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) نوع رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'uwtrk_WTransKindOName'
        SQLExpr = 'trk_OName'
        JoinTableName = '_WTransKinds'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'استفاده از نوع رخداد'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'uwtrk_Deny'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'غيرمجاز;مجاز'
      end>
    MasterDataSetDef = dsd_WTRKUsers
  end
  object dd_UserWTransKind: TDataDef
    Desc = 'ارتباط كاربران با انوع رخدادهای دستمزد'
    _DataSetDef = dsd_WTRKUsers
    DDId = 5
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
end
