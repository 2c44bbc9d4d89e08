object InvBatchesDD_DM: TInvBatchesDD_DM
  object dsd_InvBatches: TDataSetDef
    Desc = 'بچهاي كالا'
    DSName = 'InvBatchesDS'
    TableName = '_InvBatches'
    JoinTables = <
      item
        TableName = 'SubQ'
        TableSQL = 'To Be Completed In Code'
        JoinKind = jkLeftOuter
        JoinExp = 'ib_Key = BK'
        AlwaysJoint = True
      end
      item
        TableName = 'ResSubQ'
        TableSQL = 'To Be Completed In Code'
        JoinKind = jkLeftOuter
        JoinExp = 'ib_Key = BPK'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ib_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ib_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ib_Code'
        AlwaysUsed = True
        Required = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 1
      end
      item
        Desc = 'تاريخ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'ib_Date'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ib_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ib_OName'
      end
      item
        Desc = 'تاريخ انقضاء'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'ib_ExpireDate'
      end
      item
        Desc = 'وضعيت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ib_State'
        SQLExpr = '(case when ib_Rem > 0 then 1 when ib_Rem <= 0 then 2 else 0 end)'
        ReadOnly = True
        ProviderFlags = []
        PickList.Strings = (
          'جديد'
          'داراي مانده'
          'فاقد مانده')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'وضعيت با احتساب رزرو'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ib_ResState'
        SQLExpr = '(case when ib_Rem > IsNull(ib_Res, 0) then 1 when ib_Rem <= IsNull(ib_Res, 0) then 2 else 0 end)'
        ReadOnly = True
        ProviderFlags = []
        PickList.Strings = (
          'جديد'
          'داراي مانده'
          'فاقد مانده')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'ib_Note'
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'موجودی'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'ib_Rem'
        JoinTableName = 'SubQ'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'مقدار رزرو'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'ib_Res'
        JoinTableName = 'ResSubQ'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'موجودی با کسر رزرو'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'ib_ResRem'
        SQLExpr = 'IsNull(ib_Rem, 0) - IsNull(ib_Res, 0)'
        ReadOnly = True
        ProviderFlags = []
      end>
  end
  object dd_InvBatches: TDataDef
    Desc = 'بچهاي كالا'
    DescZfd = 'بچهاي كالا'
    DescZpd = 'بچهاي كالا'
    _DataSetDef = dsd_InvBatches
    DDId = 194
    XL_BaseLOName = 'OrvaInvBatches'
  end
end
