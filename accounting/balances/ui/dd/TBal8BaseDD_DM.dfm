object Bal8BaseDD_DM: TBal8BaseDD_DM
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
        Desc = 'گردش بدهكار - افتتاحيه'
        FieldName = 'acc_Deb1'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - افتتاحيه'
        FieldName = 'acc_Cre1'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار - افتتاحيه'
        FieldName = 'acc_RemDeb1'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار - افتتاحيه'
        FieldName = 'acc_RemCre1'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده مطلق (بدون علامت) - افتتاحيه'
        FieldName = 'acc_Rem1'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'تشخيص مانده (صفر، بدهكار، بستانكار) - افتتاحيه'
        FieldName = 'acc_RemKindDebCre1'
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
        Desc = 'تشخيص مانده (صفر، بستانكار، بدهكار) - افتتاحيه'
        FieldName = 'acc_RemKindCreDeb1'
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
        Desc = 'تشخيص مانده (بدهكار، بستانكار) - افتتاحيه'
        FieldName = 'acc_RemKind1'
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
        Desc = 'تشخيص مانده (بد، بس) - افتتاحيه'
        FieldName = 'acc_RemKindAbr1'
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
        Desc = 'مانده بدهكار مثبت - افتتاحيه'
        FieldName = 'acc_RemDebPositive1'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت - افتتاحيه'
        FieldName = 'acc_RemCrePositive1'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        AlwaysUsed = True
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهكار - ابتداي دوره'
        FieldName = 'acc_Deb2'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - ابتداي دوره'
        FieldName = 'acc_Cre2'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار - ابتداي دوره'
        FieldName = 'acc_RemDeb2'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار - ابتداي دوره'
        FieldName = 'acc_RemCre2'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده مطلق (بدون علامت) - ابتداي دوره'
        FieldName = 'acc_Rem2'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'تشخيص مانده (صفر، بدهكار، بستانكار) - ابتداي دوره'
        FieldName = 'acc_RemKindDebCre2'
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
        Desc = 'تشخيص مانده (صفر، بستانكار، بدهكار) - ابتداي دوره'
        FieldName = 'acc_RemKindCreDeb2'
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
        Desc = 'تشخيص مانده (بدهكار، بستانكار) - ابتداي دوره'
        FieldName = 'acc_RemKind2'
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
        Desc = 'تشخيص مانده (بد، بس) - ابتداي دوره'
        FieldName = 'acc_RemKindAbr2'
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
        Desc = 'مانده بدهكار مثبت - ابتداي دوره'
        FieldName = 'acc_RemDebPositive2'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت - ابتداي دوره'
        FieldName = 'acc_RemCrePositive2'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        AlwaysUsed = True
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهكار - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'acc_Deb3'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'acc_Cre3'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'acc_RemDeb3'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'acc_RemCre3'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده مطلق (بدون علامت) - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'acc_Rem3'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'تشخيص مانده (صفر، بدهكار، بستانكار) - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'acc_RemKindDebCre3'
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
        Desc = 'تشخيص مانده (صفر، بستانكار، بدهكار) - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'acc_RemKindCreDeb3'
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
        Desc = 'تشخيص مانده (بدهكار، بستانكار) - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'acc_RemKind3'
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
        Desc = 'تشخيص مانده (بد، بس) - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'acc_RemKindAbr3'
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
        Desc = 'مانده بدهكار مثبت - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'acc_RemDebPositive3'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'acc_RemCrePositive3'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهكار - طي دوره'
        FieldName = 'acc_Deb4'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - طي دوره'
        FieldName = 'acc_Cre4'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار - طي دوره'
        FieldName = 'acc_RemDeb4'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار - طي دوره'
        FieldName = 'acc_RemCre4'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده مطلق (بدون علامت) - طي دوره'
        FieldName = 'acc_Rem4'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'تشخيص مانده (صفر، بدهكار، بستانكار) - طي دوره'
        FieldName = 'acc_RemKindDebCre4'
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
        Desc = 'تشخيص مانده (صفر، بستانكار، بدهكار) - طي دوره'
        FieldName = 'acc_RemKindCreDeb4'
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
        Desc = 'تشخيص مانده (بدهكار، بستانكار) - طي دوره'
        FieldName = 'acc_RemKind4'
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
        Desc = 'تشخيص مانده (بد، بس) - طي دوره'
        FieldName = 'acc_RemKindAbr4'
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
        Desc = 'مانده بدهكار مثبت - طي دوره'
        FieldName = 'acc_RemDebPositive4'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت - طي دوره'
        FieldName = 'acc_RemCrePositive4'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        AlwaysUsed = True
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهكار - انتهاي دوره'
        FieldName = 'acc_Deb5'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - انتهاي دوره'
        FieldName = 'acc_Cre5'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار - انتهاي دوره'
        FieldName = 'acc_RemDeb5'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار - انتهاي دوره'
        FieldName = 'acc_RemCre5'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده مطلق (بدون علامت) - انتهاي دوره'
        FieldName = 'acc_Rem5'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'تشخيص مانده (صفر، بدهكار، بستانكار) - انتهاي دوره'
        FieldName = 'acc_RemKindDebCre5'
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
        Desc = 'تشخيص مانده (صفر، بستانكار، بدهكار) - انتهاي دوره'
        FieldName = 'acc_RemKindCreDeb5'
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
        Desc = 'تشخيص مانده (بدهكار، بستانكار) - انتهاي دوره'
        FieldName = 'acc_RemKind5'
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
        Desc = 'تشخيص مانده (بد، بس) - انتهاي دوره'
        FieldName = 'acc_RemKindAbr5'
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
        Desc = 'مانده بدهكار مثبت - انتهاي دوره'
        FieldName = 'acc_RemDebPositive5'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت - انتهاي دوره'
        FieldName = 'acc_RemCrePositive5'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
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
    Desc = 'تراز و ساير گزارشهاي 8 ستوني حسابها'
    DescZfd = 'تراز و ساير گزارشهاي 8 ستوني حسابها'
    DescZpd = 'تراز و ساير گزارشهاي 8 ستوني حسابها'
    _DataSetDef = dsd_AccBase
    DDId = 118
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
        Desc = 'محدوده "تا ابتدای دوره" - تاریخ شروع'
        ContentId = 137
        DataType = dftDateTime
      end
      item
        Desc = 'محدوده "تا ابتدای دوره" - تاریخ خاتمه'
        ContentId = 138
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
  object dsd_RcvPayInh: TDataSetDef
    Desc = 'اطلاعات حسابها و مبالغ'
    DSName = 'AccTreeDS'
    TableName = '_Accs'
    WhereClause = 'acc_Key < 0'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'نوع سطر'
        FieldName = 'acc_LineKind'
        AlwaysUsed = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'acc_Key'
        FieldName = 'acc_Key'
        AlwaysUsed = True
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'رديف حسابهاي دريافتي'
        FieldName = 'rcv_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'كليد حساب دريافتي'
        FieldName = 'rcv_AccKey'
        ProviderFlags = []
        AlwaysUsed = True
      end
      item
        DataType = dftCode
        Kind = dfkCltIntCalc
        Desc = 'كد حساب دريافتي'
        FieldName = 'rcv_AccCode'
        ProviderFlags = []
        Size = 255
        AlwaysUsed = True
      end
      item
        DataType = dftWideString
        Kind = dfkCltIntCalc
        Desc = 'نام حساب دريافتي'
        FieldName = 'rcv_AccName'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftCode
        Kind = dfkCltIntCalc
        Desc = 'كد دیگر (معادل) حساب دريافتي'
        FieldName = 'rcv_AccOCode'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkCltIntCalc
        Desc = 'نام ديگر (لاتين) حساب دريافتي'
        FieldName = 'rcv_AccOtherName'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'AccGovFields'
        FieldName = 'AccGovFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'AccTags'
        FieldName = 'AccTags'
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'دريافتي طي دوره (ماه جاري)'
        FieldName = 'rcv_RemCrePositive4'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Searchability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'دريافتي تا ابتداي دوره (ماههاي گذشته)'
        FieldName = 'rcv_RemCrePositive2'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Searchability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'جمع دريافتي'
        FieldName = 'rcv_RemCrePositive6'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Searchability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'يكي از انواع گردش و مانده حسابهاي دريافتي'
        FieldName = 'rcv_Pat'
        ProviderFlags = []
        Size = 4
        Precision = 19
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'رديف حسابهاي پرداختي'
        FieldName = 'pay_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'كليد حساب پرداختي'
        FieldName = 'pay_AccKey'
        ProviderFlags = []
        AlwaysUsed = True
      end
      item
        DataType = dftCode
        Kind = dfkCltIntCalc
        Desc = 'كد حساب پرداختي'
        FieldName = 'pay_AccCode'
        ProviderFlags = []
        Size = 255
        AlwaysUsed = True
      end
      item
        DataType = dftWideString
        Kind = dfkCltIntCalc
        Desc = 'نام حساب پرداختي'
        FieldName = 'pay_AccName'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftCode
        Kind = dfkCltIntCalc
        Desc = 'كد دیگر (معادل) حساب پرداختي'
        FieldName = 'pay_AccOCode'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkCltIntCalc
        Desc = 'نام ديگر (لاتين) حساب پرداختي'
        FieldName = 'pay_AccOtherName'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'AccGovFields'
        FieldName = 'AccGovFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'AccTags'
        FieldName = 'AccTags'
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'پرداختي طي دوره (ماه جاري)'
        FieldName = 'pay_RemDebPositive4'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Searchability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'پرداختي تا ابتداي دوره (ماههاي گذشته)'
        FieldName = 'pay_RemDebPositive3'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Searchability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'پرداختي تا انتهاي دوره'
        FieldName = 'pay_RemDebPositive5'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Searchability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'يكي از انواع گردش و مانده حسابهاي پرداختي'
        FieldName = 'pay_Pat'
        ProviderFlags = []
        Size = 4
        Precision = 19
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'رديف حسابهاي موجودي'
        FieldName = 'inh_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'كليد حساب موجودي'
        FieldName = 'inh_AccKey'
        ProviderFlags = []
        AlwaysUsed = True
      end
      item
        DataType = dftCode
        Kind = dfkCltIntCalc
        Desc = 'كد حساب موجودي'
        FieldName = 'inh_AccCode'
        ProviderFlags = []
        Size = 255
        AlwaysUsed = True
      end
      item
        DataType = dftWideString
        Kind = dfkCltIntCalc
        Desc = 'نام حساب موجودي'
        FieldName = 'inh_AccName'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftCode
        Kind = dfkCltIntCalc
        Desc = 'كد دیگر (معادل) حساب موجودي'
        FieldName = 'inh_AccOCode'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftWideString
        Kind = dfkCltIntCalc
        Desc = 'نام ديگر (لاتين) حساب موجودي'
        FieldName = 'inh_AccOtherName'
        ProviderFlags = []
        Size = 255
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'AccGovFields'
        FieldName = 'AccGovFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'AccTags'
        FieldName = 'AccTags'
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'موجودي در انتهاي دوره'
        FieldName = 'inh_RemDebPositive5'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Searchability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'يكي از انواع گردش و مانده حسابهاي موجودي'
        FieldName = 'inh_Pat'
        ProviderFlags = []
        Size = 4
        Precision = 19
      end>
  end
  object dd_RcvPayInh: TDataDef
    Desc = 'خلاصه حساب كل دريافتي، پرداختي و موجودي'
    DescZfd = 'خلاصه حساب كل دريافتي، پرداختي و موجودي'
    DescZpd = 'خلاصه حساب كل دريافتي، پرداختي و موجودي'
    _DataSetDef = dsd_RcvPayInh
    DDId = 590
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
        Desc = 'محدوده "تا ابتدای دوره" - تاریخ شروع'
        ContentId = 137
        DataType = dftDateTime
      end
      item
        Desc = 'محدوده "تا ابتدای دوره" - تاریخ خاتمه'
        ContentId = 138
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
      end
      item
        Desc = 'نام مجموعه حسابهاي دريافتي'
        ContentId = 160
        DataType = dftWideString
      end
      item
        Desc = 'نام مجموعه حسابهاي پرداختي'
        ContentId = 161
        DataType = dftWideString
      end
      item
        Desc = 'نام مجموعه حسابهاي موجودي'
        ContentId = 162
        DataType = dftWideString
      end>
  end
end
