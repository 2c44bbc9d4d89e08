object WAggedRepDD_DM: TWAggedRepDD_DM
  object dsd_WAggedRepPat: TDataSetDef
    Desc = 'سطوح و مقادیر سرحمع'
    DSName = 'WAggedRepDS'
    TableName = '_WFixInf'
    WhereClause = 'fi_Key < 0'
    Fields = <
      item
        Desc = 'fi_Key'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fi_Key'
        AlwaysUsed = True
        Visible = False
        ProviderFlags = []
      end
      item
        Desc = 'رديف در گروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'agr_Order'
        SQLExpr = 'cast(null as int)'
        ProviderFlags = []
      end
      item
        Desc = 'شماره سطح گروهبندي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'agr_LevelNum'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'agr_Kind'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'agr_Kind'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        Visible = False
        ProviderFlags = []
      end
      item
        Desc = 'نوع سطر'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'agr_KindStr'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
      end
      item
        Desc = 'کد مبنای اخذ سرجمع'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'agr_Code'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
      end
      item
        Desc = 'نام مبنای اخذ سرجمع'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'agr_Name'
        SQLExpr = 'cast(null as nvarchar(255))'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        Desc = 'كد و نام مبنای اخذ سرجمع'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'agr_CodeName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) مبنای اخذ سرجمع'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'agr_OName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
      end
      item
        Desc = 'کد مبنای اخذ سرجمع سطح قبل'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'agr_PrevLvlCode'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
      end
      item
        Desc = 'نام مبنای اخذ سرجمع سطح قبل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'agr_PrevLvlName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
      end
      item
        Desc = 'كد و نام مبنای اخذ سرجمع سطح قبل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'agr_PrevLvlCodeName'
        SQLExpr = 'cast(null as nvarchar(255))'
        ProviderFlags = []
      end
      item
        Desc = 'كدهاي سطوح قبل'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'agr_LvlCodePath'
        SQLExpr = 'cast(null as varchar(255))'
        ProviderFlags = []
      end
      item
        Desc = 'اسامي سطوح قبل'
        DataType = dftWideString
        Size = 500
        Kind = dfkData
        FieldName = 'agr_LvlNamePath'
        SQLExpr = 'cast(null as nvarchar(500))'
        ProviderFlags = []
      end
      item
        Desc = 'جمع سطر'
        DataType = dftFloat
        Kind = dfkData
        FieldName = 'agr_LineSum'
        SQLExpr = 'cast(null as float)'
        ProviderFlags = []
      end>
  end
  object dd_WAggedRepPat: TDataDef
    Desc = 'گزارش سرجمع'
    DescZfd = 'گزارش سرجمع'
    DescZpd = 'گزارش سرجمع'
    DDId = 438
    XL_BaseLOName = 'OrvaWAggedRep'
    OnGetVDataInFrame = dd_WAggedRepPatGetVDataInFrame
    OnGetVDataInTmpl = dd_WAggedRepPatGetVDataInTmpl
  end
  object dd_WTRAggedRepPat: TDataDef
    Desc = 'گزارش سرجمع از رخدادها'
    DescZfd = 'گزارش سرجمع از رخدادها'
    DescZpd = 'گزارش سرجمع از رخدادها'
    DDId = 440
    XL_BaseLOName = 'OrvaWTRAggedRep'
    OnGetVDataInFrame = dd_WAggedRepPatGetVDataInFrame
    OnGetVDataInTmpl = dd_WAggedRepPatGetVDataInTmpl
  end
end
