inherited DetMDD_DD_DM: TDetMDD_DD_DM
  inherited dsd_DetTree: TDataSetDef
    Desc = 'تفصيليهاي سرگروه اصلي'
  end
  inherited dd_DetTree: TDataDef
    Desc = 'فهرست سه سطحي تفصيليها'
    DescZfd = 'فهرست سه سطحي تفصيليها'
    DescZpd = 'فهرست سه سطحي تفصيليها'
  end
  inherited dsd_DetTreeDetail: TDataSetDef
    Desc = 'تفصيليهاي سرگروه فرعي'
  end
  object dsd_DetTreeSubDetail: TDataSetDef
    Desc = 'تفصيليهاي جزيي'
    DSName = 'DetTreeDSSubDet'
    TableName = '_Dets'
    XL_ColPrefixes.Strings = (
      'det_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetComplete'
      end>
    MasterDataSetDef = dsd_DetTreeDetail
  end
end
