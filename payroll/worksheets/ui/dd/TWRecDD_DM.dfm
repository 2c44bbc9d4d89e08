object WRecDD_DM: TWRecDD_DM
  OnCreate = DataModuleCreate
  object dsd_WBaseRecPat: TDataSetDef
    Desc = 'فيلدها'
    DSName = 'FieldsDS'
    TableName = '_WFixDef'
    Fields = <
      item
        Desc = 'کليد فيلد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fd_Key'
        AlwaysUsed = True
        Visible = False
        ProviderFlags = [pfInWhere, pfInKey]
      end
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'fr_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'شماره فيلد'
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'fr_Num'
        ProviderFlags = []
      end
      item
        Desc = 'نام فيلد'
        DataType = dftWideString
        Size = 250
        Kind = dfkCltIntCalc
        FieldName = 'fr_Name'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) فيلد'
        DataType = dftWideString
        Size = 250
        Kind = dfkCltIntCalc
        FieldName = 'fr_OName'
        ProviderFlags = []
      end
      item
        Desc = 'نوع داده'
        DataType = dftWideString
        Size = 250
        Kind = dfkCltIntCalc
        FieldName = 'fr_DataType'
        ProviderFlags = []
      end
      item
        Desc = 'کد و نام گروه معين کننده'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltIntCalc
        FieldName = 'fr_EnumGroupCodeName'
        ProviderFlags = []
      end>
  end
  object dsd_WValuesPat: TDataSetDef
    Desc = 'مقادير فيلدها'
    DSName = 'FieldsDS'
    TableName = '_WFixDef'
    Fields = <
      item
        Desc = 'مقدار'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltIntCalc
        FieldName = 'fr_NData'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) مقدار'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltIntCalc
        FieldName = 'fr_NAuxOName'
        ProviderFlags = []
      end>
  end
  object dsd_WNonBPRecPat: TDataSetDef
    Desc = 'فيلدها'
    DSName = 'FieldsDS'
    TableName = '_WFixDef'
    WhereClause = 'fd_Key = -1'
    SuppressAutoMD = True
  end
  object dsd_WBPRecPat: TDataSetDef
    Desc = 'فيلدها'
    DSName = 'FieldsDS'
    TableName = '_WFixDef'
    WhereClause = 'fd_Key = -1'
    SuppressAutoMD = True
    Fields = <
      item
        Desc = 'مقدار'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltIntCalc
        FieldName = 'fr_NData'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) مقدار'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltIntCalc
        FieldName = 'fr_NAuxOName'
        ProviderFlags = []
      end
      item
        Desc = 'تفاوت ناشي از معوقه'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltIntCalc
        FieldName = 'fr_DData'
        ProviderFlags = []
      end
      item
        Desc = 'مقدار پيش از معوقه'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltIntCalc
        FieldName = 'fr_OData'
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين) مقدار پيش از معوقه'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltIntCalc
        FieldName = 'fr_OAuxOName'
        ProviderFlags = []
      end>
  end
  object dd_WFixRecPat: TDataDef
    Desc = 'رکورد کامل مشخصات پايه پرسنلي'
    DescZfd = 'رکورد کامل مشخصات پايه پرسنلي'
    DescZpd = 'رکورد کامل مشخصات پايه پرسنلي'
    DDId = 426
    OnGetVDataInFrame = dd_WRecGetVDataInFrame
    OnGetVDataInTmpl = dd_WRecGetVDataInTmpl
  end
  object dd_WWRRecPat: TDataDef
    Desc = 'رکورد کامل اطلاعات متغير ماهانه'
    DescZfd = 'رکورد کامل اطلاعات متغير ماهانه'
    DescZpd = 'رکورد کامل اطلاعات متغير ماهانه'
    DDId = 427
    OnGetVDataInFrame = dd_WRecGetVDataInFrame
    OnGetVDataInTmpl = dd_WRecGetVDataInTmpl
  end
  object dd_WMainRecPat: TDataDef
    Desc = 'رکورد کامل اطلاعات اصلي حقوق'
    DescZfd = 'رکورد کامل اطلاعات اصلي حقوق'
    DescZpd = 'رکورد کامل اطلاعات اصلي حقوق'
    DDId = 428
    OnGetVDataInFrame = dd_WRecGetVDataInFrame
    OnGetVDataInTmpl = dd_WRecGetVDataInTmpl
  end
  object dd_WBPRecPat: TDataDef
    Desc = 'رکورد کامل تفاوت ناشي از معوقه'
    DescZfd = 'رکورد کامل تفاوت ناشي از معوقه'
    DescZpd = 'رکورد کامل تفاوت ناشي از معوقه'
    DDId = 429
    OnGetVDataInFrame = dd_WRecGetVDataInFrame
    OnGetVDataInTmpl = dd_WRecGetVDataInTmpl
  end
  object dd_WTransRecPat: TDataDef
    Desc = 'رکورد کامل رخداد'
    DescZfd = 'رکورد کامل رخداد'
    DescZpd = 'رکورد کامل رخداد'
    DDId = 430
    OnGetVDataInFrame = dd_WRecGetVDataInFrame
    OnGetVDataInTmpl = dd_WRecGetVDataInTmpl
  end
  object dd_WPrePostRecPat: TDataDef
    Desc = 'رکورد کامل کنترل قبل از ثبت'
    DescZfd = 'رکورد کامل کنترل قبل از ثبت'
    DescZpd = 'رکورد کامل کنترل قبل از ثبت'
    DDId = 431
    OnGetVDataInFrame = dd_WRecGetVDataInFrame
    OnGetVDataInTmpl = dd_WRecGetVDataInTmpl
  end
end
