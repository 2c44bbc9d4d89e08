object CFCChequeSheetsDD_DM: TCFCChequeSheetsDD_DM
  object dsd_ChequeSheets: TDataSetDef
    Desc = 'برگ چك'
    DSName = 'CFCDocsDS'
    TableName = '_CFCDocs'
    Fields = <
      item
        Desc = 'كليد مدرك'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        UsageCtrl = ducNone
      end
      item
        Desc = 'شماره مدرك'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_Num'
        AlwaysUsed = True
      end
      item
        Desc = 'تاريخ مدرك'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'cfcd_Date'
        AlwaysUsed = True
      end
      item
        Desc = 'تاريخ مدرک به حروف فارسي'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'cfcd_FDateStr'
        Searchability = dsNever
        Sortability = dsNever
        ProviderFlags = []
        OnCalc = cfcd_FDateStrCalc
      end
      item
        Desc = 'مبلغ'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'cfcd_Amount'
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'كليد واحد پول _ارز)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_Curr'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'نام واحد پول (ارز)'
        DataType = dftWideString
        Size = 60
        Kind = dfkLookUp
        FieldName = 'cfcd_CurrName'
        KeyFields = 'cfcd_Curr'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Name'
        ProviderFlags = []
        Sortability = dsNever
      end
      item
        Desc = 'علامت اختصاري واحد پول (ارز)'
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        FieldName = 'cfcd_CurrAbbrev'
        KeyFields = 'cfcd_Curr'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Abbrev'
        ProviderFlags = []
        Sortability = dsNever
      end
      item
        Desc = 'مبلغ ارز'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'cfcd_CurrAmount'
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'cfcd_Curr'
      end
      item
        Desc = 'نام بانك'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcd_BankName'
      end
      item
        Desc = 'نام شعبه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcd_BankBranch'
      end
      item
        Desc = 'شماره حساب جاري'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcd_BankAccNum'
      end
      item
        Desc = 'بابت'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcd_About'
      end
      item
        Desc = 'در وجه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcd_DueTo'
      end
      item
        Desc = 'تعداد روز تا نقد شدن'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_WaitDays'
      end
      item
        Desc = 'خط زدن آورنده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'cfcd_Carrier'
        BoolDisplayVals = ';xxxxxxxxxxxxx'
      end>
  end
  object dd_ChequeSheets: TDataDef
    Desc = 'برگ چك'
    DescZfd = 'برگ چك'
    DescZpd = 'برگ چك'
    _DataSetDef = dsd_ChequeSheets
    DDId = 158
  end
end
