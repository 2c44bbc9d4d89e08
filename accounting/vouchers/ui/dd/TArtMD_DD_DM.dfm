object ArtMD_DD_DM: TArtMD_DD_DM
  OnCreate = DataModuleCreate
  object dsd_ArtBase: TDataSetDef
    Desc = 'اطلاعات اصلي اسناد'
    TableName = '_Arts'
    JoinTables = <
      item
        TableName = '_Depts'
        JoinExp = 'art_Dept = dpt_Num'
      end>
    Fields = <
      item
        Desc = 'شماره توالی سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'شماره سند'
        DataType = dftInteger
        Kind = dfkCltCalc
        FieldName = 'art_CalcNum'
        ReadOnly = True
      end
      item
        Desc = 'شماره سند در تمام بخشها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Num'
        ReadOnly = True
        AlwaysUsed = True
        AutoGenerateValue = arDefault
        Required = True
      end
      item
        Desc = 'شماره سند در بخش مربوط'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_NumInDept'
        ReadOnly = True
        AlwaysUsed = True
        AutoGenerateValue = arDefault
        Required = True
      end
      item
        Desc = 'شماره مبناي سند'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'art_BaseNum'
        ReadOnly = True
        Sortability = dsNever
        OnCalc = art_BaseNumCalc
      end
      item
        Desc = 'تاريخ سند'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'art_Date'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'شرح سند'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_Desc'
        EditStyle = desEllipsis
        EllipsisHint = 'جستجو در شرحهاي موجود'
        SrchEditStyle = desSimple
        OnEditBtnClick = art_DescEditBtnClick
      end
      item
        Desc = 'شرح ديگر (لاتين) سند'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_OtherDesc'
      end
      item
        Desc = 'بخش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Dept'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
        Required = True
      end
      item
        Desc = 'نام بخش (قابل انتخاب)'
        DataType = dftWideString
        Size = 100
        Kind = dfkLookUp
        FieldName = 'art_DeptName'
        ProviderFlags = []
        Searchability = dsAlways
        Sortability = dsNever
        KeyFields = 'art_Dept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
      end
      item
        Desc = 'نام بخش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_DeptNameJT'
        SQLExpr = 'dpt_Name'
        JoinTableName = '_Depts'
        ProviderFlags = []
        UsageCtrl = ducNone
        Searchability = dsAlways
        Sortability = dsAlways
      end
      item
        Desc = 'نام ديگر (لاتين) بخش'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'art_DeptOtherName'
        SQLExpr = 'dpt_OtherName'
        JoinTableName = '_Depts'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نوع سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Kind'
        PickList.Strings = (
          'عادي'
          'افتتاحيه'
          'اختتاميه'
          'سود و زيان')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        EditStyle = desPickListOnly
        AutoGenerateValue = arDefault
        Required = True
      end
      item
        Desc = 'وضعيت سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_State'
        ReadOnly = True
        AlwaysUsed = True
        PickList.Strings = (
          'پيش نويس'
          'عملياتي'
          'تاييد شده'
          'نهايي شده')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        EditStyle = desPickListOnly
        AutoGenerateValue = arDefault
        Required = True
      end
      item
        Desc = 'نرمافزار سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_OwnerSW'
        ReadOnly = True
        AlwaysUsed = True
        EditStyle = desPickListOnly
        Required = True
      end
      item
        Desc = 'شماره عطف سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_RefNum'
      end
      item
        Desc = 'نسخه سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Version'
        ReadOnly = True
        AlwaysUsed = True
        Required = True
      end>
  end
  object dsd_ArtUsers: TDataSetDef
    Desc = 'اطلاعات كاربران اسناد'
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
      end>
    Fields = <
      item
        Desc = 'شماره تنظيم کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_InserterNum'
        AlwaysUsed = True
        UsageCtrl = ducNone
        Required = True
        OnValidate = art_UserNumValidate
      end
      item
        Desc = 'شماره بررسي کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_CheckerNum'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = art_UserNumValidate
      end
      item
        Desc = 'شماره تاييد کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_VerifierNum'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = art_UserNumValidate
      end
      item
        Desc = 'شماره نهايي کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_PosterNum'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = art_UserNumValidate
      end
      item
        Desc = 'شماره آخرين اصلاح کننده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_ModifierNum'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = art_UserNumValidate
      end
      item
        Desc = 'تنظيم کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_InserterName'
        SQLExpr = 'ui.u_Name'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'بررسي کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_CheckerName'
        SQLExpr = 'uc.u_Name'
        JoinTableName = '_Users uc'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'تاييد کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_VerifierName'
        SQLExpr = 'uv.u_Name'
        JoinTableName = '_Users uv'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نهايي کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_PosterName'
        SQLExpr = 'up.u_Name'
        JoinTableName = '_Users up'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'آخرين اصلاح کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_ModifierName'
        SQLExpr = 'um.u_Name'
        JoinTableName = '_Users um'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تنظيم کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_InserterOtherName'
        SQLExpr = 'ui.u_OtherName'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) بررسي کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_CheckerOtherName'
        SQLExpr = 'uc.u_OtherName'
        JoinTableName = '_Users uc'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تاييد کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_VerifierOtherName'
        SQLExpr = 'uv.u_OtherName'
        JoinTableName = '_Users uv'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) نهايي کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_PosterOtherName'
        SQLExpr = 'up.u_OtherName'
        JoinTableName = '_Users up'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) آخرين اصلاح کننده'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'art_ModifierOtherName'
        SQLExpr = 'um.u_OtherName'
        JoinTableName = '_Users um'
        ReadOnly = True
        ProviderFlags = []
      end>
  end
  object dsd_ArtOtherInf: TDataSetDef
    Desc = 'ساير اطلاعات اسناد'
    TableName = '_Arts'
    Fields = <
      item
        Desc = 'مبداء سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Origin'
        ReadOnly = True
        PickList.Strings = (
          'ورود اطلاعات مستقيم'
          'فراخواني'
          'ساير نرم افزارها')
        ValueList.Strings = (
          '0'
          '1'
          '99')
        EditStyle = desPickListOnly
        AutoGenerateValue = arDefault
        Required = True
      end
      item
        Desc = 'شماره مبنا در سيستم مبداء'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_SrcKey'
        ReadOnly = True
      end
      item
        Desc = 'نسخه سند در سيستم مبداء'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_SrcVersion'
        ReadOnly = True
      end
      item
        Desc = 'نحوه ويرايش سند'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Ediitor'
        ReadOnly = True
        AlwaysUsed = True
        AutoGenerateValue = arDefault
        UsageCtrl = ducNone
        Required = True
      end
      item
        Desc = 'يادداشت سند'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'art_Note'
        Sortability = dsNever
      end>
  end
  object dsd_TransesBase: TDataSetDef
    Desc = 'اطلاعات اصلي رخدادهاي مالي'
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
        TableName = '_AccGovPats'
        JoinKind = jkLeftOuter
        JoinExp = 'ac.acc_GovPatKey = ap_Key'
      end>
    Fields = <
      item
        Desc = 'کليد رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'رديف ورود اطلاعات'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Order'
        AlwaysUsed = True
        UsageCtrl = ducNone
        Required = True
      end
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'tr_CltOrder'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
      end
      item
        Desc = 'کليد سند حسابداري'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_ArtKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        Required = True
        MasterFieldName = 'art_Key'
      end
      item
        Desc = 'کد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_AccCode'
        SQLExpr = 'ac.acc_Code'
        JoinTableName = '_Accs ac'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب حساب'
        ProviderFlags = []
        OnValidate = tr_AccCodeValidate
        OnEditBtnClick = tr_AccCodeEditBtnClick
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_AccName'
        SQLExpr = 'ac.acc_Name'
        JoinTableName = '_Accs ac'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب حساب با جستجو در نام'
        ProviderFlags = []
        OnValidate = tr_AccNameValidate
        OnEditBtnClick = tr_AccNameEditBtnClick
      end
      item
        Desc = 'کد دیگر (معادل) حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_AccOCode'
        SQLExpr = 'ac.acc_OCode'
        JoinTableName = '_Accs ac'
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'نام ديگر (لاتين) حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_AccOtherName'
        SQLExpr = 'ac.acc_OtherName'
        JoinTableName = '_Accs ac'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'AccGovFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'AccTags'
      end
      item
        Desc = 'شرح عمليات'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Desc'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب شرحهاي استاندارد يا شرح ساير سطرهاي سند'
        SrchEditStyle = desSimple
        ProviderFlags = [pfInUpdate]
        OnEditBtnClick = tr_DescEditBtnClick
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_OtherDesc'
        ProviderFlags = [pfInUpdate]
      end
      item
        Desc = 'کد تفصيلي 1'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det1Code'
        SQLExpr = 'd1.det_Code'
        JoinTableName = '_Dets d1'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 1'
        ProviderFlags = []
        OnValidate = tr_DetCodeValidate
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det1Name'
        SQLExpr = 'd1.det_Name'
        JoinTableName = '_Dets d1'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 1 با جستجو در نام'
        ProviderFlags = []
        OnValidate = tr_DetNameValidate
        OnEditBtnClick = tr_DetNameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det1OtherName'
        SQLExpr = 'd1.det_OtherName'
        JoinTableName = '_Dets d1'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        Desc = 'کد تفصيلي 2'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det2Code'
        SQLExpr = 'd2.det_Code'
        JoinTableName = '_Dets d2'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 2'
        ProviderFlags = []
        OnValidate = tr_DetCodeValidate
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det2Name'
        SQLExpr = 'd2.det_Name'
        JoinTableName = '_Dets d2'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 2 با جستجو در نام'
        ProviderFlags = []
        OnValidate = tr_DetNameValidate
        OnEditBtnClick = tr_DetNameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det2OtherName'
        SQLExpr = 'd2.det_OtherName'
        JoinTableName = '_Dets d2'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        Desc = 'مبلغ بدهکار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'tr_Deb'
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        RangeInf.RangeCtrl = drcMin
        OnSetText = tr_AmountSetText
      end
      item
        Desc = 'مبلغ بستانکار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'tr_Cre'
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        RangeInf.RangeCtrl = drcMin
        OnSetText = tr_AmountSetText
      end
      item
        Desc = 'مبلغ بستانکار است'
        DataType = dftBoolean
        Kind = dfkCltIntCalc
        FieldName = 'tr_IsCreCalc'
        ReadOnly = True
        AlwaysUsed = True
        EditStyle = desPickListOnly
        ProviderFlags = []
        UsageCtrl = ducNone
      end
      item
        Desc = 'مبلغ بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'tr_AmountCalcNeg'
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'مبلغ بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'tr_AmountCalc'
        ReadOnly = True
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        UnitRelation = urMainCurrBased
      end
      item
        Desc = 'کد تفصيلي 3'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det3Code'
        SQLExpr = 'd3.det_Code'
        JoinTableName = '_Dets d3'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 3'
        ProviderFlags = []
        OnValidate = tr_DetCodeValidate
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det3Name'
        SQLExpr = 'd3.det_Name'
        JoinTableName = '_Dets d3'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 3 با جستجو در نام'
        ProviderFlags = []
        OnValidate = tr_DetNameValidate
        OnEditBtnClick = tr_DetNameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det3OtherName'
        SQLExpr = 'd3.det_OtherName'
        JoinTableName = '_Dets d3'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        Desc = 'کد تفصيلي 4'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det4Code'
        SQLExpr = 'd4.det_Code'
        JoinTableName = '_Dets d4'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 4'
        ProviderFlags = []
        OnValidate = tr_DetCodeValidate
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det4Name'
        SQLExpr = 'd4.det_Name'
        JoinTableName = '_Dets d4'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 4 با جستجو در نام'
        ProviderFlags = []
        OnValidate = tr_DetNameValidate
        OnEditBtnClick = tr_DetNameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det4OtherName'
        SQLExpr = 'd4.det_OtherName'
        JoinTableName = '_Dets d4'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        Desc = 'کد تفصيلي 5'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det5Code'
        SQLExpr = 'd5.det_Code'
        JoinTableName = '_Dets d5'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 5'
        ProviderFlags = []
        OnValidate = tr_DetCodeValidate
        OnEditBtnClick = tr_DetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det5Name'
        SQLExpr = 'd5.det_Name'
        JoinTableName = '_Dets d5'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 5 با جستجو در نام'
        ProviderFlags = []
        OnValidate = tr_DetNameValidate
        OnEditBtnClick = tr_DetNameEditBtnClick
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det5OtherName'
        SQLExpr = 'd5.det_OtherName'
        JoinTableName = '_Dets d5'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        Desc = 'نرمافزار رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_OwnerSW'
        ReadOnly = True
        AlwaysUsed = True
        EditStyle = desPickListOnly
        AutoGenerateValue = arDefault
        MasterFieldName = 'art_OwnerSW'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'TransTags'
      end>
  end
  object dsd_TransesCurrUnit: TDataSetDef
    Desc = 'ارز و مقدار يا تعداد در رخدادهاي مالي'
    TableName = '_Transes'
    JoinTables = <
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
    Fields = <
      item
        Desc = 'شماره واحد پول براي عمليات ارزي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Curr'
        AlwaysUsed = True
        UsageCtrl = ducNone
        Sortability = dsAlways
        UnitRelation = urUsedForCurrId
      end
      item
        Desc = 'كد واحد پول'
        DataType = dftInteger
        Kind = dfkLookUp
        FieldName = 'tr_CurrCode'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
        KeyFields = 'tr_Curr'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Code'
      end
      item
        Desc = 'نام واحد پول براي عمليات ارزي'
        DataType = dftWideString
        Size = 100
        Kind = dfkLookUp
        FieldName = 'tr_CurrName'
        ProviderFlags = []
        Sortability = dsNever
        KeyFields = 'tr_Curr'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) واحد پول'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'tr_CurrOtherName'
        SQLExpr = 'cu_OtherName'
        JoinTableName = '_CurrUnits'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'مبلغ ارز'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'tr_CurrAmount'
        AlwaysUsed = True
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'tr_Curr'
      end
      item
        Desc = 'مبلغ ارز بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'tr_CurrDeb'
        SQLExpr = '(case when tr_CurrAmount is null then null when tr_Deb - tr_Cre >= 0 then tr_CurrAmount else 0 end)'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'tr_Curr'
      end
      item
        Desc = 'مبلغ ارز بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'tr_CurrCre'
        SQLExpr = '(case when tr_CurrAmount is null then null when tr_Deb - tr_Cre < 0 then tr_CurrAmount else 0 end)'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'tr_Curr'
      end
      item
        Desc = 'مبلغ ارز (بدهكار مثبت)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'tr_CurrDebPos'
        SQLExpr = '(case when tr_CurrAmount is null then null when tr_Deb - tr_Cre >= 0 then tr_CurrAmount else -tr_CurrAmount end)'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'tr_Curr'
      end
      item
        Desc = 'مبلغ ارز (بستانكار مثبت)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'tr_CurrCrePos'
        SQLExpr = '(case when tr_CurrAmount is null then null when tr_Deb - tr_Cre < 0 then tr_CurrAmount else -tr_CurrAmount end)'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'tr_Curr'
      end
      item
        Desc = 'نرخ ارز'
        DataType = dftFloat
        Kind = dfkData
        FieldName = 'tr_CurrRate'
        SQLExpr = '(case when (IsNull(tr_CurrAmount, 0) = 0) then null else cast(((IsNull(tr_Deb, 0) + IsNull(tr_Cre, 0)) / tr_CurrAmount) as float) end)'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
      end
      item
        Desc = 'شماره واحد براي مقدار - تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Unit'
        AlwaysUsed = True
        UsageCtrl = ducNone
        Sortability = dsAlways
        UnitRelation = urUsedForUnitId
      end
      item
        Desc = 'كد واحد براي مقدار - تعداد'
        DataType = dftInteger
        Kind = dfkLookUp
        FieldName = 'tr_UnitCode'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
        KeyFields = 'tr_Unit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Code'
      end
      item
        Desc = 'نام واحد براي مقدار - تعداد'
        DataType = dftWideString
        Size = 100
        Kind = dfkLookUp
        FieldName = 'tr_UnitName'
        ProviderFlags = []
        Sortability = dsNever
        KeyFields = 'tr_Unit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) واحد'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'tr_UnitOtherName'
        SQLExpr = 'ut_OtherName'
        JoinTableName = '_Units'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'مقدار - تعداد'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'tr_UnitAmount'
        AlwaysUsed = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'tr_Unit'
      end>
  end
  object dsd_TransesOtherInf: TDataSetDef
    Desc = 'ساير اطلاعات رخدادهاي مالي'
    TableName = '_Transes'
    Fields = <
      item
        Desc = 'شماره سررسيد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_DueNum'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب يا تعيين شماره سررسيد'
        SrchEditStyle = desSimple
        OnEditBtnClick = CLRNumEditBtnClick
      end
      item
        Desc = 'تاريخ سررسيد'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'tr_DueDate'
        RelaxOnHolidays = True
      end
      item
        Desc = 'شماره عطف'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_RefNum'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب يا تعيين شماره عطف'
        OnEditBtnClick = CLRNumEditBtnClick
      end
      item
        Desc = 'تاريخ عطف'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'tr_RefDate'
        RelaxOnHolidays = True
      end
      item
        Desc = 'شماره ارجاع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_OtherNum'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب يا تعيين شماره ارجاع'
        OnEditBtnClick = CLRNumEditBtnClick
      end
      item
        Desc = 'تاريخ ارجاع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'tr_OtherDate'
        RelaxOnHolidays = True
      end
      item
        Desc = 'وضعيت انواع تصفيه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_CheckMarks'
        PickList.Strings = (
          'تصفيه 1'
          'تصفيه 2'
          'تصفيه 3'
          'تصفيه 4'
          'تصفيه 5'
          'تصفيه 6'
          'تصفيه 7'
          'تصفيه 8')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7')
        EditStyle = desCheckList
        AutoGenerateValue = arDefault
        Sortability = dsNever
        Required = True
      end>
  end
  object dsd_TransesAccDetCtrl: TDataSetDef
    Desc = 'اطلاعات كنترلي حسابها و تفصيليهاي رخدادهاي مالي'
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
        TableName = '_AccGovPats'
        JoinKind = jkLeftOuter
        JoinExp = 'ac.acc_GovPatKey = ap_Key'
      end>
    Fields = <
      item
        Desc = 'کليد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_AccKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        Required = True
        OnValidate = tr_AccKeyValidate
      end
      item
        Desc = 'حساب داراي تاريخ سررسيد است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_AccHasDueDate'
        SQLExpr = 'ac.acc_HasDueDate'
        JoinTableName = '_Accs ac'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'وضعيت حساب در پذيرش مقدار - تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_AccUnitState'
        SQLExpr = 'ac.acc_UnitState'
        JoinTableName = '_Accs ac'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'پيش فرض شماره واحد براي مقدار - تعداد در حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_AccDefaultUnit'
        SQLExpr = 'ac.acc_DefaultUnit'
        JoinTableName = '_Accs ac'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'وضعيت  حساب در پذيرش عمليات ارزي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_AccCurrState'
        SQLExpr = 'ac.acc_CurrState'
        JoinTableName = '_Accs ac'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'پيش فرض واحد پول در عمليات ارزي در حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_AccDefaultCurr'
        SQLExpr = 'ac.acc_DefaultCurr'
        JoinTableName = '_Accs ac'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'کنترل عمليات حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_AccTransCtrl'
        SQLExpr = 'ac.acc_TransCtrl'
        JoinTableName = '_Accs ac'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'حساب مسدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_AccIsBlocked'
        SQLExpr = 'ac.acc_Blocked'
        JoinTableName = '_Accs ac'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'کليد تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det1Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = tr_DetKeyValidate
      end
      item
        Desc = 'تفصيلي 1 داراي تاريخ سررسيد است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_Det1HasDueDate'
        SQLExpr = 'd1.det_HasDueDate'
        JoinTableName = '_Dets d1'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'وضعيت تفصيلي 1 در پذيرش مقدار - تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det1UnitState'
        SQLExpr = 'd1.det_UnitState'
        JoinTableName = '_Dets d1'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'پيش فرض شماره واحد براي مقدار - تعداد در تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det1DefaultUnit'
        SQLExpr = 'd1.det_DefaultUnit'
        JoinTableName = '_Dets d1'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'وضعيت  تفصيلي 1 در پذيرش عمليات ارزي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det1CurrState'
        SQLExpr = 'd1.det_CurrState'
        JoinTableName = '_Dets d1'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'پيش فرض واحد پول در عمليات ارزي در تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det1DefaultCurr'
        SQLExpr = 'd1.det_DefaultCurr'
        JoinTableName = '_Dets d1'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'کنترل عمليات تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det1TransCtrl'
        SQLExpr = 'd1.det_TransCtrl'
        JoinTableName = '_Dets d1'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'تفصيلي 1 مسدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_Det1IsBlocked'
        SQLExpr = 'd1.det_Blocked'
        JoinTableName = '_Dets d1'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'کليد تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det2Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = tr_DetKeyValidate
      end
      item
        Desc = 'تفصيلي 2 داراي تاريخ سررسيد است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_Det2HasDueDate'
        SQLExpr = 'd2.det_HasDueDate'
        JoinTableName = '_Dets d2'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'وضعيت تفصيلي 2 در پذيرش مقدار - تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det2UnitState'
        SQLExpr = 'd2.det_UnitState'
        JoinTableName = '_Dets d2'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'پيش فرض شماره واحد براي مقدار - تعداد در تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det2DefaultUnit'
        SQLExpr = 'd2.det_DefaultUnit'
        JoinTableName = '_Dets d2'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'وضعيت  تفصيلي 2 در پذيرش عمليات ارزي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det2CurrState'
        SQLExpr = 'd2.det_CurrState'
        JoinTableName = '_Dets d2'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'پيش فرض واحد پول در عمليات ارزي در تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det2DefaultCurr'
        SQLExpr = 'd2.det_DefaultCurr'
        JoinTableName = '_Dets d2'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'کنترل عمليات تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det2TransCtrl'
        SQLExpr = 'd2.det_TransCtrl'
        JoinTableName = '_Dets d2'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'تفصيلي 2 مسدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_Det2IsBlocked'
        SQLExpr = 'd2.det_Blocked'
        JoinTableName = '_Dets d2'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'کليد تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det3Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = tr_DetKeyValidate
      end
      item
        Desc = 'تفصيلي 3 داراي تاريخ سررسيد است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_Det3HasDueDate'
        SQLExpr = 'd3.det_HasDueDate'
        JoinTableName = '_Dets d3'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'وضعيت تفصيلي 3 در پذيرش مقدار - تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det3UnitState'
        SQLExpr = 'd3.det_UnitState'
        JoinTableName = '_Dets d3'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'پيش فرض شماره واحد براي مقدار - تعداد در تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det3DefaultUnit'
        SQLExpr = 'd3.det_DefaultUnit'
        JoinTableName = '_Dets d3'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'وضعيت  تفصيلي 3 در پذيرش عمليات ارزي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det3CurrState'
        SQLExpr = 'd3.det_CurrState'
        JoinTableName = '_Dets d3'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'پيش فرض واحد پول در عمليات ارزي در تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det3DefaultCurr'
        SQLExpr = 'd3.det_DefaultCurr'
        JoinTableName = '_Dets d3'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'کنترل عمليات تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det3TransCtrl'
        SQLExpr = 'd3.det_TransCtrl'
        JoinTableName = '_Dets d3'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'تفصيلي 3 مسدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_Det3IsBlocked'
        SQLExpr = 'd3.det_Blocked'
        JoinTableName = '_Dets d3'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'کليد تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det4Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = tr_DetKeyValidate
      end
      item
        Desc = 'تفصيلي 4 داراي تاريخ سررسيد است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_Det4HasDueDate'
        SQLExpr = 'd4.det_HasDueDate'
        JoinTableName = '_Dets d4'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'وضعيت تفصيلي 4 در پذيرش مقدار - تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det4UnitState'
        SQLExpr = 'd4.det_UnitState'
        JoinTableName = '_Dets d4'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'پيش فرض شماره واحد براي مقدار - تعداد در تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det4DefaultUnit'
        SQLExpr = 'd4.det_DefaultUnit'
        JoinTableName = '_Dets d4'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'وضعيت  تفصيلي 4 در پذيرش عمليات ارزي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det4CurrState'
        SQLExpr = 'd4.det_CurrState'
        JoinTableName = '_Dets d4'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'پيش فرض واحد پول در عمليات ارزي در تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det4DefaultCurr'
        SQLExpr = 'd4.det_DefaultCurr'
        JoinTableName = '_Dets d4'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'کنترل عمليات تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det4TransCtrl'
        SQLExpr = 'd4.det_TransCtrl'
        JoinTableName = '_Dets d4'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'تفصيلي 4 مسدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_Det4IsBlocked'
        SQLExpr = 'd4.det_Blocked'
        JoinTableName = '_Dets d4'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'کليد تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det5Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = tr_DetKeyValidate
      end
      item
        Desc = 'تفصيلي 5 داراي تاريخ سررسيد است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_Det5HasDueDate'
        SQLExpr = 'd5.det_HasDueDate'
        JoinTableName = '_Dets d5'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'وضعيت تفصيلي 5 در پذيرش مقدار - تعداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det5UnitState'
        SQLExpr = 'd5.det_UnitState'
        JoinTableName = '_Dets d5'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'پيش فرض شماره واحد براي مقدار - تعداد در تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det5DefaultUnit'
        SQLExpr = 'd5.det_DefaultUnit'
        JoinTableName = '_Dets d5'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'وضعيت  تفصيلي 5 در پذيرش عمليات ارزي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det5CurrState'
        SQLExpr = 'd5.det_CurrState'
        JoinTableName = '_Dets d5'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'پيش فرض واحد پول در عمليات ارزي در تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det5DefaultCurr'
        SQLExpr = 'd5.det_DefaultCurr'
        JoinTableName = '_Dets d5'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'کنترل عمليات تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det5TransCtrl'
        SQLExpr = 'd5.det_TransCtrl'
        JoinTableName = '_Dets d5'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'تفصيلي 5 مسدود است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_Det5IsBlocked'
        SQLExpr = 'd5.det_Blocked'
        JoinTableName = '_Dets d5'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'ap_ManDets'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_ManDets'
        JoinTableName = '_AccGovPats'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'ap_TransOpTags'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_TransOpTags'
        JoinTableName = '_AccGovPats'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
        OnDecideByValue = ap_TransOpTagsDecideByValue
      end
      item
        Desc = 'ap_TransManTags'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_TransManTags'
        JoinTableName = '_AccGovPats'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
        OnDecideByValue = ap_TransManTagsDecideByValue
      end
      item
        Desc = 'ap_RemCtrl'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_RemCtrl'
        JoinTableName = '_AccGovPats'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'ap_RemDets'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_RemDets'
        JoinTableName = '_AccGovPats'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'ap_RemTransTags'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ap_RemTransTags'
        JoinTableName = '_AccGovPats'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end
      item
        Desc = 'tr_AccParentKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_AccParentKey'
        SQLExpr = 'ac.acc_ParentKey'
        JoinTableName = '_Accs ac'
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
      end>
  end
  object dsd_Art: TDataSetDef
    Desc = 'اطلاعات اسناد حسابداري'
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
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtBase'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtUsers'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtOtherInf'
      end>
  end
  object dsd_Transes: TDataSetDef
    Desc = 'سطرهاي سند حسابداري'
    DSName = 'TransesDS'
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
        TableName = '_AccGovPats'
        JoinKind = jkLeftOuter
        JoinExp = 'ac.acc_GovPatKey = ap_Key'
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
      end
      item
        TableName = '_CFCDocs'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_CFCDocKey = cfcd_Key'
      end>
    WhereClause = '(tr_ArtKey = :art_Key) and (tr_ParentKey is null)'
    SuppressAutoMD = True
    OrderByClause = 'tr_Order'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesBase'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesCurrUnit'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesOtherInf'
      end
      item
        Desc = 'وضعيت رخداد (از نظر سرجمع)'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'tr_TotalizedState'
        ReadOnly = True
        AlwaysUsed = True
        PickList.Strings = (
          'عادي'
          'سرجمع'
          'جزئي')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesAccDetCtrl'
      end
      item
        Desc = 'tr_ParentKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_ParentKey'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
      end
      item
        Desc = 'tr_TotalState'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_TotalState'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        UsageCtrl = ducNone
      end
      item
        Desc = 'tr_AuxArtKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_AuxArtKey'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'tr_CostArtKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_CostArtKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end>
    MasterDataSetDef = dsd_Art
  end
  object dsd_CFCArt: TDataSetDef
    Desc = 'اطلاعات اسناد دريافت و پرداخت'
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
      end
      item
        TableName = '_OpCenters'
        JoinKind = jkLeftOuter
        JoinExp = 'art_OpCenterKey = op_Key'
      end>
    OrderByClause = 'art_Date, art_Num'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtBase'
      end
      item
        Desc = 'كليد مركز عامل'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_OpCenterKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = art_OpCenterKeyValidate
      end
      item
        Desc = 'كد مركز عامل'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'op_Code'
        JoinTableName = '_OpCenters'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب مركز عامل'
        ProviderFlags = []
        OnValidate = op_CodeValidate
        OnEditBtnClick = op_CodeEditBtnClick
      end
      item
        Desc = 'نام مركز عامل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_Name'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) مركز عامل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_OName'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'توضيحات مركز عامل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_RefStr'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام بانك مركز عامل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankName'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام شعبه مركز عامل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankBranch'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نوع حساب بانكي مركز عامل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankAccKind'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره حساب بانكي مركز عامل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_BankAccNum'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام مسئول مركز عامل (صندوقدار، تنخواهدار، صادر كننده چك)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_PersonInCharge'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'يادداشت مركز عامل'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'op_Note'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        ProviderFlags = []
        Sortability = dsNever
      end
      item
        Desc = 'نوع مركز عامل'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'op_Kind'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        PickList.Strings = (
          'بانك'
          'صندوق'
          'تنخواهگردان'
          'ساير')
        ValueList.Strings = (
          '1'
          '2'
          '3'
          '0')
        EditStyle = desPickListOnly
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtUsers'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtOtherInf'
      end
      item
        Desc = 'art_MstArtKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_MstArtKey'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end>
  end
  object dsd_CFCTranses: TDataSetDef
    Desc = 'سطرهاي سند دريافت و پرداخت'
    DSName = 'TransesDS'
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
        TableName = '_AccGovPats'
        JoinKind = jkLeftOuter
        JoinExp = 'ac.acc_GovPatKey = ap_Key'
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
      end
      item
        TableName = '_CFCDocs'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_CFCDocKey = cfcd_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Dets cfcdd'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcd_DetKey = cfcdd.det_Key'
        AlwaysJoint = True
      end>
    WhereClause = '(tr_OrgArtKey = :art_Key)'
    SuppressAutoMD = True
    OrderByClause = 'tr_Order'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesBase'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesCurrUnit'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesOtherInf'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransCFCDocInf'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesAccDetCtrl'
      end
      item
        Desc = 'tr_CostArtKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_CostArtKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end>
    MasterDataSetDef = dsd_CFCArt
  end
  object dsd_InvArt: TDataSetDef
    Desc = 'اطلاعات اسناد انبار'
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
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtBase'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvArtInTrans'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtUsers'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtOtherInf'
      end
      item
        Desc = 'art_MstArtKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_MstArtKey'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end>
  end
  object dsd_InvTranses: TDataSetDef
    Desc = 'سطرهاي سند انبار'
    DSName = 'TransesDS'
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
        TableName = '_AccGovPats'
        JoinKind = jkLeftOuter
        JoinExp = 'ac.acc_GovPatKey = ap_Key'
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
    WhereClause = '(tr_OrgArtKey = :art_Key)'
    SuppressAutoMD = True
    OrderByClause = 'tr_Order'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesBase'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvTransBaseInf'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesCurrUnit'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesOtherInf'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesAccDetCtrl'
      end>
    MasterDataSetDef = dsd_InvArt
  end
  object dsd_SalesArt: TDataSetDef
    Desc = 'اطلاعات اسناد فروش'
    DSName = 'ArtDS'
    TableName = '_Arts'
    OrderByClause = 'art_Date, art_Num'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtBase'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_SAInTrans'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtUsers'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtOtherInf'
      end
      item
        Desc = 'art_MstArtKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_MstArtKey'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end>
  end
  object dsd_SalesTranses: TDataSetDef
    Desc = 'سطرهاي سند فروش'
    DSName = 'TransesDS'
    TableName = '_Transes'
    WhereClause = '(tr_OrgArtKey = :art_Key)'
    SuppressAutoMD = True
    OrderByClause = 'tr_Order'
    Fields = <
      item
        Desc = 'نوع رخداد مالي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_EffSalesKind'
        SQLExpr = '(case when tr_SalesKind <= 4 then tr_SalesKind when tr_SalesKind = 5 then (case when mat_IsService = 1 then 5 else 6 end) when tr_SalesKind = 6 then (case when sadtr_TransKind <= 1 then sadr_Kind + 7 else sadr_Kind + 15 end) else tr_SalesKind + 16 end)'
        JoinTableName = '_SalesAddDeductRules'
        PickList.Strings = (
          'طرف حساب دريافتني'
          'برگشت پيشدريافت'
          'تخفيف مستقيم'
          'عوارض قانوني'
          'ماليات بر ارزش افزوده'
          'فروش كالا'
          'فروش خدمات'
          'کسر (قانون مكمل بها)'
          'اضافه (قانون مكمل بها)'
          'بدهکار (قانون مكمل بها)'
          'بستانکار (قانون مكمل بها)'
          'پورسانت نماينده'
          'پورسانت بازارياب'
          'پورسانت انجامدهنده خدمات'
          'روند'
          'تعديل کسر'
          'تعديل اضافه'
          'تعديل بدهکار'
          'تعديل بستانکار'
          'تعديل پورسانت نماينده'
          'تعديل پورسانت بازارياب'
          'تعديل پورسانت انجامدهنده خدمات'
          'تعديل روند'
          'طرف حساب اختصاصي'
          'سطر آزاد')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7'
          '8'
          '9'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17'
          '18'
          '19'
          '20'
          '21'
          '22'
          '23'
          '24')
        EditStyle = desPickListOnly
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesBase'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_STInTrans'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ADTInTrans'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesCurrUnit'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesOtherInf'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesAccDetCtrl'
      end>
    MasterDataSetDef = dsd_SalesArt
  end
  object dsd_WageArt: TDataSetDef
    Desc = 'اطلاعات اسناد دستمزد'
    DSName = 'ArtDS'
    TableName = '_Arts'
    OrderByClause = 'art_Date, art_Num'
    Fields = <
      item
        Desc = 'نوع سند دستمزد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_WageKind'
        ReadOnly = True
        AlwaysUsed = True
        PickList.Strings = (
          'حقوق'
          'معوقه'
          'آزاد'
          'رخداد'
          'آزاد (از رخداد)')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4')
        EditStyle = desPickListOnly
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtBase'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtUsers'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtOtherInf'
      end
      item
        Desc = 'art_MstArtKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_MstArtKey'
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end>
  end
  object dsd_WageTranses: TDataSetDef
    Desc = 'سطرهاي سند دستمزد'
    DSName = 'TransesDS'
    TableName = '_Transes'
    WhereClause = '(tr_OrgArtKey = :art_Key)'
    SuppressAutoMD = True
    OrderByClause = 'tr_Order'
    Fields = <
      item
        Desc = 'نوع رخداد مالي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_WageKind'
        ReadOnly = True
        AlwaysUsed = True
        PickList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7'
          '8'
          '9'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7'
          '8'
          '9'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15')
        EditStyle = desPickListOnly
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesBase'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesCurrUnit'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesOtherInf'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransesAccDetCtrl'
      end>
    MasterDataSetDef = dsd_WageArt
  end
  object dsd_CFCWizardTranses: TDataSetDef
    Desc = 'سطرهاي اصلي روال دريافت و پرداخت'
    DSName = 'CFCWizardTransesDS'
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
        TableName = '_CFCDocs'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_CFCDocKey = cfcd_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'not important'
      end
      item
        TableName = '_Dets cfcdd'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcd_DetKey = cfcdd.det_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'کليد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_AccKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = tr_CFCWizAccKeyValidate
      end
      item
        Desc = 'کد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_AccCode'
        SQLExpr = 'ac.acc_Code'
        JoinTableName = '_Accs ac'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب حساب'
        ProviderFlags = []
        OnValidate = tr_CFCWizAccCodeValidate
        OnEditBtnClick = tr_CFCWizAccCodeEditBtnClick
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_AccName'
        SQLExpr = 'ac.acc_Name'
        JoinTableName = '_Accs ac'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب حساب با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = tr_CFCWizAccNameEditBtnClick
      end
      item
        Desc = 'کليد تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det1Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = tr_CFCWizDetKeyValidate
      end
      item
        Desc = 'کد تفصيلي 1'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det1Code'
        SQLExpr = 'd1.det_Code'
        JoinTableName = '_Dets d1'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 1'
        ProviderFlags = []
        OnValidate = tr_CFCWizDetCodeValidate
        OnEditBtnClick = tr_CFCWizDetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det1Name'
        SQLExpr = 'd1.det_Name'
        JoinTableName = '_Dets d1'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 1 با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = tr_CFCWizDetNameEditBtnClick
      end
      item
        Desc = 'کليد تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det2Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = tr_CFCWizDetKeyValidate
      end
      item
        Desc = 'کد تفصيلي 2'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det2Code'
        SQLExpr = 'd2.det_Code'
        JoinTableName = '_Dets d2'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 2'
        ProviderFlags = []
        OnValidate = tr_CFCWizDetCodeValidate
        OnEditBtnClick = tr_CFCWizDetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det2Name'
        SQLExpr = 'd2.det_Name'
        JoinTableName = '_Dets d2'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 2 با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = tr_CFCWizDetNameEditBtnClick
      end
      item
        Desc = 'کليد تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det3Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = tr_CFCWizDetKeyValidate
      end
      item
        Desc = 'کد تفصيلي 3'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det3Code'
        SQLExpr = 'd3.det_Code'
        JoinTableName = '_Dets d3'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 3'
        ProviderFlags = []
        OnValidate = tr_CFCWizDetCodeValidate
        OnEditBtnClick = tr_CFCWizDetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det3Name'
        SQLExpr = 'd3.det_Name'
        JoinTableName = '_Dets d3'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 3 با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = tr_CFCWizDetNameEditBtnClick
      end
      item
        Desc = 'کليد تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det4Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = tr_CFCWizDetKeyValidate
      end
      item
        Desc = 'کد تفصيلي 4'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det4Code'
        SQLExpr = 'd4.det_Code'
        JoinTableName = '_Dets d4'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 4'
        ProviderFlags = []
        OnValidate = tr_CFCWizDetCodeValidate
        OnEditBtnClick = tr_CFCWizDetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det4Name'
        SQLExpr = 'd4.det_Name'
        JoinTableName = '_Dets d4'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 4 با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = tr_CFCWizDetNameEditBtnClick
      end
      item
        Desc = 'کليد تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Det5Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = tr_CFCWizDetKeyValidate
      end
      item
        Desc = 'کد تفصيلي 5'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det5Code'
        SQLExpr = 'd5.det_Code'
        JoinTableName = '_Dets d5'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 5'
        ProviderFlags = []
        OnValidate = tr_CFCWizDetCodeValidate
        OnEditBtnClick = tr_CFCWizDetCodeEditBtnClick
      end
      item
        Desc = 'نام تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'tr_Det5Name'
        SQLExpr = 'd5.det_Name'
        JoinTableName = '_Dets d5'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 5 با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = tr_CFCWizDetNameEditBtnClick
      end
      item
        Desc = 'مبلغ'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'tr_Amount'
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        RangeInf.RangeCtrl = drcMin
      end
      item
        Desc = 'نوع مبلغ'
        DataType = dftBoolean
        Kind = dfkCltIntCalc
        FieldName = 'tr_IsCreCalc'
        ReadOnly = True
        AlwaysUsed = True
        BoolDisplayVals = 'بستانكار;بدهكار'
      end
      item
        Desc = 'شماره واحد پول براي عمليات ارزي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Curr'
        AlwaysUsed = True
        UsageCtrl = ducNone
        UnitRelation = urUsedForCurrId
      end
      item
        Desc = 'نام واحد پول براي عمليات ارزي'
        DataType = dftWideString
        Size = 100
        Kind = dfkLookUp
        FieldName = 'tr_CurrName'
        AlwaysUsed = True
        KeyFields = 'tr_Curr'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Name'
      end
      item
        Desc = 'مبلغ ارز'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'tr_CurrAmount'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'تبدیل ارز به واحد پول اصلی سیستم'
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'tr_Curr'
        OnEditBtnClick = tr_CFCWizCurrAmountEditBtnClick
      end
      item
        Desc = 'شماره سررسيد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_DueNum'
        AlwaysUsed = True
      end
      item
        Desc = 'تاريخ سررسيد'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'tr_DueDate'
        AlwaysUsed = True
        RelaxOnHolidays = True
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransCFCDocInf'
      end
      item
        Desc = 'نوع سطر'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_WizardLineKind'
        ReadOnly = True
        AlwaysUsed = True
        PickList.Strings = (
          'اصلي'
          'فرعي'
          'اضافه - مالي'
          'اضافه - انتظامي')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'tr_CFCAccPackKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_CFCAccPackKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد نهاد'
        DataType = dftCode
        Size = 255
        Kind = dfkCltIntCalc
        FieldName = 'tr_CFCAccPackCode'
        ReadOnly = True
        AlwaysUsed = True
      end
      item
        Desc = 'tr_CFCAccPackOpCenterKey'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_CFCAccPackOpCenterKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'tr_IsActive'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'tr_IsActive'
        AlwaysUsed = True
        UsageCtrl = ducNone
        BoolDisplayVals = 'True;False'
      end
      item
        Desc = 'art_Dept'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'art_Dept'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end>
  end
  object dd_Art: TDataDef
    Desc = 'سند حسابداري'
    DescZfd = 'سند حسابداري'
    DescZpd = 'سند حسابداري'
    _DataSetDef = dsd_Art
    DDId = 108
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
    OnGetVDataInFrame = dd_ArtGetVDataInFrame
    XL_BaseLOName = 'OrvaAccArts'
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
  object dd_CFCArt: TDataDef
    Desc = 'سند دريافت و پرداخت'
    DescZfd = 'سند دريافت و پرداخت'
    DescZpd = 'سند دريافت و پرداخت'
    _DataSetDef = dsd_CFCArt
    DDId = 181
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
    OnGetVDataInFrame = dd_ArtGetVDataInFrame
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
  object dd_InvArt: TDataDef
    Desc = 'سند انبار'
    DescZfd = 'سند انبار'
    DescZpd = 'سند انبار'
    _DataSetDef = dsd_InvArt
    DDId = 217
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
    OnGetVDataInFrame = dd_ArtGetVDataInFrame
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
  object dd_SalesArt: TDataDef
    Desc = 'سند فروش'
    DescZfd = 'سند فروش'
    DescZpd = 'سند فروش'
    _DataSetDef = dsd_SalesArt
    DDId = 280
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
    OnGetVDataInFrame = dd_ArtGetVDataInFrame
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
  object dd_WageArt: TDataDef
    Desc = 'سند دستمزد'
    DescZfd = 'سند دستمزد'
    DescZpd = 'سند دستمزد'
    _DataSetDef = dsd_WageArt
    DDId = 395
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
    OnGetVDataInFrame = dd_ArtGetVDataInFrame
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
  object dd_CFCWizardTranses: TDataDef
    Desc = 'سطرهاي اصلي روال دريافت و پرداخت'
    DescZfd = 'سطرهاي اصلي روال دريافت و پرداخت'
    DescZpd = 'سطرهاي اصلي روال دريافت و پرداخت'
    _DataSetDef = dsd_CFCWizardTranses
  end
end
