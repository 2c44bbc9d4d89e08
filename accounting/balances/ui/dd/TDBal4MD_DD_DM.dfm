inherited DBal4MD_DD_DM: TDBal4MD_DD_DM
  inherited dsd_DetTree: TDataSetDef
    Desc = 'اطلاعات تفصيليهاي سرگروه'
  end
  inherited dd_DetTree: TDataDef
    Desc = 'تراز 4 ستوني دو سطحي تفصيليها'
    DescZfd = 'تراز 4 ستوني دو سطحي تفصيليها'
    DescZpd = 'تراز 4 ستوني دو سطحي تفصيليها'
  end
  object dsd_DetDetail: TDataSetDef
    Desc = 'اطلاعات تفصيليهاي جزيي'
    DSName = 'DetDetailDS'
    TableName = '_Dets'
    MasterDataSetDef = dsd_DetTree
  end
end
