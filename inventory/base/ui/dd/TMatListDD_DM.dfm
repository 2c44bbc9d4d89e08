object MatListDD_DM: TMatListDD_DM
  OnCreate = DataModuleCreate
  object dsd_MatList: TDataSetDef
    Desc = 'اطلاعات كالاها'
    DSName = 'MatsDS'
    TableName = '_Mats'
    XL_ColPrefixes.Strings = (
      'mat_')
    JoinTables = <
      item
        TableName = '_Units umat'
        JoinKind = jkInner
        JoinExp = 'mat_Unit = umat.ut_Num'
      end
      item
        TableName = '_MatFinPats'
        JoinKind = jkLeftOuter
        JoinExp = 'mat_FinPatKey = mfp_Key'
      end
      item
        TableName = 'SubQuery'
        TableSQL = 
          '(select mst_IsSellable = st_IsSellable, mst_StockKey, mst_MatCode = mat_Code from _MatStock inner join _Mats on mst_MatKey = mat_Key inner join _Stocks on mst_StockKey = st_Key where mat_CDC > 0) _SQ'
        JoinKind = jkLeftOuter
        JoinExp = '(mat_Code >= mst_MatCode) and (mat_Code < mst_MatCode + '':'')'
      end
      item
        TableName = '_MatStock mst'
        JoinKind = jkLeftOuter
        JoinExp = 'Run Time'
      end
      item
        TableName = '_Stocks'
        JoinKind = jkLeftOuter
        JoinExp = 'mst.mst_StockKey = st_Key'
        NestedJTName = '_MatStock mst'
      end
      item
        TableName = '_MatSalesFinPats'
        JoinKind = jkLeftOuter
        JoinExp = 'mat_SalesFinPatKey = msfp_Key'
      end
      item
        TableName = '_Dets'
        JoinKind = jkLeftOuter
        JoinExp = 'mat_SalesDetKey = det_Key'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'mat_Order'
        ProviderFlags = []
      end
      item
        Desc = 'اطلاعات كامل كالاها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatComplete'
      end
      item
        Desc = 'محل كالا در انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mst_Location'
        SQLExpr = 'mst.mst_Location'
        JoinTableName = '_MatStock mst'
        ProviderFlags = []
        XL_ColName = 'Location'
      end>
  end
  object dd_MatList: TDataDef
    Desc = 'فهرست كالاها'
    DescZfd = 'فهرست كالاها'
    DescZpd = 'فهرست كالاها'
    _DataSetDef = dsd_MatList
    DDId = 239
    XL_BaseLOName = 'OrvaMatList'
    OnGetVDataInFrame = dd_MatListGetVDataInFrame
    OnGetVDataInTmpl = dd_MatListGetVDataInTmpl
  end
end
