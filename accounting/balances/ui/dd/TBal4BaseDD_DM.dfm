object Bal4BaseDD_DM: TBal4BaseDD_DM
  OnCreate = DataModuleCreate
  object dsd_AccBase: TDataSetDef
    Desc = 'اطلاعات حسابها و مبالغ'
    DSName = 'AccTreeDS'
    TableName = '_Accs'
    JoinTables = <
      item
        TableName = '_AccSetLines'
        JoinExp = 'acc_Key = asl_AccKey'
      end
      item
        TableName = 'dbo.zsf_OffArtTbl()'
        JoinExp = '1 = 1'
      end
      item
        TableName = '_Depts'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_Dept = dpt_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_DefaultUnit = ut_Num'
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_DefaultCurr = cu_Num'
      end
      item
        TableName = '_AccGovPats'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_GovPatKey = ap_Key'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkOrder
        Desc = 'رديف'
        FieldName = 'acc_OrderNum'
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'اطلاعات كامل حساب'
        FieldName = 'dsd_AccComplete'
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهكار'
        FieldName = 'acc_Deb'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار'
        FieldName = 'acc_Cre'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار'
        FieldName = 'acc_RemDeb'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار'
        FieldName = 'acc_RemCre'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده مطلق (بدون علامت)'
        FieldName = 'acc_Rem'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'تشخيص مانده (صفر، بدهكار، بستانكار)'
        FieldName = 'acc_RemKindDebCre'
        EditStyle = desPickListOnly
        PickList.Strings = (
          'صفر'
          'بدهكار'
          'بستانكار')
        ValueList.Strings = (
          '0'
          '1'
          '2')
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'تشخيص مانده (صفر، بستانكار، بدهكار)'
        FieldName = 'acc_RemKindCreDeb'
        EditStyle = desPickListOnly
        PickList.Strings = (
          'صفر'
          'بستانكار'
          'بدهكار')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        UsageCtrl = ducNone
        Searchability = dsNever
        Sortability = dsAlways
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'تشخيص مانده (بدهكار، بستانكار)'
        FieldName = 'acc_RemKind'
        EditStyle = desPickListOnly
        PickList.Strings = (
          'بدهكار'
          'بستانكار')
        ValueList.Strings = (
          '0'
          '1')
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'تشخيص مانده (بد، بس)'
        FieldName = 'acc_RemKindAbr'
        EditStyle = desPickListOnly
        PickList.Strings = (
          'بد'
          'بس')
        ValueList.Strings = (
          '0'
          '1')
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار مثبت'
        FieldName = 'acc_RemDebPositive'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت'
        FieldName = 'acc_RemCrePositive'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        AlwaysUsed = True
        Sortability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'asl_Order'
        FieldName = 'asl_Order'
        JoinTableName = '_AccSetLines'
        ProviderFlags = []
        UsageCtrl = ducNone
        Searchability = dsNever
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'سطر تفصيلي'
        FieldName = 'oa_IsCre'
        JoinTableName = 'dbo.zsf_OffArtTbl()'
        ProviderFlags = []
        EditStyle = desPickListOnly
        UsageCtrl = ducNone
        Searchability = dsNever
      end
      item
        DataType = dftBoolean
        Kind = dfkCltIntCalc
        Desc = 'acc_HasRemain'
        FieldName = 'acc_HasRemain'
        AlwaysUsed = True
        BoolDisplayVals = 'Yes;No'
        UsageCtrl = ducNone
        Searchability = dsNever
      end>
  end
  object dd_AccBase: TDataDef
    Desc = 'تراز و ساير گزارشهاي 4 ستوني حسابها'
    DescZfd = 'تراز و ساير گزارشهاي 4 ستوني حسابها'
    DescZpd = 'تراز و ساير گزارشهاي 4 ستوني حسابها'
    _DataSetDef = dsd_AccBase
    DDId = 113
    SendProviderOptions = True
    VirtualFields = <
      item
        Desc = 'محدوده عمليات مالي گزارش'
        ContentId = 101
        DataType = dftWideString
      end
      item
        Desc = 'تاریخ شروع محدوده عملیات'
        ContentId = 135
        DataType = dftDateTime
      end
      item
        Desc = 'تاریخ خاتمه محدوده عملیات'
        ContentId = 136
        DataType = dftDateTime
      end
      item
        Desc = 'انواع اسناد گزارش'
        ContentId = 102
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت اسناد گزارش'
        ContentId = 103
        DataType = dftWideString
      end
      item
        Desc = 'بخش (شعبه) اسناد گزارش'
        ContentId = 104
        DataType = dftWideString
      end
      item
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 105
        DataType = dftWideString
      end
      item
        Desc = 'تاريخ و زمان تهيه (محاسبه) گزارش'
        ContentId = 106
        DataType = dftWideString
      end
      item
        Desc = 'توصيف كلي سطرهاي گزارش'
        ContentId = 107
        DataType = dftWideString
      end
      item
        Desc = 'محدوده كد حساب'
        ContentId = 108
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سطرهاي گزارش'
        ContentId = 109
        DataType = dftWideString
      end
      item
        Desc = 'شرايط حسابها'
        ContentId = 110
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت رخدادهاي سرجمع'
        ContentId = 130
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت نرمافزارها'
        ContentId = 131
        DataType = dftWideString
      end
      item
        Desc = 'خلاصه وضعيت نرمافزارها'
        ContentId = 132
        DataType = dftWideString
      end>
  end
end
