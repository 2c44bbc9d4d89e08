object DBal8BaseDD_DM: TDBal8BaseDD_DM
  OnCreate = DataModuleCreate
  object dsd_DetTree: TDataSetDef
    Desc = 'مشخصات و گردش عمليات تفصيليها'
    DSName = 'DetTreeDS'
    TableName = '_Dets'
    JoinTables = <
      item
        TableName = '_DetSetLines'
        JoinExp = 'det_Key = dsl_DetKey'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkOrder
        Desc = 'رديف'
        FieldName = 'det_Order'
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'اطلاعات كامل تفصيلي'
        FieldName = 'dsd_DetComplete'
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهكار - افتتاحيه'
        FieldName = 'det_Deb1'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - افتتاحيه'
        FieldName = 'det_Cre1'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار - افتتاحيه'
        FieldName = 'det_RemDeb1'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار - افتتاحيه'
        FieldName = 'det_RemCre1'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده مطلق (بدون علامت) - افتتاحيه'
        FieldName = 'det_Rem1'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'تشخيص مانده (صفر، بدهكار، بستانكار) - افتتاحيه'
        FieldName = 'det_RemKindDebCre1'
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
        FieldName = 'det_RemKindCreDeb1'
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
        FieldName = 'det_RemKind1'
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
        FieldName = 'det_RemKindAbr1'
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
        FieldName = 'det_RemDebPositive1'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت - افتتاحيه'
        FieldName = 'det_RemCrePositive1'
        AlwaysUsed = True
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهكار - ابتداي دوره'
        FieldName = 'det_Deb2'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - ابتداي دوره'
        FieldName = 'det_Cre2'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار - ابتداي دوره'
        FieldName = 'det_RemDeb2'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار - ابتداي دوره'
        FieldName = 'det_RemCre2'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده مطلق (بدون علامت) - ابتداي دوره'
        FieldName = 'det_Rem2'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'تشخيص مانده (صفر، بدهكار، بستانكار) - ابتداي دوره'
        FieldName = 'det_RemKindDebCre2'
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
        FieldName = 'det_RemKindCreDeb2'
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
        FieldName = 'det_RemKind2'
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
        FieldName = 'det_RemKindAbr2'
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
        FieldName = 'det_RemDebPositive2'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت - ابتداي دوره'
        FieldName = 'det_RemCrePositive2'
        AlwaysUsed = True
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهكار - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'det_Deb3'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'det_Cre3'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'det_RemDeb3'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'det_RemCre3'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده مطلق (بدون علامت) - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'det_Rem3'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'تشخيص مانده (صفر، بدهكار، بستانكار) - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'det_RemKindDebCre3'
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
        FieldName = 'det_RemKindCreDeb3'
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
        FieldName = 'det_RemKind3'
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
        FieldName = 'det_RemKindAbr3'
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
        FieldName = 'det_RemDebPositive3'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت - جمع ابتداي دوره و افتتاحيه'
        FieldName = 'det_RemCrePositive3'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهكار - طي دوره'
        FieldName = 'det_Deb4'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - طي دوره'
        FieldName = 'det_Cre4'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار - طي دوره'
        FieldName = 'det_RemDeb4'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار - طي دوره'
        FieldName = 'det_RemCre4'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده مطلق (بدون علامت) - طي دوره'
        FieldName = 'det_Rem4'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'تشخيص مانده (صفر، بدهكار، بستانكار) - طي دوره'
        FieldName = 'det_RemKindDebCre4'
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
        FieldName = 'det_RemKindCreDeb4'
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
        FieldName = 'det_RemKind4'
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
        FieldName = 'det_RemKindAbr4'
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
        FieldName = 'det_RemDebPositive4'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت - طي دوره'
        FieldName = 'det_RemCrePositive4'
        AlwaysUsed = True
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهكار - انتهاي دوره'
        FieldName = 'det_Deb5'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - انتهاي دوره'
        FieldName = 'det_Cre5'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار - انتهاي دوره'
        FieldName = 'det_RemDeb5'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار - انتهاي دوره'
        FieldName = 'det_RemCre5'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده مطلق (بدون علامت) - انتهاي دوره'
        FieldName = 'det_Rem5'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'تشخيص مانده (صفر، بدهكار، بستانكار) - انتهاي دوره'
        FieldName = 'det_RemKindDebCre5'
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
        FieldName = 'det_RemKindCreDeb5'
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
        FieldName = 'det_RemKind5'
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
        FieldName = 'det_RemKindAbr5'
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
        FieldName = 'det_RemDebPositive5'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت - انتهاي دوره'
        FieldName = 'det_RemCrePositive5'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'dsl_Order'
        FieldName = 'dsl_Order'
        JoinTableName = '_DetSetLines'
        ProviderFlags = []
        UsageCtrl = ducNone
        Searchability = dsNever
      end
      item
        DataType = dftBoolean
        Kind = dfkCltIntCalc
        Desc = 'det_HasRemain'
        FieldName = 'det_HasRemain'
        AlwaysUsed = True
        BoolDisplayVals = 'Yes;No'
        UsageCtrl = ducNone
        Searchability = dsNever
      end>
  end
  object dd_DetTree: TDataDef
    Desc = 'تراز و ساير گزارشهاي 8 ستوني تفصيليها'
    DescZfd = 'تراز و ساير گزارشهاي 8 ستوني تفصيليها'
    DescZpd = 'تراز و ساير گزارشهاي 8 ستوني تفصيليها'
    _DataSetDef = dsd_DetTree
    DDId = 120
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
        Desc = 'كد و نام حساب (عمليات مربوط به يك حساب)'
        ContentId = 106
        DataType = dftWideString
      end
      item
        Desc = 'شمارههاي تفصيلي دخيل در محاسبه گزارش'
        ContentId = 107
        DataType = dftWideString
      end
      item
        Desc = 'تاريخ و زمان تهيه (محاسبه) گزارش'
        ContentId = 108
        DataType = dftWideString
      end
      item
        Desc = 'توصيف كلي سطرهاي گزارش'
        ContentId = 109
        DataType = dftWideString
      end
      item
        Desc = 'محدوده كد تفصيلي'
        ContentId = 110
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سطرهاي گزارش'
        ContentId = 111
        DataType = dftWideString
      end
      item
        Desc = 'شرايط تفصيليها'
        ContentId = 112
        DataType = dftWideString
      end
      item
        Desc = 'طبقه تفصيليها'
        ContentId = 113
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
