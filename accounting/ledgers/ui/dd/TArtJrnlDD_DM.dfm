object ArtJrnlDD_DM: TArtJrnlDD_DM
  OnCreate = DataModuleCreate
  object dsd_ArtJrnl: TDataSetDef
    DSName = 'TransJrnlDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Accs a'
        JoinExp = 'tr_AccKey = a.acc_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Depts'
        JoinExp = 'art_Dept = dpt_Num'
      end>
    OrderByClause = 'art_Date, art_OwnerSW, art_Num, oa_IsCre, a.acc_Code'
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_'
      'bal_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtInTransBase'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بدهکار'
        FieldName = 'bal_Deb'
        SQLExpr = 'sum(Deb)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        ProviderFlags = []
        XL_ColName = 'bal_Deb'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'گردش بستانکار'
        FieldName = 'bal_Cre'
        SQLExpr = 'sum(Cre)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        ProviderFlags = []
        XL_ColName = 'bal_Cre'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نوع سطر يا شماره حساب'
        FieldName = 'tr_AccKeyEx'
        SQLExpr = 'a.acc_Key'
        JoinTableName = '_Accs a'
        AlwaysUsed = True
        ProviderFlags = []
        XL_ColName = 'tr_AccKeyEx'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'کد حساب'
        FieldName = 'tr_AccCode'
        SQLExpr = 'a.acc_Code'
        JoinTableName = '_Accs a'
        AlwaysUsed = True
        ProviderFlags = []
        XL_ColName = 'tr_AccCode'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام حساب'
        FieldName = 'tr_AccName'
        SQLExpr = 'a.acc_Name'
        JoinTableName = '_Accs a'
        ProviderFlags = []
        XL_ColName = 'tr_AccName'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'کد دیگر (معادل) حساب'
        FieldName = 'tr_AccOCode'
        SQLExpr = 'a.acc_OCode'
        JoinTableName = '_Accs a'
        ProviderFlags = []
        XL_ColName = 'tr_AccOCode'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) حساب'
        FieldName = 'tr_AccOtherName'
        SQLExpr = 'a.acc_OtherName'
        JoinTableName = '_Accs a'
        ProviderFlags = []
        XL_ColName = 'tr_AccOtherName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'AccGovFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'سطر تفصيلي'
        FieldName = 'oa_IsCre'
        AlwaysUsed = True
        ProviderFlags = []
        XL_ColName = 'oa_IsCre'
      end>
  end
  object dd_ArtJrnl: TDataDef
    Desc = 'دفتر روزنامه (سرجمع برحسب اسناد)'
    DescZpd = 'دفتر روزنامه (سرجمع برحسب اسناد)'
    _DataSetDef = dsd_ArtJrnl
    DDId = 131
    XL_BaseLOName = 'OrvaJrnlAggArt'
    VirtualFields = <
      item
        Desc = 'حسابهاي محتواي گزارش (عملياتي، كل...)'
        ContentId = 101
        DataType = dftWideString
      end
      item
        Desc = 'محدوده عمليات مالي گزارش'
        ContentId = 102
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
        ContentId = 103
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت اسناد گزارش'
        ContentId = 104
        DataType = dftWideString
      end
      item
        Desc = 'بخش (شعبه) اسناد گزارش'
        ContentId = 105
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت رخدادهاي سرجمع'
        ContentId = 107
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت نرمافزارها'
        ContentId = 108
        DataType = dftWideString
      end
      item
        Desc = 'خلاصه وضعيت نرمافزارها'
        ContentId = 109
        DataType = dftWideString
      end>
  end
end
