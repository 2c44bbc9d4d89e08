object ArtKDM_DD_DM: TArtKDM_DD_DM
  OnCreate = DataModuleCreate
  object dsd_Art: TDataSetDef
    Desc = 'اطلاعات عمومي اسناد حسابداري'
    DSName = 'ArtDS'
    TableName = '_Arts'
    JoinTables = <
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'art_InserterNum = ui.u_Num'
      end
      item
        TableName = '_Users uc'
        JoinKind = jkLeftOuter
        JoinExp = 'art_CheckerNum = uc.u_Num'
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
        TableName = '_Depts'
        JoinExp = 'art_Dept = dpt_Num'
      end>
    OrderByClause = 'art_Date, art_Num'
  end
  object dsd_Transes: TDataSetDef
    Desc = 'سطرهاي سند حسابداري به فرم KDM'
    DSName = 'TransesDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Accs ac'
        JoinExp = 'tr_AccKey = ac.acc_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_MainAccs ma'
        JoinExp = 'Left(ac.acc_Code, Len(ma.acc_Code)) = ma.acc_Code'
        AlwaysJoint = True
      end
      item
        TableName = 'dbo.zsf_OffArtTbl()'
        JoinExp = '1 = 1'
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
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Curr = cu_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Unit = ut_Num'
      end>
    WhereClause = '(tr_ArtKey = :art_Key) and (tr_ParentKey is null)'
    SuppressAutoMD = True
    OrderByClause = 'tr_IsCre, ma.acc_Code, oa_IsCre, tr_OrderEx'
    MasterDataSetDef = dsd_Art
  end
  object dd_Art: TDataDef
    Desc = 'سند حسابداري به فرم KDM'
    DescZfd = 'سند حسابداري به فرم KDM'
    DescZpd = 'سند حسابداري به فرم KDM'
    _DataSetDef = dsd_Art
    DDId = 1147
    VirtualFields = <
      item
        Desc = 'محدوده عمليات مالي گزارش'
        ContentId = 101
        DataType = dftWideString
        UsageCtrl = ducNone
      end
      item
        Desc = 'انواع اسناد گزارش'
        ContentId = 102
        DataType = dftWideString
        UsageCtrl = ducNone
      end
      item
        Desc = 'وضعيت اسناد گزارش'
        ContentId = 103
        DataType = dftWideString
        UsageCtrl = ducNone
      end
      item
        Desc = 'بخش (شعبه) اسناد گزارش'
        ContentId = 104
        DataType = dftWideString
        UsageCtrl = ducNone
      end
      item
        Desc = 'شرايط اسناد'
        ContentId = 105
        DataType = dftWideString
        UsageCtrl = ducNone
      end
      item
        Desc = 'ترتيب اسناد'
        ContentId = 106
        DataType = dftWideString
        UsageCtrl = ducNone
      end>
  end
end
