inherited OrvaCltApp: TAccCltApp
  inherited dsd_Users: TDataSetDef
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
        Desc = #1606#1581#1608#1607' '#1575#1578#1589#1575#1604' '#1576#1607' '#1581#1587#1575#1576#1583#1575#1585#1610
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
        Desc = #1606#1581#1608#1607' '#1575#1578#1589#1575#1604' '#1576#1607' '#1583#1585#1610#1575#1601#1578' '#1608' '#1662#1585#1583#1575#1582#1578
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'u_SWCtrl1'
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
        Desc = #1606#1581#1608#1607' '#1575#1578#1589#1575#1604' '#1576#1607' '#1575#1606#1576#1575#1585
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'u_SWCtrl2'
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
        Desc = #1606#1581#1608#1607' '#1575#1578#1589#1575#1604' '#1576#1607' '#1601#1585#1608#1588
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'u_SWCtrl3'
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
        Desc = #1606#1581#1608#1607' '#1575#1578#1589#1575#1604' '#1576#1607' '#1583#1587#1578#1605#1586#1583
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'u_SWCtrl4'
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
        DataType = dftString
        Size = 500
        Kind = dfkData
        FieldName = 'u_ChangeLog'
        Visible = False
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
  inherited dsd_UsersDenyList: TDataSetDef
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
        PickList.Strings = (
      #1605#1605#1575#1606#1593#1578' '#1575#1586' '#1605#1604#1575#1581#1592#1607' '#1610#1603' '#1587#1606#1583' '#1576#1607' '#1582#1589#1608#1589
      #1605#1605#1575#1606#1593#1578' '#1575#1586' '#1605#1604#1575#1581#1592#1607' '#1583#1601#1578#1585' '#1610#1603' '#1581#1587#1575#1576' '#1576#1607' '#1582#1589#1608#1589)
        ValueList.Strings = (
      '101'
      '102')
        EditStyle = desPickListOnly
        OnDecideByValue = DenyIdDecideByValue
      end
      item
        Desc = #1575#1591#1604#1575#1593#1575#1578' '#1605#1605#1575#1606#1593#1578
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dl_Data'
        Required = True
        EditStyle = desEllipsis
        OnEditBtnClick = DenyDataEditBtnClick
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
  inherited dsd_CalenOccasions: TDataSetDef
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
      end
      item
        Desc = #1605#1575#1607
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'co_Month'
        EditStyle = desPickListOnly
        Required = True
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
  object dsd_Projects: TDataSetDef
    Desc = #1662#1585#1608#1688#1607' '#1607#1575' - '#1578#1705#1605#1610#1604#1610
    DSName = 'ProjectsDS'
    TableName = '_Projects'
    JoinTables = <
      item
        TableName = '_Dets'
        JoinExp = 'det_Key = prj_DetKey'
        AlwaysJoint = True
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'prj_Key'
        ReadOnly = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'prj_DetKey'
        AlwaysUsed = True
        Required = True
      end
      item
        DataType = dftWideString
        Size = 60
        Kind = dfkData
        FieldName = 'prj_Num'
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'prj_Subject'
      end
      item
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'prj_Desc'
      end
      item
        DataType = dftDate
        Kind = dfkData
        FieldName = 'prj_StDate'
      end
      item
        DataType = dftDate
        Kind = dfkData
        FieldName = 'prj_EndDate'
      end
      item
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'det_Code'
        SQLExpr = 'det_Code'
        JoinTableName = '_Dets'
        ProviderFlags = []
      end
      item
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_Name'
        SQLExpr = 'det_Name'
        JoinTableName = '_Dets'
        Required = True
        ProviderFlags = []
      end>
  end
  object dd_Projects: TDataDef
    Desc = #1662#1585#1608#1688#1607' '#1607#1575' - '#1578#1705#1605#1610#1604#1610
    _DataSetDef = dsd_Projects
    DDId = 105
  end
  object dsd_ProjectTree: TDataSetDef
    Desc = #1583#1585#1582#1578' '#1578#1601#1589#1610#1604#1610' '#1607#1575' - '#1588#1575#1582#1607' '#1662#1585#1608#1688#1607' '#1607#1575
    DSName = 'ProjectTreeDS'
    TableName = 'nv_DetsProjects'
    Fields = <
      item
        Desc = 'کليد تفصيلي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_Key'
        AlwaysUsed = True
        ProviderFlags = [pfInWhere, pfInKey]
      end
      item
        Desc = 'کليد سرگروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_ParentKey'
        AlwaysUsed = True
      end
      item
        Desc = 'شماره تفصيلي در گروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_Num'
        Required = True
        AlwaysUsed = True
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_Name'
        Required = True
        AlwaysUsed = True
      end
      item
        Desc = 'کد تفصيلي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'det_Code'
      end
      item
        Desc = 'شماره سطح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_Level'
      end
      item
        Desc = 'کليد پروژه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'prj_Key'
        ReadOnly = True
      end
      item
        Desc = 'شماره پروژه'
        DataType = dftWideString
        Size = 60
        Kind = dfkData
        FieldName = 'prj_Num'
      end
      item
        Desc = 'موضوع پروژه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'prj_Subject'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'prj_Desc'
      end
      item
        Desc = 'تاريخ شروع'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'prj_StDate'
      end
      item
        Desc = 'تاريخ خاتمه'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'prj_EndDate'
      end>
  end
  object dd_ProjectTree: TDataDef
    Desc = #1583#1585#1582#1578' '#1578#1601#1589#1610#1604#1610' '#1607#1575' - '#1588#1575#1582#1607' '#1662#1585#1608#1688#1607' '#1607#1575
    _DataSetDef = dsd_ProjectTree
    DDId = 106
    VirtualFields = <
      item
        Desc = #1603#1583' '#1711#1585#1608#1607
        ContentId = 1
        DataType = dftCode
      end
      item
        Desc = #1606#1575#1605' '#1711#1585#1608#1607
        ContentId = 2
        DataType = dftWideString
      end
      item
        Desc = #1587#1591#1581' '#1662#1585#1608#1688#1607' '#1607#1575#1610' '#1711#1585#1608#1607
        ContentId = 3
        DataType = dftInteger
      end
      item
        Desc = #1578#1593#1583#1575#1583' '#1575#1585#1602#1575#1605' '#1588#1605#1575#1585#1607' '#1578#1601#1589#1610#1604#1610' '#1607#1575
        ContentId = 4
        DataType = dftInteger
      end>
  end
  object dsd_Depts: TDataSetDef
    Desc = #1576#1582#1588#1607#1575' ('#1608#1575#1581#1583#1607#1575#1610' '#1587#1575#1586#1605#1575#1606#1610')'
    DSName = 'DeptsListDS'
    TableName = '_Depts'
    Fields = <
      item
        Desc = #1585#1583#1610#1601
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'dpt_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dpt_Num'
        ReadOnly = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = #1603#1583' '#1576#1582#1588
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dpt_Code'
        Required = True
        OnValidate = dpt_CodeValidate
      end
      item
        Desc = #1606#1575#1605' '#1576#1582#1588
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'dpt_Name'
        Required = True
      end
      item
        Desc = #1606#1575#1605' '#1583#1610#1711#1585' '#1576#1582#1588
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'dpt_OtherName'
      end>
  end
  object dd_Depts: TDataDef
    Desc = #1576#1582#1588#1607#1575' ('#1608#1575#1581#1583#1607#1575#1610' '#1587#1575#1586#1605#1575#1606#1610')'
    _DataSetDef = dsd_Depts
    DDId = 107
  end
end
