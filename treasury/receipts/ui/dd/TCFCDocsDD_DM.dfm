object CFCDocsDD_DM: TCFCDocsDD_DM
  object dsd_CFCDocs: TDataSetDef
    Desc = 'مدارك دريافت و پرداخت'
    DSName = 'CFCDocsDS'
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
        TableName = 'DocRemFunc'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcd_Key = cfcdr_Key'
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
        FieldName = 'cfcd_Order'
        ProviderFlags = []
        XL_ColName = 'CFCDOrder'
      end
      item
        Desc = 'كليد مدرك'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'CFCDKey'
      end
      item
        Desc = 'كليد دسته چك'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_ChequeBookKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'CFCDChequeBookKey'
      end
      item
        Desc = 'ماهيت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_Type'
        AlwaysUsed = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'دريافتني'
          'پرداختني'
          'دريافت نقدي'
          'پرداخت نقدي')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        Required = True
        XL_ColName = 'CFCDType'
      end
      item
        Desc = 'نوع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_Kind'
        AlwaysUsed = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'چك'
          'چك پول'
          'سفته'
          'ضمانتنامه'
          'حواله'
          'فيش'
          'ساير')
        ValueList.Strings = (
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '0')
        Required = True
        OnValidate = cfcd_KindValidate
        XL_ColName = 'CFCDKind'
      end
      item
        Desc = 'وضعيت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_State'
        SQLExpr = '(case when cfcd_Void = 1 then 3 when cfcdr_Rem <> 0 then 1 when cfcdr_Rem = 0 then 2 else 0 end)'
        ReadOnly = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'جديد'
          'موجود'
          'خارج شده'
          'باطل شده')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        ProviderFlags = []
        XL_ColName = 'CFCDState'
      end
      item
        Desc = 'دسته چك'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfccb_Desc'
        JoinTableName = '_CFCChequeBooks'
        EditStyle = desEllipsisOnly
        ProviderFlags = []
        OnEditBtnClick = cfccb_DescEditBtnClick
        XL_ColName = 'CBDesc'
      end
      item
        Desc = 'شماره مدرك'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_Num'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'پيشنهاد شماره چك'
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 1
        Required = True
        OnEditBtnClick = cfcd_NumEditBtnClick
        XL_ColName = 'CFCDNum'
      end
      item
        Desc = 'تاريخ مدرك'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'cfcd_Date'
        AlwaysUsed = True
        RelaxOnHolidays = True
        Required = True
        XL_ColName = 'CFCDDate'
      end
      item
        Desc = 'مبلغ'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'cfcd_Amount'
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        Required = True
        XL_ColName = 'CFCDAmount'
      end
      item
        Desc = 'كليد واحد پول (ارز)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_Curr'
        UnitRelation = urUsedForCurrId
        UsageCtrl = ducNone
        XL_ColName = 'CFCDCurr'
      end
      item
        Desc = 'نام واحد پول (ارز)'
        DataType = dftWideString
        Size = 60
        Kind = dfkLookUp
        FieldName = 'cfcd_CurrName'
        KeyFields = 'cfcd_Curr'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Name'
        ProviderFlags = []
        Sortability = dsNever
        XL_ColName = 'CFCDCurrName'
      end
      item
        Desc = 'مبلغ ارز'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'cfcd_CurrAmount'
        EditStyle = desEllipsis
        EllipsisHint = 'تبديل ارز به واحد پول اصلي سيستم'
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'cfcd_Curr'
        OnEditBtnClick = cfcd_CurrAmountEditBtnClick
        XL_ColName = 'CFCDCurrAmount'
      end
      item
        Desc = 'نام بانك'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcd_BankName'
        XL_ColName = 'CFCDBankName'
      end
      item
        Desc = 'نام شعبه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcd_BankBranch'
        XL_ColName = 'CFCDBankBranch'
      end
      item
        Desc = 'شماره حساب جاري'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcd_BankAccNum'
        XL_ColName = 'CFCDBankAccNum'
      end
      item
        Desc = 'بابت'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcd_About'
        EditStyle = desEllipsis
        EllipsisHint = 'عبارتهاي استاندارد'
        OnEditBtnClick = cfcd_AboutDueToEditBtnClick
        XL_ColName = 'CFCDAbout'
      end
      item
        Desc = 'در وجه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcd_DueTo'
        EditStyle = desEllipsis
        EllipsisHint = 'عبارتهاي استاندارد'
        OnEditBtnClick = cfcd_AboutDueToEditBtnClick
        XL_ColName = 'CFCDDueTo'
      end
      item
        Desc = 'كليد تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_DetKey'
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
        XL_ColName = 'CFCDDetKey'
      end
      item
        Desc = 'كد تفصيلي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'cfcd_DetCode'
        SQLExpr = 'cfcdd.det_Code'
        JoinTableName = '_Dets cfcdd'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        ProviderFlags = []
        OnEditBtnClick = det_CodeEditBtnClick
        OnValidate = det_CodeValidate
        XL_ColName = 'CFCDDetCode'
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcd_DetName'
        SQLExpr = 'cfcdd.det_Name'
        JoinTableName = '_Dets cfcdd'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در اسامي تفصيليها'
        ProviderFlags = []
        OnEditBtnClick = det_NameEditBtnClick
        OnValidate = det_NameValidate
        XL_ColName = 'CFCDDetName'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcd_DetOName'
        SQLExpr = 'cfcdd.det_OtherName'
        JoinTableName = '_Dets cfcdd'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'CFCDDetOName'
      end
      item
        Desc = 'تعداد روز تا نقد شدن'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_WaitDays'
        Required = True
        XL_ColName = 'CFCDWaitDays'
      end
      item
        Desc = 'مانده بستانكار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'cfcdr_Rem'
        JoinTableName = 'DocRemFunc'
        ReadOnly = True
        UnitRelation = urMainCurrBased
        ProviderFlags = []
        XL_ColName = 'RemCrePos'
      end
      item
        Desc = 'مانده بدهكار مثبت'
        DataType = dftCurrency
        Kind = dfkData
        FieldName = 'cfcdr_RemNeg'
        SQLExpr = '-cfcdr_Rem'
        JoinTableName = 'DocRemFunc'
        ReadOnly = True
        UnitRelation = urMainCurrBased
        ProviderFlags = []
        XL_ColName = 'RemDebPos'
      end
      item
        Desc = 'يا آورنده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'cfcd_Carrier'
        BoolDisplayVals = 'آورنده;'
        Required = True
        XL_ColName = 'CFCDCarrier'
      end
      item
        Desc = 'ظهرنويس'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcd_OtherSigner'
        XL_ColName = 'CFCDOtherSigner'
      end
      item
        Desc = 'باطل شده'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'cfcd_Void'
        BoolDisplayVals = 'باطل شده;'
        XL_ColName = 'CFCDVoid'
      end
      item
        Desc = 'تاريخ چك چاپ نشود'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'cfcd_HideDateInPrn'
        BoolDisplayVals = 'تاريخ چاپ نشود;'
        XL_ColName = 'CFCDHideDateInPrn'
      end
      item
        Desc = 'سري دسته چك'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'cfccb_Series'
        JoinTableName = '_CFCChequeBooks'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'CBSeries'
      end
      item
        Desc = 'شماره شروع برگهاي دسته چك'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfccb_StNum'
        JoinTableName = '_CFCChequeBooks'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'CBStNum'
      end
      item
        Desc = 'تعداد برگهاي دسته چك'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfccb_Count'
        JoinTableName = '_CFCChequeBooks'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'CBCount'
      end
      item
        Desc = 'كليد مركز'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfccb_CenterKey'
        JoinTableName = '_CFCChequeBooks'
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد مركز (مربوط به دسته چك)'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'op_Code'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'OpCode'
      end
      item
        Desc = 'نام مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_Name'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'OpName'
      end
      item
        Desc = 'نام ديگر (لاتين) مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_OName'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'OpOName'
      end
      item
        Desc = 'توضيحات مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_RefStr'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'OpRefStr'
      end
      item
        Desc = 'نام بانك مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankName'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'OpBankName'
      end
      item
        Desc = 'نام شعبه مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankBranch'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'OpBankBranch'
      end
      item
        Desc = 'نوع حساب بانكي مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankAccKind'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'OpBankAccKind'
      end
      item
        Desc = 'شماره حساب بانكي مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankAccNum'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'OpBankAccNum'
      end
      item
        Desc = 'نام مسئول مركز (صندوقدار، تنخواهدار، صادر كننده چك)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_PersonInCharge'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'OpPersonInCharge'
      end>
  end
  object dd_CFCDocs: TDataDef
    Desc = 'مدارك دريافت و پرداخت'
    DescZfd = 'مدارك دريافت و پرداخت'
    DescZpd = 'مدارك دريافت و پرداخت'
    _DataSetDef = dsd_CFCDocs
    SendProviderOptions = True
    DDId = 158
    XL_BaseLOName = 'OrvaCFCDocList'
    VirtualFields = <
      item
        Desc = 'محدوده تاريخ مدرك'
        ContentId = 240
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'انواع مدارك'
        ContentId = 241
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'ماهيت مدارك'
        ContentId = 242
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'وضعيت مدارك'
        ContentId = 243
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'بانك (مدارك يك مركز عمليات مالي خاص)'
        ContentId = 244
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'دسته چك (برگهاي يك دسته چك خاص)'
        ContentId = 245
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'شرايط مدارك'
        ContentId = 246
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'ترتيب مدارك'
        ContentId = 247
        DataType = dftWideString
        UsageCtrl = ducFree
      end>
    OnGetVDataInFrame = dd_CFCDocsGetVDataInFrame
    OnGetVDataInTmpl = dd_CFCDocsGetVDataInTmpl
  end
end
