object InvArtKindsDD_DM: TInvArtKindsDD_DM
  OnCreate = DataModuleCreate
  object dsd_RcvInvArtKinds: TDataSetDef
    Desc = 'انواع برگههاي ورود كالا'
    DSName = 'RcvInvArtKindsDS'
    TableName = '_InvArtKinds'
    JoinTables = <
      item
        TableName = '_FormDef Zfd'
        JoinExp = 'iak_Zfd = Zfd.fd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_FormDef ZfdArtDlg'
        JoinExp = 'iak_ZfdArtDlg = ZfdArtDlg.fd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_FormDef ZfdTransDlg'
        JoinExp = 'iak_ZfdTransDlg = ZfdTransDlg.fd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_PrnMetaData MD'
        JoinExp = 'iak_MD = MD.pmd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_FormDef NFZfd'
        JoinExp = 'iak_NFZfd = NFZfd.fd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_FormDef NFZfdArtDlg'
        JoinExp = 'iak_NFZfdArtDlg = NFZfdArtDlg.fd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_FormDef NFZfdTransDlg'
        JoinExp = 'iak_NFZfdTransDlg = NFZfdTransDlg.fd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_PrnMetaData NFMD'
        JoinExp = 'iak_NFMD = NFMD.pmd_Num'
        JoinKind = jkLeftOuter
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'iak_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_Key'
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
        FieldName = 'iak_Code'
        AlwaysUsed = True
        Required = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 1
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iak_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iak_OName'
      end
      item
        Desc = 'كلاس برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_Class'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'رخدادهاي قابل قبول'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_TransKinds'
        AlwaysUsed = True
        Required = True
        EditStyle = desCheckList
      end
      item
        Desc = 'نوع رخداد پيشفرض'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_DefaultTransKind'
        AlwaysUsed = True
        EditStyle = desPickListOnly
      end
      item
        Desc = 'محدوده كد انبار - شروع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_StStockCode'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب انبار'
        OnEditBtnClick = iak_StockCodeEditBtnClick
      end
      item
        Desc = 'محدوده كد انبار - خاتمه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_EndStockCode'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب انبار'
        OnEditBtnClick = iak_StockCodeEditBtnClick
      end
      item
        Desc = 'كد انبار پيشفرض'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_DefaultStockCode'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب انبار'
        OnEditBtnClick = iak_StockCodeEditBtnClick
      end
      item
        Desc = 'انواع طرف حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_OppKinds'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'طرف حساب آزاد'
          'طرف حساب عمومي'
          'طرف حساب اختصاصي')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desCheckList
      end
      item
        Desc = 'شماره گذاري به تفكيك انبار'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iak_NumberByStock'
        AlwaysUsed = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'سري پيشفرض'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_DefaultSeries'
        AlwaysUsed = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 0
      end
      item
        Desc = 'محل در منو'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_PositionInMenu'
        AlwaysUsed = True
        PickList.Strings = (
          'مستقيم'
          'ساير'
          'نوع دلخواه'
          'غيرفعال')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        EditStyle = desPickListOnly
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_Zfd'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'فرم صفحه برگه ريالي'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_ZfdName'
        Size = 60
        SQLExpr = 'Zfd.fd_Name'
        JoinTableName = '_FormDef Zfd'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_ZfdArtDlg'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'فرم محاوره برگه ريالي'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_ZfdArtDlgName'
        Size = 60
        SQLExpr = 'ZfdArtDlg.fd_Name'
        JoinTableName = '_FormDef ZfdArtDlg'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_ZfdTransDlg'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'فرم محاوره رخداد ريالي'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_ZfdTransDlgName'
        Size = 60
        SQLExpr = 'ZfdTransDlg.fd_Name'
        JoinTableName = '_FormDef ZfdTransDlg'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_MD'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'ستونهاي چاپ برگه ريالي'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_MDName'
        Size = 60
        SQLExpr = 'MD.pmd_Desc'
        JoinTableName = '_PrnMetaData MD'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_NFZfd'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'فرم صفحه برگه مقداري'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_NFZfdName'
        Size = 60
        SQLExpr = 'NFZfd.fd_Name'
        JoinTableName = '_FormDef NFZfd'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_NFZfdArtDlg'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'فرم محاوره برگه مقداري'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_NFZfdArtDlgName'
        Size = 60
        SQLExpr = 'NFZfdArtDlg.fd_Name'
        JoinTableName = '_FormDef NFZfdArtDlg'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_NFZfdTransDlg'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'فرم محاوره رخداد مقداري'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_NFZfdTransDlgName'
        Size = 60
        SQLExpr = 'NFZfdTransDlg.fd_Name'
        JoinTableName = '_FormDef NFZfdTransDlg'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_NFMD'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'ستونهاي چاپ برگه مقداري'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_NFMDName'
        Size = 60
        SQLExpr = 'NFMD.pmd_Desc'
        JoinTableName = '_PrnMetaData NFMD'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end>
  end
  object dsd_ExtInvArtKinds: TDataSetDef
    Desc = 'انواع برگههاي خروج كالا'
    DSName = 'ExtInvArtKindsDS'
    TableName = '_InvArtKinds'
    JoinTables = <
      item
        TableName = '_FormDef Zfd'
        JoinExp = 'iak_Zfd = Zfd.fd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_FormDef ZfdArtDlg'
        JoinExp = 'iak_ZfdArtDlg = ZfdArtDlg.fd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_FormDef ZfdTransDlg'
        JoinExp = 'iak_ZfdTransDlg = ZfdTransDlg.fd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_PrnMetaData MD'
        JoinExp = 'iak_MD = MD.pmd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_FormDef NFZfd'
        JoinExp = 'iak_NFZfd = NFZfd.fd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_FormDef NFZfdArtDlg'
        JoinExp = 'iak_NFZfdArtDlg = NFZfdArtDlg.fd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_FormDef NFZfdTransDlg'
        JoinExp = 'iak_NFZfdTransDlg = NFZfdTransDlg.fd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_PrnMetaData NFMD'
        JoinExp = 'iak_NFMD = NFMD.pmd_Num'
        JoinKind = jkLeftOuter
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'iak_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_Key'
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
        FieldName = 'iak_Code'
        AlwaysUsed = True
        Required = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 1
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iak_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'iak_OName'
      end
      item
        Desc = 'كلاس برگه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_Class'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'رخدادهاي قابل قبول'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_TransKinds'
        AlwaysUsed = True
        Required = True
        EditStyle = desCheckList
      end
      item
        Desc = 'نوع رخداد پيشفرض'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_DefaultTransKind'
        AlwaysUsed = True
        EditStyle = desPickListOnly
      end
      item
        Desc = 'محدوده كد انبار - شروع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_StStockCode'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب انبار'
        OnEditBtnClick = iak_StockCodeEditBtnClick
      end
      item
        Desc = 'محدوده كد انبار - خاتمه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_EndStockCode'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب انبار'
        OnEditBtnClick = iak_StockCodeEditBtnClick
      end
      item
        Desc = 'كد انبار پيشفرض'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_DefaultStockCode'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب انبار'
        OnEditBtnClick = iak_StockCodeEditBtnClick
      end
      item
        Desc = 'انواع طرف حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_OppKinds'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'طرف حساب عمومي'
          'طرف حساب اختصاصي')
        ValueList.Strings = (
          '1'
          '2')
        EditStyle = desCheckList
      end
      item
        Desc = 'شماره گذاري به تفكيك انبار'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'iak_NumberByStock'
        AlwaysUsed = True
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'سري پيشفرض'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_DefaultSeries'
        AlwaysUsed = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 0
      end
      item
        Desc = 'محل در منو'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_PositionInMenu'
        AlwaysUsed = True
        PickList.Strings = (
          'مستقيم'
          'ساير'
          'نوع دلخواه'
          'غيرفعال')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        EditStyle = desPickListOnly
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_Zfd'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'فرم صفحه برگه ريالي'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_ZfdName'
        Size = 60
        SQLExpr = 'Zfd.fd_Name'
        JoinTableName = '_FormDef Zfd'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_ZfdArtDlg'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'فرم محاوره برگه ريالي'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_ZfdArtDlgName'
        Size = 60
        SQLExpr = 'ZfdArtDlg.fd_Name'
        JoinTableName = '_FormDef ZfdArtDlg'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_ZfdTransDlg'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'فرم محاوره رخداد ريالي'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_ZfdTransDlgName'
        Size = 60
        SQLExpr = 'ZfdTransDlg.fd_Name'
        JoinTableName = '_FormDef ZfdTransDlg'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_MD'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'ستونهاي چاپ برگه ريالي'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_MDName'
        Size = 60
        SQLExpr = 'MD.pmd_Desc'
        JoinTableName = '_PrnMetaData MD'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_NFZfd'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'فرم صفحه برگه مقداري'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_NFZfdName'
        Size = 60
        SQLExpr = 'NFZfd.fd_Name'
        JoinTableName = '_FormDef NFZfd'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_NFZfdArtDlg'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'فرم محاوره برگه مقداري'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_NFZfdArtDlgName'
        Size = 60
        SQLExpr = 'NFZfdArtDlg.fd_Name'
        JoinTableName = '_FormDef NFZfdArtDlg'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_NFZfdTransDlg'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'فرم محاوره رخداد مقداري'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_NFZfdTransDlgName'
        Size = 60
        SQLExpr = 'NFZfdTransDlg.fd_Name'
        JoinTableName = '_FormDef NFZfdTransDlg'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'iak_NFMD'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'ستونهاي چاپ برگه مقداري'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'iak_NFMDName'
        Size = 60
        SQLExpr = 'NFMD.pmd_Desc'
        JoinTableName = '_PrnMetaData NFMD'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end>
  end
  object dsd_InvPreArtKinds: TDataSetDef
    Desc = 'انواع برگههاي درخواست كالا'
    DSName = 'InvPreArtKindsDS'
    TableName = '_InvPreArtKinds'
    JoinTables = <
      item
        TableName = '_FormDef Zfd'
        JoinExp = 'ipak_Zfd = Zfd.fd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_FormDef ZfdArtDlg'
        JoinExp = 'ipak_ZfdArtDlg = ZfdArtDlg.fd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_FormDef ZfdTransDlg'
        JoinExp = 'ipak_ZfdTransDlg = ZfdTransDlg.fd_Num'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_PrnMetaData MD'
        JoinExp = 'ipak_MD = MD.pmd_Num'
        JoinKind = jkLeftOuter
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ipak_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipak_Key'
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
        FieldName = 'ipak_Code'
        AlwaysUsed = True
        Required = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 1
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ipak_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ipak_OName'
      end
      item
        Desc = 'رخدادهاي قابل قبول'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipak_TransKinds'
        AlwaysUsed = True
        Required = True
        EditStyle = desCheckList
      end
      item
        Desc = 'نوع رخداد پيشفرض'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipak_DefaultTransKind'
        AlwaysUsed = True
        EditStyle = desPickListOnly
      end
      item
        Desc = 'سري پيشفرض'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipak_DefaultSeries'
        AlwaysUsed = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 0
      end
      item
        Desc = 'محل در منو'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipak_PositionInMenu'
        AlwaysUsed = True
        PickList.Strings = (
          'مستقيم'
          'ساير'
          'نوع دلخواه'
          'غيرفعال')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        EditStyle = desPickListOnly
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipak_Zfd'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'فرم صفحه برگه'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'ipak_ZfdName'
        Size = 60
        SQLExpr = 'Zfd.fd_Name'
        JoinTableName = '_FormDef Zfd'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipak_ZfdArtDlg'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'فرم محاوره برگه'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'ipak_ZfdArtDlgName'
        Size = 60
        SQLExpr = 'ZfdArtDlg.fd_Name'
        JoinTableName = '_FormDef ZfdArtDlg'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipak_ZfdTransDlg'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'فرم محاوره رخداد'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'ipak_ZfdTransDlgName'
        Size = 60
        SQLExpr = 'ZfdTransDlg.fd_Name'
        JoinTableName = '_FormDef ZfdTransDlg'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ipak_MD'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'ستونهاي چاپ برگه'
        DataType = dftWideString
        Kind = dfkData
        FieldName = 'ipak_MDName'
        Size = 60
        SQLExpr = 'MD.pmd_Desc'
        JoinTableName = '_PrnMetaData MD'
        EditStyle = desEllipsisOnly
        Searchability = dsNever
        ProviderFlags = []
        OnEditBtnClick = DefinableNameEditBtnClick
      end>
  end
  object dd_RcvInvArtKinds: TDataDef
    Desc = 'انواع برگههاي ورود كالا'
    DescZfd = 'انواع برگههاي ورود كالا'
    DescZpd = 'انواع برگههاي ورود كالا'
    _DataSetDef = dsd_RcvInvArtKinds
    DDId = 192
  end
  object dd_ExtInvArtKinds: TDataDef
    Desc = 'انواع برگههاي خروج كالا'
    DescZfd = 'انواع برگههاي خروج كالا'
    DescZpd = 'انواع برگههاي خروج كالا'
    _DataSetDef = dsd_ExtInvArtKinds
    DDId = 192
  end
  object dd_InvPreArtKinds: TDataDef
    Desc = 'انواع برگههاي درخواست كالا'
    DescZfd = 'انواع برگههاي درخواست كالا'
    DescZpd = 'انواع برگههاي درخواست كالا'
    _DataSetDef = dsd_InvPreArtKinds
    DDId = 193
  end
end
