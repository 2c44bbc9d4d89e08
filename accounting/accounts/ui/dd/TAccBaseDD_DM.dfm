object AccBaseDD_DM: TAccBaseDD_DM
  OnCreate = DataModuleCreate
  object dsd_AccBase: TDataSetDef
    Desc = 'فهرست حسابها'
    DSName = 'AccTreeDS'
    TableName = '_Accs'
    XL_ColPrefixes.Strings = (
      'acc_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'acc_OrderNum'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AccComplete'
      end>
  end
  object dd_AccBase: TDataDef
    Desc = 'درخت حسابها'
    DescZpd = 'فهرست حسابها'
    _DataSetDef = dsd_AccBase
    DDId = 103
    VirtualFields = <
      item
        Desc = 'توصيف سطرهاي گزارش'
        ContentId = 1
        DataType = dftWideString
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'بخش (شعبه) حسابها'
        ContentId = 2
        DataType = dftWideString
        UsageCtrl = ducPrnOnly
      end>
  end
  object dsd_AccList: TDataSetDef
    Desc = 'فهرست حسابها'
    DSName = 'AccListDS'
    TableName = '_Accs'
    XL_ColPrefixes.Strings = (
      'acc_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'acc_OrderNum'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AccComplete'
      end>
  end
  object dd_AccList: TDataDef
    Desc = 'فهرست حسابها'
    DescZpd = 'فهرست حسابها'
    _DataSetDef = dsd_AccList
    DDId = 474
    XL_BaseLOName = 'OrvaAccList'
  end
end
