object CFCDocsCtrlDD_DM: TCFCDocsCtrlDD_DM
  OnCreate = DataModuleCreate
  object dsd_CFCDocCtrl: TDataSetDef
    Desc = 'اطلاعات مدارك'
    DSName = 'CFCDocsCtrlDS'
    TableName = '_CFCDocs'
    HavingClause = 'Sum(case when tr_CFCDocRel = 2 then tr_Deb - tr_Cre else 0 end) <> 0'
    JoinTables = <
      item
        TableName = '_Transes'
        JoinExp = 'cfcd_Key = tr_CFCDocKey'
        AlwaysJoint = True
      end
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
      end
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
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
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'cfcdctrl_Order'
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'اطلاعات کامل مدرک'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_CFCDocInfComplete'
      end
      item
        Desc = 'شرح خطا متوالي'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltIntCalc
        FieldName = 'cfcd_ErrorStr'
        AlwaysUsed = True
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'شرح خطا سطر به سطر'
        DataType = dftMemo
        Kind = dfkCltIntCalc
        FieldName = 'cfcd_ErrorMemo'
        AlwaysUsed = True
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'tr_EffAccKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_EffAccKey'
        SQLExpr = 'NULL'
        AlwaysUsed = True
        Visible = False
        UsageCtrl = ducNone
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'tr_EffDet1Key'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_EffDet1Key'
        SQLExpr = 'NULL'
        AlwaysUsed = True
        Visible = False
        UsageCtrl = ducNone
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'tr_EffDet2Key'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_EffDet2Key'
        SQLExpr = 'NULL'
        AlwaysUsed = True
        Visible = False
        UsageCtrl = ducNone
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'tr_EffDet3Key'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_EffDet3Key'
        SQLExpr = 'NULL'
        AlwaysUsed = True
        Visible = False
        UsageCtrl = ducNone
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'tr_EffDet4Key'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_EffDet4Key'
        SQLExpr = 'NULL'
        AlwaysUsed = True
        Visible = False
        UsageCtrl = ducNone
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'tr_EffDet5Key'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_EffDet5Key'
        SQLExpr = 'NULL'
        AlwaysUsed = True
        Visible = False
        UsageCtrl = ducNone
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'tr_CFCDocKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_CFCDocKey'
        AlwaysUsed = True
        Visible = False
        UsageCtrl = ducNone
        ProviderFlags = [pfInWhere, pfInKey]
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'cfcd_Bal'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'cfcd_Bal'
        SQLExpr = 'Sum(case when tr_CFCDocRel = 2 then tr_Deb - tr_Cre else 0 end)'
        IsAggregate = True
        AlwaysUsed = True
        Visible = False
        UsageCtrl = ducNone
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'cfcd_CashCnt'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_CashCnt'
        SQLExpr = 'Count(case when tr_CFCDocRel = 1 then tr_key else null end)'
        IsAggregate = True
        AlwaysUsed = True
        Visible = False
        UsageCtrl = ducNone
        ProviderFlags = []
        Searchability = dsNever
        Sortability = dsNever
      end>
  end
  object dd_CFCDocCtrl: TDataDef
    Desc = 'بررسي درستي عمليات مدارك دريافت و پرداخت'
    DescZfd = 'بررسي درستي عمليات مدارك دريافت و پرداخت'
    DescZpd = 'بررسي درستي عمليات مدارك دريافت و پرداخت'
    _DataSetDef = dsd_CFCDocCtrl
    DDId = 183
    SendProviderOptions = True
    XL_BaseLOName = 'OrvaCFCDocsCtrl'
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
        Desc = 'ترکيب حساب - تفصيلي'
        ContentId = 120
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سطرهاي گزارش'
        ContentId = 121
        DataType = dftWideString
      end>
  end
end
