inherited Bal4MD_DD_DM: TBal4MD_DD_DM
  inherited dsd_AccBase: TDataSetDef
    Desc = 'اطلاعات حسابهاي سرگروه'
  end
  inherited dd_AccBase: TDataDef
    Desc = 'تراز 4 ستوني دو سطحي حسابها'
    DescZfd = 'تراز 4 ستوني دو سطحي حسابها'
    DescZpd = 'تراز 4 ستوني دو سطحي حسابها'
  end
  object dsd_AccDetail: TDataSetDef
    Desc = 'اطلاعات حسابهاي جزيي'
    DSName = 'AccDetailDS'
    TableName = '_Accs'
    MasterDataSetDef = dsd_AccBase
  end
end
