object CodeSetRepDD_DM: TCodeSetRepDD_DM
  OnCreate = DataModuleCreate
  object dsd_AccCS4: TDataSetDef
    Desc = 'گزارش 4 ستوني از يك مجموعه الگوي كد حساب'
    DSName = 'AccCS4DS'
    TableName = '_AccCodeSetLines'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkOrder
        Desc = 'رديف'
        FieldName = 'acsl_OrderNum'
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'كليد سطر مجموعه'
        FieldName = 'acsl_Key'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'رديف سطر مجموعه'
        FieldName = 'acsl_Order'
        AlwaysUsed = True
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'الگوي كد حساب'
        FieldName = 'acsl_SrchStr'
        AlwaysUsed = True
        CodePattern = ncpSQL
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح'
        FieldName = 'acsl_Desc'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح ديگر (لاتين)'
        FieldName = 'acsl_ODesc'
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهكار'
        FieldName = 'acc_Deb'
        AlwaysUsed = True
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار'
        FieldName = 'acc_Cre'
        AlwaysUsed = True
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
        Sortability = dsNever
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
  object dd_AccCS4: TDataDef
    Desc = 'گزارش 4 ستوني از يك مجموعه الگوي كد حساب'
    DescZfd = 'گزارش 4 ستوني از يك مجموعه الگوي كد حساب'
    DescZpd = 'گزارش 4 ستوني از يك مجموعه الگوي كد حساب'
    _DataSetDef = dsd_AccCS4
    DDId = 141
    SendProviderOptions = True
    VirtualFields = <
      item
        Desc = 'نام مجموعه الگوي كد حساب'
        ContentId = 1
        DataType = dftWideString
      end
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
        Desc = 'ترتيب سطرهاي گزارش'
        ContentId = 109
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
  object dsd_AccCS8: TDataSetDef
    Desc = 'گزارش 8 ستوني از يك مجموعه الگوي كد حساب'
    DSName = 'AccCS8DS'
    TableName = '_AccCodeSetLines'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkOrder
        Desc = 'رديف'
        FieldName = 'acsl_OrderNum'
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'كليد سطر مجموعه'
        FieldName = 'acsl_Key'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'رديف سطر مجموعه'
        FieldName = 'acsl_Order'
        AlwaysUsed = True
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'الگوي كد حساب'
        FieldName = 'acsl_SrchStr'
        AlwaysUsed = True
        CodePattern = ncpSQL
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح'
        FieldName = 'acsl_Desc'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح ديگر (لاتين)'
        FieldName = 'acsl_ODesc'
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهكار - افتتاحيه'
        FieldName = 'acc_Deb1'
        AlwaysUsed = True
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - افتتاحيه'
        FieldName = 'acc_Cre1'
        AlwaysUsed = True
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
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهكار - ابتداي دوره'
        FieldName = 'acc_Deb2'
        AlwaysUsed = True
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - ابتداي دوره'
        FieldName = 'acc_Cre2'
        AlwaysUsed = True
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
        AlwaysUsed = True
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - طي دوره'
        FieldName = 'acc_Cre4'
        AlwaysUsed = True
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
  object dd_AccCS8: TDataDef
    Desc = 'گزارش 8 ستوني از يك مجموعه الگوي كد حساب'
    DescZfd = 'گزارش 8 ستوني از يك مجموعه الگوي كد حساب'
    DescZpd = 'گزارش 8 ستوني از يك مجموعه الگوي كد حساب'
    _DataSetDef = dsd_AccCS8
    DDId = 142
    SendProviderOptions = True
    VirtualFields = <
      item
        Desc = 'نام مجموعه الگوي كد حساب'
        ContentId = 1
        DataType = dftWideString
      end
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
        Desc = 'ترتيب سطرهاي گزارش'
        ContentId = 109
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
  object dsd_DetCS4: TDataSetDef
    Desc = 'گزارش 4 ستوني از يك مجموعه الگوي كد تفصيلي'
    DSName = 'DetCS4DS'
    TableName = '_DetCodeSetLines'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkOrder
        Desc = 'رديف'
        FieldName = 'dcsl_OrderNum'
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'كليد سطر مجموعه'
        FieldName = 'dcsl_Key'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'رديف سطر مجموعه'
        FieldName = 'dcsl_Order'
        AlwaysUsed = True
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'الگوي كد تفصيلي'
        FieldName = 'dcsl_SrchStr'
        AlwaysUsed = True
        CodePattern = ncpSQL
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح'
        FieldName = 'dcsl_Desc'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح ديگر (لاتين)'
        FieldName = 'dcsl_ODesc'
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهكار'
        FieldName = 'det_Deb'
        AlwaysUsed = True
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار'
        FieldName = 'det_Cre'
        AlwaysUsed = True
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بدهكار'
        FieldName = 'det_RemDeb'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار'
        FieldName = 'det_RemCre'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده مطلق (بدون علامت)'
        FieldName = 'det_Rem'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'تشخيص مانده (صفر، بدهكار، بستانكار)'
        FieldName = 'det_RemKindDebCre'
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
        FieldName = 'det_RemKindCreDeb'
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
        FieldName = 'det_RemKind'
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
        FieldName = 'det_RemKindAbr'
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
        FieldName = 'det_RemDebPositive'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'مانده بستانكار مثبت'
        FieldName = 'det_RemCrePositive'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
        Sortability = dsNever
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
  object dd_DetCS4: TDataDef
    Desc = 'گزارش 4 ستوني از يك مجموعه الگوي كد تفصيلي'
    DescZfd = 'گزارش 4 ستوني از يك مجموعه الگوي كد تفصيلي'
    DescZpd = 'گزارش 4 ستوني از يك مجموعه الگوي كد تفصيلي'
    _DataSetDef = dsd_DetCS4
    DDId = 143
    SendProviderOptions = True
    VirtualFields = <
      item
        Desc = 'نام مجموعه الگوي كد تفصيلي'
        ContentId = 1
        DataType = dftWideString
      end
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
        Desc = 'ترتيب سطرهاي گزارش'
        ContentId = 111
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
  object dsd_DetCS8: TDataSetDef
    Desc = 'گزارش 8 ستوني از يك مجموعه الگوي كد تفصيلي'
    DSName = 'DetCS8DS'
    TableName = '_DetCodeSetLines'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkOrder
        Desc = 'رديف'
        FieldName = 'dcsl_OrderNum'
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'كليد سطر مجموعه'
        FieldName = 'dcsl_Key'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'رديف سطر مجموعه'
        FieldName = 'dcsl_Order'
        AlwaysUsed = True
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'الگوي كد تفصيلي'
        FieldName = 'dcsl_SrchStr'
        AlwaysUsed = True
        CodePattern = ncpSQL
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح'
        FieldName = 'dcsl_Desc'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح ديگر (لاتين)'
        FieldName = 'dcsl_ODesc'
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بدهكار - افتتاحيه'
        FieldName = 'det_Deb1'
        AlwaysUsed = True
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - افتتاحيه'
        FieldName = 'det_Cre1'
        AlwaysUsed = True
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
        AlwaysUsed = True
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - ابتداي دوره'
        FieldName = 'det_Cre2'
        AlwaysUsed = True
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
        AlwaysUsed = True
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار - طي دوره'
        FieldName = 'det_Cre4'
        AlwaysUsed = True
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
  object dd_DetCS8: TDataDef
    Desc = 'گزارش 8 ستوني از يك مجموعه الگوي كد تفصيلي'
    DescZfd = 'گزارش 8 ستوني از يك مجموعه الگوي كد تفصيلي'
    DescZpd = 'گزارش 8 ستوني از يك مجموعه الگوي كد تفصيلي'
    _DataSetDef = dsd_DetCS8
    DDId = 144
    SendProviderOptions = True
    VirtualFields = <
      item
        Desc = 'نام مجموعه الگوي كد تفصيلي'
        ContentId = 1
        DataType = dftWideString
      end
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
        Desc = 'ترتيب سطرهاي گزارش'
        ContentId = 111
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
