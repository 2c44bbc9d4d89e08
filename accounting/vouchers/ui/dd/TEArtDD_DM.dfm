object EArtDD_DM: TEArtDD_DM
  object dsd_KDMEAR: TDataSetDef
    Desc = 'سطرهاي سند وارده'
    DSName = 'KDMEARDS'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ear_Order'
      end
      item
        Desc = 'كد حساب'
        DataType = dftCode
        Size = 20
        Kind = dfkData
        FieldName = 'ear_AccNum'
      end
      item
        Desc = 'كد مركزهزينه'
        DataType = dftCode
        Size = 10
        Kind = dfkData
        FieldName = 'ear_CCNum'
      end
      item
        Desc = 'شرح عمليات'
        DataType = dftWideString
        Size = 150
        Kind = dfkData
        FieldName = 'ear_Desc'
      end
      item
        Desc = 'مبلغ بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'ear_Deb'
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'ear_Cre'
        UnitRelation = urMainCurrBased
      end>
  end
  object dd_KDMEAR: TDataDef
    Desc = 'سند وارده KDM'
    DescZfd = 'سند وارده KDM'
    DescZpd = 'سند وارده KDM'
    _DataSetDef = dsd_KDMEAR
  end
end
