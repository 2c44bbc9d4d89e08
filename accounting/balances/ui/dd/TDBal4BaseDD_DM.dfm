object DBal4BaseDD_DM: TDBal4BaseDD_DM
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
        Desc = 'گردش بدهكار'
        FieldName = 'det_Deb'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = 'گردش بستانكار'
        FieldName = 'det_Cre'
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
        AlwaysUsed = True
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
    Desc = 'تراز و ساير گزارشهاي 4 ستوني تفصيليها'
    DescZfd = 'تراز و ساير گزارشهاي 4 ستوني تفصيليها'
    DescZpd = 'تراز و ساير گزارشهاي 4 ستوني تفصيليها'
    _DataSetDef = dsd_DetTree
    DDId = 119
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
