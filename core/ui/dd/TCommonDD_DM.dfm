object CommonDD_DM: TCommonDD_DM
  OldCreateOrder = False
  OnCreate = DataModuleCreate
  Left = 200
  Top = 120
  Height = 480
  Width = 640
  object dsd_ArtInTransBase: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1593#1605#1608#1605#1610' '#1587#1606#1583' '#1581#1587#1575#1576#1583#1575#1585#1610' '#1583#1585' '#1585#1582#1583#1575#1583
    DSName = 'TransListDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Depts'
        JoinExp = 'art_Dept = dpt_Num'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkCltCalc
        Desc = 'شماره سند'
        FieldName = 'art_CalcNum'
        ProviderFlags = []
        CanGroup = True
        GroupOrder = 'art_Num'
        XL_ColName = 'art_CalcNum'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_EffArtKey'
        XL_ColName = 'tr_EffArtKey'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره توالي سند حسابداري مربوط'
        FieldName = 'art_MstArtKey'
        ProviderFlags = []
        XL_ColName = 'art_MstArtKey'
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'شماره مبناي سند'
        FieldName = 'tr_ArtBaseNum'
        ProviderFlags = []
        Sortability = dsNever
        OnCalc = tr_ArtBaseNumCalc
        XL_ColName = 'tr_ArtBaseNum'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره سند در تمام بخشها'
        FieldName = 'art_Num'
        ProviderFlags = []
        XL_ColName = 'art_Num'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره سند در بخش مربوط'
        FieldName = 'art_NumInDept'
        ProviderFlags = []
        XL_ColName = 'art_NumInDept'
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        Desc = 'تاريخ سند'
        FieldName = 'art_Date'
        ProviderFlags = []
        XL_ColName = 'art_Date'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح سند'
        FieldName = 'art_Desc'
        ProviderFlags = []
        XL_ColName = 'art_Desc'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح ديگر (لاتين) سند'
        FieldName = 'art_OtherDesc'
        ProviderFlags = []
        XL_ColName = 'art_OtherDesc'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'بخش'
        FieldName = 'art_Dept'
        ProviderFlags = []
        XL_ColName = 'art_Dept'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'كد بخش'
        FieldName = 'art_DeptCode'
        SQLExpr = 'dpt_Code'
        JoinTableName = '_Depts'
        ProviderFlags = []
        XL_ColName = 'art_DeptCode'
      end
      item
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        Desc = 'نام بخش'
        FieldName = 'art_DeptName'
        SQLExpr = 'dpt_Name'
        JoinTableName = '_Depts'
        ProviderFlags = []
        XL_ColName = 'art_DeptName'
      end
      item
        DataType = dftWideString
        Size = 250
        Kind = dfkLookUp
        Desc = 'نام بخش (قابل انتخاب)'
        FieldName = 'art_DeptLUName'
        KeyFields = 'art_Dept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
        ProviderFlags = []
        UsageCtrl = ducNone
        Searchability = dsAlways
        XL_ColName = 'art_DeptLUName'
      end
      item
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) بخش'
        FieldName = 'art_DeptOtherName'
        SQLExpr = 'dpt_OtherName'
        JoinTableName = '_Depts'
        ProviderFlags = []
        XL_ColName = 'art_DeptOtherName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نوع سند'
        FieldName = 'art_Kind'
        PickList.Strings = (
      #1593#1575#1583#1610
      #1575#1601#1578#1578#1575#1581#1610#1607
      #1575#1582#1578#1578#1575#1605#1610#1607
      #1587#1608#1583' '#1608' '#1586#1610#1575#1606)
        ValueList.Strings = (
      '0'
      '1'
      '2'
      '3')
        EditStyle = desPickListOnly
        ProviderFlags = []
        XL_ColName = 'art_Kind'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'وضعيت سند'
        FieldName = 'art_State'
        PickList.Strings = (
      #1662#1610#1588' '#1606#1608#1610#1587
      #1593#1605#1604#1610#1575#1578#1610
      #1578#1575#1610#1610#1583' '#1588#1583#1607
      #1606#1607#1575#1610#1610' '#1588#1583#1607)
        ValueList.Strings = (
      '0'
      '1'
      '2'
      '3')
        EditStyle = desPickListOnly
        ProviderFlags = []
        XL_ColName = 'art_State'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نرم افزار مربوط'
        FieldName = 'art_OwnerSW'
        AlwaysUsed = True
        EditStyle = desPickListOnly
        ProviderFlags = []
        XL_ColName = 'art_OwnerSW'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'منشا سند'
        FieldName = 'art_Origin'
        PickList.Strings = (
      #1608#1585#1608#1583' '#1575#1591#1604#1575#1593#1575#1578' '#1605#1587#1578#1602#1610#1605
      #1601#1585#1575#1582#1608#1575#1606#1610
      #1587#1575#1610#1585' '#1606#1585#1605' '#1575#1601#1586#1575#1585#1607#1575)
        ValueList.Strings = (
      '0'
      '1'
      '99')
        EditStyle = desPickListOnly
        ProviderFlags = []
        XL_ColName = 'art_Origin'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره سند در سيستم مبدا'
        FieldName = 'art_SrcKey'
        ProviderFlags = []
        XL_ColName = 'art_SrcKey'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نسخه سند در سيستم مبدا'
        FieldName = 'art_SrcVersion'
        ProviderFlags = []
        XL_ColName = 'art_SrcVersion'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شماره عطف'
        FieldName = 'art_RefNum'
        ProviderFlags = []
        XL_ColName = 'art_RefNum'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نسخه سند'
        FieldName = 'art_Version'
        ProviderFlags = []
        XL_ColName = 'art_Version'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'مركز عامل'
        FieldName = 'art_OpCenterKey'
        ProviderFlags = []
        XL_ColName = 'art_OpCenterKey'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'كد مركز عامل'
        FieldName = 'art_OpCenterCode'
        SQLExpr = '(select op_Code from _OpCenters where op_Key = art_OpCenterKey)'
        ReadOnly = True
        EditStyle = desEllipsis
        ProviderFlags = []
        OnEditBtnClick = op_CodeEditBtnClick
        XL_ColName = 'art_OpCenterCode'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام مركز عامل'
        FieldName = 'art_OpCenterName'
        SQLExpr = '(select op_Name from _OpCenters where op_Key = art_OpCenterKey)'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'art_OpCenterName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نوع مركز عامل'
        FieldName = 'art_OpCenterKind'
        SQLExpr = '(select op_Kind from _OpCenters where op_Key = art_OpCenterKey)'
        ReadOnly = True
        PickList.Strings = (
      #1576#1575#1606#1603
      #1589#1606#1583#1608#1602
      #1578#1606#1582#1608#1575#1607#1711#1585#1583#1575#1606
      #1587#1575#1610#1585)
        ValueList.Strings = (
      '1'
      '2'
      '3'
      '0')
        EditStyle = desPickListOnly
        ProviderFlags = []
        XL_ColName = 'art_OpCenterKind'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نوع سند دستمزد (فهرست)'
        FieldName = 'art_WageKind_CL'
        SQLExpr = '(case when art_OwnerSW = 4 then Power(2, art_WageKind) else null end)'
        PickList.Strings = (
      #1581#1602#1608#1602
      #1605#1593#1608#1602#1607
      #1570#1586#1575#1583
      #1585#1582#1583#1575#1583
      #1570#1586#1575#1583' ('#1575#1586' '#1585#1582#1583#1575#1583')')
        ValueList.Strings = (
      '0'
      '1'
      '2'
      '3'
      '4')
        EditStyle = desCheckList
        ProviderFlags = []
        XL_ColName = 'art_WageKind_CL'
      end>
  end
  object dsd_MstArtInf: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1587#1606#1583' '#1581#1587#1575#1576#1583#1575#1585#1610' '#1578#1575#1610#1610#1583' '#1588#1583#1607
    DSName = 'MstArtInf'
    TableName = '_Arts'
    JoinTables = <
      item
        TableName = '_MstArtInf'
        TableSQL = '(select MAKey = art_Key, art_MstArtDate = art_Date, art_MstArtNum = art_Num, art_MstArtNumInDept = art_NumInDept, art_MstArtDesc = art_Desc, art_MstArtODesc = art_OtherDesc from _Arts) _MstArtSQ'
        JoinKind = jkLeftOuter
        JoinExp = 'art_MstArtKey = MAKey'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = 'شماره مبناي سند مرجع'
        FieldName = 'art_MstArtBaseNum'
        ProviderFlags = []
        Sortability = dsNever
        OnCalc = tr_ArtBaseNumCalc
        XL_ColName = 'art_MstArtBaseNum'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره سند مرجع'
        FieldName = 'art_MstArtNum'
        JoinTableName = '_MstArtInf'
        ProviderFlags = []
        XL_ColName = 'art_MstArtNum'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره سند مرجع در بخش مربوط'
        FieldName = 'art_MstArtNumInDept'
        JoinTableName = '_MstArtInf'
        ProviderFlags = []
        XL_ColName = 'art_MstArtNumInDept'
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        Desc = 'تاريخ سند مرجع'
        FieldName = 'art_MstArtDate'
        JoinTableName = '_MstArtInf'
        ProviderFlags = []
        XL_ColName = 'art_MstArtDate'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح سند مرجع'
        FieldName = 'art_MstArtDesc'
        JoinTableName = '_MstArtInf'
        ProviderFlags = []
        XL_ColName = 'art_MstArtDesc'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح ديگر (لاتين) سند مرجع'
        FieldName = 'art_MstArtODesc'
        JoinTableName = '_MstArtInf'
        ProviderFlags = []
        XL_ColName = 'art_MstArtODesc'
      end>
  end
  object dsd_ArtInTransUsers: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1603#1575#1585#1576#1585#1575#1606' '#1587#1606#1583' '#1581#1587#1575#1576#1583#1575#1585#1610' '#1583#1585' '#1585#1582#1583#1575#1583
    DSName = 'TransListDS'
    TableName = '_Arts'
    JoinTables = <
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
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره كاربر تنظيم كننده'
        FieldName = 'art_InserterNum'
        ProviderFlags = []
        XL_ColName = 'art_InserterNum'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره كاربر بررسي كننده'
        FieldName = 'art_CheckerNum'
        ProviderFlags = []
        XL_ColName = 'art_CheckerNum'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره كاربر تاييد كننده'
        FieldName = 'art_VerifierNum'
        ProviderFlags = []
        XL_ColName = 'art_VerifierNum'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره كاربر نهايي كننده'
        FieldName = 'art_PosterNum'
        ProviderFlags = []
        XL_ColName = 'art_PosterNum'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره كاربر آخرين اصلاح كننده'
        FieldName = 'art_ModifierNum'
        ProviderFlags = []
        XL_ColName = 'art_ModifierNum'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام كاربر تنظيم كننده'
        FieldName = 'art_InserterName'
        SQLExpr = 'ui.u_Name'
        JoinTableName = '_Users ui'
        ProviderFlags = []
        XL_ColName = 'art_InserterName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام كاربر بررسي كننده'
        FieldName = 'art_CheckerName'
        SQLExpr = 'uc.u_Name'
        JoinTableName = '_Users uc'
        ProviderFlags = []
        XL_ColName = 'art_CheckerName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام كاربر تاييد كننده'
        FieldName = 'art_VerifierName'
        SQLExpr = 'uv.u_Name'
        JoinTableName = '_Users uv'
        ProviderFlags = []
        XL_ColName = 'art_VerifierName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام كاربر نهايي كننده'
        FieldName = 'art_PosterName'
        SQLExpr = 'up.u_Name'
        JoinTableName = '_Users up'
        ProviderFlags = []
        XL_ColName = 'art_PosterName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام كاربر آخرين اصلاح كننده'
        FieldName = 'art_ModifierName'
        SQLExpr = 'um.u_Name'
        JoinTableName = '_Users um'
        ProviderFlags = []
        XL_ColName = 'art_ModifierName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) كاربر تنظيم كننده'
        FieldName = 'art_InserterOtherName'
        SQLExpr = 'ui.u_OtherName'
        JoinTableName = '_Users ui'
        ProviderFlags = []
        XL_ColName = 'art_InserterOtherName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) كاربر بررسي كننده'
        FieldName = 'art_CheckerOtherName'
        SQLExpr = 'uc.u_OtherName'
        JoinTableName = '_Users uc'
        ProviderFlags = []
        XL_ColName = 'art_CheckerOtherName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) كاربر تاييد كننده'
        FieldName = 'art_VerifierOtherName'
        SQLExpr = 'uv.u_OtherName'
        JoinTableName = '_Users uv'
        ProviderFlags = []
        XL_ColName = 'art_VerifierOtherName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) كاربر نهايي كننده'
        FieldName = 'art_PosterOtherName'
        SQLExpr = 'up.u_OtherName'
        JoinTableName = '_Users up'
        ProviderFlags = []
        XL_ColName = 'art_PosterOtherName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) كاربر آخرين اصلاح كننده'
        FieldName = 'art_ModifierOtherName'
        SQLExpr = 'um.u_OtherName'
        JoinTableName = '_Users um'
        ProviderFlags = []
        XL_ColName = 'art_ModifierOtherName'
      end>
  end
  object dsd_TransBase: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1593#1605#1608#1605#1610' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
    DSName = 'TransListDS'
    TableName = '_Transes'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'کليد رخداد'
        FieldName = 'tr_Key'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'tr_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'رديف ورود اطلاعات'
        FieldName = 'tr_Order'
        XL_ColName = 'tr_Order'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح عمليات'
        FieldName = 'tr_Desc'
        XL_ColName = 'tr_Desc'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح ديگر (لاتين) عمليات'
        FieldName = 'tr_OtherDesc'
        XL_ColName = 'tr_OtherDesc'
      end>
  end
  object dsd_TransAmounts: TDataSetDef
    Desc = #1605#1576#1575#1604#1594' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
    DSName = 'TransListDS'
    TableName = '_Transes'
    Fields = <
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مبلغ بدهکار'
        FieldName = 'tr_Deb'
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_Deb'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مبلغ بستانکار'
        FieldName = 'tr_Cre'
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_Cre'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بدهكار مثبت'
        FieldName = 'tr_AmountNeg'
        SQLExpr = 'tr_Deb - tr_Cre'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_AmountNeg'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده بستانكار مثبت'
        FieldName = 'tr_Amount'
        SQLExpr = 'tr_Cre - tr_Deb'
        AlwaysUsed = True
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_Amount'
      end>
  end
  object dsd_TransCurrUnit: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1575#1585#1586#1610' '#1608' '#1605#1602#1583#1575#1585#1610' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
    DSName = 'TransListDS'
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
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره واحد پول براي عمليات ارزي'
        FieldName = 'tr_Curr'
        UnitRelation = urUsedForCurrId
        XL_ColName = 'tr_Curr'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'واحد پول براي تبديل مبالغ ارزي'
        FieldName = 'tr_CnvCurr'
        SQLExpr = 'tr_Curr'
        ProviderFlags = []
        UnitRelation = urUsedForCurrId
        XL_ColName = 'tr_CnvCurr'
      end
      item
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        Desc = 'نام واحد پول براي عمليات ارزي'
        FieldName = 'tr_CurrName'
        SQLExpr = 'cu_Name'
        JoinTableName = '_CurrUnits'
        ProviderFlags = []
        XL_ColName = 'tr_CurrName'
      end
      item
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        Desc = 'نام واحد پول براي عمليات ارزي (قابل انتخاب)'
        FieldName = 'tr_CurrLUName'
        KeyFields = 'tr_Curr'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Name'
        ProviderFlags = []
        UsageCtrl = ducNone
        Searchability = dsAlways
        XL_ColName = 'tr_CurrLUName'
      end
      item
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) واحد پول'
        FieldName = 'tr_CurrOtherName'
        SQLExpr = 'cu_OtherName'
        JoinTableName = '_CurrUnits'
        ProviderFlags = []
        XL_ColName = 'tr_CurrOtherName'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مبلغ ارز'
        FieldName = 'tr_CurrAmount'
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'tr_Curr'
        XL_ColName = 'tr_CurrAmount'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مبلغ ارز بدهكار'
        FieldName = 'tr_CurrDeb'
        SQLExpr = '(case when tr_CurrAmount is null then null when tr_Deb - tr_Cre >= 0 then tr_CurrAmount else 0 end)'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'tr_CnvCurr'
        XL_ColName = 'tr_CurrDeb'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مبلغ ارز بستانكار'
        FieldName = 'tr_CurrCre'
        SQLExpr = '(case when tr_CurrAmount is null then null when tr_Deb - tr_Cre < 0 then tr_CurrAmount else 0 end)'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'tr_CnvCurr'
        XL_ColName = 'tr_CurrCre'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مبلغ ارز (بدهكار مثبت)'
        FieldName = 'tr_CurrDebPos'
        SQLExpr = '(case when tr_CurrAmount is null then null when tr_Deb - tr_Cre >= 0 then tr_CurrAmount else -tr_CurrAmount end)'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'tr_CnvCurr'
        XL_ColName = 'tr_CurrDebPos'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مبلغ ارز (بستانكار مثبت)'
        FieldName = 'tr_CurrCrePos'
        SQLExpr = '(case when tr_CurrAmount is null then null when tr_Deb - tr_Cre < 0 then tr_CurrAmount else -tr_CurrAmount end)'
        ProviderFlags = []
        UnitRelation = urOtherCurrBased
        UnitIdFieldName = 'tr_CnvCurr'
        XL_ColName = 'tr_CurrCrePos'
      end
      item
        DataType = dftFloat
        Kind = dfkData
        Desc = 'نرخ ارز'
        FieldName = 'tr_CurrRate'
        SQLExpr = '(case when (IsNull(tr_CurrAmount, 0) = 0) then null else cast(((IsNull(tr_Deb, 0) + IsNull(tr_Cre, 0)) / tr_CurrAmount) as float) end)'
        ProviderFlags = []
        XL_ColName = 'tr_CurrRate'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره واحد براي مقدار - تعداد'
        FieldName = 'tr_Unit'
        UnitRelation = urUsedForUnitId
        XL_ColName = 'tr_Unit'
      end
      item
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        Desc = 'نام واحد براي مقدار - تعداد'
        FieldName = 'tr_UnitName'
        SQLExpr = 'ut_Name'
        JoinTableName = '_Units'
        ProviderFlags = []
        XL_ColName = 'tr_UnitName'
      end
      item
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        Desc = 'نام واحد براي مقدار - تعداد (قابل انتخاب)'
        FieldName = 'tr_UnitLUName'
        KeyFields = 'tr_Unit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
        ProviderFlags = []
        UsageCtrl = ducNone
        Searchability = dsAlways
        XL_ColName = 'tr_UnitLUName'
      end
      item
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) واحد'
        FieldName = 'tr_UnitOtherName'
        SQLExpr = 'ut_OtherName'
        JoinTableName = '_Units'
        ProviderFlags = []
        XL_ColName = 'tr_UnitOtherName'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مقدار - تعداد'
        FieldName = 'tr_UnitAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'tr_Unit'
        XL_ColName = 'tr_UnitAmount'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مقدار - تعداد بدهكار'
        FieldName = 'tr_UnitDeb'
        SQLExpr = '(case when tr_UnitAmount is null then null when tr_Deb - tr_Cre >= 0 then tr_UnitAmount else 0 end)'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'tr_Unit'
        XL_ColName = 'tr_UnitDeb'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مقدار - تعداد بستانكار'
        FieldName = 'tr_UnitCre'
        SQLExpr = '(case when tr_UnitAmount is null then null when tr_Deb - tr_Cre < 0 then tr_UnitAmount else 0 end)'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'tr_Unit'
        XL_ColName = 'tr_UnitCre'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مقدار - تعداد (بدهكار مثبت)'
        FieldName = 'tr_UnitDebPos'
        SQLExpr = '(case when tr_UnitAmount is null then null when tr_Deb - tr_Cre >= 0 then tr_UnitAmount else -tr_UnitAmount end)'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'tr_Unit'
        XL_ColName = 'tr_UnitDebPos'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مقدار - تعداد (بستانكار مثبت)'
        FieldName = 'tr_UnitCrePos'
        SQLExpr = '(case when tr_UnitAmount is null then null when tr_Deb - tr_Cre < 0 then tr_UnitAmount else -tr_UnitAmount end)'
        ProviderFlags = []
        UnitRelation = urUnitBased
        UnitIdFieldName = 'tr_Unit'
        XL_ColName = 'tr_UnitCrePos'
      end>
  end
  object dsd_TransAcc: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1581#1587#1575#1576' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
    DSName = 'TransListDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Accs ac'
        JoinExp = 'tr_AccKey = ac.acc_Key'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'کليد حساب'
        FieldName = 'tr_AccKey'
        XL_ColName = 'tr_AccKey'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'کد حساب'
        FieldName = 'tr_AccCode'
        SQLExpr = 'ac.acc_Code'
        JoinTableName = '_Accs ac'
        EditStyle = desEllipsis
        SrchEditStyle = desEllipsis
        ProviderFlags = []
        CanGroup = True
        OnEditBtnClick = tr_AccCodeEditBtnClick
        XL_ColName = 'tr_AccCode'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام حساب'
        FieldName = 'tr_AccName'
        SQLExpr = 'ac.acc_Name'
        JoinTableName = '_Accs ac'
        ProviderFlags = []
        XL_ColName = 'tr_AccName'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'کد دیگر (معادل) حساب'
        FieldName = 'tr_AccOCode'
        SQLExpr = 'ac.acc_OCode'
        JoinTableName = '_Accs ac'
        ProviderFlags = []
        XL_ColName = 'tr_AccOCode'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) حساب'
        FieldName = 'tr_AccOtherName'
        SQLExpr = 'ac.acc_OtherName'
        JoinTableName = '_Accs ac'
        ProviderFlags = []
        XL_ColName = 'tr_AccOtherName'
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
      end>
  end
  object dsd_TransDets: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1578#1601#1589#1610#1604#1610#1607#1575#1610' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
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
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'کليد تفصيلي 1'
        FieldName = 'tr_Det1Key'
        XL_ColName = 'tr_Det1Key'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'کد تفصيلي 1'
        FieldName = 'tr_Det1Code'
        SQLExpr = 'd1.det_Code'
        JoinTableName = '_Dets d1'
        EditStyle = desEllipsis
        SrchEditStyle = desEllipsis
        ProviderFlags = []
        CanGroup = True
        OnEditBtnClick = tr_DetCodeEditBtnClick
        XL_ColName = 'tr_Det1Code'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام تفصيلي 1'
        FieldName = 'tr_Det1Name'
        SQLExpr = 'd1.det_Name'
        JoinTableName = '_Dets d1'
        ProviderFlags = []
        XL_ColName = 'tr_Det1Name'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي 1'
        FieldName = 'tr_Det1OtherName'
        SQLExpr = 'd1.det_OtherName'
        JoinTableName = '_Dets d1'
        ProviderFlags = []
        XL_ColName = 'tr_Det1OtherName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'کليد تفصيلي 2'
        FieldName = 'tr_Det2Key'
        XL_ColName = 'tr_Det2Key'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'کد تفصيلي 2'
        FieldName = 'tr_Det2Code'
        SQLExpr = 'd2.det_Code'
        JoinTableName = '_Dets d2'
        EditStyle = desEllipsis
        SrchEditStyle = desEllipsis
        ProviderFlags = []
        CanGroup = True
        OnEditBtnClick = tr_DetCodeEditBtnClick
        XL_ColName = 'tr_Det2Code'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام تفصيلي 2'
        FieldName = 'tr_Det2Name'
        SQLExpr = 'd2.det_Name'
        JoinTableName = '_Dets d2'
        ProviderFlags = []
        XL_ColName = 'tr_Det2Name'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي 2'
        FieldName = 'tr_Det2OtherName'
        SQLExpr = 'd2.det_OtherName'
        JoinTableName = '_Dets d2'
        ProviderFlags = []
        XL_ColName = 'tr_Det2OtherName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'کليد تفصيلي 3'
        FieldName = 'tr_Det3Key'
        XL_ColName = 'tr_Det3Key'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'کد تفصيلي 3'
        FieldName = 'tr_Det3Code'
        SQLExpr = 'd3.det_Code'
        JoinTableName = '_Dets d3'
        EditStyle = desEllipsis
        SrchEditStyle = desEllipsis
        ProviderFlags = []
        CanGroup = True
        OnEditBtnClick = tr_DetCodeEditBtnClick
        XL_ColName = 'tr_Det3Code'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام تفصيلي 3'
        FieldName = 'tr_Det3Name'
        SQLExpr = 'd3.det_Name'
        JoinTableName = '_Dets d3'
        ProviderFlags = []
        XL_ColName = 'tr_Det3Name'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي 3'
        FieldName = 'tr_Det3OtherName'
        SQLExpr = 'd3.det_OtherName'
        JoinTableName = '_Dets d3'
        ProviderFlags = []
        XL_ColName = 'tr_Det3OtherName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'کليد تفصيلي 4'
        FieldName = 'tr_Det4Key'
        XL_ColName = 'tr_Det4Key'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'کد تفصيلي 4'
        FieldName = 'tr_Det4Code'
        SQLExpr = 'd4.det_Code'
        JoinTableName = '_Dets d4'
        EditStyle = desEllipsis
        SrchEditStyle = desEllipsis
        ProviderFlags = []
        CanGroup = True
        OnEditBtnClick = tr_DetCodeEditBtnClick
        XL_ColName = 'tr_Det4Code'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام تفصيلي 4'
        FieldName = 'tr_Det4Name'
        SQLExpr = 'd4.det_Name'
        JoinTableName = '_Dets d4'
        ProviderFlags = []
        XL_ColName = 'tr_Det4Name'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي 4'
        FieldName = 'tr_Det4OtherName'
        SQLExpr = 'd4.det_OtherName'
        JoinTableName = '_Dets d4'
        ProviderFlags = []
        XL_ColName = 'tr_Det4OtherName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'کليد تفصيلي 5'
        FieldName = 'tr_Det5Key'
        XL_ColName = 'tr_Det5Key'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'کد تفصيلي 5'
        FieldName = 'tr_Det5Code'
        SQLExpr = 'd5.det_Code'
        JoinTableName = '_Dets d5'
        EditStyle = desEllipsis
        SrchEditStyle = desEllipsis
        ProviderFlags = []
        CanGroup = True
        OnEditBtnClick = tr_DetCodeEditBtnClick
        XL_ColName = 'tr_Det5Code'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام تفصيلي 5'
        FieldName = 'tr_Det5Name'
        SQLExpr = 'd5.det_Name'
        JoinTableName = '_Dets d5'
        ProviderFlags = []
        XL_ColName = 'tr_Det5Name'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي 5'
        FieldName = 'tr_Det5OtherName'
        SQLExpr = 'd5.det_OtherName'
        JoinTableName = '_Dets d5'
        ProviderFlags = []
        XL_ColName = 'tr_Det5OtherName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end>
  end
  object dsd_TransOtherInf: TDataSetDef
    Desc = #1587#1575#1610#1585' '#1575#1591#1604#1575#1593#1575#1578' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
    DSName = 'TransListDS'
    TableName = '_Transes'
    Fields = <
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شماره سررسيد'
        FieldName = 'tr_DueNum'
        XL_ColName = 'tr_DueNum'
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        Desc = 'تاريخ سررسيد'
        FieldName = 'tr_DueDate'
        XL_ColName = 'tr_DueDate'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شماره عطف'
        FieldName = 'tr_RefNum'
        XL_ColName = 'tr_RefNum'
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        Desc = 'تاريخ عطف'
        FieldName = 'tr_RefDate'
        XL_ColName = 'tr_RefDate'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شماره ارجاع'
        FieldName = 'tr_OtherNum'
        XL_ColName = 'tr_OtherNum'
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        Desc = 'تاريخ ارجاع'
        FieldName = 'tr_OtherDate'
        XL_ColName = 'tr_OtherDate'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'وضعيت رخداد (از نظر سرجمع)'
        FieldName = 'tr_TotalizedState'
        SQLExpr = '(case when tr_TotalState > 0 then 1 when tr_ParentKey is null then 0 else 2 end)'
        ReadOnly = True
        PickList.Strings = (
      #1593#1575#1583#1610
      #1587#1585#1580#1605#1593
      #1580#1586#1574#1610)
        ValueList.Strings = (
      '0'
      '1'
      '2')
        EditStyle = desPickListOnly
        ProviderFlags = []
        XL_ColName = 'tr_TotalizedState'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_AuxArtKey'
        XL_ColName = 'tr_AuxArtKey'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نرمافزار رخداد'
        FieldName = 'tr_OwnerSW'
        AlwaysUsed = True
        EditStyle = desPickListOnly
        XL_ColName = 'tr_OwnerSW'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'ارتباط رخداد با مدرك دريافت و پرداخت (فهرست)'
        FieldName = 'tr_CFCDocRel_CL'
        SQLExpr = '(case when tr_OwnerSW = 1 then Power(2, tr_CFCDocRel) else null end)'
        PickList.Strings = (
      #1576#1583#1608#1606' '#1605#1583#1585#1603
      #1605#1583#1585#1603' '#1606#1602#1583#1610' '#1610#1575' '#1606#1602#1583' '#1588#1583#1607
      #1605#1583#1585#1603' '#1587#1585#1585#1587#1610#1583#1610)
        ValueList.Strings = (
      '0'
      '1'
      '2')
        EditStyle = desCheckList
        ProviderFlags = []
        XL_ColName = 'tr_CFCDocRel_CL'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نوع رخداد مالي انبار (فهرست)'
        FieldName = 'tr_InvKind_CL'
        SQLExpr = '(case when tr_OwnerSW = 2 then Power(2, IsNull(tr_InvKind, 6)) else null end)'
        PickList.Strings = (
      #1605#1608#1580#1608#1583#1610
      #1591#1585#1601' '#1581#1587#1575#1576' '#1593#1605#1608#1605#1610
      #1591#1585#1601' '#1581#1587#1575#1576' '#1575#1582#1578#1589#1575#1589#1610
      #1575#1606#1581#1585#1575#1601' '#1582#1585#1610#1583
      #1575#1606#1581#1585#1575#1601' '#1606#1585#1582' '#1605#1589#1585#1601
      #1576#1585#1711#1588#1578' '#1605#1593#1604#1602' '#1582#1585#1740#1583
      #1587#1591#1585' '#1570#1586#1575#1583)
        ValueList.Strings = (
      '1'
      '0'
      '2'
      '3'
      '4'
      '5'
      '6')
        EditStyle = desCheckList
        ProviderFlags = []
        XL_ColName = 'tr_InvKind_CL'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نوع رخداد مالي فروش (فهرست)'
        FieldName = 'tr_SalesKind_CL'
        SQLExpr = '(case when tr_OwnerSW = 3 then Power(2, tr_SalesKind) else null end)'
        PickList.Strings = (
      #1601#1585#1608#1588
      #1578#1582#1601#1610#1601' '#1605#1587#1578#1602#1610#1605
      #1593#1608#1575#1585#1590' '#1602#1575#1606#1608#1606#1610
      #1605#1575#1604#1610#1575#1578' '#1576#1585' '#1575#1585#1586#1588' '#1575#1601#1586#1608#1583#1607
      #1705#1587#1608#1585#1548' '#1575#1590#1575#1601#1575#1578' '#1608' '#1662#1608#1585#1587#1575#1606#1578
      #1591#1585#1601' '#1581#1587#1575#1576' '#1575#1582#1578#1589#1575#1589#1740' '#1662#1608#1585#1587#1575#1606#1578
      #1591#1585#1601' '#1581#1587#1575#1576' '#1583#1585#1610#1575#1601#1578#1606#1610
      #1576#1585#1711#1588#1578' '#1662#1610#1588#1583#1585#1610#1575#1601#1578
      #1587#1591#1585' '#1570#1586#1575#1583)
        ValueList.Strings = (
      '5'
      '2'
      '3'
      '4'
      '6'
      '7'
      '0'
      '1'
      '8')
        EditStyle = desCheckList
        ProviderFlags = []
        XL_ColName = 'tr_SalesKind_CL'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نوع رخداد مالي دستمزد (فهرست)'
        FieldName = 'tr_WageKind_CL'
        SQLExpr = '(case when tr_OwnerSW = 4 then Power(2, tr_WageKind) else null end)'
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
        EditStyle = desCheckList
        ProviderFlags = []
        XL_ColName = 'tr_WageKind_CL'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'وضعيت انواع تصفيه'
        FieldName = 'tr_CheckMarks'
        PickList.Strings = (
      #1578#1589#1601#1610#1607' 1'
      #1578#1589#1601#1610#1607' 2'
      #1578#1589#1601#1610#1607' 3'
      #1578#1589#1601#1610#1607' 4'
      #1578#1589#1601#1610#1607' 5'
      #1578#1589#1601#1610#1607' 6'
      #1578#1589#1601#1610#1607' 7'
      #1578#1589#1601#1610#1607' 8')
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
        XL_ColName = 'tr_CheckMarks'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'مرجع تطبيق با صورتحساب بانك'
        FieldName = 'tr_CheckRef'
        XL_ColName = 'tr_CheckRef'
      end>
  end
  object dsd_TransComplete: TDataSetDef
    Desc = #1578#1605#1575#1605' '#1575#1591#1604#1575#1593#1575#1578' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
    DSName = 'TransListDS'
    TableName = '_Transes'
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
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtInTransBase'
        Desc = #1575#1591#1604#1575#1593#1575#1578' '#1593#1605#1608#1605#1610' '#1587#1606#1583' '#1581#1587#1575#1576#1583#1575#1585#1610' '#1583#1585' '#1585#1582#1583#1575#1583
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_ArtInTransUsers'
        Desc = #1575#1591#1604#1575#1593#1575#1578' '#1603#1575#1585#1576#1585#1575#1606' '#1587#1606#1583' '#1581#1587#1575#1576#1583#1575#1585#1610' '#1583#1585' '#1585#1582#1583#1575#1583
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransBase'
        Desc = #1575#1591#1604#1575#1593#1575#1578' '#1593#1605#1608#1605#1610' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransAmounts'
        Desc = #1605#1576#1575#1604#1594' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransCurrUnit'
        Desc = #1575#1591#1604#1575#1593#1575#1578' '#1575#1585#1586#1610' '#1608' '#1605#1602#1583#1575#1585#1610' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransAcc'
        Desc = #1575#1591#1604#1575#1593#1575#1578' '#1581#1587#1575#1576' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransDets'
        Desc = #1575#1591#1604#1575#1593#1575#1578' '#1578#1601#1589#1610#1604#1610#1607#1575#1610' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'TransTags'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransOtherInf'
        Desc = #1587#1575#1610#1585' '#1575#1591#1604#1575#1593#1575#1578' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
      end>
  end
  object dsd_AccBaseInf: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1593#1605#1608#1605#1610' '#1581#1587#1575#1576#1607#1575
    DSName = 'AccTreeDS'
    TableName = '_Accs'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_Key'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'acc_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_ParentKey'
        XL_ColName = 'acc_ParentKey'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره حساب (در گروه)'
        FieldName = 'acc_Num'
        XL_ColName = 'acc_Num'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'كد حساب'
        FieldName = 'acc_Code'
        EditStyle = desEllipsis
        AutoGenerateValue = arDefault
        OnEditBtnClick = acc_CodeEditBtnClick
        XL_ColName = 'acc_Code'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام حساب'
        FieldName = 'acc_Name'
        XL_ColName = 'acc_Name'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'كد ديگر (معادل)'
        FieldName = 'acc_OCode'
        XL_ColName = 'acc_OCode'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين)'
        FieldName = 'acc_OtherName'
        XL_ColName = 'acc_OtherName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'AccGovFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'وضعيت زيرگروه'
        FieldName = 'acc_ChildrenDigitCount'
        PickList.Strings = (
      #1601#1575#1602#1583' '#1586#1610#1585#1711#1585#1608#1607
      #1586#1610#1585#1711#1585#1608#1607' 1 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 2 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 3 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 4 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 5 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 6 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 7 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 8 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 9 '#1585#1602#1605#1610)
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
      '9')
        EditStyle = desPickListOnly
        XL_ColName = 'acc_ChildrenDigitCount'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'درج ''/'' در كد حسابهاي زيرگروه'
        FieldName = 'acc_DashChildrenCode'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'acc_DashChildrenCode'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'سطح حساب'
        FieldName = 'acc_Level'
        XL_ColName = 'acc_Level'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'AccTags'
      end>
  end
  object dsd_AccDeptUnit: TDataSetDef
    Desc = #1576#1582#1588' '#1608' '#1608#1575#1581#1583#1607#1575#1610' '#1581#1587#1575#1576#1607#1575
    DSName = 'AccTreeDS'
    TableName = '_Accs'
    JoinTables = <
      item
        TableName = '_Depts'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_Dept = dpt_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_DefaultUnit = ut_Num'
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_DefaultCurr = cu_Num'
      end>
    Fields = <
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'غير وابسته به يک بخش خاص'
        FieldName = 'acc_DeptFree'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'acc_DeptFree'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره بخش (شعبه)'
        FieldName = 'acc_Dept'
        XL_ColName = 'acc_Dept'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'كد بخش (شعبه)'
        FieldName = 'acc_DeptCode'
        SQLExpr = 'dpt_Code'
        JoinTableName = '_Depts'
        ProviderFlags = []
        XL_ColName = 'acc_DeptCode'
      end
      item
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        Desc = 'بخش (شعبه)'
        FieldName = 'acc_DeptName'
        SQLExpr = 'dpt_Name'
        JoinTableName = '_Depts'
        ProviderFlags = []
        XL_ColName = 'acc_DeptName'
      end
      item
        DataType = dftWideString
        Size = 250
        Kind = dfkLookUp
        Desc = 'نام بخش (قابل انتخاب)'
        FieldName = 'acc_DeptLUName'
        KeyFields = 'acc_Dept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
        ProviderFlags = []
        UsageCtrl = ducNone
        Searchability = dsAlways
        XL_ColName = 'acc_DeptLUName'
      end
      item
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) بخش'
        FieldName = 'acc_DeptOtherName'
        SQLExpr = 'dpt_OtherName'
        JoinTableName = '_Depts'
        ProviderFlags = []
        XL_ColName = 'acc_DeptOtherName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'پذيرش مقدار - تعداد'
        FieldName = 'acc_UnitState'
        PickList.Strings = (
      #1593#1583#1605' '#1662#1584#1610#1585#1588' '#1605#1602#1583#1575#1585' - '#1578#1593#1583#1575#1583
      #1605#1602#1583#1575#1585' - '#1578#1593#1583#1575#1583' '#1601#1602#1591' '#1576#1575' '#1610#1705' '#1608#1575#1581#1583
      #1605#1602#1583#1575#1585' - '#1578#1593#1583#1575#1583' '#1576#1575' '#1608#1575#1581#1583' '#1583#1604#1582#1608#1575#1607)
        ValueList.Strings = (
      '0'
      '1'
      '2')
        EditStyle = desPickListOnly
        XL_ColName = 'acc_UnitState'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره واحد مقدار - تعداد'
        FieldName = 'acc_DefaultUnit'
        XL_ColName = 'acc_DefaultUnit'
      end
      item
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        Desc = 'واحد مقدار - تعداد'
        FieldName = 'acc_DefaultUnitName'
        SQLExpr = 'ut_Name'
        JoinTableName = '_Units'
        ProviderFlags = []
        XL_ColName = 'acc_DefaultUnitName'
      end
      item
        DataType = dftWideString
        Size = 250
        Kind = dfkLookUp
        Desc = 'واحد مقدار - تعداد (قابل انتخاب)'
        FieldName = 'acc_DefaultUnitLUName'
        KeyFields = 'acc_DefaultUnit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
        ProviderFlags = []
        UsageCtrl = ducNone
        Searchability = dsAlways
        XL_ColName = 'acc_DefaultUnitLUName'
      end
      item
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) واحد مقدار - تعداد'
        FieldName = 'acc_DefaultUnitOtherName'
        SQLExpr = 'ut_OtherName'
        JoinTableName = '_Units'
        ProviderFlags = []
        XL_ColName = 'acc_DefaultUnitOtherName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'پذيرش عمليات ارزي'
        FieldName = 'acc_CurrState'
        PickList.Strings = (
      #1593#1583#1605' '#1662#1584#1610#1585#1588' '#1593#1605#1604#1610#1575#1578' '#1575#1585#1586#1610
      #1593#1605#1604#1610#1575#1578' '#1575#1585#1586#1610' '#1601#1602#1591' '#1576#1575' '#1610#1705' '#1608#1575#1581#1583' '#1662#1608#1604
      #1593#1605#1604#1610#1575#1578' '#1575#1585#1586#1610' '#1576#1575' '#1608#1575#1581#1583' '#1662#1608#1604' '#1583#1604#1582#1608#1575#1607)
        ValueList.Strings = (
      '0'
      '1'
      '2')
        EditStyle = desPickListOnly
        XL_ColName = 'acc_CurrState'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره واحد پول (ارز)'
        FieldName = 'acc_DefaultCurr'
        XL_ColName = 'acc_DefaultCurr'
      end
      item
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        Desc = 'واحد پول (ارز)'
        FieldName = 'acc_DefaultCurrName'
        SQLExpr = 'cu_Name'
        JoinTableName = '_CurrUnits'
        ProviderFlags = []
        XL_ColName = 'acc_DefaultCurrName'
      end
      item
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        Desc = 'واحد پول (ارز) (قابل انتخاب)'
        FieldName = 'acc_DefaultCurrLUName'
        KeyFields = 'acc_DefaultCurr'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Name'
        ProviderFlags = []
        UsageCtrl = ducNone
        Searchability = dsAlways
        XL_ColName = 'acc_DefaultCurrLUName'
      end
      item
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) واحد پول (ارز)'
        FieldName = 'acc_DefaultCurrOtherName'
        SQLExpr = 'cu_OtherName'
        JoinTableName = '_CurrUnits'
        ProviderFlags = []
        XL_ColName = 'acc_DefaultCurrOtherName'
      end>
  end
  object dsd_AccCtrlInf: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1603#1606#1578#1585#1604#1610' '#1581#1587#1575#1576#1607#1575
    DSName = 'AccTreeDS'
    TableName = '_Accs'
    JoinTables = <
      item
        TableName = '_AccGovPats'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_GovPatKey = ap_Key'
      end>
    Fields = <
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'حساب داراي تاريخ سررسيد است'
        FieldName = 'acc_HasDueDate'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'acc_HasDueDate'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'حداكثر مانده بدهكار'
        FieldName = 'acc_MaxDebRemain'
        UnitRelation = urMainCurrBased
        XL_ColName = 'acc_MaxDebRemain'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'حداكثر مانده بستانكار'
        FieldName = 'acc_MaxCreRemain'
        UnitRelation = urMainCurrBased
        XL_ColName = 'acc_MaxCreRemain'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'كنترل عمليات'
        FieldName = 'acc_TransCtrl'
        PickList.Strings = (
      #1570#1586#1575#1583' - '#1576#1583#1608#1606' '#1605#1581#1583#1608#1583#1610#1578' '#1711#1585#1583#1588' '#1610#1575' '#1605#1575#1606#1583#1607
      #1605#1575#1606#1583#1607' '#1576#1575#1610#1583' '#1576#1583#1607#1705#1575#1585' '#1576#1575#1588#1583
      #1605#1575#1606#1583#1607' '#1576#1575#1610#1583' '#1576#1587#1578#1575#1606#1705#1575#1585' '#1576#1575#1588#1583
      #1601#1602#1591' '#1711#1585#1583#1588' '#1576#1583#1607#1705#1575#1585' '#1602#1575#1576#1604' '#1602#1576#1608#1604' '#1575#1587#1578
      #1601#1602#1591' '#1711#1585#1583#1588' '#1576#1587#1578#1575#1606#1705#1575#1585' '#1602#1575#1576#1604' '#1602#1576#1608#1604' '#1575#1587#1578)
        ValueList.Strings = (
      '0'
      '1'
      '2'
      '3'
      '4')
        EditStyle = desPickListOnly
        XL_ColName = 'acc_TransCtrl'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'حساب مسدود است'
        FieldName = 'acc_Blocked'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'acc_Blocked'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'کد ربط 1 (ترازنامه و سود و زیان)'
        FieldName = 'acc_RC1'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'acc_RC1'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'کد ربط 2 (جریان وجوه نقد)'
        FieldName = 'acc_RC2'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'acc_RC2'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'کد ربط 3'
        FieldName = 'acc_RC3'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'acc_RC3'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'کد ربط 4'
        FieldName = 'acc_RC4'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'acc_RC4'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'الگوي عمليات حساب'
        FieldName = 'acc_GovPatKey'
        XL_ColName = 'acc_GovPatKey'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'كد الگوي عمليات حساب'
        FieldName = 'acc_GovPatCode'
        SQLExpr = 'ap_Code'
        JoinTableName = '_AccGovPats'
        EditStyle = desEllipsis
        ProviderFlags = []
        OnEditBtnClick = ap_CodeEditBtnClick
        XL_ColName = 'acc_GovPatCode'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام الگوي عمليات حساب'
        FieldName = 'acc_GovPatName'
        SQLExpr = 'ap_Name'
        JoinTableName = '_AccGovPats'
        ProviderFlags = []
        XL_ColName = 'acc_GovPatName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر الگوي عمليات حساب'
        FieldName = 'acc_GovPatOName'
        SQLExpr = 'ap_OName'
        JoinTableName = '_AccGovPats'
        ProviderFlags = []
        XL_ColName = 'acc_GovPatOName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نوع حساب (ترازنامه يا سود و زيان)'
        FieldName = 'acc_BalKind'
        PickList.Strings = (
      #1587#1575#1610#1585
      #1605#1608#1602#1578' ('#1587#1608#1583' '#1608' '#1586#1610#1575#1606#1610')'
      #1583#1575#1574#1605#1610' ('#1578#1585#1575#1586#1606#1575#1605#1607#1575#1610')'
      #1575#1606#1578#1592#1575#1605#1610)
        ValueList.Strings = (
      '0'
      '1'
      '2'
      '3')
        EditStyle = desPickListOnly
        XL_ColName = 'acc_BalKind'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نوع حساب (منابع، مصارف و موجودي)'
        FieldName = 'acc_SourceKind'
        PickList.Strings = (
      #1587#1575#1610#1585
      #1605#1606#1575#1576#1593
      #1605#1589#1575#1585#1601
      #1605#1608#1580#1608#1583#1610)
        ValueList.Strings = (
      '0'
      '1'
      '2'
      '3')
        EditStyle = desPickListOnly
        XL_ColName = 'acc_SourceKind'
      end>
  end
  object dsd_AccComplete: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1603#1575#1605#1604' '#1581#1587#1575#1576#1607#1575
    DSName = 'AccTreeDS'
    TableName = '_Accs'
    JoinTables = <
      item
        TableName = '_Depts'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_Dept = dpt_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_DefaultUnit = ut_Num'
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_DefaultCurr = cu_Num'
      end
      item
        TableName = '_AccGovPats'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_GovPatKey = ap_Key'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AccBaseInf'
        Desc = #1575#1591#1604#1575#1593#1575#1578' '#1593#1605#1608#1605#1610' '#1581#1587#1575#1576#1607#1575
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AccDeptUnit'
        Desc = #1576#1582#1588' '#1608' '#1608#1575#1581#1583#1607#1575#1610' '#1581#1587#1575#1576#1607#1575
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AccCtrlInf'
        Desc = #1575#1591#1604#1575#1593#1575#1578' '#1603#1606#1578#1585#1604#1610' '#1581#1587#1575#1576#1607#1575
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AccAux'
        Desc = #1587#1575#1610#1585' '#1575#1591#1604#1575#1593#1575#1578' '#1581#1587#1575#1576#1607#1575
      end>
  end
  object dsd_AccAux: TDataSetDef
    Desc = #1587#1575#1610#1585' '#1575#1591#1604#1575#1593#1575#1578' '#1581#1587#1575#1576#1607#1575
    DSName = 'AccTreeDS'
    TableName = '_Accs'
    Fields = <
      item
        DataType = dftMemo
        Kind = dfkData
        Desc = 'يادداشت'
        FieldName = 'acc_Note'
        XL_ColName = 'acc_Note'
      end
      item
        DataType = dftMemo
        Kind = dfkData
        Desc = 'شرحهاي استاندارد'
        FieldName = 'acc_StdDescs'
        XL_ColName = 'acc_StdDescs'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'تفصيليهاي قابل قبول سطح 1'
        FieldName = 'acc_DetRel1'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 1, '' -- '')'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        XL_ColName = 'acc_DetRel1'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'تفصيليهاي قابل قبول سطح 2'
        FieldName = 'acc_DetRel2'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 2, '' -- '')'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        XL_ColName = 'acc_DetRel2'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'تفصيليهاي قابل قبول سطح 3'
        FieldName = 'acc_DetRel3'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 3, '' -- '')'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        XL_ColName = 'acc_DetRel3'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'تفصيليهاي قابل قبول سطح 4'
        FieldName = 'acc_DetRel4'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 4, '' -- '')'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        XL_ColName = 'acc_DetRel4'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'تفصيليهاي قابل قبول سطح 5'
        FieldName = 'acc_DetRel5'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 5, '' -- '')'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        XL_ColName = 'acc_DetRel5'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'تفصيليهاي قابل قبول سطح 1 (هر يك در يك سطر)'
        FieldName = 'acc_DetRel1Line'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 1, char(13))'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        XL_ColName = 'acc_DetRel1Line'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'تفصيليهاي قابل قبول سطح 2 (هر يك در يك سطر)'
        FieldName = 'acc_DetRel2Line'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 2, char(13))'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        XL_ColName = 'acc_DetRel2Line'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'تفصيليهاي قابل قبول سطح 3 (هر يك در يك سطر)'
        FieldName = 'acc_DetRel3Line'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 3, char(13))'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        XL_ColName = 'acc_DetRel3Line'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'تفصيليهاي قابل قبول سطح 4 (هر يك در يك سطر)'
        FieldName = 'acc_DetRel4Line'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 4, char(13))'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        XL_ColName = 'acc_DetRel4Line'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'تفصيليهاي قابل قبول سطح 5 (هر يك در يك سطر)'
        FieldName = 'acc_DetRel5Line'
        SQLExpr = 'dbo.zsf_AccDetRel(acc_Key, 5, char(13))'
        ProviderFlags = []
        UsageCtrl = ducPrnOnly
        Sortability = dsNever
        XL_ColName = 'acc_DetRel5Line'
      end>
  end
  object dsd_DetBaseInf: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1593#1605#1608#1605#1610' '#1578#1601#1589#1610#1604#1610#1607#1575
    DSName = 'DetTreeDS'
    TableName = '_Dets'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_Key'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'det_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_ParentKey'
        XL_ColName = 'det_ParentKey'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره تفصيلي (در گروه)'
        FieldName = 'det_Num'
        XL_ColName = 'det_Num'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'كد تفصيلي'
        FieldName = 'det_Code'
        EditStyle = desEllipsis
        AutoGenerateValue = arDefault
        OnEditBtnClick = det_CodeEditBtnClick
        XL_ColName = 'det_Code'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام تفصيلي'
        FieldName = 'det_Name'
        XL_ColName = 'det_Name'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين)'
        FieldName = 'det_OtherName'
        XL_ColName = 'det_OtherName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'وضعيت زيرگروه'
        FieldName = 'det_ChildrenDigitCount'
        PickList.Strings = (
      #1601#1575#1602#1583' '#1586#1610#1585#1711#1585#1608#1607
      #1586#1610#1585#1711#1585#1608#1607' 1 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 2 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 3 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 4 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 5 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 6 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 7 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 8 '#1585#1602#1605#1610
      #1586#1610#1585#1711#1585#1608#1607' 9 '#1585#1602#1605#1610)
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
      '9')
        EditStyle = desPickListOnly
        XL_ColName = 'det_ChildrenDigitCount'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'درج ''/'' در كد تفصيليهاي زيرگروه'
        FieldName = 'det_DashChildrenCode'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'det_DashChildrenCode'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره سطح'
        FieldName = 'det_Level'
        XL_ColName = 'det_Level'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'کلاس تفصيلي'
        FieldName = 'det_Kind'
        XL_ColName = 'det_Kind'
      end>
  end
  object dsd_DetDeptUnit: TDataSetDef
    Desc = #1576#1582#1588' '#1608' '#1608#1575#1581#1583#1607#1575#1610' '#1578#1601#1589#1610#1604#1610#1607#1575
    DSName = 'DetTreeDS'
    TableName = '_Dets'
    JoinTables = <
      item
        TableName = '_Depts'
        JoinKind = jkLeftOuter
        JoinExp = 'det_Dept = dpt_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'det_DefaultUnit = ut_Num'
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'det_DefaultCurr = cu_Num'
      end>
    Fields = <
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'غير وابسته به يک بخش خاص'
        FieldName = 'det_DeptFree'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'det_DeptFree'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره بخش (شعبه)'
        FieldName = 'det_Dept'
        XL_ColName = 'det_Dept'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'كد بخش (شعبه)'
        FieldName = 'det_DeptCode'
        SQLExpr = 'dpt_Code'
        JoinTableName = '_Depts'
        ProviderFlags = []
        XL_ColName = 'det_DeptCode'
      end
      item
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        Desc = 'بخش (شعبه)'
        FieldName = 'det_DeptName'
        SQLExpr = 'dpt_Name'
        JoinTableName = '_Depts'
        ProviderFlags = []
        XL_ColName = 'det_DeptName'
      end
      item
        DataType = dftWideString
        Size = 250
        Kind = dfkLookUp
        Desc = 'نام بخش (قابل انتخاب)'
        FieldName = 'det_DeptLUName'
        KeyFields = 'det_Dept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
        ProviderFlags = []
        UsageCtrl = ducNone
        Searchability = dsAlways
        XL_ColName = 'det_DeptLUName'
      end
      item
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) بخش'
        FieldName = 'det_DeptOtherName'
        SQLExpr = 'dpt_OtherName'
        JoinTableName = '_Depts'
        ProviderFlags = []
        XL_ColName = 'det_DeptOtherName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'پذيرش مقدار - تعداد'
        FieldName = 'det_UnitState'
        PickList.Strings = (
      #1593#1583#1605' '#1662#1584#1610#1585#1588' '#1605#1602#1583#1575#1585' - '#1578#1593#1583#1575#1583
      #1605#1602#1583#1575#1585' - '#1578#1593#1583#1575#1583' '#1601#1602#1591' '#1576#1575' '#1610#1705' '#1608#1575#1581#1583
      #1605#1602#1583#1575#1585' - '#1578#1593#1583#1575#1583' '#1576#1575' '#1608#1575#1581#1583' '#1583#1604#1582#1608#1575#1607)
        ValueList.Strings = (
      '0'
      '1'
      '2')
        EditStyle = desPickListOnly
        XL_ColName = 'det_UnitState'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره واحد مقدار - تعداد'
        FieldName = 'det_DefaultUnit'
        XL_ColName = 'det_DefaultUnit'
      end
      item
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        Desc = 'واحد مقدار - تعداد'
        FieldName = 'det_DefaultUnitName'
        SQLExpr = 'ut_Name'
        JoinTableName = '_Units'
        ProviderFlags = []
        XL_ColName = 'det_DefaultUnitName'
      end
      item
        DataType = dftWideString
        Size = 250
        Kind = dfkLookUp
        Desc = 'واحد مقدار - تعداد (قابل انتخاب)'
        FieldName = 'det_DefaultUnitLUName'
        KeyFields = 'det_DefaultUnit'
        LookupKeyFields = 'ut_Num'
        LookupResultField = 'ut_Name'
        ProviderFlags = []
        UsageCtrl = ducNone
        Searchability = dsAlways
        XL_ColName = 'det_DefaultUnitLUName'
      end
      item
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) واحد مقدار - تعداد'
        FieldName = 'det_DefaultUnitOtherName'
        SQLExpr = 'ut_OtherName'
        JoinTableName = '_Units'
        ProviderFlags = []
        XL_ColName = 'det_DefaultUnitOtherName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'پذيرش عمليات ارزي'
        FieldName = 'det_CurrState'
        PickList.Strings = (
      #1593#1583#1605' '#1662#1584#1610#1585#1588' '#1593#1605#1604#1610#1575#1578' '#1575#1585#1586#1610
      #1593#1605#1604#1610#1575#1578' '#1575#1585#1586#1610' '#1601#1602#1591' '#1576#1575' '#1610#1705' '#1608#1575#1581#1583' '#1662#1608#1604
      #1593#1605#1604#1610#1575#1578' '#1575#1585#1586#1610' '#1576#1575' '#1608#1575#1581#1583' '#1662#1608#1604' '#1583#1604#1582#1608#1575#1607)
        ValueList.Strings = (
      '0'
      '1'
      '2')
        EditStyle = desPickListOnly
        XL_ColName = 'det_CurrState'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره واحد پول (ارز)'
        FieldName = 'det_DefaultCurr'
        XL_ColName = 'det_DefaultCurr'
      end
      item
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        Desc = 'واحد پول (ارز)'
        FieldName = 'det_DefaultCurrName'
        SQLExpr = 'cu_Name'
        JoinTableName = '_CurrUnits'
        ProviderFlags = []
        XL_ColName = 'det_DefaultCurrName'
      end
      item
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        Desc = 'واحد پول (ارز) (قابل انتخاب)'
        FieldName = 'det_DefaultCurrLUName'
        KeyFields = 'det_DefaultCurr'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Name'
        ProviderFlags = []
        UsageCtrl = ducNone
        Searchability = dsAlways
        XL_ColName = 'det_DefaultCurrLUName'
      end
      item
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) واحد پول (ارز)'
        FieldName = 'det_DefaultCurrOtherName'
        SQLExpr = 'cu_OtherName'
        JoinTableName = '_CurrUnits'
        ProviderFlags = []
        XL_ColName = 'det_DefaultCurrOtherName'
      end>
  end
  object dsd_DetCtrlInf: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1603#1606#1578#1585#1604#1610' '#1578#1601#1589#1610#1604#1610#1607#1575
    DSName = 'DetTreeDS'
    TableName = '_Dets'
    Fields = <
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'تفصيلي داراي تاريخ سررسيد است'
        FieldName = 'det_HasDueDate'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'det_HasDueDate'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'حداكثر مانده بدهكار'
        FieldName = 'det_MaxDebRemain'
        UnitRelation = urMainCurrBased
        XL_ColName = 'det_MaxDebRemain'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'حداكثر مانده بستانكار'
        FieldName = 'det_MaxCreRemain'
        UnitRelation = urMainCurrBased
        XL_ColName = 'det_MaxCreRemain'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'كنترل عمليات'
        FieldName = 'det_TransCtrl'
        PickList.Strings = (
      #1570#1586#1575#1583' - '#1576#1583#1608#1606' '#1605#1581#1583#1608#1583#1610#1578' '#1711#1585#1583#1588' '#1610#1575' '#1605#1575#1606#1583#1607
      #1605#1575#1606#1583#1607' '#1576#1575#1610#1583' '#1576#1583#1607#1705#1575#1585' '#1576#1575#1588#1583
      #1605#1575#1606#1583#1607' '#1576#1575#1610#1583' '#1576#1587#1578#1575#1606#1705#1575#1585' '#1576#1575#1588#1583
      #1601#1602#1591' '#1711#1585#1583#1588' '#1576#1583#1607#1705#1575#1585' '#1602#1575#1576#1604' '#1602#1576#1608#1604' '#1575#1587#1578
      #1601#1602#1591' '#1711#1585#1583#1588' '#1576#1587#1578#1575#1606#1705#1575#1585' '#1602#1575#1576#1604' '#1602#1576#1608#1604' '#1575#1587#1578)
        ValueList.Strings = (
      '0'
      '1'
      '2'
      '3'
      '4')
        EditStyle = desPickListOnly
        XL_ColName = 'det_TransCtrl'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'تفصيلي مسدود است'
        FieldName = 'det_Blocked'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'det_Blocked'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'کد ربط 1 (ترازنامه و سود و زیان)'
        FieldName = 'det_RC1'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'det_RC1'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'کد ربط 2 (جریان وجوه نقد)'
        FieldName = 'det_RC2'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'det_RC2'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'کد ربط 3'
        FieldName = 'det_RC3'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'det_RC3'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'کد ربط 4'
        FieldName = 'det_RC4'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        XL_ColName = 'det_RC4'
      end>
  end
  object dsd_DetAux: TDataSetDef
    Desc = #1587#1575#1610#1585' '#1575#1591#1604#1575#1593#1575#1578' '#1578#1601#1589#1610#1604#1610#1607#1575
    DSName = 'DetTreeDS'
    TableName = '_Dets'
    Fields = <
      item
        DataType = dftMemo
        Kind = dfkData
        Desc = 'يادداشت'
        FieldName = 'det_Note'
        XL_ColName = 'det_Note'
      end
      item
        DataType = dftMemo
        Kind = dfkData
        Desc = 'شرحهاي استاندارد'
        FieldName = 'det_StdDescs'
        XL_ColName = 'det_StdDescs'
      end>
  end
  object dsd_DetComplete: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1603#1575#1605#1604' '#1578#1601#1589#1610#1604#1610#1607#1575
    DSName = 'DetTreeDS'
    TableName = '_Dets'
    JoinTables = <
      item
        TableName = '_Depts'
        JoinKind = jkLeftOuter
        JoinExp = 'det_Dept = dpt_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'det_DefaultUnit = ut_Num'
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'det_DefaultCurr = cu_Num'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetBaseInf'
        Desc = #1575#1591#1604#1575#1593#1575#1578' '#1593#1605#1608#1605#1610' '#1578#1601#1589#1610#1604#1610#1607#1575
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetDeptUnit'
        Desc = #1576#1582#1588' '#1608' '#1608#1575#1581#1583#1607#1575#1610' '#1578#1601#1589#1610#1604#1610#1607#1575
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetCtrlInf'
        Desc = #1575#1591#1604#1575#1593#1575#1578' '#1603#1606#1578#1585#1604#1610' '#1578#1601#1589#1610#1604#1610#1607#1575
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetAux'
        Desc = #1587#1575#1610#1585' '#1575#1591#1604#1575#1593#1575#1578' '#1578#1601#1589#1610#1604#1610#1607#1575
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetABInf'
      end>
  end
  object dsd_TransCFCDocInf: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1605#1583#1585#1603' '#1583#1585' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
    DSName = 'TransesDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_CFCDocs'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_CFCDocKey = cfcd_Key'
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
        DataType = dftInteger
        Kind = dfkData
        Desc = 'ارتباط رخداد با مدرك دريافت و پرداخت'
        FieldName = 'tr_CFCDocRel'
        ReadOnly = True
        PickList.Strings = (
      #1576#1583#1608#1606' '#1605#1583#1585#1603
      #1605#1583#1585#1603' '#1606#1602#1583#1610' '#1610#1575' '#1606#1602#1583' '#1588#1583#1607
      #1605#1583#1585#1603' '#1587#1585#1585#1587#1610#1583#1610)
        ValueList.Strings = (
      '0'
      '1'
      '2')
        EditStyle = desPickListOnly
        XL_ColName = 'tr_CFCDocRel'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_CFCDocKey'
        XL_ColName = 'tr_CFCDocKey'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_CFCJointDocInf'
        Desc = #1575#1591#1604#1575#1593#1575#1578' '#1605#1583#1585#1603' '#1583#1585#1610#1575#1601#1578' '#1608' '#1662#1585#1583#1575#1582#1578' '#1605#1578#1589#1604' '#1588#1583#1607
      end>
  end
  object dsd_CFCDocInfComplete: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1605#1583#1585#1603' '#1583#1585#1610#1575#1601#1578' '#1608' '#1662#1585#1583#1575#1582#1578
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
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcd_Curr = cu_Num'
      end
      item
        TableName = '_Dets cfcdd'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcd_DetKey = cfcdd.det_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_Key'
        XL_ColName = 'cfcd_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_ChequeBookKey'
        XL_ColName = 'cfcd_ChequeBookKey'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'ماهيت'
        FieldName = 'cfcd_Type'
        PickList.Strings = (
      #1583#1585#1610#1575#1601#1578#1606#1610
      #1662#1585#1583#1575#1582#1578#1606#1610
      #1583#1585#1610#1575#1601#1578' '#1606#1602#1583#1610
      #1662#1585#1583#1575#1582#1578' '#1606#1602#1583#1610)
        ValueList.Strings = (
      '0'
      '1'
      '2'
      '3')
        EditStyle = desPickListOnly
        XL_ColName = 'cfcd_Type'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نوع'
        FieldName = 'cfcd_Kind'
        PickList.Strings = (
      #1670#1603
      #1670#1603' '#1662#1608#1604
      #1587#1601#1578#1607
      #1590#1605#1575#1606#1578#1606#1575#1605#1607
      #1581#1608#1575#1604#1607
      #1601#1610#1588
      #1587#1575#1610#1585)
        ValueList.Strings = (
      '1'
      '2'
      '3'
      '4'
      '5'
      '6'
      '0')
        EditStyle = desPickListOnly
        XL_ColName = 'cfcd_Kind'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'دسته چك'
        FieldName = 'cfccb_Desc'
        EditStyle = desEllipsis
        ProviderFlags = []
        OnEditBtnClick = cfccb_DescEditBtnClick
        XL_ColName = 'cfccb_Desc'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره مدرك'
        FieldName = 'cfcd_Num'
        XL_ColName = 'cfcd_Num'
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        Desc = 'تاريخ مدرك'
        FieldName = 'cfcd_Date'
        XL_ColName = 'cfcd_Date'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مبلغ'
        FieldName = 'cfcd_Amount'
        UnitRelation = urMainCurrBased
        XL_ColName = 'cfcd_Amount'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره واحد پول (ارز)'
        FieldName = 'cfcd_Curr'
        XL_ColName = 'cfcd_Curr'
      end
      item
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        Desc = 'نام واحد پول (ارز)'
        FieldName = 'cfcd_CurrName'
        SQLExpr = 'cu_Name'
        JoinTableName = '_CurrUnits'
        ProviderFlags = []
        XL_ColName = 'cfcd_CurrName'
      end
      item
        DataType = dftWideString
        Size = 30
        Kind = dfkLookUp
        Desc = 'نام واحد پول (ارز) (قابل انتخاب)'
        FieldName = 'cfcd_CurrLUName'
        KeyFields = 'cfcd_Curr'
        LookupKeyFields = 'cu_Num'
        LookupResultField = 'cu_Name'
        ProviderFlags = []
        UsageCtrl = ducNone
        Searchability = dsAlways
        XL_ColName = 'cfcd_CurrLUName'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مبلغ ارز'
        FieldName = 'cfcd_CurrAmount'
        UnitRelation = urMainCurrBased
        XL_ColName = 'cfcd_CurrAmount'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام بانك'
        FieldName = 'cfcd_BankName'
        XL_ColName = 'cfcd_BankName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام شعبه'
        FieldName = 'cfcd_BankBranch'
        XL_ColName = 'cfcd_BankBranch'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شماره حساب جاري'
        FieldName = 'cfcd_BankAccNum'
        XL_ColName = 'cfcd_BankAccNum'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'بابت'
        FieldName = 'cfcd_About'
        XL_ColName = 'cfcd_About'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'در وجه'
        FieldName = 'cfcd_DueTo'
        XL_ColName = 'cfcd_DueTo'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcd_DetKey'
        XL_ColName = 'cfcd_DetKey'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'كد تفصيلي'
        FieldName = 'cfcd_DetCode'
        SQLExpr = 'cfcdd.det_Code'
        JoinTableName = '_Dets cfcdd'
        EditStyle = desEllipsis
        ProviderFlags = []
        OnEditBtnClick = det_CodeEditBtnClick
        XL_ColName = 'cfcd_DetCode'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام تفصيلي'
        FieldName = 'cfcd_DetName'
        SQLExpr = 'cfcdd.det_Name'
        JoinTableName = '_Dets cfcdd'
        ProviderFlags = []
        XL_ColName = 'cfcd_DetName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) تفصيلي'
        FieldName = 'cfcd_DetOName'
        SQLExpr = 'cfcdd.det_OtherName'
        JoinTableName = '_Dets cfcdd'
        ProviderFlags = []
        XL_ColName = 'cfcd_DetOName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'تعداد روز تا نقد شدن'
        FieldName = 'cfcd_WaitDays'
        XL_ColName = 'cfcd_WaitDays'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'يا آورنده'
        FieldName = 'cfcd_Carrier'
        BoolDisplayVals = #1570#1608#1585#1606#1583#1607';'
        XL_ColName = 'cfcd_Carrier'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'ظهرنويس'
        FieldName = 'cfcd_OtherSigner'
        XL_ColName = 'cfcd_OtherSigner'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'باطل شده'
        FieldName = 'cfcd_Void'
        BoolDisplayVals = #1576#1575#1591#1604' '#1588#1583#1607';'
        XL_ColName = 'cfcd_Void'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'تاريخ چك چاپ نشود'
        FieldName = 'cfcd_HideDateInPrn'
        BoolDisplayVals = #1578#1575#1585#1610#1582' '#1670#1575#1662' '#1606#1588#1608#1583';'
        XL_ColName = 'cfcd_HideDateInPrn'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'سري دسته چك'
        FieldName = 'cfccb_Series'
        ProviderFlags = []
        XL_ColName = 'cfccb_Series'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شماره شروع برگهاي دسته چك'
        FieldName = 'cfccb_StNum'
        ProviderFlags = []
        XL_ColName = 'cfccb_StNum'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'تعداد برگهاي دسته چك'
        FieldName = 'cfccb_Count'
        ProviderFlags = []
        XL_ColName = 'cfccb_Count'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'كد مركز عامل'
        FieldName = 'op_Code'
        ProviderFlags = []
        XL_ColName = 'op_Code'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام مركز عامل'
        FieldName = 'op_Name'
        ProviderFlags = []
        XL_ColName = 'op_Name'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) مركز عامل'
        FieldName = 'op_OName'
        ProviderFlags = []
        XL_ColName = 'op_OName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'توضيحات مركز عامل'
        FieldName = 'op_RefStr'
        ProviderFlags = []
        XL_ColName = 'op_RefStr'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام بانك مركز عامل'
        FieldName = 'op_BankName'
        ProviderFlags = []
        XL_ColName = 'op_BankName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام شعبه مركز عامل'
        FieldName = 'op_BankBranch'
        ProviderFlags = []
        XL_ColName = 'op_BankBranch'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نوع حساب بانكي مركز عامل'
        FieldName = 'op_BankAccKind'
        ProviderFlags = []
        XL_ColName = 'op_BankAccKind'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شماره حساب بانكي مركز عامل'
        FieldName = 'op_BankAccNum'
        ProviderFlags = []
        XL_ColName = 'op_BankAccNum'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام مسئول مركز عامل (صندوقدار، تنخواهدار، صادر كننده چك)'
        FieldName = 'op_PersonInCharge'
        ProviderFlags = []
        XL_ColName = 'op_PersonInCharge'
      end>
  end
  object dsd_CFCJointDocInf: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1605#1583#1585#1603' '#1583#1585#1610#1575#1601#1578' '#1608' '#1662#1585#1583#1575#1582#1578' '#1605#1578#1589#1604' '#1588#1583#1607
    DSName = '_CFCDocs'
    TableName = '_CFCDocs'
    JoinTables = <
      item
        TableName = '_CFCDocs'
        JoinKind = jkLeftOuter
        JoinExp = 'Upon Usage'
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
        TableName = '_Dets cfcdd'
        JoinKind = jkLeftOuter
        JoinExp = 'cfcd_DetKey = cfcdd.det_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_CFCDocInfComplete'
        Desc = #1575#1591#1604#1575#1593#1575#1578' '#1605#1583#1585#1603' '#1583#1585#1610#1575#1601#1578' '#1608' '#1662#1585#1583#1575#1582#1578
      end>
  end
  object dsd_DetABInf: TDataSetDef
    TableName = 'No Use'
    JoinTables = <
      item
        TableName = '_AddressBook'
        JoinKind = jkLeftOuter
        JoinExp = 'det_AddressBookKey = ab_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_GeoLocs gl'
        JoinKind = jkLeftOuter
        JoinExp = 'ab_GeoLocKey = gl.gl_Key'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_AddressBookKey'
        ProviderFlags = []
        XL_ColName = 'det_AddressBookKey'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        Desc = 'نوع (حقيقي يا حقوقي)'
        FieldName = 'ab_IsFirm'
        BoolDisplayVals = #1581#1602#1608#1602#1610';'#1581#1602#1610#1602#1610
        ProviderFlags = []
        XL_ColName = 'ab_IsFirm'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام خانوادگي يا نام شركت'
        FieldName = 'ab_SurnameFirm'
        ProviderFlags = []
        XL_ColName = 'ab_SurnameFirm'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام'
        FieldName = 'ab_Name'
        ProviderFlags = []
        XL_ColName = 'ab_Name'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام خانوادگي يا نام شركت ديگر (لاتين)'
        FieldName = 'ab_OSurnameFirm'
        ProviderFlags = []
        XL_ColName = 'ab_OSurnameFirm'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين)'
        FieldName = 'ab_OName'
        ProviderFlags = []
        XL_ColName = 'ab_OName'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'كد محل جغرافيايي'
        FieldName = 'ab_GeoLocCode'
        SQLExpr = 'gl.gl_Code'
        JoinTableName = '_GeoLocs gl'
        EditStyle = desEllipsis
        ProviderFlags = []
        OnEditBtnClick = gl_CodeEditBtnClick
        XL_ColName = 'ab_GeoLocCode'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام محل جغرافيايي'
        FieldName = 'ab_GeoLocName'
        SQLExpr = 'gl.gl_Name'
        JoinTableName = '_GeoLocs gl'
        ProviderFlags = []
        XL_ColName = 'ab_GeoLocName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام ديگر (لاتين) محل جغرافيايي'
        FieldName = 'ab_GeoLocOName'
        SQLExpr = 'gl.gl_OName'
        JoinTableName = '_GeoLocs gl'
        ProviderFlags = []
        XL_ColName = 'ab_GeoLocOName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نشاني'
        FieldName = 'ab_Address'
        ProviderFlags = []
        XL_ColName = 'ab_Address'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نشاني ديگر (لاتين)'
        FieldName = 'ab_OAddress'
        ProviderFlags = []
        XL_ColName = 'ab_OAddress'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'كد پستي'
        FieldName = 'ab_PostalCode'
        ProviderFlags = []
        XL_ColName = 'ab_PostalCode'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نشاني براي درج در مستندات'
        FieldName = 'ab_DocAddress'
        SQLExpr = 'IsNull(ab_DocAddress, ab_Address)'
        ProviderFlags = []
        XL_ColName = 'ab_DocAddress'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نشاني ديگر (لاتين) براي درج در مستندات'
        FieldName = 'ab_DocOAddress'
        SQLExpr = 'IsNull(ab_DocOAddress, ab_OAddress)'
        ProviderFlags = []
        XL_ColName = 'ab_DocOAddress'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'كد پستي براي درج در مستندات'
        FieldName = 'ab_DocPostalCode'
        SQLExpr = 'IsNull(ab_DocPostalCode, ab_PostalCode)'
        ProviderFlags = []
        XL_ColName = 'ab_DocPostalCode'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'كد اقتصادي'
        FieldName = 'ab_EcoCode'
        ProviderFlags = []
        XL_ColName = 'ab_EcoCode'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شماره ثبت يا شماره ملي'
        FieldName = 'ab_NationalId'
        ProviderFlags = []
        XL_ColName = 'ab_NationalId'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شناسه ملي'
        FieldName = 'ab_NationalId2'
        ProviderFlags = []
        XL_ColName = 'ab_NationalId2'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شماره ملي يا شماره ثبت (براي اسناد)'
        FieldName = 'ab_NationalIdMix'
        SQLExpr = 'IsNull(ab_NationalId2, ab_NationalId)'
        ProviderFlags = []
        XL_ColName = 'ab_NationalIdMix'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'پیششماره تلفن اصلي'
        FieldName = 'ab_AreaCode'
        ProviderFlags = []
        XL_ColName = 'ab_AreaCode'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شماره تلفن اصلي'
        FieldName = 'ab_MainPhoneNum'
        ProviderFlags = []
        XL_ColName = 'ab_MainPhoneNum'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'ساير شمارههاي تلفن'
        FieldName = 'ab_OtherPhoneNums'
        ProviderFlags = []
        XL_ColName = 'ab_OtherPhoneNums'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شماره فكس اصلي'
        FieldName = 'ab_MainFaxNum'
        ProviderFlags = []
        XL_ColName = 'ab_MainFaxNum'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'ساير شمارههاي فكس'
        FieldName = 'ab_OtherFaxNums'
        ProviderFlags = []
        XL_ColName = 'ab_OtherFaxNums'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نشاني الكترونيكي اصلي'
        FieldName = 'ab_MainEmail'
        ProviderFlags = []
        XL_ColName = 'ab_MainEmail'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'ساير نشانيهاي الكترونيكي'
        FieldName = 'ab_OtherEmails'
        ProviderFlags = []
        XL_ColName = 'ab_OtherEmails'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'پايگاه اينترنتي'
        FieldName = 'ab_WebPage'
        ProviderFlags = []
        XL_ColName = 'ab_WebPage'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شماره تلفن همراه'
        FieldName = 'ab_CellPhoneNum'
        ProviderFlags = []
        XL_ColName = 'ab_CellPhoneNum'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'زمينه فعاليت'
        FieldName = 'ab_BusinessField'
        ProviderFlags = []
        XL_ColName = 'ab_BusinessField'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'زمينه فعاليت ديگر (لاتين)'
        FieldName = 'ab_OBusinessField'
        ProviderFlags = []
        XL_ColName = 'ab_OBusinessField'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح'
        FieldName = 'ab_Desc'
        ProviderFlags = []
        XL_ColName = 'ab_Desc'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح ديگر (لاتين)'
        FieldName = 'ab_ODesc'
        ProviderFlags = []
        XL_ColName = 'ab_ODesc'
      end
      item
        DataType = dftMemo
        Kind = dfkData
        Desc = 'يادداشت'
        FieldName = 'ab_Note'
        ProviderFlags = []
        XL_ColName = 'ab_Note'
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        Desc = 'تاريخ تولد يا تاسيس'
        FieldName = 'ab_DateOfBirth'
        ProviderFlags = []
        XL_ColName = 'ab_DateOfBirth'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'جنسيت'
        FieldName = 'ab_Gender'
        PickList.Strings = (
      #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
      #1605#1585#1583
      #1586#1606)
        ValueList.Strings = (
      '0'
      '1'
      '2')
        EditStyle = desPickListOnly
        ProviderFlags = []
        XL_ColName = 'ab_Gender'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'نوع  شركت (سازمان)'
        FieldName = 'ab_FirmKind'
        PickList.Strings = (
      #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
      #1583#1608#1604#1578#1610
      #1582#1589#1608#1589#1610
      #1578#1593#1575#1608#1606#1610
      #1593#1605#1608#1605#1610)
        ValueList.Strings = (
      '0'
      '1'
      '2'
      '3'
      '4')
        EditStyle = desPickListOnly
        ProviderFlags = []
        XL_ColName = 'ab_FirmKind'
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        Desc = 'تاريخ شروع ارتباط'
        FieldName = 'ab_RelStDate'
        ProviderFlags = []
        XL_ColName = 'ab_RelStDate'
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        Desc = 'تاريخ خاتمه ارتباط'
        FieldName = 'ab_RelEndDate'
        ProviderFlags = []
        XL_ColName = 'ab_RelEndDate'
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        Desc = 'تاريخ آخرين تماس'
        FieldName = 'ab_LastCallDate'
        ProviderFlags = []
        XL_ColName = 'ab_LastCallDate'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شماره شناسنامه (اشخاص حقيقي)'
        FieldName = 'ab_RegNum'
        ProviderFlags = []
        XL_ColName = 'ab_RegNum'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'نام پدر (اشخاص حقيقي)'
        FieldName = 'ab_FatherName'
        ProviderFlags = []
        XL_ColName = 'ab_FatherName'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'فیلد اضافه 1'
        FieldName = 'ab_AuxData1'
        ProviderFlags = []
        XL_ColName = 'ab_AuxData1'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'فیلد اضافه 2'
        FieldName = 'ab_AuxData2'
        ProviderFlags = []
        XL_ColName = 'ab_AuxData2'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'فیلد اضافه 3'
        FieldName = 'ab_AuxData3'
        ProviderFlags = []
        XL_ColName = 'ab_AuxData3'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'فیلد اضافه 4'
        FieldName = 'ab_AuxData4'
        ProviderFlags = []
        XL_ColName = 'ab_AuxData4'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'فیلد اضافه 5'
        FieldName = 'ab_AuxData5'
        ProviderFlags = []
        XL_ColName = 'ab_AuxData5'
      end>
  end
  object dsd_TransListAux: TDataSetDef
    Desc = #1605#1576#1575#1604#1594' '#1605#1593#1575#1583#1604' '#1575#1585#1586' '#1576#1575' '#1606#1585#1582' '#1580#1583#1740#1583
    DSName = 'TransListDS'
    TableName = '_Transes'
    Fields = <
      item
        DataType = dftFloat
        Kind = dfkData
        Desc = 'نرخ جديد ارز'
        FieldName = 'tr_CurrCnvRate'
        SQLExpr = 'cast(null as float)'
        ProviderFlags = []
        XL_ColName = 'tr_CurrCnvRate'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'معادل بدهكار با نرخ جديد'
        FieldName = 'tr_CurrCnvDeb'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_CurrCnvDeb'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'معادل بستانكار با نرخ جديد'
        FieldName = 'tr_CurrCnvCre'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_CurrCnvCre'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'معادل با نرخ جديد (بدهكار مثبت)'
        FieldName = 'tr_CurrCnvDebPos'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_CurrCnvDebPos'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'معادل با نرخ جديد (بستانكار مثبت)'
        FieldName = 'tr_CurrCnvCrePos'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_CurrCnvCrePos'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'تفاوت نرخ ارز بدهكار'
        FieldName = 'tr_CurrDiffDeb'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_CurrDiffDeb'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'تفاوت نرخ ارز بستانكار'
        FieldName = 'tr_CurrDiffCre'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_CurrDiffCre'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'تفاوت نرخ ارز (بدهكار مثبت)'
        FieldName = 'tr_CurrDiffDebPos'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_CurrDiffDebPos'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'تفاوت نرخ ارز (بستانكار مثبت)'
        FieldName = 'tr_CurrDiffCrePos'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_CurrDiffCrePos'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'جمع بدهكار تا اين سطر'
        FieldName = 'tr_FloatDeb'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_FloatDeb'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'جمع بستانكار تا اين سطر'
        FieldName = 'tr_FloatCre'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_FloatCre'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده تا آخر اين سطر - بدهكار مثبت'
        FieldName = 'tr_RemDebPos'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_RemDebPos'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = 'مانده تا آخر اين سطر - بستانكار مثبت'
        FieldName = 'tr_RemCrePos'
        SQLExpr = 'cast(null as money)'
        ProviderFlags = []
        UnitRelation = urMainCurrBased
        XL_ColName = 'tr_RemCrePos'
      end>
  end
  object dsd_AccGovFieldsTmpl: TDataSetDef
    Fields = <
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی حساب'
        FieldName = 'acc_GovCode'
        ProviderFlags = []
        XL_ColName = 'acc_GovCode'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'کد معین دولتی حساب'
        FieldName = 'acc_GovAccCode'
        ProviderFlags = []
        XL_ColName = 'acc_GovAccCode'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شماره شبای حساب'
        FieldName = 'acc_Shaba'
        ProviderFlags = []
        XL_ColName = 'acc_Shaba'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        Desc = 'شرح دولتی حساب'
        FieldName = 'acc_GovDesc'
        ProviderFlags = []
        XL_ColName = 'acc_GovDesc'
      end>
  end
  object dsd_DetGovFieldsTmpl: TDataSetDef
    Fields = <
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        Desc = 'شماره طبقهبندی دولتی تفصیلی'
        FieldName = 'det_GovCode'
        ProviderFlags = []
        XL_ColName = 'det_GovCode'
      end>
  end
end
