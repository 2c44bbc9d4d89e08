object SalesExportDD_DM: TSalesExportDD_DM
  object dsd_SingleSalesExpDefs: TDataSetDef
    Desc = 'روشهاي صدور اطلاعات فروش به فايل Access'
    DSName = 'SingleSalesExpDefsDS'
    TableName = '_SalesExpDefs'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'sed_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sed_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'کد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sed_Code'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'sed_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'sed_OName'
      end
      item
        Desc = 'فايل Access'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'sed_FileName'
        AlwaysUsed = True
        Required = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب فايل Access'
        OnEditBtnClick = sed_FileNameEditBtnClick
      end
      item
        Desc = 'جدول مقصد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'sed_TableName'
        AlwaysUsed = True
        Required = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب جدول مقصد'
        OnEditBtnClick = sed_TableNameEditBtnClick
      end
      item
        Desc = 'فقط یک رکورد حاوی جمع دادهها صادر شود'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'sed_IsTotal'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;'
      end
      item
        Desc = 'متغیرهای روش صدور'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'sed_Vars'
        AlwaysUsed = True
        Visible = False
        UsageCtrl = ducNone
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'sed_Note'
      end>
  end
  object dsd_SalesExpLines: TDataSetDef
    Desc = 'سطرهاي روش صدور اطلاعات فروش'
    DSName = 'SalesExpLinesDS'
    TableName = '_SalesExpLines'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'sel_DisplayOrder'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sel_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sel_ExpDefKey'
        AlwaysUsed = True
        Required = True
        UsageCtrl = ducNone
        MasterFieldName = 'sed_Key'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sel_Order'
        AlwaysUsed = True
        UsageCtrl = ducNone
        AutoGenerateValue = arDefault
      end
      item
        Desc = 'فيلد مقصد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'sel_DstFieldName'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickList
      end
      item
        Desc = 'نوع محتوا'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sel_ContentType'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        OnDecideByValue = sel_ContentTypeDecideByValue
      end
      item
        Desc = 'نام فيلد مبداء'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'sel_ContentFieldName'
        AlwaysUsed = True
        Visible = False
        UsageCtrl = ducNone
      end
      item
        Desc = 'فيلد مبداء'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltCalc
        FieldName = 'sel_ContentFieldDesc'
        ProviderFlags = []
        EditStyle = desEllipsisOnly
        EllipsisHint = 'انتخاب فیلد مبداء'
        OnCalc = sel_ContentFieldDescCalc
        OnEditBtnClick = sel_ContentFieldDescEditBtnClick
      end
      item
        Desc = 'متغير روش صدور'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'sel_ContentExpVar'
        AlwaysUsed = True
        EditStyle = desPickListOnly
      end
      item
        Desc = 'عبارت ثابت'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'sel_FixStr'
      end
      item
        Desc = 'فرمت تاريخ، زمان، مدت'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'sel_DateTimeDurFormat'
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب فرمت تاریخ، زمان، مدت'
        OnEditBtnClick = DateTimeDurFormatEditBtnClick
      end>
    OrderByClause = 'sel_Order'
    MasterDataSetDef = dsd_SingleSalesExpDefs
  end
  object dsd_SalesExpDefs: TDataSetDef
    Desc = 'روشهاي صدور اطلاعات فروش به فايل Access'
    DSName = 'SalesExpDefsDS'
    TableName = '_SalesExpDefs'
  end
  object dsd_PrnSalesExpDefs: TDataSetDef
    Desc = 'روشهاي صدور اطلاعات فروش به فايل Access'
    DSName = 'PrnSalesExpDefsDS'
    TableName = '_SalesExpDefs'
  end
  object dsd_PrnSalesExpLines: TDataSetDef
    Desc = 'سطرهاي روش صدور اطلاعات فروش'
    DSName = 'PrnSalesExpLinesDS'
    TableName = '_SalesExpLines'
    OrderByClause = 'sel_Order'
    MasterDataSetDef = dsd_PrnSalesExpDefs
  end
  object dd_SalesExpDefs: TDataDef
    Desc = 'فهرست روشهاي صدور اطلاعات فروش به فايل Access'
    _DataSetDef = dsd_SalesExpDefs
    DDId = 451
  end
  object dd_SingleSalesExpDefs: TDataDef
    Desc = 'سطرهاي يک روش صدور اطلاعات فروش به فايل Access'
    _DataSetDef = dsd_SingleSalesExpDefs
    DDId = 452
    ProviderOptions = [poIncFieldProps, poCascadeDeletes, poNoReset, poPropogateChanges]
    SendProviderOptions = True
  end
  object dd_PrnSalesExpDefs: TDataDef
    Desc = 'روشهاي صدور اطلاعات فروش به فايل Access'
    DescZpd = 'روشهاي صدور اطلاعات فروش به فايل Access'
    _DataSetDef = dsd_PrnSalesExpDefs
    DDId = 452
  end
end
