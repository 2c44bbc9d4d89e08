object OrvaCltApp: TOrvaCltApp
  OnCreate = DataModuleCreate
  object dsd_CalenBody: TDataSetDef
    Desc = #1578#1602#1608#1610#1605
    DSName = 'CalenBodyDS'
    Fields = <
      item
        Desc = #1588#1605#1575#1585#1607' '#1585#1608#1586
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cb_DayNum'
        ProviderFlags = []
      end
      item
        Desc = #1578#1575#1585#1610#1582' '#1607#1580#1585#1610' '#1588#1605#1587#1610
        DataType = dftDate
        Kind = dfkData
        FieldName = 'cb_SolarDate'
        ProviderFlags = []
      end
      item
        Desc = #1578#1575#1585#1610#1582' '#1605#1610#1604#1575#1583#1610
        DataType = dftDate
        Kind = dfkData
        FieldName = 'cb_ChristianDate'
        ProviderFlags = []
        RangeInf.LatinDate = True
      end
      item
        Desc = #1578#1593#1591#1610#1604
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'cb_IsHoliday'
        ProviderFlags = []
        BoolDisplayVals = #1578#1593#1591#1610#1604';'
      end
      item
        Desc = #1575#1605#1585#1608#1586
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'cb_IsToday'
        ProviderFlags = []
        BoolDisplayVals = #1575#1605#1585#1608#1586';'
      end
      item
        Desc = #1605#1606#1575#1587#1576#1578#1607#1575
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'cb_Occasions'
        ProviderFlags = []
      end
      item
        Desc = #1610#1575#1583#1583#1575#1588#1578' '#1608' '#1607#1588#1583#1575#1585#1607#1575
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'cb_Notes'
        ProviderFlags = []
      end
      item
        Desc = #1585#1608#1586' '#1602#1605#1585#1610
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cb_LunarDay'
        ProviderFlags = []
      end
      item
        Desc = #1605#1575#1607' '#1602#1605#1585#1610
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cb_LunarMonth'
        PickList.Strings = (
      #1605#1581#1585#1605
      #1589#1601#1585
      #1585#1576#1610#1593' '#1575#1604#1575#1608#1604
      #1585#1576#1610#1593' '#1575#1604#1579#1575#1606#1610
      #1580#1605#1575#1583#1610' '#1575#1604#1575#1608#1604
      #1580#1605#1575#1583#1610' '#1575#1604#1579#1575#1606#1610
      #1585#1580#1576
      #1588#1593#1576#1575#1606
      #1585#1605#1590#1575#1606
      #1588#1608#1575#1604
      #1584#1610#1602#1593#1583#1607
      #1584#1610#1581#1580#1607)
        ValueList.Strings = (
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
      '12')
        EditStyle = desPickListOnly
        ProviderFlags = []
      end
      item
        Desc = #1587#1575#1604' '#1602#1605#1585#1610
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cb_LunarYear'
        ProviderFlags = []
      end
      item
        Desc = #1578#1575#1585#1610#1582' '#1602#1605#1585#1610
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'cb_LunarDate'
        ProviderFlags = []
      end>
  end
  object dd_CalenBody: TDataDef
    Desc = #1578#1602#1608#1610#1605
    _DataSetDef = dsd_CalenBody
    DDId = 1
  end
  object dsd_CalenOccasions: TDataSetDef
    Desc = #1605#1606#1575#1587#1576#1578#1607#1575
    DSName = 'CalenOccasionsDS'
    TableName = '_CalenOccasions'
    OrderByClause = 'co_CalenType, co_Month, co_Day'
    Fields = <
      item
        Desc = #1585#1583#1610#1601
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'co_Order'
        ProviderFlags = []
      end
      item
        Desc = #1588#1605#1575#1585#1607' '#1605#1606#1575#1587#1576#1578
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'co_Num'
        ReadOnly = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = #1585#1608#1586
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'co_Day'
        Required = True
        RangeInf.MinInt = 1
        RangeInf.MaxInt = 31
        RangeInf.RangeCtrl = drcBoth
      end
      item
        Desc = #1605#1575#1607
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'co_Month'
        EditStyle = desPickListOnly
        Required = True
        RangeInf.MinInt = 1
        RangeInf.MaxInt = 12
        RangeInf.RangeCtrl = drcBoth
        OnGetText = co_MonthGetText
        OnSetText = co_MonthSetText
        OnGetPickList = co_MonthGetPickList
      end
      item
        Desc = #1606#1608#1593' ('#1578#1602#1608#1610#1605') '#1605#1606#1575#1587#1576#1578
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'co_CalenType'
        PickList.Strings = (
      #1588#1605#1587#1610
      #1605#1610#1604#1575#1583#1610
      #1602#1605#1585#1610)
        ValueList.Strings = (
      '0'
      '1'
      '2')
        EditStyle = desPickListOnly
        Required = True
        OnDecideByValue = co_CalenTypeDecideByValue
      end
      item
        Desc = #1578#1593#1591#1610#1604
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'co_IsHoliday'
        Required = True
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
      end
      item
        Desc = #1588#1585#1581' '#1605#1606#1575#1587#1576#1578
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'co_Desc'
        Required = True
      end>
  end
  object dd_CalenOccasions: TDataDef
    Desc = #1605#1606#1575#1587#1576#1578#1607#1575
    _DataSetDef = dsd_CalenOccasions
    DDId = 2
  end
  object dsd_CalenLunar: TDataSetDef
    Desc = #1578#1593#1575#1585#1610#1601' '#1587#1575#1604#1607#1575#1610' '#1602#1605#1585#1610
    DSName = 'CalenLunarDS'
    TableName = '_CalenLunar'
    OrderByClause = 'cl_Year'
    Fields = <
      item
        Desc = #1587#1575#1604' '#1607#1580#1585#1610' '#1588#1605#1587#1610
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_Year'
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        Required = True
      end
      item
        Desc = #1587#1575#1604' '#1602#1605#1585#1610' '#1605#1578#1606#1575#1592#1585' '#1576#1575' '#1575#1606#1578#1607#1575#1610' '#1587#1575#1604' '#1602#1576#1604
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_BaseYear'
        Required = True
      end
      item
        Desc = #1605#1575#1607' '#1602#1605#1585#1610' '#1605#1578#1606#1575#1592#1585' '#1576#1575' '#1575#1606#1578#1607#1575#1610' '#1587#1575#1604' '#1602#1576#1604
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_BaseMonth'
        PickList.Strings = (
      #1605#1581#1585#1605
      #1589#1601#1585
      #1585#1576#1610#1593' '#1575#1604#1575#1608#1604
      #1585#1576#1610#1593' '#1575#1604#1579#1575#1606#1610
      #1580#1605#1575#1583#1610' '#1575#1604#1575#1608#1604
      #1580#1605#1575#1583#1610' '#1575#1604#1579#1575#1606#1610
      #1585#1580#1576
      #1588#1593#1576#1575#1606
      #1585#1605#1590#1575#1606
      #1588#1608#1575#1604
      #1584#1610#1602#1593#1583#1607
      #1584#1610#1581#1580#1607)
        ValueList.Strings = (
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
      '12')
        EditStyle = desPickListOnly
        Required = True
      end
      item
        Desc = #1585#1608#1586' '#1602#1605#1585#1610' '#1605#1578#1606#1575#1592#1585' '#1576#1575' '#1575#1606#1578#1607#1575#1610' '#1587#1575#1604' '#1602#1576#1604
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_BaseDay'
        Required = True
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1605#1575#1607' '#1602#1605#1585#1610' '#1605#1578#1606#1575#1592#1585' '#1576#1575' '#1601#1585#1608#1585#1583#1610#1606
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_BaseMonthLen'
        Required = True
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1605#1581#1585#1605
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_MonthLen1'
        Required = True
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1589#1601#1585
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_MonthLen2'
        Required = True
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1585#1576#1610#1593#1575#1604#1575#1608#1604
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_MonthLen3'
        Required = True
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1585#1576#1610#1593#1575#1604#1579#1575#1606#1610
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_MonthLen4'
        Required = True
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1580#1605#1575#1583#1610#1575#1604#1575#1608#1604
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_MonthLen5'
        Required = True
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1580#1605#1575#1583#1610#1575#1604#1579#1575#1606#1610
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_MonthLen6'
        Required = True
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1585#1580#1576
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_MonthLen7'
        Required = True
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1588#1593#1576#1575#1606
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_MonthLen8'
        Required = True
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1585#1605#1590#1575#1606
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_MonthLen9'
        Required = True
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1588#1608#1575#1604
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_MonthLen10'
        Required = True
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1584#1610#1602#1593#1583#1607
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_MonthLen11'
        Required = True
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1585#1608#1586#1607#1575#1610' '#1584#1610#1581#1580#1607
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cl_MonthLen12'
        Required = True
      end>
  end
  object dd_CalenLunar: TDataDef
    Desc = #1578#1593#1575#1585#1610#1601' '#1587#1575#1604#1607#1575#1610' '#1602#1605#1585#1610
    _DataSetDef = dsd_CalenLunar
    DDId = 3
  end
  object dsd_CalenNotes: TDataSetDef
    Desc = #1610#1575#1583#1583#1575#1588#1578#1607#1575' '#1608' '#1607#1588#1583#1575#1585#1607#1575#1610' '#1578#1602#1608#1610#1605
    DSName = 'CalenNotesDS'
    TableName = '_CalenNotes'
    OrderByClause = 'cn_Year, cn_Month, cn_Day, cn_Time, cn_AlertKind'
    Fields = <
      item
        Desc = #1585#1583#1610#1601
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'cn_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cn_Num'
        ReadOnly = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = #1585#1608#1586
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cn_Day'
        Required = True
        RangeInf.MinInt = 1
        RangeInf.MaxInt = 31
        RangeInf.RangeCtrl = drcBoth
      end
      item
        Desc = #1605#1575#1607
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cn_Month'
        PickList.Strings = (
      #1601#1585#1608#1585#1583#1610#1606
      #1575#1585#1583#1610#1576#1607#1588#1578
      #1582#1585#1583#1575#1583
      #1578#1610#1585
      #1605#1585#1583#1575#1583
      #1588#1607#1585#1610#1608#1585
      #1605#1607#1585
      #1570#1576#1575#1606
      #1570#1584#1585
      #1583#1610
      #1576#1607#1605#1606
      #1575#1587#1601#1606#1583)
        ValueList.Strings = (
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
      '12')
        EditStyle = desPickListOnly
        Required = True
      end
      item
        Desc = #1587#1575#1604
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cn_Year'
      end
      item
        Desc = #1586#1605#1575#1606
        DataType = dftTime
        Kind = dfkData
        FieldName = 'cn_Time'
      end
      item
        Desc = #1588#1585#1581
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'cn_Desc'
      end
      item
        Desc = #1606#1608#1593' '#1608' '#1575#1608#1604#1608#1610#1578
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cn_AlertKind'
        PickList.Strings = (
      #1610#1575#1583#1583#1575#1588#1578' '#1593#1575#1583#1610
      #1607#1588#1583#1575#1585' - '#1603#1605
      #1607#1588#1583#1575#1585' - '#1605#1578#1608#1587#1591
      #1607#1588#1583#1575#1585' - '#1586#1610#1575#1583
      #1607#1588#1583#1575#1585' - '#1582#1610#1604#1610' '#1586#1610#1575#1583)
        ValueList.Strings = (
      '0'
      '1'
      '2'
      '3'
      '4')
        EditStyle = desPickListOnly
        Required = True
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cn_AlertOrigin'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cn_AlertOriginData'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cn_AlertUserNum'
      end
      item
        Desc = #1610#1575#1583#1583#1575#1588#1578' '#1576#1585#1575#1610' '#1578#1605#1575#1605' '#1603#1575#1585#1576#1585#1575#1606
        DataType = dftBoolean
        Kind = dfkCltIntCalc
        FieldName = 'cn_AlertAllUsers'
        ProviderFlags = []
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        OnCalc = cn_AlertAllUsersCalc
        OnChange = cn_AlertAllUsersChange
      end>
  end
  object dd_CalenNotes: TDataDef
    Desc = #1610#1575#1583#1583#1575#1588#1578#1607#1575' '#1608' '#1607#1588#1583#1575#1585#1607#1575#1610' '#1578#1602#1608#1610#1605
    _DataSetDef = dsd_CalenNotes
    DDId = 4
    VirtualFields = <
      item
        Desc = #1662#1610#1594#1575#1605' '#1608#1590#1593#1610#1578
        ContentId = 1
        DataType = dftWideString
      end>
    OnGetVDataInFrame = dd_CalenNotesGetVDataInFrame
  end
  object dsd_Users: TDataSetDef
    Desc = #1603#1575#1585#1576#1585#1575#1606
    DSName = 'UsersDS'
    TableName = '_Users'
    Fields = <
      item
        Desc = #1585#1583#1610#1601
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'u_Order'
        ProviderFlags = []
      end
      item
        Desc = #1588#1605#1575#1585#1607' '#1603#1575#1585#1576#1585
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'u_Num'
        ReadOnly = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = #1588#1606#1575#1587#1607' '#1575#1605#1606#1610#1578#1610' '#1603#1575#1585#1576#1585
        DataType = dftString
        Size = 250
        Kind = dfkData
        FieldName = 'u_sid'
        Required = True
        Visible = False
      end
      item
        Desc = #1606#1575#1605' '#1603#1575#1585#1576#1585' '#1583#1585' Windows'
        DataType = dftWideString
        Size = 250
        Kind = dfkCltIntCalc
        FieldName = 'u_NTName'
        EditStyle = desEllipsis
        ProviderFlags = []
        OnCalc = dsd_UsersNTUserNameCalc
        OnValidate = dsd_UsersNTUserNameValidate
        OnEditBtnClick = dsd_UsersNTUserNameEditBtnClick
      end
      item
        Desc = #1606#1575#1605' '#1603#1575#1585#1576#1585
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'u_Name'
        Required = True
      end
      item
        Desc = #1606#1575#1605' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606') '#1603#1575#1585#1576#1585
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'u_OtherName'
      end
      item
        DataType = dftString
        Size = 500
        Kind = dfkData
        FieldName = 'u_GrantSet'
        ProviderFlags = [pfInUpdate]
        Visible = False
      end
      item
        DataType = dftString
        Size = 500
        Kind = dfkData
        FieldName = 'u_DenySet'
        ProviderFlags = [pfInUpdate]
        Visible = False
      end
      item
        Desc = #1711#1585#1608#1607
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'u_IsGroup'
        Required = True
        BoolDisplayVals = #1576#1604#1607';'
      end
      item
        Desc = #1588#1605#1575#1585#1607' '#1576#1582#1588' '#1662#1610#1588' '#1601#1585#1590
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'u_Dept'
      end
      item
        Desc = #1606#1575#1605' '#1576#1582#1588' '#1662#1610#1588' '#1601#1585#1590
        DataType = dftWideString
        Size = 100
        Kind = dfkLookUp
        FieldName = 'u_DeptName'
        KeyFields = 'u_Dept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
        ProviderFlags = []
      end
      item
        Desc = #1606#1581#1608#1607' '#1575#1578#1589#1575#1604
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'u_SWCtrl0'
        PickList.Strings = (
      #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
      #1594#1610#1585#1605#1580#1575#1586
      #1601#1602#1591' '#1575#1582#1584' '#1711#1586#1575#1585#1588
      #1608#1585#1608#1583' '#1575#1591#1604#1575#1593#1575#1578)
        ValueList.Strings = (
      '0'
      '1'
      '2'
      '3')
        EditStyle = desPickListOnly
      end
      item
        Desc = #1603#1604#1605#1607' '#1593#1576#1608#1585
        DataType = dftString
        Size = 250
        Kind = dfkData
        FieldName = 'u_Password'
        EditStyle = desEllipsisOnly
        Sortability = dsNever
        Searchability = dsNever
        OnGetText = dsd_UsersPasswordGetText
        OnEditBtnClick = dsd_UsersPasswordEditBtnClick
      end>
  end
  object dd_Users: TDataDef
    Desc = #1603#1575#1585#1576#1585#1575#1606
    _DataSetDef = dsd_Users
    UpdateMode = upWhereKeyOnly
    DDId = 5
  end
  object dsd_DenyList: TDataSetDef
    Desc = #1605#1605#1575#1606#1593#1578#1607#1575#1610' '#1608#1610#1688#1607
    DSName = 'DenyListDS'
    TableName = '_UsersDenyList'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dl_Num'
        ReadOnly = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = #1588#1605#1575#1585#1607' '#1603#1575#1585#1576#1585
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dl_UserNum'
        Required = True
      end
      item
        Desc = #1606#1608#1593' '#1605#1605#1575#1606#1593#1578
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dl_Id'
        Required = True
      end
      item
        Desc = #1575#1591#1604#1575#1593#1575#1578' '#1605#1605#1575#1606#1593#1578
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dl_Data'
        Required = True
      end
      item
        Desc = #1581#1584#1601' '#1605#1605#1575#1606#1593#1578' '#1711#1585#1608#1607'('#1607#1575#1610') '#1602#1576#1604#1610
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'dl_Grant'
        Required = True
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
      end>
  end
  object dd_DenyList: TDataDef
    Desc = #1605#1605#1575#1606#1593#1578#1607#1575#1610' '#1608#1610#1688#1607
    _DataSetDef = dsd_DenyList
    DDId = 6
  end
  object dsd_UsersDenyList: TDataSetDef
    Desc = #1605#1605#1575#1606#1593#1578#1607#1575#1610' '#1608#1610#1688#1607
    DSName = 'DenyListDS'
    TableName = '_UsersDenyList'
    MasterDataSetDef = dsd_Users
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dl_Num'
        ReadOnly = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = #1588#1605#1575#1585#1607' '#1603#1575#1585#1576#1585
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dl_UserNum'
        Required = True
        MasterFieldName = 'u_Num'
      end
      item
        Desc = #1606#1608#1593' '#1605#1605#1575#1606#1593#1578
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dl_Id'
        Required = True
      end
      item
        Desc = #1575#1591#1604#1575#1593#1575#1578' '#1605#1605#1575#1606#1593#1578
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dl_Data'
        Required = True
      end
      item
        Desc = #1581#1584#1601' '#1605#1605#1575#1606#1593#1578' '#1711#1585#1608#1607'('#1607#1575#1610') '#1602#1576#1604#1610
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'dl_Grant'
        Required = True
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
      end>
  end
  object dsd_Units: TDataSetDef
    Desc = #1608#1575#1581#1583#1607#1575' ('#1605#1602#1583#1575#1585' - '#1578#1593#1583#1575#1583')'
    DSName = 'UnitsDS'
    TableName = '_Units'
    Fields = <
      item
        Desc = #1585#1583#1610#1601
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ut_Order'
        ProviderFlags = []
      end
      item
        Desc = #1588#1605#1575#1585#1607' '#1608#1575#1581#1583
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ut_Num'
        ReadOnly = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = #1603#1583' '#1608#1575#1581#1583
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ut_Code'
        Required = True
        AlwaysUsed = True
        OnValidate = ut_CodeValidate
      end
      item
        Desc = #1606#1575#1605' '#1608#1575#1581#1583
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'ut_Name'
        Required = True
        AlwaysUsed = True
      end
      item
        Desc = #1606#1575#1605' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606') '#1608#1575#1581#1583
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'ut_OtherName'
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1575#1585#1602#1575#1605' '#1575#1593#1588#1575#1585
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ut_FracCount'
        PickList.Strings = (
      #8207'0'
      #8207'1'
      #8207'2'
      #8207'3'
      #8207'4')
        ValueList.Strings = (
      '0'
      '1'
      '2'
      '3'
      '4')
        EditStyle = desPickListOnly
        Required = True
        RangeInf.MinInt = 0
        RangeInf.MaxInt = 4
        RangeInf.RangeCtrl = drcBoth
        AlwaysUsed = True
      end
      item
        Desc = #1593#1604#1575#1605#1578' '#1610#1575' '#1606#1575#1605' '#1575#1582#1578#1589#1575#1585#1610
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'ut_Abbrev'
        AlwaysUsed = True
      end>
  end
  object dd_Units: TDataDef
    Desc = #1608#1575#1581#1583#1607#1575' ('#1605#1602#1583#1575#1585' - '#1578#1593#1583#1575#1583')'
    _DataSetDef = dsd_Units
    DDId = 7
  end
  object dsd_CurrUnits: TDataSetDef
    Desc = #1608#1575#1581#1583#1607#1575#1610' '#1662#1608#1604' ('#1575#1585#1586')'
    DSName = 'CurrUnits'
    TableName = '_CurrUnits'
    Fields = <
      item
        Desc = #1585#1583#1610#1601
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'cu_order'
        ProviderFlags = []
      end
      item
        Desc = #1588#1605#1575#1585#1607' '#1608#1575#1581#1583' '#1662#1608#1604
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cu_Num'
        ReadOnly = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = #1603#1583' '#1608#1575#1581#1583' '#1662#1608#1604
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cu_Code'
        Required = True
        AlwaysUsed = True
        OnValidate = cu_CodeValidate
      end
      item
        Desc = #1606#1575#1605' '#1608#1575#1581#1583' '#1662#1608#1604
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'cu_Name'
        Required = True
      end
      item
        Desc = #1606#1575#1605' '#1583#1610#1711#1585' ('#1604#1575#1578#1610#1606') '#1608#1575#1581#1583' '#1662#1608#1604
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'cu_OtherName'
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1575#1585#1602#1575#1605' '#1575#1593#1588#1575#1585
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cu_FracCount'
        PickList.Strings = (
      #8207'0'
      #8207'1'
      #8207'2')
        ValueList.Strings = (
      '0'
      '1'
      '2')
        EditStyle = desPickListOnly
        Required = True
      end
      item
        Desc = #1593#1604#1575#1605#1578' '#1610#1575' '#1606#1575#1605' '#1575#1582#1578#1589#1575#1585#1610
        DataType = dftWideString
        Size = 30
        Kind = dfkData
        FieldName = 'cu_Abbrev'
      end
      item
        Desc = #1606#1585#1582' '#1578#1576#1583#1610#1604' '#1576#1607' '#1608#1575#1581#1583' '#1662#1608#1604' '#1575#1589#1604#1610
        DataType = dftFloat
        Kind = dfkData
        FieldName = 'cu_CnvToMain'
        Required = True
      end>
  end
  object dd_CurrUnits: TDataDef
    Desc = #1608#1575#1581#1583#1607#1575#1610' '#1662#1608#1604' ('#1575#1585#1586')'
    _DataSetDef = dsd_CurrUnits
    DDId = 8
  end
  object dsd_CheckMarks: TDataSetDef
    Desc = #1575#1587#1575#1605#1610' '#1575#1606#1608#1575#1593' '#1578#1589#1601#1610#1607
    DSName = 'CheckMarksDS'
    TableName = '_CheckMarks'
    OrderByClause = 'cm_Num'
    Fields = <
      item
        Desc = #1588#1605#1575#1585#1607
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cm_Num'
        ReadOnly = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
      end
      item
        Desc = #1606#1608#1593
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cm_Kind'
        ReadOnly = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
      end
      item
        Desc = #1585#1583#1610#1601
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'cm_Order'
        ProviderFlags = []
      end
      item
        Desc = #1606#1575#1605
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'cm_Name'
      end>
  end
  object dd_CheckMarks: TDataDef
    Desc = #1575#1587#1575#1605#1610' '#1575#1606#1608#1575#1593' '#1578#1589#1601#1610#1607
    _DataSetDef = dsd_CheckMarks
    UpdateMode = upWhereAll
    DDId = 9
  end
  object dsd_AddrBookRelNames: TDataSetDef
    Desc = #1575#1587#1575#1605#1610' '#1575#1606#1608#1575#1593' '#1585#1575#1576#1591#1607' '#1583#1585' '#1583#1601#1578#1585' '#1578#1604#1601#1606' '#1608' '#1606#1588#1575#1606#1610
    DSName = 'AddrBookRelNamesDS'
    TableName = 'nv_AddrBookRelNames'
    OrderByClause = 'cm_Num'
    Fields = <
      item
        Desc = #1588#1605#1575#1585#1607
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cm_Num'
        ReadOnly = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
      end
      item
        Desc = #1585#1583#1610#1601
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'cm_Order'
        ProviderFlags = []
      end
      item
        Desc = #1606#1575#1605' '#1585#1575#1576#1591#1607
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'cm_Name'
      end
      item
        Desc = #1606#1575#1605' '#1585#1575#1576#1591#1607' '#1605#1593#1603#1608#1587
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'cm_RevName'
      end>
  end
  object dd_AddrBookRelNames: TDataDef
    Desc = #1575#1587#1575#1605#1610' '#1575#1606#1608#1575#1593' '#1585#1575#1576#1591#1607' '#1583#1585' '#1583#1601#1578#1585' '#1578#1604#1601#1606' '#1608' '#1606#1588#1575#1606#1610
    _DataSetDef = dsd_AddrBookRelNames
    UpdateMode = upWhereAll
    DDId = 10
  end
end
