inherited AccMD_DD_DM: TAccMD_DD_DM
  inherited dsd_AccBase: TDataSetDef
    Desc = 'حسابهاي سرگروه'
  end
  inherited dd_AccBase: TDataDef
    Desc = 'فهرست دو سطحي حسابها'
    DescZfd = 'فهرست دو سطحي حسابها'
    DescZpd = 'فهرست دو سطحي حسابها'
  end
  object dsd_AccDetail: TDataSetDef
    Desc = 'حسابهاي جزيي'
    DSName = 'AccTreeDSDet'
    TableName = '_Accs'
    XL_ColPrefixes.Strings = (
      'acc_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AccComplete'
      end>
    MasterDataSetDef = dsd_AccBase
  end
end
