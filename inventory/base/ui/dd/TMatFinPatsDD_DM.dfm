object MatFinPatsDD_DM: TMatFinPatsDD_DM
  OnCreate = DataModuleCreate
  object dsd_MatFinPats: TDataSetDef
    Desc = 'اطلاعات عمومي الگوي عمليات مالي'
    DSName = 'MatFinPatsDS'
    TableName = '_MatFinPats'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'mfp_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'كليد الگو'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfp_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد الگو'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfp_Code'
        AlwaysUsed = True
        Required = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 1
      end
      item
        Desc = 'نام الگو'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfp_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfp_OName'
      end
      item
        Desc = 'روش تعيين بها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfp_PriceMethod'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'ميانگين'
          'ميانگين به تفكيك انبار'
          'LIFO'
          'FIFO'
          'شناسايي ويژه')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'استاندارد پذير'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfp_HasStd'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducScrOnly
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'استاندارد پذير'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfp_PrnHasStd'
        SQLExpr = 'mfp_HasStd'
        UsageCtrl = ducPrnOnly
        Searchability = dsNever
        BoolDisplayVals = 'استانداردپذير;'
        ProviderFlags = []
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'mfp_Note'
        Sortability = dsNever
      end>
  end
  object dsd_MatFinPatStock: TDataSetDef
    Desc = 'حساب و تفصيليهاي اصلي'
    DSName = 'MatFinPatStockDS'
    TableName = '_MatFinPatStock'
    JoinTables = <
      item
        TableName = '_Accs ac'
        JoinExp = 'mfpst_AccKey = ac.acc_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Dets d1'
        JoinExp = 'mfpst_Det1Key = d1.det_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Dets d2'
        JoinExp = 'mfpst_Det2Key = d2.det_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Dets d3'
        JoinExp = 'mfpst_Det3Key = d3.det_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Dets d4'
        JoinExp = 'mfpst_Det4Key = d4.det_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Dets d5'
        JoinExp = 'mfpst_Det5Key = d5.det_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Stocks'
        JoinExp = 'mfpst_StockKey = st_Key'
        JoinKind = jkLeftOuter
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'mfpdt_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpst_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpst_AccKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = acc_KeyValidate
      end
      item
        Desc = 'كليد تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpst_Det1Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كليد تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpst_Det2Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كليد تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpst_Det3Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كليد تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpst_Det4Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كليد تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpst_Det5Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كليد الگو'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpst_MatFinPatKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'mfp_Key'
      end
      item
        Desc = 'كليد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpst_StockKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = st_KeyValidate
      end
      item
        Desc = 'نوع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpst_Kind'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'موجودي'
          'انحراف خريد'
          'انحراف نرخ مصرف')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'استفاده از تفصيلي انبار'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfpst_UseStockDet'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducScrOnly
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = mfpst_UseStockDetDecideByValue
      end
      item
        Desc = 'استفاده از تفصيلي انبار'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfpst_PrnUseStockDet'
        SQLExpr = 'mfpst_UseStockDet'
        UsageCtrl = ducPrnOnly
        Searchability = dsNever
        BoolDisplayVals = 'استفاده از تفصيلي انبار;'
        ProviderFlags = []
      end
      item
        Desc = 'شماره تفصيلي براي درج انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpst_StockDetNum'
        AlwaysUsed = True
        PickList.Strings = (
          'تفصيلي 1'
          'تفصيلي 2'
          'تفصيلي 3'
          'تفصيلي 4'
          'تفصيلي 5')
        ValueList.Strings = (
          '1'
          '2'
          '3'
          '4'
          '5')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'خطا در صورت عدم وجود تفصيلي انبار'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfpst_ErrorOnNoStockDet'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducScrOnly
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'خطا در صورت عدم وجود تفصيلي انبار'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfpst_PrnErrorOnNoStockDet'
        SQLExpr = 'mfpst_ErrorOnNoStockDet'
        UsageCtrl = ducPrnOnly
        Searchability = dsNever
        BoolDisplayVals = 'خطا در صورت عدم وجود تفصيلي انبار;'
        ProviderFlags = []
      end
      item
        Desc = 'استفاده از تفصيلي مركز'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfpst_UseCenterDet'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducScrOnly
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = mfpst_UseCenterDetDecideByValue
      end
      item
        Desc = 'استفاده از تفصيلي مركز'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfpst_PrnUseCenterDet'
        SQLExpr = 'mfpst_UseCenterDet'
        UsageCtrl = ducPrnOnly
        Searchability = dsNever
        BoolDisplayVals = 'استفاده از تفصيلي مركز;'
        ProviderFlags = []
      end
      item
        Desc = 'شماره تفصيلي براي درج مركز'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpst_CenterDetNum'
        AlwaysUsed = True
        PickList.Strings = (
          'تفصيلي 1'
          'تفصيلي 2'
          'تفصيلي 3'
          'تفصيلي 4'
          'تفصيلي 5')
        ValueList.Strings = (
          '1'
          '2'
          '3'
          '4'
          '5')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'خطا در صورت عدم وجود تفصيلي مركز'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfpst_ErrorOnNoCenterDet'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducScrOnly
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'خطا در صورت عدم وجود تفصيلي مركز'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfpst_PrnErrorOnNoCenterDet'
        SQLExpr = 'mfpst_ErrorOnNoCenterDet'
        UsageCtrl = ducPrnOnly
        Searchability = dsNever
        BoolDisplayVals = 'خطا در صورت عدم وجود تفصيلي مركز;'
        ProviderFlags = []
      end
      item
        Desc = 'كد حساب'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'mfpst_AccCode'
        SQLExpr = 'ac.acc_Code'
        JoinTableName = '_Accs ac'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب حساب'
        OnValidate = acc_CodeValidate_Stock
        OnEditBtnClick = acc_CodeEditBtnClick_Stock
        ProviderFlags = []
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpst_AccName'
        SQLExpr = 'ac.acc_Name'
        JoinTableName = '_Accs ac'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام حساب'
        OnValidate = acc_NameValidate_Stock
        OnEditBtnClick = acc_NameEditBtnClick_Stock
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpst_AccOtherName'
        SQLExpr = 'ac.acc_OtherName'
        JoinTableName = '_Accs ac'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي 1'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'mfpst_Det1Code'
        SQLExpr = 'd1.det_Code'
        JoinTableName = '_Dets d1'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate_Stock
        OnEditBtnClick = det_CodeEditBtnClick_Stock
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpst_Det1Name'
        SQLExpr = 'd1.det_Name'
        JoinTableName = '_Dets d1'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate_Stock
        OnEditBtnClick = det_NameEditBtnClick_Stock
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpst_Det1OtherName'
        SQLExpr = 'd1.det_OtherName'
        JoinTableName = '_Dets d1'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي 2'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'mfpst_Det2Code'
        SQLExpr = 'd2.det_Code'
        JoinTableName = '_Dets d2'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate_Stock
        OnEditBtnClick = det_CodeEditBtnClick_Stock
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpst_Det2Name'
        SQLExpr = 'd2.det_Name'
        JoinTableName = '_Dets d2'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate_Stock
        OnEditBtnClick = det_NameEditBtnClick_Stock
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpst_Det2OtherName'
        SQLExpr = 'd2.det_OtherName'
        JoinTableName = '_Dets d2'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي 3'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'mfpst_Det3Code'
        SQLExpr = 'd3.det_Code'
        JoinTableName = '_Dets d3'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate_Stock
        OnEditBtnClick = det_CodeEditBtnClick_Stock
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpst_Det3Name'
        SQLExpr = 'd3.det_Name'
        JoinTableName = '_Dets d3'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate_Stock
        OnEditBtnClick = det_NameEditBtnClick_Stock
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpst_Det3OtherName'
        SQLExpr = 'd3.det_OtherName'
        JoinTableName = '_Dets d3'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي 4'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'mfpst_Det4Code'
        SQLExpr = 'd4.det_Code'
        JoinTableName = '_Dets d4'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate_Stock
        OnEditBtnClick = det_CodeEditBtnClick_Stock
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpst_Det4Name'
        SQLExpr = 'd4.det_Name'
        JoinTableName = '_Dets d4'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate_Stock
        OnEditBtnClick = det_NameEditBtnClick_Stock
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpst_Det4OtherName'
        SQLExpr = 'd4.det_OtherName'
        JoinTableName = '_Dets d4'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي 5'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'mfpst_Det5Code'
        SQLExpr = 'd5.det_Code'
        JoinTableName = '_Dets d5'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate_Stock
        OnEditBtnClick = det_CodeEditBtnClick_Stock
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpst_Det5Name'
        SQLExpr = 'd5.det_Name'
        JoinTableName = '_Dets d5'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate_Stock
        OnEditBtnClick = det_NameEditBtnClick_Stock
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpst_Det5OtherName'
        SQLExpr = 'd5.det_OtherName'
        JoinTableName = '_Dets d5'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كد انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpst_StockCode'
        SQLExpr = 'st_Code'
        JoinTableName = '_Stocks'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب انبار'
        OnValidate = st_CodeValidate
        OnEditBtnClick = mfpst_StockCodeEditBtnClick
        ProviderFlags = []
      end
      item
        Desc = 'نام انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpst_StockName'
        SQLExpr = 'st_Name'
        JoinTableName = '_Stocks'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) انبار'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpst_StockOName'
        SQLExpr = 'st_OName'
        JoinTableName = '_Stocks'
        ReadOnly = True
        ProviderFlags = []
      end>
    OrderByClause = 'mfpst_Kind, mfpst_StockKey'
    MasterDataSetDef = dsd_MatFinPats
  end
  object dsd_MatFinPatOppRules: TDataSetDef
    Desc = 'قوانين طرف حساب'
    DSName = 'MatFinPatOppRulesDS'
    TableName = '_MatFinPatOppRules'
    JoinTables = <
      item
        TableName = '_Accs ac'
        JoinExp = 'mfpor_AccKey = ac.acc_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Dets d1'
        JoinExp = 'mfpor_Det1Key = d1.det_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Dets d2'
        JoinExp = 'mfpor_Det2Key = d2.det_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Dets d3'
        JoinExp = 'mfpor_Det3Key = d3.det_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Dets d4'
        JoinExp = 'mfpor_Det4Key = d4.det_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Dets d5'
        JoinExp = 'mfpor_Det5Key = d5.det_Key'
        JoinKind = jkLeftOuter
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'mfpor_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpor_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد الگو'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpor_MatFinPatKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'mfp_Key'
      end
      item
        Desc = 'رديف ورود اطلاعات'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpor_Order'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'انواع رخدادها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpor_TransKinds'
        AlwaysUsed = True
        Required = True
        EditStyle = desCheckList
      end
      item
        Desc = 'الگوي كد مركز'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'mfpor_CenterCodePat'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب مركز'
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'محدوده كد انبار - شروع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpor_StStockCode'
        AlwaysUsed = True
        UsageCtrl = ducScrOnly
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب انبار'
        OnEditBtnClick = mfpor_StockCodeEditBtnClick
      end
      item
        Desc = 'محدوده كد انبار - خاتمه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpor_EndStockCode'
        AlwaysUsed = True
        UsageCtrl = ducScrOnly
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب انبار'
        OnEditBtnClick = mfpor_StockCodeEditBtnClick
      end
      item
        Desc = 'محدوده كد انبار - شروع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpor_PrnStStockCode'
        SQLExpr = 'coalesce(mfpor_StStockCode, 0)'
        UsageCtrl = ducPrnOnly
        ProviderFlags = []
      end
      item
        Desc = 'محدوده كد انبار - خاتمه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpor_PrnEndStockCode'
        SQLExpr = 'coalesce(mfpor_EndStockCode, 0)'
        UsageCtrl = ducPrnOnly
        ProviderFlags = []
      end
      item
        Desc = 'بهاي واقعي يا برآوردي'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfpor_Estimated'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'برآوردي;واقعي'
      end
      item
        Desc = 'استفاده از حساب و تفصيليهاي آخرين رخداد مشابه'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfpor_UseLastTrans'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducScrOnly
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = mfpor_UseLastTransDecideByValue
      end
      item
        Desc = 'استفاده از حساب و تفصيليهاي آخرين رخداد مشابه'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfpor_PrnUseLastTrans'
        SQLExpr = 'mfpor_UseLastTrans'
        UsageCtrl = ducPrnOnly
        Searchability = dsNever
        BoolDisplayVals = 'استفاده از حساب و تفصيليهاي آخرين رخداد مشابه;'
        ProviderFlags = []
      end
      item
        Desc = 'حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpor_AccKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = acc_KeyValidate
      end
      item
        Desc = 'كليد تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpor_Det1Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كليد تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpor_Det2Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كليد تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpor_Det3Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كليد تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpor_Det4Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كليد تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpor_Det5Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'استفاده از تفصيلي مركز'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfpor_UseCenterDet'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducScrOnly
        BoolDisplayVals = 'بله;خير'
        OnDecideByValue = mfpor_UseCenterDetDecideByValue
      end
      item
        Desc = 'استفاده از تفصيلي مركز'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfpor_PrnUseCenterDet'
        SQLExpr = 'mfpor_UseCenterDet'
        UsageCtrl = ducPrnOnly
        Searchability = dsNever
        BoolDisplayVals = 'استفاده از تفصيلي مركز;'
        ProviderFlags = []
      end
      item
        Desc = 'شماره تفصيلي براي درج مركز'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mfpor_CenterDetNum'
        AlwaysUsed = True
        PickList.Strings = (
          'تفصيلي 1'
          'تفصيلي 2'
          'تفصيلي 3'
          'تفصيلي 4'
          'تفصيلي 5')
        ValueList.Strings = (
          '1'
          '2'
          '3'
          '4'
          '5')
        EditStyle = desPickListOnly
      end
      item
        Desc = 'خطا در صورت عدم وجود تفصيلي مركز'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfpor_ErrorOnNoCenterDet'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducScrOnly
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'خطا در صورت عدم وجود تفصيلي مركز'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mfpor_PrnErrorOnNoCenterDet'
        SQLExpr = 'mfpor_ErrorOnNoCenterDet'
        UsageCtrl = ducPrnOnly
        Searchability = dsNever
        BoolDisplayVals = 'خطا در صورت عدم وجود تفصيلي مركز;'
        ProviderFlags = []
      end
      item
        Desc = 'شرح رخداد مالي طرف حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpor_TransDesc'
        AlwaysUsed = True
        EditStyle = desEllipsis
        OnEditBtnClick = mfpor_TransDescEditBtnClick
      end
      item
        Desc = 'كد حساب'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'mfpor_AccCode'
        SQLExpr = 'ac.acc_Code'
        JoinTableName = '_Accs ac'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب حساب'
        OnValidate = acc_CodeValidate_OppRules
        OnEditBtnClick = acc_CodeEditBtnClick_OppRules
        ProviderFlags = []
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpor_AccName'
        SQLExpr = 'ac.acc_Name'
        JoinTableName = '_Accs ac'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام حساب'
        OnValidate = acc_NameValidate_OppRules
        OnEditBtnClick = acc_NameEditBtnClick_OppRules
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpor_AccOtherName'
        SQLExpr = 'ac.acc_OtherName'
        JoinTableName = '_Accs ac'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي 1'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'mfpor_Det1Code'
        SQLExpr = 'd1.det_Code'
        JoinTableName = '_Dets d1'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate_OppRules
        OnEditBtnClick = det_CodeEditBtnClick_OppRules
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpor_Det1Name'
        SQLExpr = 'd1.det_Name'
        JoinTableName = '_Dets d1'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate_OppRules
        OnEditBtnClick = det_NameEditBtnClick_OppRules
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpor_Det1OtherName'
        SQLExpr = 'd1.det_OtherName'
        JoinTableName = '_Dets d1'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي 2'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'mfpor_Det2Code'
        SQLExpr = 'd2.det_Code'
        JoinTableName = '_Dets d2'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate_OppRules
        OnEditBtnClick = det_CodeEditBtnClick_OppRules
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpor_Det2Name'
        SQLExpr = 'd2.det_Name'
        JoinTableName = '_Dets d2'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate_OppRules
        OnEditBtnClick = det_NameEditBtnClick_OppRules
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpor_Det2OtherName'
        SQLExpr = 'd2.det_OtherName'
        JoinTableName = '_Dets d2'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي 3'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'mfpor_Det3Code'
        SQLExpr = 'd3.det_Code'
        JoinTableName = '_Dets d3'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate_OppRules
        OnEditBtnClick = det_CodeEditBtnClick_OppRules
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpor_Det3Name'
        SQLExpr = 'd3.det_Name'
        JoinTableName = '_Dets d3'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate_OppRules
        OnEditBtnClick = det_NameEditBtnClick_OppRules
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpor_Det3OtherName'
        SQLExpr = 'd3.det_OtherName'
        JoinTableName = '_Dets d3'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي 4'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'mfpor_Det4Code'
        SQLExpr = 'd4.det_Code'
        JoinTableName = '_Dets d4'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate_OppRules
        OnEditBtnClick = det_CodeEditBtnClick_OppRules
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpor_Det4Name'
        SQLExpr = 'd4.det_Name'
        JoinTableName = '_Dets d4'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate_OppRules
        OnEditBtnClick = det_NameEditBtnClick_OppRules
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpor_Det4OtherName'
        SQLExpr = 'd4.det_OtherName'
        JoinTableName = '_Dets d4'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي 5'
        DataType = dftCode
        Kind = dfkData
        FieldName = 'mfpor_Det5Code'
        SQLExpr = 'd5.det_Code'
        JoinTableName = '_Dets d5'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate_OppRules
        OnEditBtnClick = det_CodeEditBtnClick_OppRules
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpor_Det5Name'
        SQLExpr = 'd5.det_Name'
        JoinTableName = '_Dets d5'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate_OppRules
        OnEditBtnClick = det_NameEditBtnClick_OppRules
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mfpor_Det5OtherName'
        SQLExpr = 'd5.det_OtherName'
        JoinTableName = '_Dets d5'
        ReadOnly = True
        ProviderFlags = []
      end>
    OrderByClause = 'mfpor_Order'
    MasterDataSetDef = dsd_MatFinPats
  end
  object dd_MatFinPats: TDataDef
    Desc = 'الگوهاي عمليات مالي كالاها (انبار)'
    DescZfd = 'الگوهاي عمليات مالي كالاها (انبار)'
    DescZpd = 'الگوهاي عمليات مالي كالاها (انبار)'
    _DataSetDef = dsd_MatFinPats
    DDId = 190
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
end
