object OpCentersDD_DM: TOpCentersDD_DM
  object dsd_OpCenters: TDataSetDef
    Desc = 'مراكز عمليات مالي'
    DSName = 'OpCentersDS'
    TableName = '_OpCenters'
    XL_ColPrefixes.Strings = (
      'op_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'op_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد مركز'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'op_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'op_Key'
      end
      item
        Desc = 'كد مركز'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'op_Code'
        AlwaysUsed = True
        Required = True
        XL_ColName = 'op_Code'
      end
      item
        Desc = 'نام مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_Name'
        AlwaysUsed = True
        Required = True
        XL_ColName = 'op_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_OName'
        XL_ColName = 'op_OName'
      end
      item
        Desc = 'توضيحات مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_RefStr'
        XL_ColName = 'op_RefStr'
      end
      item
        Desc = 'نام بانك'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankName'
        XL_ColName = 'op_BankName'
      end
      item
        Desc = 'نام شعبه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankBranch'
        XL_ColName = 'op_BankBranch'
      end
      item
        Desc = 'نوع حساب بانكي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankAccKind'
        EditStyle = desPickList
        PickList.Strings = (
          'جاري'
          'سپرده كوتاه مدت'
          'سپرده بلند مدت'
          'قرض الحسنه'
          'پس انداز')
        XL_ColName = 'op_BankAccKind'
      end
      item
        Desc = 'شماره حساب بانكي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankAccNum'
        XL_ColName = 'op_BankAccNum'
      end
      item
        Desc = 'نام مسئول مركز (صندوقدار، تنخواهدار، صادر كننده چك)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_PersonInCharge'
        XL_ColName = 'op_PersonInCharge'
      end
      item
        Desc = 'نوع مركز'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'op_Kind'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'بانك'
          'صندوق'
          'تنخواهگردان'
          'ساير')
        ValueList.Strings = (
          '1'
          '2'
          '3'
          '0')
        XL_ColName = 'op_Kind'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'op_Note'
        Sortability = dsNever
        XL_ColName = 'op_Note'
      end>
  end
  object dd_OpCenters: TDataDef
    Desc = 'مراکز عمليات مالي'
    DescZfd = 'مراکز عمليات مالي'
    DescZpd = 'مراکز عمليات مالي'
    _DataSetDef = dsd_OpCenters
    SendProviderOptions = True
    DDId = 155
    XL_BaseLOName = 'OrvaOpCenters'
  end
end
