object ArtSplitDD_DM: TArtSplitDD_DM
  OnCreate = DataModuleCreate
  object dsd_ArtSplit: TDataSetDef
    Desc = 'اطلاعات اسناد و اجزاء'
    DSName = 'ArtSplitDS'
    TableName = '_Arts'
    JoinTables = <
      item
        TableName = '_MainSQ'
        JoinExp = 'tr_EffArtKey = art_Key'
        AlwaysJoint = True
      end>
    XL_ColPrefixes.Strings = (
      'art_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_DisplayOrder'
        SQLExpr = 'cast(null as int)'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'اطلاعات عمومي اسناد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_Art'
      end
      item
        Desc = 'يكي از اجزاء گردش بدهكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'art_Deb_'
        SQLExpr = 'tr_Deb'
        ReadOnly = True
        ProviderFlags = []
        Size = 4
        Precision = 19
      end
      item
        Desc = 'يكي از اجزاء گردش بستانكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'art_Cre_'
        SQLExpr = 'tr_Cre'
        ReadOnly = True
        ProviderFlags = []
        Size = 4
        Precision = 19
      end
      item
        Desc = 'يكي از اجزاء مانده بدهكار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'art_RemDebPos_'
        SQLExpr = 'tr_Deb - tr_Cre'
        ReadOnly = True
        ProviderFlags = []
        Size = 4
        Precision = 19
      end
      item
        Desc = 'يكي از اجزاء مانده بستانكار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'art_RemCrePos_'
        SQLExpr = 'tr_Cre - tr_Deb'
        ReadOnly = True
        ProviderFlags = []
        Size = 4
        Precision = 19
      end
      item
        Desc = 'تعداد سطرها (اجزاء)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Count_'
        SQLExpr = 'cast(null as int)'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'جمع اجزاء گردش بدهكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'art_SumDeb'
        SQLExpr = 'cast(null as money)'
        ReadOnly = True
        ProviderFlags = []
        Size = 4
        Precision = 19
      end
      item
        Desc = 'جمع اجزاء گردش بستانكار'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'art_SumCre'
        SQLExpr = 'cast(null as money)'
        ReadOnly = True
        ProviderFlags = []
        Size = 4
        Precision = 19
      end
      item
        Desc = 'جمع اجزاء مانده بدهكار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'art_SumRemDebPos'
        SQLExpr = 'cast(null as money)'
        ReadOnly = True
        ProviderFlags = []
        Size = 4
        Precision = 19
      end
      item
        Desc = 'جمع اجزاء مانده بستانكار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'art_SumRemCrePos'
        SQLExpr = 'cast(null as money)'
        ReadOnly = True
        ProviderFlags = []
        Size = 4
        Precision = 19
      end
      item
        Desc = 'جمع تعداد سطرها (اجزاء)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_SumCount'
        SQLExpr = 'cast(null as int)'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'تعداد کل سطرهای سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_TransCount'
        SQLExpr = 'tr_LineCount'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نوع سطر'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_LineKind'
        SQLExpr = '0'
        ReadOnly = True
        ProviderFlags = []
        AlwaysUsed = True
      end>
  end
  object dd_ArtSplit: TDataDef
    Desc = 'تفكيك اسناد به اجزاء'
    _DataSetDef = dsd_ArtSplit
    DDId = 389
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
        Desc = 'ترتيب سطرهاي گزارش'
        ContentId = 106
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
