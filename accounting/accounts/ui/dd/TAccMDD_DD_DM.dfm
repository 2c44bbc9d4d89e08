inherited AccMDD_DD_DM: TAccMDD_DD_DM
  inherited dsd_AccBase: TDataSetDef
    Desc = 'حسابهاي سرگروه اصلي'
  end
  inherited dd_AccBase: TDataDef
    Desc = 'فهرست سه سطحي حسابها'
    DescZfd = 'فهرست سه سطحي حسابها'
    DescZpd = 'فهرست سه سطحي حسابها'
  end
  inherited dsd_AccDetail: TDataSetDef
    Desc = 'حسابهاي سرگروه فرعي'
  end
  object dsd_AccSubDetail: TDataSetDef
    Desc = 'حسابهاي جزيي'
    DSName = 'AccTreeDSSubDet'
    TableName = '_Accs'
    XL_ColPrefixes.Strings = (
      'acc_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AccComplete'
      end>
    MasterDataSetDef = dsd_AccDetail
  end
end
