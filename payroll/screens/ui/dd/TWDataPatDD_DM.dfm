object WDataPatDD_DM: TWDataPatDD_DM
  OnCreate = DataModuleCreate
  object dsd_WFixInfPat: TDataSetDef
    Desc = 'مشخصات پايه پرسنلي'
    TableName = '_WFixInf'
    JoinTables = <
      item
        TableName = '_InvCenters ICFI'
        JoinKind = jkLeftOuter
        JoinExp = 'ICFI.ic_Key = fi_ICKey'
      end
      item
        TableName = '_Depts DptFI'
        JoinKind = jkLeftOuter
        JoinExp = 'DptFI.dpt_Num = fi_Dept'
      end
      item
        TableName = '_WOrgUnits OUFI'
        JoinKind = jkLeftOuter
        JoinExp = 'OUFI.ou_Key = fi_OrgUnitKey'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fi_Key'
        AutoGenerateValue = arAutoInc
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'FIKey'
      end
      item
        Desc = 'شماره پرسنلی'
        DataType = dftLargeInt
        Kind = dfkData
        FieldName = 'fi_Num'
        AlwaysUsed = True
        Required = True
        CanGroup = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 1
        XL_ColName = 'FINum'
      end
      item
        Desc = 'شماره کارت حضور و غیاب'
        DataType = dftLargeInt
        Kind = dfkData
        FieldName = 'fi_CardNum'
        AlwaysUsed = True
        Required = True
        CanGroup = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 1
      end
      item
        Desc = 'نام خانوادگی'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fi_Surname'
        AlwaysUsed = True
        Required = True
        OnValidate = fi_SurnameNameValidate
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'fi_Name'
        AlwaysUsed = True
        Required = True
        OnValidate = fi_SurnameNameValidate
      end
      item
        Desc = 'نام خانوادگی، نام'
        DataType = dftWideString
        Size = 357
        Kind = dfkData
        FieldName = 'fi_Surname_Name'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'نام، نام خانوادگی'
        DataType = dftWideString
        Size = 357
        Kind = dfkData
        FieldName = 'fi_Name_Surname'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'نام خانوادگی دیگر (لاتین)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fi_OSurname'
      end
      item
        Desc = 'نام دیگر (لاتین)'
        DataType = dftWideString
        Size = 100
        Kind = dfkData
        FieldName = 'fi_OName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fi_DetKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = det_KeyValidate
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetToAddrTmpl_Fix'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fi_ICKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = ic_KeyValidate
      end
      item
        Desc = 'کد مرکز مصرف کالا یا انجام خدمات'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'fi_ICCode'
        SQLExpr = 'ICFI.ic_Code'
        JoinTableName = '_InvCenters ICFI'
        ProviderFlags = []
        CanGroup = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب مرکز'
        OnSetText = ic_CodeSetText
        OnEditBtnClick = ic_CodeEditBtnClick
      end
      item
        Desc = 'نام مرکز مصرف کالا یا انجام خدمات'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fi_ICName'
        SQLExpr = 'ICFI.ic_Name'
        JoinTableName = '_InvCenters ICFI'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب مرکز با جستجو در نام'
        OnValidate = ic_NameValidate
        OnEditBtnClick = ic_NameEditBtnClick
      end
      item
        Desc = 'نام دیگر (لاتین) مرکز مصرف کالا یا انجام خدمات'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fi_ICOName'
        SQLExpr = 'ICFI.ic_OName'
        JoinTableName = '_InvCenters ICFI'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'بخش'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fi_Dept'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        XL_ColName = 'FIDept'
        OnValidate = dpt_NumValidate
      end
      item
        Desc = 'کد بخش (مشخصات پرسنل)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fi_DeptCode'
        SQLExpr = 'DptFI.dpt_Code'
        JoinTableName = '_Depts DptFI'
        ProviderFlags = []
        ReadOnly = True
        CanGroup = True
        Tag = 1367
        XL_ColName = 'FIDeptCode'
      end
      item
        Desc = 'نام بخش (مشخصات پرسنل)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fi_DeptName'
        SQLExpr = 'DptFI.dpt_Name'
        JoinTableName = '_Depts DptFI'
        ProviderFlags = []
        ReadOnly = True
        Tag = 1367
        XL_ColName = 'FIDeptName'
      end
      item
        Desc = 'نام بخش قابل انتخاب (مشخصات پرسنل)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'fi_DeptNameLU'
        KeyFields = 'fi_Dept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
        ProviderFlags = []
        UsageCtrl = ducScrOnly
        Sortability = dsNever
        Tag = 1367
        XL_ColName = 'FIDeptNameLU'
      end
      item
        Desc = 'نام دیگر (لاتین) بخش (مشخصات پرسنل)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fi_DeptOName'
        SQLExpr = 'DptFI.dpt_OtherName'
        JoinTableName = '_Depts DptFI'
        ProviderFlags = []
        ReadOnly = True
        Tag = 1367
        XL_ColName = 'FIDeptOName'
      end
      item
        Desc = 'واحد سازمانی'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fi_OrgUnitKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        XL_ColName = 'FIOrgUnitKey'
        OnValidate = ou_KeyValidate
      end
      item
        Desc = 'کد واحد سازمانی (مشخصات پرسنل)'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'fi_OrgUnitCode'
        SQLExpr = 'OUFI.ou_Code'
        JoinTableName = '_WOrgUnits OUFI'
        ProviderFlags = []
        CanGroup = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب واحد سازمانی'
        XL_ColName = 'FIOrgUnitCode'
        OnSetText = ou_CodeSetText
        OnEditBtnClick = ou_CodeEditBtnClick
      end
      item
        Desc = 'نام واحد سازمانی (مشخصات پرسنل)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fi_OrgUnitName'
        SQLExpr = 'OUFI.ou_Name'
        JoinTableName = '_WOrgUnits OUFI'
        ProviderFlags = []
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب واحد سازمانی با جستجو در نام'
        XL_ColName = 'FIOrgUnitName'
        OnValidate = ou_NameValidate
        OnEditBtnClick = ou_NameEditBtnClick
      end
      item
        Desc = 'نام دیگر (لاتین) واحد سازمانی (مشخصات پرسنل)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fi_OrgUnitOName'
        SQLExpr = 'OUFI.ou_OName'
        JoinTableName = '_WOrgUnits OUFI'
        ProviderFlags = []
        ReadOnly = True
        XL_ColName = 'FIOrgUnitOName'
      end
      item
        Desc = 'یادداشت (مشخصات پرسنل)'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'fi_Note'
      end
      item
        Desc = 'تصویر اصلی (مشخصات پرسنل)'
        DataType = dftBlob
        BlobType = dbtImage
        Kind = dfkData
        FieldName = 'fi_Image'
        RangeInf.MaxBlobSizeKB = 250
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fi_OrgUnitDefDept'
        SQLExpr = 'OUFI.ou_DefDept'
        JoinTableName = '_WOrgUnits OUFI'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
      end>
  end
  object dsd_WMainInfPatRO: TDataSetDef
    Desc = 'اطلاعات اصلی حقوق'
    TableName = '_WMainInf'
    JoinTables = <
      item
        TableName = '_Depts DptMA'
        JoinKind = jkLeftOuter
        JoinExp = 'DptMA.dpt_Num = mi_Dept'
      end
      item
        TableName = '_WOrgUnits OUMA'
        JoinKind = jkLeftOuter
        JoinExp = 'OUMA.ou_Key = mi_OrgUnitKey'
      end
      item
        TableName = '_BPICNT'
        TableSQL = '(select BPMK = bpi_MainKey, mi_BPInfCount = Count(bpi_Key) from _WBPInf group by bpi_MainKey) _BPICNT'
        JoinKind = jkLeftOuter
        JoinExp = 'BPMK = mi_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mi_Key'
        ProviderFlags = []
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mi_MainLogKey'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mi_FixKey'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'MIFixKey'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mi_Dept'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'MIDept'
      end
      item
        Desc = 'کد بخش (اطلاعات حقوق)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mi_DeptCode'
        SQLExpr = 'DptMA.dpt_Code'
        JoinTableName = '_Depts DptMA'
        ProviderFlags = []
        ReadOnly = True
        CanGroup = True
        Tag = 1367
        XL_ColName = 'MIDeptCode'
      end
      item
        Desc = 'نام بخش (اطلاعات حقوق)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mi_DeptName'
        SQLExpr = 'DptMA.dpt_Name'
        JoinTableName = '_Depts DptMA'
        ProviderFlags = []
        ReadOnly = True
        Tag = 1367
        XL_ColName = 'MIDeptName'
      end
      item
        Desc = 'نام بخش قابل انتخاب (اطلاعات حقوق)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'mi_DeptNameLU'
        KeyFields = 'mi_Dept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
        ProviderFlags = []
        ReadOnly = True
        UsageCtrl = ducNone
        Sortability = dsNever
        Tag = 1367
        XL_ColName = 'MIDeptNameLU'
      end
      item
        Desc = 'نام دیگر (لاتین) بخش (اطلاعات حقوق)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mi_DeptOName'
        SQLExpr = 'DptMA.dpt_OtherName'
        JoinTableName = '_Depts DptMA'
        ProviderFlags = []
        ReadOnly = True
        Tag = 1367
        XL_ColName = 'MIDeptOName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mi_OrgUnitKey'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'MIOrgUnitKey'
      end
      item
        Desc = 'کد واحد سازمانی (اطلاعات حقوق)'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'mi_OrgUnitCode'
        SQLExpr = 'OUMA.ou_Code'
        JoinTableName = '_WOrgUnits OUMA'
        ProviderFlags = []
        ReadOnly = True
        CanGroup = True
        SrchEditStyle = desEllipsis
        XL_ColName = 'MIOrgUnitCode'
        OnEditBtnClick = ou_CodeEditBtnClick
      end
      item
        Desc = 'نام واحد سازمانی (اطلاعات حقوق)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mi_OrgUnitName'
        SQLExpr = 'OUMA.ou_Name'
        JoinTableName = '_WOrgUnits OUMA'
        ProviderFlags = []
        ReadOnly = True
        XL_ColName = 'MIOrgUnitName'
      end
      item
        Desc = 'نام دیگر (لاتین) واحد سازمانی (اطلاعات حقوق)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mi_OrgUnitOName'
        SQLExpr = 'OUMA.ou_OName'
        JoinTableName = '_WOrgUnits OUMA'
        ProviderFlags = []
        ReadOnly = True
        XL_ColName = 'MIOrgUnitOName'
      end
      item
        Desc = 'ماه و سال (اطلاعات حقوق)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mi_Month'
        ProviderFlags = []
        AlwaysUsed = True
        CanGroup = True
        UsageCtrl = ducNone
        XL_ColName = 'MIMonth'
      end
      item
        Desc = 'ماه و سال (اطلاعات حقوق)'
        DataType = dftWideString
        Size = 100
        Kind = dfkCltIntCalc
        FieldName = 'mi_MonthStr'
        ProviderFlags = []
        ReadOnly = True
        Sortability = dsNever
        XL_ColName = 'MIMonthStr'
        OnCalc = mi_MonthStrCalc
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mi_ArtKey'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'MIArtKey'
      end
      item
        Desc = 'اطلاعات حقوق در سند دستمزد منعکس شده است؟'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mi_HasArt'
        SQLExpr = '(case when mi_ArtKey is null then cast(0 as bit) else cast(1 as bit) end)'
        ProviderFlags = []
        ReadOnly = True
        BoolDisplayVals = 'بله;خیر'
        XL_ColName = 'MIHasArt'
      end
      item
        Desc = 'تاریخ و زمان محاسبه اطلاعات حقوق'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'mi_DateTime'
        ProviderFlags = []
        ReadOnly = True
        XL_ColName = 'MIDateTime'
      end
      item
        Desc = 'فاقد اطلاعات حقوق'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'mi_IsClear'
        ProviderFlags = []
        ReadOnly = True
        AlwaysUsed = True
        BoolDisplayVals = 'فاقد اطلاعات;'
        XL_ColName = 'MIIsClear'
      end
      item
        Desc = 'تعداد کل دفعات محاسبه معوقه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'mi_BPInfCount'
        JoinTableName = '_BPICNT'
        ProviderFlags = []
        ReadOnly = True
        AlwaysUsed = True
        XL_ColName = 'MIBPInfCount'
      end>
  end
  object dsd_WBPInfPatRO: TDataSetDef
    Desc = 'سوابق معوقه'
    TableName = '_WBPInf'
    JoinTables = <
      item
        TableName = '_Depts DptBP'
        JoinKind = jkLeftOuter
        JoinExp = 'DptBP.dpt_Num = bpi_Dept'
      end
      item
        TableName = '_WOrgUnits OUBP'
        JoinKind = jkLeftOuter
        JoinExp = 'OUBP.ou_Key = bpi_OrgUnitKey'
      end
      item
        TableName = '_WBPLog BPL'
        JoinKind = jkLeftOuter
        JoinExp = 'BPL.bpl_Key = bpi_BPLogKey'
        AlwaysJoint = True
      end
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'ui.u_Num = BPL.bpl_Inserter'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpi_Key'
        ProviderFlags = []
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpi_BPLogKey'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpi_MainKey'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpi_FixKey'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'BPIFixKey'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpi_Dept'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'BPIDept'
      end
      item
        Desc = 'کد بخش (سابقه معوقه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpi_DeptCode'
        SQLExpr = 'DptBP.dpt_Code'
        JoinTableName = '_Depts DptBP'
        ProviderFlags = []
        ReadOnly = True
        CanGroup = True
        Tag = 1367
        XL_ColName = 'BPIDeptCode'
      end
      item
        Desc = 'نام بخش (سابقه معوقه)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bpi_DeptName'
        SQLExpr = 'DptBP.dpt_Name'
        JoinTableName = '_Depts DptBP'
        ProviderFlags = []
        ReadOnly = True
        Tag = 1367
        XL_ColName = 'BPIDeptName'
      end
      item
        Desc = 'نام بخش قابل انتخاب (سابقه معوقه)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'bpi_DeptNameLU'
        KeyFields = 'bpi_Dept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
        Tag = 1367
        XL_ColName = 'BPIDeptNameLU'
      end
      item
        Desc = 'نام دیگر (لاتین) بخش (سابقه معوقه)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bpi_DeptOName'
        SQLExpr = 'DptBP.dpt_OtherName'
        JoinTableName = '_Depts DptBP'
        ProviderFlags = []
        ReadOnly = True
        Tag = 1367
        XL_ColName = 'BPIDeptOName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpi_OrgUnitKey'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'BPIOrgUnitKey'
      end
      item
        Desc = 'کد واحد سازمانی (سابقه معوقه)'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'bpi_OrgUnitCode'
        SQLExpr = 'OUBP.ou_Code'
        JoinTableName = '_WOrgUnits OUBP'
        ProviderFlags = []
        ReadOnly = True
        CanGroup = True
        SrchEditStyle = desEllipsis
        XL_ColName = 'BPIOrgUnitCode'
        OnEditBtnClick = ou_CodeEditBtnClick
      end
      item
        Desc = 'نام واحد سازمانی (سابقه معوقه)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bpi_OrgUnitName'
        SQLExpr = 'OUBP.ou_Name'
        JoinTableName = '_WOrgUnits OUBP'
        ProviderFlags = []
        ReadOnly = True
        XL_ColName = 'BPIOrgUnitName'
      end
      item
        Desc = 'نام دیگر (لاتین) واحد سازمانی (سابقه معوقه)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bpi_OrgUnitOName'
        SQLExpr = 'OUBP.ou_OName'
        JoinTableName = '_WOrgUnits OUBP'
        ProviderFlags = []
        ReadOnly = True
        XL_ColName = 'BPIOrgUnitOName'
      end
      item
        Desc = 'ماه و سال (سابقه معوقه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpi_Month'
        ProviderFlags = []
        AlwaysUsed = True
        CanGroup = True
        UsageCtrl = ducNone
        XL_ColName = 'BPIMonth'
      end
      item
        Desc = 'ماه و سال (سابقه معوقه)'
        DataType = dftWideString
        Size = 100
        Kind = dfkCltIntCalc
        FieldName = 'bpi_MonthStr'
        ProviderFlags = []
        ReadOnly = True
        Sortability = dsNever
        XL_ColName = 'BPIMonthStr'
        OnCalc = mi_MonthStrCalc
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpi_ArtKey'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'BPIArtKey'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpi_MainArtKey'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'BPIMainArtKey'
      end
      item
        Desc = 'رابطه با سند دستمزد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpi_HasArt'
        SQLExpr = '(case when (bpi_ArtKey is null) and (bpi_MainArtKey is null)  then 0 when (bpi_MainArtKey is not null) then 1 else 2 end)'
        ProviderFlags = []
        ReadOnly = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'سند نشده'
          'در سند حقوق منعکس شده'
          'در سند معوقه منعکس شده')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        XL_ColName = 'BPIHasArt'
      end
      item
        Desc = 'شرح سابقه معوقه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bpi_BPLDesc'
        SQLExpr = 'BPL.bpl_Desc'
        JoinTableName = '_WBPLog BPL'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'شرح ديگر سابقه معوقه (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bpi_BPLODesc'
        SQLExpr = 'BPL.bpl_ODesc'
        JoinTableName = '_WBPLog BPL'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpi_BPLInserter'
        SQLExpr = 'BPL.bpl_Inserter'
        JoinTableName = '_WBPLog BPL'
        ProviderFlags = []
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = bpi_BPLInserterValidate
      end
      item
        Desc = 'تاريخ و زمان سابقه معوقه'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'bpi_BPLDateTime'
        SQLExpr = 'BPL.bpl_DateTime'
        JoinTableName = '_WBPLog BPL'
        ProviderFlags = []
        ReadOnly = True
        AlwaysUsed = True
      end
      item
        Desc = 'نام ايجاد کننده سابقه معوقه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bpi_BPLInserterName'
        SQLExpr = 'ui.u_Name'
        JoinTableName = '_Users ui'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'نام ديگر (لاتين) ايجاد کننده معوقه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bpi_BPLInserterOName'
        SQLExpr = 'ui.u_OtherName'
        JoinTableName = '_Users ui'
        ProviderFlags = []
        ReadOnly = True
      end>
  end
  object dsd_WBPWRInfPatRO: TDataSetDef
    Desc = 'کاربرگ معوقه'
    TableName = '_WBPWRInf'
    JoinTables = <
      item
        TableName = '_Depts DptBW'
        JoinKind = jkLeftOuter
        JoinExp = 'DptBW.dpt_Num = bpwri_Dept'
      end
      item
        TableName = '_WOrgUnits OUBW'
        JoinKind = jkLeftOuter
        JoinExp = 'OUBW.ou_Key = bpwri_OrgUnitKey'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpwri_Key'
        AutoGenerateValue = arAutoInc
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'BPWRKey'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpwri_MainKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'BPWRMainKey'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpwri_FixKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'BPWRFixKey'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpwri_Dept'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'BPWRDept'
      end
      item
        Desc = 'کد بخش (کاربرگ معوقه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpwri_DeptCode'
        SQLExpr = 'DptBW.dpt_Code'
        JoinTableName = '_Depts DptBW'
        ProviderFlags = []
        ReadOnly = True
        CanGroup = True
        Tag = 1367
        XL_ColName = 'BPWRDeptCode'
      end
      item
        Desc = 'نام بخش (کاربرگ معوقه)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bpwri_DeptName'
        SQLExpr = 'DptBW.dpt_Name'
        JoinTableName = '_Depts DptBW'
        ProviderFlags = []
        ReadOnly = True
        Tag = 1367
        XL_ColName = 'BPWRDeptName'
      end
      item
        Desc = 'نام بخش قابل انتخاب (کاربرگ معوقه)'
        DataType = dftWideString
        Size = 255
        Kind = dfkLookUp
        FieldName = 'bpwri_DeptNameLU'
        KeyFields = 'bpwri_Dept'
        LookupKeyFields = 'dpt_Num'
        LookupResultField = 'dpt_Name'
        ProviderFlags = []
        UsageCtrl = ducNone
        Sortability = dsNever
        Tag = 1367
        XL_ColName = 'BPWRDeptNameLU'
      end
      item
        Desc = 'نام دیگر (لاتین) بخش (کاربرگ معوقه)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bpwri_DeptOName'
        SQLExpr = 'DptBW.dpt_OtherName'
        JoinTableName = '_Depts DptBW'
        ProviderFlags = []
        ReadOnly = True
        Tag = 1367
        XL_ColName = 'BPWRDeptOName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpwri_OrgUnitKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'BPWROrgUnitKey'
      end
      item
        Desc = 'کد واحد سازمانی (کاربرگ معوقه)'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'bpwri_OrgUnitCode'
        SQLExpr = 'OUBW.ou_Code'
        JoinTableName = '_WOrgUnits OUBW'
        ProviderFlags = []
        ReadOnly = True
        CanGroup = True
        SrchEditStyle = desEllipsis
        XL_ColName = 'BPWROrgUnitCode'
        OnEditBtnClick = ou_CodeEditBtnClick
      end
      item
        Desc = 'نام واحد سازمانی (کاربرگ معوقه)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bpwri_OrgUnitName'
        SQLExpr = 'OUBW.ou_Name'
        JoinTableName = '_WOrgUnits OUBW'
        ProviderFlags = []
        ReadOnly = True
        XL_ColName = 'BPWROrgUnitName'
      end
      item
        Desc = 'نام دیگر (لاتین) واحد سازمانی (کاربرگ معوقه)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'bpwri_OrgUnitOName'
        SQLExpr = 'OUBW.ou_OName'
        JoinTableName = '_WOrgUnits OUBW'
        ProviderFlags = []
        ReadOnly = True
        XL_ColName = 'BPWROrgUnitOName'
      end
      item
        Desc = 'ماه و سال (کاربرگ معوقه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bpwri_Month'
        AlwaysUsed = True
        CanGroup = True
        UsageCtrl = ducNone
        XL_ColName = 'BPWRMonth'
      end
      item
        Desc = 'ماه و سال (کاربرگ معوقه)'
        DataType = dftWideString
        Size = 100
        Kind = dfkCltIntCalc
        FieldName = 'bpwri_MonthStr'
        ProviderFlags = []
        ReadOnly = True
        Sortability = dsNever
        XL_ColName = 'BPWRMonthStr'
        OnCalc = mi_MonthStrCalc
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ml_Inserter'
        SQLExpr = '(select ml_Inserter from _WMainInf inner join _WMainLog on ml_Key = mi_MainLogKey where mi_Key = bpwri_MainKey)'
        ProviderFlags = []
        AlwaysUsed = True
        UsageCtrl = ducNone
      end>
  end
  object dsd_WTransInfPat: TDataSetDef
    Desc = 'اطلاعات رخداد'
    TableName = '_WTransInf%d'
    JoinTables = <
      item
        TableName = '_Users UITR'
        JoinKind = jkLeftOuter
        JoinExp = 'UITR.u_Num = wtr_Inserter'
      end
      item
        TableName = '_Users UCTR'
        JoinKind = jkLeftOuter
        JoinExp = 'UCTR.u_Num = wtr_Confirmer'
      end
      item
        TableName = '_Users UMTR'
        JoinKind = jkLeftOuter
        JoinExp = 'UMTR.u_Num = wtr_Modifier'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wtr_Key'
        AutoGenerateValue = arAutoInc
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        ReadOnly = True
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wtr_FixKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'WTRFixKey'
        OnValidate = wtr_FixKeyValidate
      end
      item
        Desc = 'سري رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wtr_Series'
        AlwaysUsed = True
        Required = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 0
      end
      item
        Desc = 'شماره رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wtr_Num'
        AutoGenerateValue = arDefault
        AlwaysUsed = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 1
        XL_ColName = 'WTRNum'
      end
      item
        Desc = 'تاريخ رخداد'
        DataType = dftDate
        Kind = dfkData
        FieldName = 'wtr_EffDate'
        AlwaysUsed = True
        Required = True
        RelaxOnHolidays = True
        XL_ColName = 'WTRDate'
      end
      item
        Desc = 'رخداد تاييد شده است؟'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'wtr_Confirmed'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducScrOnly
        BoolDisplayVals = 'بله;خير'
      end
      item
        Desc = 'وضعیت تایید رخداد'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'wtr_PrnConfirmed'
        SQLExpr = 'wtr_Confirmed'
        ReadOnly = True
        UsageCtrl = ducPrnOnly
        BoolDisplayVals = 'تاييد شده;'
      end
      item
        Desc = 'تاریخ و زمان ایجاد رخداد'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'wtr_DateTime'
        ReadOnly = True
        AlwaysUsed = True
        RelaxOnHolidays = True
        XL_ColName = 'InsertDateTime'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wtr_Inserter'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام ایجاد کننده رخداد'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'wtr_InserterName'
        SQLExpr = 'UITR.u_Name'
        JoinTableName = '_Users UITR'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'نام دیگر (لاتین) ایجاد کننده رخداد'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'wtr_InserterOName'
        SQLExpr = 'UITR.u_OtherName'
        JoinTableName = '_Users UITR'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wtr_Confirmer'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام تایید کننده رخداد'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'wtr_ConfirmerName'
        SQLExpr = 'UCTR.u_Name'
        JoinTableName = '_Users UCTR'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'نام دیگر (لاتین) تایید کننده رخداد'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'wtr_ConfirmerOName'
        SQLExpr = 'UCTR.u_OtherName'
        JoinTableName = '_Users UCTR'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'تاریخ و زمان آخرین اصلاح رخداد'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'wtr_ModifyDateTime'
        ReadOnly = True
        AlwaysUsed = True
        RelaxOnHolidays = True
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wtr_Modifier'
        AlwaysUsed = True
        UsageCtrl = ducNone
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام آخرين اصلاح کننده رخداد'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'wtr_ModifierName'
        SQLExpr = 'UMTR.u_Name'
        JoinTableName = '_Users UMTR'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        Desc = 'نام دیگر (لاتین) آخرین اصلاح کننده رخداد'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'wtr_ModifierOName'
        SQLExpr = 'UMTR.u_OtherName'
        JoinTableName = '_Users UMTR'
        ProviderFlags = []
        ReadOnly = True
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'wtr_ArtKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'WTRArtKey'
      end
      item
        Desc = 'رخداد در یک سند سیستم دستمزد منعکس شده است؟'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'wtr_HasArt'
        SQLExpr = '(case when wtr_ArtKey is null then cast(0 as bit) else cast(1 as bit) end)'
        ProviderFlags = []
        ReadOnly = True
        BoolDisplayVals = 'بله;خیر'
        XL_ColName = 'WTRHasArt'
      end>
  end
  object dd_WFixInfPat: TDataDef
    Desc = 'مشخصات پايه پرسنلي'
    DescZfd = 'مشخصات پايه پرسنلي'
    DescZpd = 'مشخصات پايه پرسنلي'
    DDId = 394
    XL_BaseLOName = 'OrvaWFixInf'
    OnGetVDataInFrame = dd_WFixInfPatGetVDataInFrame
    OnGetVDataInTmpl = dd_WFixInfPatGetVDataInTmpl
  end
  object dd_WPrePostMainRepPat: TDataDef
    Desc = 'گزارش کنترلی قبل از ثبت'
    DescZfd = 'گزارش کنترلی قبل از ثبت'
    DescZpd = 'گزارش کنترلی قبل از ثبت'
    DDId = 415
    XL_BaseLOName = 'OrvaWPrePostMainRep'
    OnGetVDataInFrame = dd_WMainRepPatGetVDataInFrame
    OnGetVDataInTmpl = dd_WMainRepPatGetVDataInTmpl
  end
  object dd_WMainRepPat: TDataDef
    Desc = 'گزارش اصلی دستمزد'
    DescZfd = 'گزارش اصلی دستمزد'
    DescZpd = 'گزارش اصلی دستمزد'
    DDId = 416
    XL_BaseLOName = 'OrvaWMainRep'
    OnGetVDataInFrame = dd_WMainRepPatGetVDataInFrame
    OnGetVDataInTmpl = dd_WMainRepPatGetVDataInTmpl
  end
  object dd_WWRInfPat: TDataDef
    Desc = 'اطلاعات متغير ماهانه'
    DescZfd = 'اطلاعات متغير ماهانه'
    DescZpd = 'اطلاعات متغير ماهانه'
    DDId = 417
    XL_BaseLOName = 'OrvaWWRInf'
    OnGetVDataInFrame = dd_WWRInfPatGetVDataInFrame
    OnGetVDataInTmpl = dd_WWRInfPatGetVDataInTmpl
  end
  object dd_WTransListPat: TDataDef
    Desc = 'کاربرگ رخدادهای دستمزد'
    DescZfd = 'کاربرگ رخدادهای دستمزد'
    DescZpd = 'کاربرگ رخدادهای دستمزد'
    DDId = 418
    OnGetVDataInFrame = dd_WTransListPatGetVDataInFrame
    OnGetVDataInTmpl = dd_WTransListPatGetVDataInTmpl
  end
  object dd_WFixTransesPat: TDataDef
    Desc = 'رخدادهای دستمزد یکی از پرسنل'
    DescZfd = 'رخدادهای دستمزد یکی از پرسنل'
    DescZpd = 'رخدادهای دستمزد یکی از پرسنل'
    DDId = 419
    XL_BaseLOName = 'OrvaWFixTransList'
    OnGetVDataInFrame = dd_WFixTransesPatGetVDataInFrame
    OnGetVDataInTmpl = dd_WFixTransesPatGetVDataInTmpl
  end
  object dd_WPostPat: TDataDef
    Desc = 'محاسبه و ثبت حقوق'
    DescZfd = 'محاسبه و ثبت حقوق'
    DescZpd = 'محاسبه و ثبت حقوق'
    DDId = 420
    OnGetVDataInFrame = dd_WPostPatGetVDataInFrame
  end
  object dd_WBPWRInfPat: TDataDef
    Desc = 'کاربرگ محاسبه معوقه'
    DescZfd = 'کاربرگ محاسبه معوقه'
    DescZpd = 'کاربرگ محاسبه معوقه'
    DDId = 421
    XL_BaseLOName = 'OrvaWBPWRInf'
    OnGetVDataInFrame = dd_WBPWRInfPatGetVDataInFrame
    OnGetVDataInTmpl = dd_WBPWRInfPatGetVDataInTmpl
  end
  object dd_WBPRepPat: TDataDef
    Desc = 'گزارش مقایسهای معوقه'
    DescZfd = 'گزارش مقایسهای معوقه'
    DescZpd = 'گزارش مقایسهای معوقه'
    DDId = 423
    XL_BaseLOName = 'OrvaWBPRep'
    OnGetVDataInFrame = dd_WMainRepPatGetVDataInFrame
    OnGetVDataInTmpl = dd_WMainRepPatGetVDataInTmpl
  end
  object dd_WFixMainRepPat: TDataDef
    Desc = 'گزارش ماهانه حقوق پرسنل'
    DescZfd = 'گزارش ماهانه حقوق پرسنل'
    DescZpd = 'گزارش ماهانه حقوق پرسنل'
    DDId = 432
    XL_BaseLOName = 'OrvaWFixMain'
    OnGetVDataInFrame = dd_WFixMainRepPatGetVDataInFrame
    OnGetVDataInTmpl = dd_WFixMainRepPatGetVDataInTmpl
  end
  object dd_WMainBPRepPat: TDataDef
    Desc = 'سوابق معوقه يک رکورد اصلي حقوق'
    DescZfd = 'سوابق معوقه يک رکورد اصلي حقوق'
    DescZpd = 'سوابق معوقه يک رکورد اصلي حقوق'
    DDId = 436
    OnGetVDataInFrame = dd_WMainBPRepPatGetVDataInFrame
    OnGetVDataInTmpl = dd_WMainBPRepPatGetVDataInTmpl
  end
  object dd_WPayBillPat: TDataDef
    Desc = 'اطلاعات فيش حقوق'
    DescZfd = 'اطلاعات فيش حقوق'
    DescZpd = 'اطلاعات فيش حقوق'
    DDId = 437
    OnGetVDataInFrame = dd_WPayBillPatGetVDataInFrame
    OnGetVDataInTmpl = dd_WPayBillPatGetVDataInTmpl
  end
  object dd_WTransRepPat: TDataDef
    Desc = 'فهرست رخدادهای دستمزد'
    DescZfd = 'فهرست رخدادهای دستمزد'
    DescZpd = 'فهرست رخدادهای دستمزد'
    DDId = 439
    XL_BaseLOName = 'OrvaWTransList'
    OnGetVDataInFrame = dd_WTransListPatGetVDataInFrame
    OnGetVDataInTmpl = dd_WTransListPatGetVDataInTmpl
  end
end
