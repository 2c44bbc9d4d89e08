object CFCAccPacksDD_DM: TCFCAccPacksDD_DM
  object dsd_AccPacks: TDataSetDef
    Desc = 'نهادهاي دريافت و پرداخت'
    DSName = 'CFCAccPacksDS'
    TableName = '_CFCAccPacks'
    JoinTables = <
      item
        TableName = '_OpCenters'
        JoinKind = jkInner
        JoinExp = 'cfcap_CenterKey = op_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Accs ac'
        JoinKind = jkInner
        JoinExp = 'cfcap_AccKey = ac.acc_Key'
      end
      item
        TableName = '_Dets d1'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_Det1Key = d1.det_Key'
      end
      item
        TableName = '_Dets d2'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_Det2Key = d2.det_Key'
      end
      item
        TableName = '_Dets d3'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_Det3Key = d3.det_Key'
      end
      item
        TableName = '_Dets d4'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_Det4Key = d4.det_Key'
      end
      item
        TableName = '_Dets d5'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_Det5Key = d5.det_Key'
      end>
    XL_ColPrefixes.Strings = (
      'cfcap_'
      'op_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'cfcac_Order'
        ProviderFlags = []
      end
      item
        Desc = 'کد نهاد'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Code'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب نهاد دريافت و پرداخت'
        OnEditBtnClick = cfcap_CodeEditBtnClick
        Required = True
        XL_ColName = 'cfcap_Code'
      end
      item
        Desc = 'كليد نهاد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'cfcap_Key'
      end
      item
        Desc = 'نام نهاد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Name'
        AlwaysUsed = True
        Required = True
        XL_ColName = 'cfcap_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) نهاد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_OName'
        XL_ColName = 'cfcap_OName'
      end
      item
        Desc = 'كليد مركز'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_CenterKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        Required = True
        OnValidate = cfcap_OpCenterKeyValidate
        XL_ColName = 'cfcap_CenterKey'
      end
      item
        Desc = 'كد مركز'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'op_Code'
        JoinTableName = '_OpCenters'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب مرکز عمليات مالي'
        ProviderFlags = []
        OnEditBtnClick = cfcap_OpCenterCodeEditBtnClick
        OnValidate = cfcap_OpCenterCodeValidate
        XL_ColName = 'CenterCode'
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
        XL_ColName = 'CenterName'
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
        XL_ColName = 'CenterOName'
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
        XL_ColName = 'op_RefStr'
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
        XL_ColName = 'op_BankName'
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
        XL_ColName = 'op_BankBranch'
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
        XL_ColName = 'op_BankAccKind'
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
        XL_ColName = 'op_BankAccNum'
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
        XL_ColName = 'op_PersonInCharge'
      end
      item
        Desc = 'نوع مركز'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'op_Kind'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        EditStyle = desPickListOnly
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
        ProviderFlags = []
        XL_ColName = 'CenterKind'
      end
      item
        Desc = 'كليد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_AccKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        Required = True
        OnValidate = acc_KeyValidate
        XL_ColName = 'cfcap_AccKey'
      end
      item
        Desc = 'كد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'acc_Code'
        SQLExpr = 'ac.acc_Code'
        JoinTableName = '_Accs ac'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب حساب'
        ProviderFlags = []
        OnEditBtnClick = acc_CodeEditBtnClick
        OnValidate = acc_CodeValidate
        XL_ColName = 'AccCode'
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acc_Name'
        SQLExpr = 'ac.acc_Name'
        JoinTableName = '_Accs ac'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب حساب با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = acc_NameEditBtnClick
        OnValidate = acc_NameValidate
        XL_ColName = 'AccName'
      end
      item
        Desc = 'نام ديگر (لاتين) حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acc_OtherName'
        SQLExpr = 'ac.acc_OtherName'
        JoinTableName = '_Accs ac'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'AccOName'
      end
      item
        Desc = 'كليد تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_Det1Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
        XL_ColName = 'cfcap_Det1Key'
      end
      item
        Desc = 'كليد تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_Det2Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
        XL_ColName = 'cfcap_Det2Key'
      end
      item
        Desc = 'كليد تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_Det3Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
        XL_ColName = 'cfcap_Det3Key'
      end
      item
        Desc = 'كليد تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_Det4Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
        XL_ColName = 'cfcap_Det4Key'
      end
      item
        Desc = 'كليد تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_Det5Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
        XL_ColName = 'cfcap_Det5Key'
      end
      item
        Desc = 'كد تفصيلي 1'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det1Code'
        SQLExpr = 'd1.det_Code'
        JoinTableName = '_Dets d1'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 1'
        ProviderFlags = []
        OnEditBtnClick = det_CodeEditBtnClick
        OnValidate = det_CodeValidate
        XL_ColName = 'cfcap_Det1Code'
      end
      item
        Desc = 'نام تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det1Name'
        SQLExpr = 'd1.det_Name'
        JoinTableName = '_Dets d1'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 1 با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = det_NameEditBtnClick
        OnValidate = det_NameValidate
        XL_ColName = 'cfcap_Det1Name'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det1OtherName'
        SQLExpr = 'd1.det_OtherName'
        JoinTableName = '_Dets d1'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'Det1OName'
      end
      item
        Desc = 'كد تفصيلي 2'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det2Code'
        SQLExpr = 'd2.det_Code'
        JoinTableName = '_Dets d2'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 2'
        ProviderFlags = []
        OnEditBtnClick = det_CodeEditBtnClick
        OnValidate = det_CodeValidate
        XL_ColName = 'cfcap_Det2Code'
      end
      item
        Desc = 'نام تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det2Name'
        SQLExpr = 'd2.det_Name'
        JoinTableName = '_Dets d2'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 2 با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = det_NameEditBtnClick
        OnValidate = det_NameValidate
        XL_ColName = 'cfcap_Det2Name'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det2OtherName'
        SQLExpr = 'd2.det_OtherName'
        JoinTableName = '_Dets d2'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'Det2OName'
      end
      item
        Desc = 'كد تفصيلي 3'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det3Code'
        SQLExpr = 'd3.det_Code'
        JoinTableName = '_Dets d3'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 3'
        ProviderFlags = []
        OnEditBtnClick = det_CodeEditBtnClick
        OnValidate = det_CodeValidate
        XL_ColName = 'cfcap_Det3Code'
      end
      item
        Desc = 'نام تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det3Name'
        SQLExpr = 'd3.det_Name'
        JoinTableName = '_Dets d3'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 3 با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = det_NameEditBtnClick
        OnValidate = det_NameValidate
        XL_ColName = 'cfcap_Det3Name'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det3OtherName'
        SQLExpr = 'd3.det_OtherName'
        JoinTableName = '_Dets d3'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'Det3OName'
      end
      item
        Desc = 'كد تفصيلي 4'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det4Code'
        SQLExpr = 'd4.det_Code'
        JoinTableName = '_Dets d4'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 4'
        ProviderFlags = []
        OnEditBtnClick = det_CodeEditBtnClick
        OnValidate = det_CodeValidate
        XL_ColName = 'cfcap_Det4Code'
      end
      item
        Desc = 'نام تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det4Name'
        SQLExpr = 'd4.det_Name'
        JoinTableName = '_Dets d4'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 4 با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = det_NameEditBtnClick
        OnValidate = det_NameValidate
        XL_ColName = 'cfcap_Det4Name'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det4OtherName'
        SQLExpr = 'd4.det_OtherName'
        JoinTableName = '_Dets d4'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'Det4OName'
      end
      item
        Desc = 'كد تفصيلي 5'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det5Code'
        SQLExpr = 'd5.det_Code'
        JoinTableName = '_Dets d5'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 5'
        ProviderFlags = []
        OnEditBtnClick = det_CodeEditBtnClick
        OnValidate = det_CodeValidate
        XL_ColName = 'cfcap_Det5Code'
      end
      item
        Desc = 'نام تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det5Name'
        SQLExpr = 'd5.det_Name'
        JoinTableName = '_Dets d5'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 5 با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = det_NameEditBtnClick
        OnValidate = det_NameValidate
        XL_ColName = 'cfcap_Det5Name'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det5OtherName'
        SQLExpr = 'd5.det_OtherName'
        JoinTableName = '_Dets d5'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'Det5OName'
      end
      item
        Desc = 'ماهيت نهاد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_Type'
        AlwaysUsed = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'موجودي'
          'دريافتني'
          'پرداختني')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        Required = True
        XL_ColName = 'cfcap_Type'
      end
      item
        Desc = 'وضعيت مدارك'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_DocStates'
        AlwaysUsed = True
        EditStyle = desCheckList
        PickList.Strings = (
          'عادي'
          'تضميني'
          'برگشتي'
          'حقوقي'
          'مفقودي'
          'ساير')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5')
        Required = True
        XL_ColName = 'cfcap_DocStates'
      end
      item
        Desc = 'مالي - انتظامي'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'cfcap_IsUnfin'
        AlwaysUsed = True
        BoolDisplayVals = 'انتظامي;مالي'
        Required = True
        XL_ColName = 'cfcap_IsUnfin'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'cfcap_Note'
        Sortability = dsNever
        XL_ColName = 'cfcap_Note'
      end
      item
        Desc = 'يادداشت مركز'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'op_Note'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        Sortability = dsNever
        ProviderFlags = []
        XL_ColName = 'CenterNote'
      end>
  end
  object dsd_AccPackInfComplete: TDataSetDef
    Desc = 'اطلاعات كامل نهاد دريافت و پرداخت'
    DSName = 'CFCAccPacksDS'
    TableName = '_CFCAccPacks'
    JoinTables = <
      item
        TableName = '_OpCenters'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_CenterKey = op_Key'
      end
      item
        TableName = '_Accs ac'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_AccKey = ac.acc_Key'
      end
      item
        TableName = '_Dets d1'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_Det1Key = d1.det_Key'
      end
      item
        TableName = '_Dets d2'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_Det2Key = d2.det_Key'
      end
      item
        TableName = '_Dets d3'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_Det3Key = d3.det_Key'
      end
      item
        TableName = '_Dets d4'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_Det4Key = d4.det_Key'
      end
      item
        TableName = '_Dets d5'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcap_Det5Key = d5.det_Key'
      end>
    XL_ColPrefixes.Strings = (
      'cfcap_'
      'op_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'cfcac_Order'
        ProviderFlags = []
      end
      item
        Desc = 'کد نهاد'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Code'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب نهاد دريافت و پرداخت'
        OnEditBtnClick = cfcap_CodeEditBtnClick
        XL_ColName = 'cfcap_Code'
      end
      item
        Desc = 'كليد نهاد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'cfcap_Key'
      end
      item
        Desc = 'نام نهاد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Name'
        AlwaysUsed = True
        XL_ColName = 'cfcap_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) نهاد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_OName'
        XL_ColName = 'cfcap_OName'
      end
      item
        Desc = 'كليد مركز'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_CenterKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'cfcap_CenterKey'
      end
      item
        Desc = 'كد مركز'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'op_Code'
        JoinTableName = '_OpCenters'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب مرکز عمليات مالي'
        ProviderFlags = []
        OnEditBtnClick = cfcap_OpCenterCodeEditBtnClick
        XL_ColName = 'CenterCode'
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
        XL_ColName = 'CenterName'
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
        XL_ColName = 'CenterOName'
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
        XL_ColName = 'op_RefStr'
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
        XL_ColName = 'op_BankName'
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
        XL_ColName = 'op_BankBranch'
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
        XL_ColName = 'op_BankAccKind'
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
        XL_ColName = 'op_BankAccNum'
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
        XL_ColName = 'op_PersonInCharge'
      end
      item
        Desc = 'نوع مركز'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'op_Kind'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        EditStyle = desPickListOnly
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
        ProviderFlags = []
        XL_ColName = 'CenterKind'
      end
      item
        Desc = 'كليد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_AccKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'cfcap_AccKey'
      end
      item
        Desc = 'كد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'acc_Code'
        SQLExpr = 'ac.acc_Code'
        JoinTableName = '_Accs ac'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب حساب'
        ProviderFlags = []
        OnEditBtnClick = acc_CodeEditBtnClick
        XL_ColName = 'AccCode'
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acc_Name'
        SQLExpr = 'ac.acc_Name'
        JoinTableName = '_Accs ac'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب حساب با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = acc_NameEditBtnClick
        XL_ColName = 'AccName'
      end
      item
        Desc = 'نام ديگر (لاتين) حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acc_OtherName'
        SQLExpr = 'ac.acc_OtherName'
        JoinTableName = '_Accs ac'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'AccOName'
      end
      item
        Desc = 'كليد تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_Det1Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'cfcap_Det1Key'
      end
      item
        Desc = 'كليد تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_Det2Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'cfcap_Det2Key'
      end
      item
        Desc = 'كليد تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_Det3Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'cfcap_Det3Key'
      end
      item
        Desc = 'كليد تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_Det4Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'cfcap_Det4Key'
      end
      item
        Desc = 'كليد تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_Det5Key'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'cfcap_Det5Key'
      end
      item
        Desc = 'كد تفصيلي 1'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det1Code'
        SQLExpr = 'd1.det_Code'
        JoinTableName = '_Dets d1'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 1'
        ProviderFlags = []
        OnEditBtnClick = det_CodeEditBtnClick
        XL_ColName = 'cfcap_Det1Code'
      end
      item
        Desc = 'نام تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det1Name'
        SQLExpr = 'd1.det_Name'
        JoinTableName = '_Dets d1'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 1 با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = det_NameEditBtnClick
        XL_ColName = 'cfcap_Det1Name'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det1OtherName'
        SQLExpr = 'd1.det_OtherName'
        JoinTableName = '_Dets d1'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'Det1OName'
      end
      item
        Desc = 'كد تفصيلي 2'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det2Code'
        SQLExpr = 'd2.det_Code'
        JoinTableName = '_Dets d2'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 2'
        ProviderFlags = []
        OnEditBtnClick = det_CodeEditBtnClick
        XL_ColName = 'cfcap_Det2Code'
      end
      item
        Desc = 'نام تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det2Name'
        SQLExpr = 'd2.det_Name'
        JoinTableName = '_Dets d2'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 2 با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = det_NameEditBtnClick
        XL_ColName = 'cfcap_Det2Name'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det2OtherName'
        SQLExpr = 'd2.det_OtherName'
        JoinTableName = '_Dets d2'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'Det2OName'
      end
      item
        Desc = 'كد تفصيلي 3'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det3Code'
        SQLExpr = 'd3.det_Code'
        JoinTableName = '_Dets d3'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 3'
        ProviderFlags = []
        OnEditBtnClick = det_CodeEditBtnClick
        XL_ColName = 'cfcap_Det3Code'
      end
      item
        Desc = 'نام تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det3Name'
        SQLExpr = 'd3.det_Name'
        JoinTableName = '_Dets d3'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 3 با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = det_NameEditBtnClick
        XL_ColName = 'cfcap_Det3Name'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det3OtherName'
        SQLExpr = 'd3.det_OtherName'
        JoinTableName = '_Dets d3'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'Det3OName'
      end
      item
        Desc = 'كد تفصيلي 4'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det4Code'
        SQLExpr = 'd4.det_Code'
        JoinTableName = '_Dets d4'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 4'
        ProviderFlags = []
        OnEditBtnClick = det_CodeEditBtnClick
        XL_ColName = 'cfcap_Det4Code'
      end
      item
        Desc = 'نام تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det4Name'
        SQLExpr = 'd4.det_Name'
        JoinTableName = '_Dets d4'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 4 با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = det_NameEditBtnClick
        XL_ColName = 'cfcap_Det4Name'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det4OtherName'
        SQLExpr = 'd4.det_OtherName'
        JoinTableName = '_Dets d4'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'Det4OName'
      end
      item
        Desc = 'كد تفصيلي 5'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det5Code'
        SQLExpr = 'd5.det_Code'
        JoinTableName = '_Dets d5'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب تفصيلي 5'
        ProviderFlags = []
        OnEditBtnClick = det_CodeEditBtnClick
        XL_ColName = 'cfcap_Det5Code'
      end
      item
        Desc = 'نام تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det5Name'
        SQLExpr = 'd5.det_Name'
        JoinTableName = '_Dets d5'
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب تفصيلي 5 با جستجو در نام'
        ProviderFlags = []
        OnEditBtnClick = det_NameEditBtnClick
        XL_ColName = 'cfcap_Det5Name'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfcap_Det5OtherName'
        SQLExpr = 'd5.det_OtherName'
        JoinTableName = '_Dets d5'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'Det5OName'
      end
      item
        Desc = 'ماهيت نهاد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_Type'
        AlwaysUsed = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'موجودي'
          'دريافتني'
          'پرداختني')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        XL_ColName = 'cfcap_Type'
      end
      item
        Desc = 'وضعيت مدارك'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcap_DocStates'
        AlwaysUsed = True
        EditStyle = desCheckList
        PickList.Strings = (
          'عادي'
          'تضميني'
          'برگشتي'
          'حقوقي'
          'مفقودي'
          'ساير')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5')
        XL_ColName = 'cfcap_DocStates'
      end
      item
        Desc = 'مالي - انتظامي'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'cfcap_IsUnfin'
        AlwaysUsed = True
        BoolDisplayVals = 'انتظامي;مالي'
        XL_ColName = 'cfcap_IsUnfin'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'cfcap_Note'
        Sortability = dsNever
        XL_ColName = 'cfcap_Note'
      end
      item
        Desc = 'يادداشت مركز'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'op_Note'
        JoinTableName = '_OpCenters'
        ReadOnly = True
        Sortability = dsNever
        ProviderFlags = []
        XL_ColName = 'CenterNote'
      end>
  end
  object dd_AccPacks: TDataDef
    Desc = 'نهادهاي دريافت و پرداخت'
    DescZfd = 'نهادهاي دريافت و پرداخت'
    DescZpd = 'نهادهاي دريافت و پرداخت'
    _DataSetDef = dsd_AccPacks
    SendProviderOptions = True
    DDId = 156
    XL_BaseLOName = 'OrvaCFCAccPacks'
    VirtualFields = <
      item
        Desc = 'انواع مراكز عمليات مالي'
        ContentId = 220
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'ماهيت نهادها'
        ContentId = 221
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'وضعيت مدارك'
        ContentId = 223
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'انواع نهاد (مالي - انتظامي)'
        ContentId = 224
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'مركز عمليات مالي (يك مركز خاص)'
        ContentId = 225
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'شرايط نهادها'
        ContentId = 226
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'ترتيب نهادها'
        ContentId = 227
        DataType = dftWideString
        UsageCtrl = ducFree
      end>
    OnGetVDataInFrame = dd_AccPacksGetVDataInFrame
    OnGetVDataInTmpl = dd_AccPacksGetVDataInTmpl
  end
end
