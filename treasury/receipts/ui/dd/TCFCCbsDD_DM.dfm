object CFCCbsDD_DM: TCFCCbsDD_DM
  object dsd_ChequeBooks: TDataSetDef
    Desc = 'دسته چكها'
    DSName = 'ChequeBooksDS'
    TableName = '_CFCChequeBooks'
    JoinTables = <
      item
        TableName = '_OpCenters'
        JoinExp = 'cfccb_CenterKey = op_Key'
        AlwaysJoint = True
      end
      item
        TableName = 'nv_CBDocCount'
        JoinExp = 'cfccb_Key = cfcdc_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_PrnTemplate'
        JoinKind = jkLeftOuter
        JoinExp = 'cfccb_PrnTmplNum = pt_Num'
      end>
    XL_ColPrefixes.Strings = (
      'cfccb_'
      'op_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'cfccb_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد دسته چك'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfccb_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'cfccb_Key'
      end
      item
        Desc = 'عبارت شناسايي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'cfccb_Desc'
        ReadOnly = True
        ProviderFlags = []
        XL_ColName = 'cfccb_Desc'
      end
      item
        Desc = 'سري'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'cfccb_Series'
        AlwaysUsed = True
        OnValidate = cfccb_SeriesValidate
        XL_ColName = 'cfccb_Series'
      end
      item
        Desc = 'شماره شروع'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfccb_StNum'
        AlwaysUsed = True
        Required = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 1
        OnValidate = cfccb_StNumValidate
        XL_ColName = 'cfccb_StNum'
      end
      item
        Desc = 'تعداد برگها'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfccb_Count'
        AlwaysUsed = True
        Required = True
        RangeInf.RangeCtrl = drcMin
        RangeInf.MinInt = 1
        OnValidate = cfccb_CountValidate
        XL_ColName = 'cfccb_Count'
      end
      item
        Desc = 'تعداد برگهاي مصرف شده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfcdc_Count'
        JoinTableName = 'nv_CBDocCount'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        XL_ColName = 'IssuedCount'
      end
      item
        Desc = 'تعداد برگهاي باقيمانده'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfccb_RemainedCount'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        XL_ColName = 'cfccb_RemainedCount'
      end
      item
        Desc = 'كليد مركز'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfccb_CenterKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = op_KeyValidate
        XL_ColName = 'cfccb_CenterKey'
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
        EllipsisHint = 'انتخاب مرکز عمليات بانک'
        ProviderFlags = []
        OnEditBtnClick = op_CodeEditBtnClick
        OnValidate = op_CodeValidate
        XL_ColName = 'OpCode'
      end
      item
        Desc = 'نام مركز'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'op_Name'
        JoinTableName = '_OpCenters'
        AlwaysUsed = True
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
      end
      item
        Desc = 'شماره فرم چاپي'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'cfccb_PrnTmplNum'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        OnValidate = cfccb_PrnTmplNumValidate
        XL_ColName = 'cfccb_PrnTmplNum'
      end
      item
        Desc = 'فرم چاپ چك'
        DataType = dftWideString
        Size = 60
        Kind = dfkData
        FieldName = 'pt_Desc'
        JoinTableName = '_PrnTemplate'
        AlwaysUsed = True
        EditStyle = desEllipsisOnly
        ProviderFlags = []
        OnEditBtnClick = pt_DescEditBtnClick
        XL_ColName = 'FormDesc'
      end
      item
        Desc = 'دسته چك غيرفعال است'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'cfccb_Disabled'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'غيرفعال;'
        XL_ColName = 'cfccb_Disabled'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'cfccb_Note'
        Sortability = dsNever
        XL_ColName = 'cfccb_Note'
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
        XL_ColName = 'OpNote'
      end>
  end
  object dd_ChequeBooks: TDataDef
    Desc = 'دسته چكها'
    DescZfd = 'دسته چكها'
    DescZpd = 'دسته چكها'
    _DataSetDef = dsd_ChequeBooks
    SendProviderOptions = True
    DDId = 157
    XL_BaseLOName = 'OrvaCFCCBList'
    VirtualFields = <
      item
        Desc = 'بانك (يك مركز عمليات مالي خاص)'
        ContentId = 225
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'وضعيت دسته چكها'
        ContentId = 226
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'شرايط دسته چكها'
        ContentId = 227
        DataType = dftWideString
        UsageCtrl = ducFree
      end
      item
        Desc = 'ترتيب دسته چكها'
        ContentId = 228
        DataType = dftWideString
        UsageCtrl = ducFree
      end>
    OnGetVDataInFrame = dd_ChequeBooksGetVDataInFrame
    OnGetVDataInTmpl = dd_ChequeBooksGetVDataInTmpl
  end
end
