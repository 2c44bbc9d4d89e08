object DetBaseDD_DM: TDetBaseDD_DM
  OnCreate = DataModuleCreate
  object dsd_DetTree: TDataSetDef
    Desc = 'فهرست تفصيليها'
    DSName = 'DetTreeDS'
    TableName = '_Dets'
    XL_ColPrefixes.Strings = (
      'det_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'det_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetComplete'
      end>
  end
  object dd_DetTree: TDataDef
    Desc = 'درخت تفصيليها'
    DescZpd = 'فهرست تفصيليها'
    _DataSetDef = dsd_DetTree
    DDId = 104
    VirtualFields = <
      item
        Desc = 'توصيف سطرهاي گزارش'
        ContentId = 1
        DataType = dftWideString
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'بخش (شعبه) تفصيليها'
        ContentId = 2
        DataType = dftWideString
        UsageCtrl = ducPrnOnly
      end>
  end
  object dsd_DetList: TDataSetDef
    Desc = 'فهرست تفصيليها'
    DSName = 'DetListDS'
    TableName = '_Dets'
    XL_ColPrefixes.Strings = (
      'det_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'det_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetComplete'
      end>
  end
  object dd_DetList: TDataDef
    Desc = 'فهرست تفصيليها'
    DescZpd = 'فهرست تفصيليها'
    _DataSetDef = dsd_DetList
    DDId = 355
    XL_BaseLOName = 'OrvaDetList'
  end
end
