object StocksDD_DM: TStocksDD_DM
  OnCreate = DataModuleCreate
  object dsd_Stocks: TDataSetDef
    Desc = 'اطلاعات انبارها'
    DSName = 'StocksDS'
    TableName = '_Stocks'
    JoinTables = <
      item
        TableName = '_Dets'
        JoinExp = 'st_DetKey = det_Key'
        JoinKind = jkLeftOuter
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'st_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'كليد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'st_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'st_DetKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'st_Code'
        AlwaysUsed = True
        Required = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 1
      end
      item
        Desc = 'نام انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'st_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'st_OName'
      end
      item
        Desc = 'محدوديت كاربران (در تنظيم برگه)'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'st_Restricted'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;خير'
        EditStyle = desPickListOnly
      end
      item
        Desc = 'كالاهاي انبار قابل فروش ميباشند'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'st_IsSellable'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducScrOnly
        Searchability = dsAlways
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'كالاهاي انبار قابل فروش ميباشند'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'st_IsSellablePrn'
        SQLExpr = 'st_IsSellable'
        UsageCtrl = ducPrnOnly
        Searchability = dsNever
        BoolDisplayVals = 'قابل فروش;'
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'st_DetCode'
        SQLExpr = 'det_Code'
        JoinTableName = '_Dets'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        ProviderFlags = []
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'st_DetName'
        SQLExpr = 'det_Name'
        JoinTableName = '_Dets'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در اسامي تفصيليها'
        ProviderFlags = []
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'st_DetOtherName'
        SQLExpr = 'det_OtherName'
        JoinTableName = '_Dets'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'st_Note'
        Sortability = dsNever
      end>
  end
  object dd_Stocks: TDataDef
    Desc = 'انبارها'
    DescZfd = 'انبارها'
    DescZpd = 'انبارها'
    _DataSetDef = dsd_Stocks
    DDId = 191
    XL_BaseLOName = 'OrvaStocks'
  end
end
