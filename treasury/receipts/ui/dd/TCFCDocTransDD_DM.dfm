object CFCDocTransDD_DM: TCFCDocTransDD_DM
  OnCreate = DataModuleCreate
  object dsd_CFCDoc: TDataSetDef
    Desc = 'اطلاعات عمومي مدرك دريافت و پرداخت'
    DSName = 'CFCDocDS'
    TableName = '_CFCDocs'
    JoinTables = <
      item
        TableName = '_CFCChequeBooks'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcd_ChequeBookKey = cfccb_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_OpCenters'
        JoinKind = jkLeftOuter
        JoinExp = 'cfccb_CenterKey = op_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcd_Curr = cu_Num'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets cfcdd'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcd_DetKey = cfcdd.det_Key'
        AlwaysJoint = True
      end>
    XL_ColPrefixes.Strings = (
      'cfcd_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_CFCDocInfComplete'
      end>
  end
  object dsd_Transes: TDataSetDef
    Desc = 'رخدادهاي مالي (سطرهاي اسناد)'
    DSName = 'TransesDS'
    TableName = '_Transes'
    SuppressAutoMD = True
    MasterDataSetDef = dsd_CFCDoc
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
        TableName = '_Users uc'
        JoinKind = jkLeftOuter
        JoinExp = 'art_CheckerNum = uc.u_Num'
      end
      item
        TableName = '_Accs ac'
        JoinExp = 'ac.acc_Key = tr_AccKey'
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
        Desc = 'مبلغ بدهكار سررسيدي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'tr_DueDeb'
        SQLExpr = '(case when tr_CFCDocRel = 2 then tr_Deb else 0 end)'
        UnitRelation = urMainCurrBased
        ProviderFlags = []
      end
      item
        Desc = 'مبلغ بستانكار سررسيدي'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'tr_DueCre'
        SQLExpr = '(case when tr_CFCDocRel = 2 then tr_Cre else 0 end)'
        UnitRelation = urMainCurrBased
        ProviderFlags = []
      end>
  end
  object dd_CFCDocTrans: TDataDef
    Desc = 'ريز عمليات يك مدرك دريافت و پرداخت'
    DescZfd = 'ريز عمليات يك مدرك دريافت و پرداخت'
    DescZpd = 'ريز عمليات يك مدرك دريافت و پرداخت'
    _DataSetDef = dsd_CFCDoc
    DDId = 171
    XL_BaseLOName = 'OrvaCFCDocTrans'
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
        Desc = 'ترتيب سطرهاي گزارش'
        ContentId = 122
        DataType = dftWideString
      end>
  end
end
