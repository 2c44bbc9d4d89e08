object SetTransDD_DM: TSetTransDD_DM
  OnCreate = DataModuleCreate
  object dsd_AccSet: TDataSetDef
    Desc = 'مجموعه حساب'
    DSName = 'AccSetDS'
    TableName = '_AccSets'
    XL_ColPrefixes.Strings = (
      'as_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'كليد مجموعه'
        FieldName = 'as_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Size = 100
        FieldName = 'as_Name'
        Desc = 'نام مجموعه'
        AlwaysUsed = True
        Required = True
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Size = 100
        FieldName = 'as_OtherName'
        Desc = 'نام ديگر (لاتين) مجموعه'
      end>
  end
  object dsd_AccSetTranses: TDataSetDef
    Desc = 'رخدادهاي مالي (سطرهاي اسناد)'
    DSName = 'TransListDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Accs ac'
        JoinExp = 'tr_AccKey = ac.acc_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets d1'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det1Key = d1.det_Key'
      end
      item
        TableName = '_Dets d2'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det2Key = d2.det_Key'
      end
      item
        TableName = '_Dets d3'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det3Key = d3.det_Key'
      end
      item
        TableName = '_Dets d4'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det4Key = d4.det_Key'
      end
      item
        TableName = '_Dets d5'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det5Key = d5.det_Key'
      end
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'art_InserterNum = ui.u_Num'
      end
      item
        TableName = '_Users uv'
        JoinKind = jkLeftOuter
        JoinExp = 'art_VerifierNum = uv.u_Num'
      end
      item
        TableName = '_Users up'
        JoinKind = jkLeftOuter
        JoinExp = 'art_PosterNum = up.u_Num'
      end
      item
        TableName = '_Users um'
        JoinKind = jkLeftOuter
        JoinExp = 'art_ModifierNum = um.u_Num'
      end
      item
        TableName = '_Accs ast'
        JoinExp = 'ac.acc_Code like ast.acc_Code + ''%'''
        AlwaysJoint = True
      end
      item
        TableName = '_AccSetLines'
        JoinExp = 'ast.acc_Key = asl_AccKey'
        AlwaysJoint = True
      end
      item
        TableName = '_Users uc'
        JoinKind = jkLeftOuter
        JoinExp = 'art_CheckerNum = uc.u_Num'
      end
      item
        TableName = '_Depts'
        JoinExp = 'art_Dept = dpt_Num'
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Curr = cu_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Unit = ut_Num'
      end>
    WhereClause = 'asl_SetKey = :as_Key'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_AccSet
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransComplete'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransListAux'
      end>
  end
  object dd_AccSetTrans: TDataDef
    Desc = 'ريز عمليات يك مجموعه حساب'
    DescZpd = 'ريز عمليات يك مجموعه حساب'
    _DataSetDef = dsd_AccSet
    DDId = 188
    XL_BaseLOName = 'OrvaATRAccSet'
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
      end
      item
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 121
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سطرها'
        ContentId = 122
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت تبديل مبالغ ارزي'
        ContentId = 150
        DataType = dftWideString
      end>
  end
  object dsd_DetSet: TDataSetDef
    Desc = 'مجموعه تفصيلي'
    DSName = 'DetSetDS'
    TableName = '_DetSets'
    XL_ColPrefixes.Strings = (
      'ds_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'كليد مجموعه'
        FieldName = 'ds_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Size = 100
        FieldName = 'ds_Name'
        Desc = 'نام مجموعه'
        AlwaysUsed = True
        Required = True
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Size = 100
        FieldName = 'ds_OtherName'
        Desc = 'نام ديگر (لاتين) مجموعه'
      end>
  end
  object dsd_DetSetTranses: TDataSetDef
    Desc = 'رخدادهاي مالي (سطرهاي اسناد)'
    DSName = 'TransListDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Accs ac'
        JoinExp = 'tr_AccKey = ac.acc_Key'
      end
      item
        TableName = '_Dets d1'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det1Key = d1.det_Key'
      end
      item
        TableName = '_Dets d2'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det2Key = d2.det_Key'
      end
      item
        TableName = '_Dets d3'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det3Key = d3.det_Key'
      end
      item
        TableName = '_Dets d4'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det4Key = d4.det_Key'
      end
      item
        TableName = '_Dets d5'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det5Key = d5.det_Key'
      end
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'art_InserterNum = ui.u_Num'
      end
      item
        TableName = '_Users uv'
        JoinKind = jkLeftOuter
        JoinExp = 'art_VerifierNum = uv.u_Num'
      end
      item
        TableName = '_Users up'
        JoinKind = jkLeftOuter
        JoinExp = 'art_PosterNum = up.u_Num'
      end
      item
        TableName = '_Users um'
        JoinKind = jkLeftOuter
        JoinExp = 'art_ModifierNum = um.u_Num'
      end
      item
        TableName = '_Dets dst'
        JoinExp = 'd1.det_Code like dst.det_Code + ''%'''
        AlwaysJoint = True
      end
      item
        TableName = '_DetSetLines'
        JoinExp = 'dst.det_Key = dsl_DetKey'
        AlwaysJoint = True
      end
      item
        TableName = '_Users uc'
        JoinKind = jkLeftOuter
        JoinExp = 'art_CheckerNum = uc.u_Num'
      end
      item
        TableName = '_Depts'
        JoinExp = 'art_Dept = dpt_Num'
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Curr = cu_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Unit = ut_Num'
      end>
    WhereClause = 'dsl_SetKey = :ds_Key'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_DetSet
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransComplete'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransListAux'
      end>
  end
  object dd_DetSetTrans: TDataDef
    Desc = 'ريز عمليات يك مجموعه تفصيلي'
    DescZpd = 'ريز عمليات يك مجموعه تفصيلي'
    _DataSetDef = dsd_DetSet
    DDId = 189
    XL_BaseLOName = 'OrvaATRDetSet'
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
        Desc = 'كد و نام حساب (عمليات مربوط به يك حساب)'
        ContentId = 105
        DataType = dftWideString
      end
      item
        Desc = 'شمارههاي تفصيلي دخيل در محاسبه گزارش'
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
      end
      item
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 121
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سطرها'
        ContentId = 122
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت تبديل مبالغ ارزي'
        ContentId = 150
        DataType = dftWideString
      end>
  end
end
