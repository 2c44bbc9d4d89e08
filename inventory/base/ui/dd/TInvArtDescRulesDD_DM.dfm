object InvArtDescRulesDD_DM: TInvArtDescRulesDD_DM
  object dsd_InvArtDescRules: TDataSetDef
    Desc = 'قوانين طرف حساب عمومي برگهها'
    DSName = 'InvArtDescRulesDS'
    TableName = '_InvArtDescRules'
    JoinTables = <
      item
        TableName = '_Accs ac'
        JoinExp = 'iadr_AccKey = ac.acc_Key'
        JoinKind = jkInner
      end
      item
        TableName = '_Dets d1'
        JoinExp = 'iadr_Det1Key = d1.det_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Dets d2'
        JoinExp = 'iadr_Det2Key = d2.det_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Dets d3'
        JoinExp = 'iadr_Det3Key = d3.det_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Dets d4'
        JoinExp = 'iadr_Det4Key = d4.det_Key'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Dets d5'
        JoinExp = 'iadr_Det5Key = d5.det_Key'
        JoinKind = jkLeftOuter
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'iadr_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iadr_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iadr_Code'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_OName'
      end
      item
        Desc = 'كلاس برگه انبار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iadr_InvArtClass'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'ورود'
          'خروج'
          'ابتداي دوره'
          'انتهاي دوره'
          'انبارگرداني'
          'نقل و انتقال'
          'اصلاح بها'
          'تعديل')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7')
        EditStyle = desPickListOnly
        OnDecideByValue = iadr_InvArtClassDescideByValue
      end
      item
        Desc = 'محدوده كد نوع برگه انبار - شروع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iadr_StInvArtKindCode'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب نوع برگه'
        OnEditBtnClick = iak_CodeEditBtnClick
      end
      item
        Desc = 'محدوده كد نوع برگه انبار - خاتمه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iadr_EndInvArtKindCode'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب نوع برگه'
        OnEditBtnClick = iak_CodeEditBtnClick
      end
      item
        Desc = 'محدوده كد انبار - شروع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iadr_StStockCode'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب انبار'
        OnEditBtnClick = st_CodeEditBtnClick
      end
      item
        Desc = 'محدوده كد انبار - خاتمه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iadr_EndStockCode'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب انبار'
        OnEditBtnClick = st_CodeEditBtnClick
      end
      item
        Desc = 'الگوي كد مركز'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_CenterCodePat'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب مركز'
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'كليد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iadr_AccKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = acc_KeyValidate
      end
      item
        Desc = 'كليد تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iadr_Det1Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كليد تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iadr_Det2Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كليد تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iadr_Det3Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كليد تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iadr_Det4Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'كليد تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iadr_Det5Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        Desc = 'شرح رخداد مالي طرف حساب عمومي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_TransDesc'
        EditStyle = desEllipsis
        EllipsisHint = 'تعيين شرح'
        OnEditBtnClick = iadr_TransDescEditBtnClick
      end
      item
        Desc = 'كد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_AccCode'
        SQLExpr = 'ac.acc_Code'
        JoinTableName = '_Accs ac'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب حساب'
        OnValidate = acc_CodeValidate
        OnEditBtnClick = acc_CodeEditBtnClick
        ProviderFlags = []
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_AccName'
        SQLExpr = 'ac.acc_Name'
        JoinTableName = '_Accs ac'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام حساب'
        OnValidate = acc_NameValidate
        OnEditBtnClick = acc_NameEditBtnClick
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_AccOtherName'
        SQLExpr = 'ac.acc_OtherName'
        JoinTableName = '_Accs ac'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي 1'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Det1Code'
        SQLExpr = 'd1.det_Code'
        JoinTableName = '_Dets d1'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
        Tag = 1366
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Det1Name'
        SQLExpr = 'd1.det_Name'
        JoinTableName = '_Dets d1'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
        Tag = 1366
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Det1OtherName'
        SQLExpr = 'd1.det_OtherName'
        JoinTableName = '_Dets d1'
        ReadOnly = True
        Tag = 1366
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي 2'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Det2Code'
        SQLExpr = 'd2.det_Code'
        JoinTableName = '_Dets d2'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
        Tag = 1367
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Det2Name'
        SQLExpr = 'd2.det_Name'
        JoinTableName = '_Dets d2'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
        Tag = 1367
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Det2OtherName'
        SQLExpr = 'd2.det_OtherName'
        JoinTableName = '_Dets d2'
        ReadOnly = True
        Tag = 1367
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي 3'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Det3Code'
        SQLExpr = 'd3.det_Code'
        JoinTableName = '_Dets d3'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
        Tag = 1367
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Det3Name'
        SQLExpr = 'd3.det_Name'
        JoinTableName = '_Dets d3'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
        Tag = 1367
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Det3OtherName'
        SQLExpr = 'd3.det_OtherName'
        JoinTableName = '_Dets d3'
        ReadOnly = True
        Tag = 1367
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي 4'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Det4Code'
        SQLExpr = 'd4.det_Code'
        JoinTableName = '_Dets d4'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
        Tag = 1367
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Det4Name'
        SQLExpr = 'd4.det_Name'
        JoinTableName = '_Dets d4'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
        Tag = 1367
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Det4OtherName'
        SQLExpr = 'd4.det_OtherName'
        JoinTableName = '_Dets d4'
        ReadOnly = True
        Tag = 1367
        ProviderFlags = []
      end
      item
        Desc = 'كد تفصيلي 5'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Det5Code'
        SQLExpr = 'd5.det_Code'
        JoinTableName = '_Dets d5'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي'
        OnValidate = det_CodeValidate
        OnEditBtnClick = det_CodeEditBtnClick
        Tag = 1367
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Det5Name'
        SQLExpr = 'd5.det_Name'
        JoinTableName = '_Dets d5'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'جستجو در نام تفصيلي'
        OnValidate = det_NameValidate
        OnEditBtnClick = det_NameEditBtnClick
        Tag = 1367
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iadr_Det5OtherName'
        SQLExpr = 'd5.det_OtherName'
        JoinTableName = '_Dets d5'
        ReadOnly = True
        Tag = 1367
        ProviderFlags = []
      end>
    OrderByClause = 'iadr_Code'
  end
  object dd_InvArtDescRules: TDataDef
    Desc = 'قوانين طرف حساب عمومي برگهها'
    DescZfd = 'قوانين طرف حساب عمومي برگهها'
    DescZpd = 'قوانين طرف حساب عمومي برگهها'
    _DataSetDef = dsd_InvArtDescRules
    DDId = 195
  end
end
