inherited DetMD_DD_DM: TDetMD_DD_DM
  inherited dsd_DetTree: TDataSetDef
    Desc = 'تفصيليهاي سرگروه'
  end
  inherited dd_DetTree: TDataDef
    Desc = 'فهرست دو سطحي تفصيليها'
    DescZfd = 'فهرست دو سطحي تفصيليها'
    DescZpd = 'فهرست دو سطحي تفصيليها'
  end
  object dsd_DetTreeDetail: TDataSetDef
    Desc = 'تفصيليهاي جزيي'
    DSName = 'DetTreeDSDet'
    TableName = '_Dets'
    XL_ColPrefixes.Strings = (
      'det_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetComplete'
      end>
    MasterDataSetDef = dsd_DetTree
  end
end
