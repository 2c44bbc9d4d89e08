object WFixImagesDD_DM: TWFixImagesDD_DM
  OnCreate = DataModuleCreate
  object dsd_WFI_FixInf: TDataSetDef
    Desc = 'مشخصات پرسنل'
    DSName = 'WFI_FixInfDS'
    TableName = '_WFixInf'
  end
  object dsd_WFI_Images: TDataSetDef
    Desc = 'فهرست تصاوير يکي از پرسنل'
    DSName = 'WFI_ImagesDS'
    TableName = '_WFixImages'
    JoinTables = <
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'ui.u_Num = fimg_Inserter'
      end
      item
        TableName = '_Users um'
        JoinKind = jkLeftOuter
        JoinExp = 'um.u_Num = fimg_Modifier'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'fimg_DisplayOrder'
        ProviderFlags = []
      end
      item
        Desc = 'كليد تصوير'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fimg_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كليد پرسنل'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fimg_FixKey'
        MasterFieldName = 'fi_Key'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'ترتيب تصوير'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fimg_Order'
        AlwaysUsed = True
        AutoGenerateValue = arDefault
        UsageCtrl = ducNone
      end
      item
        Desc = 'شرح تصوير'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fimg_Desc'
        Required = True
      end
      item
        Desc = 'شرح ديگر (لاتين) تصوير'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fimg_ODesc'
      end
      item
        Desc = 'زمان ايجاد تصوير'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'fimg_DateTime'
        ReadOnly = True
        AlwaysUsed = True
        Required = True
        AutoGenerateValue = arDefault
      end
      item
        Desc = 'شماره كاربر ايجاد كننده تصوير'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fimg_Inserter'
        AlwaysUsed = True
        Required = True
        AutoGenerateValue = arDefault
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام كاربر ايجاد كننده تصوير'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fimg_InserterName'
        SQLExpr = 'ui.u_Name'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر كاربر ايجاد كننده تصوير'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fimg_InserterOName'
        SQLExpr = 'ui.u_OtherName'
        JoinTableName = '_Users ui'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'زمان آخرين اصلاح تصوير'
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'fimg_ModifyDateTime'
        ReadOnly = True
        AlwaysUsed = True
      end
      item
        Desc = 'شماره كاربر اصلاح كننده تصوير'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'fimg_Modifier'
        AlwaysUsed = True
        OnValidate = u_NumValidate
      end
      item
        Desc = 'نام كاربر اصلاح كننده تصوير'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fimg_ModifierName'
        SQLExpr = 'um.u_Name'
        JoinTableName = '_Users um'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر كاربر اصلاح كننده تصوير'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'fimg_ModifierOName'
        SQLExpr = 'um.u_OtherName'
        JoinTableName = '_Users um'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'fimg_Note'
      end
      item
        Desc = 'تصوير'
        DataType = dftBlob
        BlobType = dbtImage
        Kind = dfkData
        FieldName = 'fimg_Image'
        RangeInf.MaxBlobSizeKB = 1024
      end>
    OrderByClause = 'fimg_Order'
    MasterDataSetDef = dsd_WFI_FixInf
  end
  object dd_WFixImages: TDataDef
    Desc = 'فهرست تصاوير پرسنل'
    DescZfd = 'فهرست تصاوير پرسنل'
    DescZpd = 'فهرست تصاوير پرسنل'
    _DataSetDef = dsd_WFI_FixInf
    DDId = 422
  end
end
