inherited DBal8MDD_DD_DM: TDBal8MDD_DD_DM
  inherited dsd_DetTree: TDataSetDef
    Desc = 'اطلاعات تفصيليهاي سرگروه اصلي'
  end
  inherited dd_DetTree: TDataDef
    Desc = 'تراز 8 ستوني سه سطحي تفصيليها'
    DescZfd = 'تراز 8 ستوني سه سطحي تفصيليها'
    DescZpd = 'تراز 8 ستوني سه سطحي تفصيليها'
  end
  inherited dsd_DetDetail: TDataSetDef
    Desc = 'اطلاعات تفصيليهاي سرگروه فرعي'
  end
  object dsd_DetSubDetail: TDataSetDef
    Desc = 'اطلاعات تفصيليهاي جزيي'
    DSName = 'DetSubDetailDS'
    TableName = '_Dets'
    MasterDataSetDef = dsd_DetDetail
  end
end
