object AccTransDD_DM: TAccTransDD_DM
  OnCreate = DataModuleCreate
  object dsd_AccBase: TDataSetDef
    DSName = 'AccTreeDS'
    TableName = '_Accs'
    XL_ColPrefixes.Strings = (
      'acc_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AccComplete'
      end>
  end
  object dsd_Transes: TDataSetDef
    Desc = 'سطرهاي اسناد'
    DSName = 'TransListDS'
    TableName = '_Transes'
    JoinTables = <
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
        TableName = '_Accs ac'
        JoinExp = 'ac.acc_Key = tr_AccKey'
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
    SuppressAutoMD = True
    MasterDataSetDef = dsd_AccBase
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
  object dd_AccBase: TDataDef
    Desc = 'ريز عمليات يك حساب'
    DescZpd = 'ريز عمليات حساب'
    _DataSetDef = dsd_AccBase
    DDId = 110
    XL_BaseLOName = 'OrvaATRAcc'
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
        Desc = 'موقعيت حساب در درخت حسابها'
        ContentId = 120
        DataType = dftWideString
      end
      item
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 121
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سطرهاي گزارش'
        ContentId = 122
        DataType = dftWideString
      end
      item
        Desc = 'شرايط حسابها'
        ContentId = 123
        DataType = dftWideString
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'ترتيب حسابها'
        ContentId = 124
        DataType = dftWideString
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'وضعيت تبديل مبالغ ارزي'
        ContentId = 150
        DataType = dftWideString
      end>
  end
end
