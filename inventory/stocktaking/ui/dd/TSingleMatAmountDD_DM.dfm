object SingleMatAmountDD_DM: TSingleMatAmountDD_DM
  OnCreate = DataModuleCreate
  object dsd_Mat: TDataSetDef
    Desc = 'كالا'
    DSName = 'InvMatDS'
    TableName = '_Mats'
    Fields = <
      item
        Desc = 'اطلاعات كامل كالاها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatComplete'
      end>
  end
  object dsd_MatAmount: TDataSetDef
    Desc = 'تفکيک موجودي کالا به بچ و مرجع تعيين بها'
    DSName = 'MatAmountDS'
    TableName = '_InvTranses'
    JoinTables = <
      item
        TableName = '_Mats'
        JoinExp = 'itr_MatKey = mat_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_MatFinPats'
        JoinKind = jkLeftOuter
        JoinExp = 'mat_FinPatKey = mfp_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_MatEffAmount'
        JoinKind = jkLeftOuter
        JoinExp = 'PRKey = itr_Key'
      end
      item
        TableName = '_InvBatches'
        JoinKind = jkLeftOuter
        JoinExp = 'itr_InvBatchKey = ib_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_PriceRefTransesArts'
        TableSQL = '(select itr_Key as prtr_Key, itr_SerialNum as sma_SerialNum, cast(iart_Series as varchar(10)) + ''/'' + cast(iart_Num as varchar(10)) as sma_PriceRefSeriesNum from _InvTranses inner join _InvArts on itr_ArtKey = iart_ArtKey) PRTA'
        JoinKind = jkLeftOuter
        JoinExp = 'prtr_Key = case when mfp_PriceMethod = 4 then itr_Key else Null end'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'sma_Order'
        ReadOnly = True
      end
      item
        Desc = 'کليد کالا در رخداد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_MatKey'
        AlwaysUsed = True
        Visible = False
        MasterFieldName = 'mat_Key'
        ReadOnly = True
      end
      item
        Desc = 'شماره واحد كالا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mat_Unit'
        JoinTableName = '_Mats'
        AlwaysUsed = True
        Visible = False
        ReadOnly = True
      end
      item
        Desc = 'کليد بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sma_BatchKey'
        SQLExpr = 'ib_Key'
        JoinTableName = '_InvBatches'
        Visible = False
        ReadOnly = True
      end
      item
        Desc = 'کد بچ'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sma_BatchCode'
        SQLExpr = 'ib_Code'
        JoinTableName = '_InvBatches'
        AlwaysUsed = True
        ReadOnly = True
      end
      item
        Desc = 'تاريخ بچ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'sma_BatchDate'
        SQLExpr = 'ib_Date'
        JoinTableName = '_InvBatches'
        ReadOnly = True
      end
      item
        Desc = 'نام بچ'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'sma_BatchName'
        SQLExpr = 'ib_Name'
        JoinTableName = '_InvBatches'
        ReadOnly = True
      end
      item
        Desc = 'نام ديگر(لاتين) بچ'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'sma_BatchOName'
        SQLExpr = 'ib_OName'
        JoinTableName = '_InvBatches'
        ReadOnly = True
      end
      item
        Desc = 'تاريخ انقضاي بچ'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'sma_ExpireDate'
        SQLExpr = 'ib_ExpireDate'
        JoinTableName = '_InvBatches'
        ReadOnly = True
      end
      item
        Desc = 'کليد رخداد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sma_PK'
        SQLExpr = 'case when mfp_PriceMethod = 4 then itr_Key else Null end'
        JoinTableName = '_MatFinPats'
        AlwaysUsed = True
        Visible = False
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        ReadOnly = True
      end
      item
        Desc = 'شماره/سري رخداد مرجع'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'sma_PriceRefSeriesNum'
        SQLExpr = 'sma_PriceRefSeriesNum'
        JoinTableName = '_PriceRefTransesArts'
        AlwaysUsed = True
        ReadOnly = True
      end
      item
        Desc = 'شماره سريال رخداد مرجع'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'sma_SerialNum'
        SQLExpr = 'sma_SerialNum'
        JoinTableName = '_PriceRefTransesArts'
        ReadOnly = True
      end
      item
        Desc = 'مقدار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'sma_MatEffAmount'
        SQLExpr = 'Sum(case when zsf_TransKindIsExt(itr_TransKind) = 1 then IsNull(PRKAmount, 0) - itr_Amount else itr_Amount - IsNull(PRKAmount, 0) end)'
        JoinTableName = '_MatEffAmount'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
        ReadOnly = True
      end>
    MasterDataSetDef = dsd_Mat
  end
  object dd_SingleMatAmount: TDataDef
    Desc = 'تفکيک موجودي کالا به بچ و مرجع تعيين بها'
    DescZfd = 'تفکيک موجودي کالا به بچ و مرجع تعيين بها'
    DescZpd = 'تفکيک موجودي کالا به بچ و مرجع تعيين بها'
    _DataSetDef = dsd_Mat
    DDId = 218
    ProviderOptions = [poIncFieldProps, poNoReset]
    SendProviderOptions = True
  end
end
