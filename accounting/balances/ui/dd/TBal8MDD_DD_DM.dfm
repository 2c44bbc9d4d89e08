inherited Bal8MDD_DD_DM: TBal8MDD_DD_DM
  inherited dsd_AccBase: TDataSetDef
    Desc = 'اطلاعات حسابهاي سرگروه اصلي'
  end
  inherited dd_AccBase: TDataDef
    Desc = 'تراز 8 ستوني سه سطحي حسابها'
    DescZfd = 'تراز 8 ستوني سه سطحي حسابها'
    DescZpd = 'تراز 8 ستوني سه سطحي حسابها'
  end
  inherited dsd_AccDetail: TDataSetDef
    Desc = 'اطلاعات حسابهاي سرگروه فرعي'
  end
  object dsd_AccSubDetail: TDataSetDef
    Desc = 'اطلاعات حسابهاي جزيي'
    DSName = 'AccSubDetailDS'
    TableName = '_Accs'
    MasterDataSetDef = dsd_AccDetail
  end
end
