object GeoLocsDD_DM: TGeoLocsDD_DM
  OnCreate = DataModuleCreate
  object dsd_GeoLocs: TDataSetDef
    Desc = 'محلهاي جغرافيايي'
    DSName = 'GeoLocsDS'
    TableName = '_GeoLocs'
    XL_ColPrefixes.Strings = (
      'gl_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'gl_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'gl_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'gl_Key'
      end
      item
        Desc = 'كليد سرگروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'gl_ParentKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'gl_ParentKey'
      end
      item
        Desc = 'شماره محل (در گروه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'gl_Num'
        AlwaysUsed = True
        Required = True
        XL_ColName = 'gl_Num'
      end
      item
        Desc = 'كد محل'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'gl_Code'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        XL_ColName = 'gl_Code'
      end
      item
        Desc = 'شماره سطح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'gl_Level'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        XL_ColName = 'gl_Level'
      end
      item
        Desc = 'وضعيت زيرگروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'gl_CDC'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'فاقد زيرگروه'
          'زيرگروه 1 رقمي'
          'زيرگروه 2 رقمي'
          'زيرگروه 3 رقمي'
          'زيرگروه 4 رقمي'
          'زيرگروه 5 رقمي'
          'زيرگروه 6 رقمي'
          'زيرگروه 7 رقمي'
          'زيرگروه 8 رقمي'
          'زيرگروه 9 رقمي')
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
        XL_ColName = 'gl_CDC'
      end
      item
        Desc = 'درج ''/'' در كد محلهاي زيرگروه'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'gl_DCC'
        AlwaysUsed = True
        Required = True
        BoolDisplayVals = 'بله;خير'
        XL_ColName = 'gl_DCC'
      end
      item
        Desc = 'نام محل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'gl_Name'
        AlwaysUsed = True
        Required = True
        XL_ColName = 'gl_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) محل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'gl_OName'
        XL_ColName = 'gl_OName'
      end
      item
        Desc = 'تقسيمات كشوري'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'gl_StateCat'
        AlwaysUsed = True
        Required = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'تعيين نشده'
          'استان'
          'شهرستان'
          'شهر')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        XL_ColName = 'gl_StateCat'
      end
      item
        Desc = 'عرض و طول جغرافیایی'
        DataType = dftString
        Size = 40
        Kind = dfkData
        FieldName = 'gl_Coord'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب از نقشه گوگل'
        OnValidate = gl_CoordValidate
        OnEditBtnClick = gl_CoordEditBtnClick
        XL_ColName = 'gl_Coord'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'gl_Note'
        Sortability = dsNever
        XL_ColName = 'gl_Note'
      end>
  end
  object dsd_GeoLocComplete: TDataSetDef
    Desc = 'محلهاي جغرافيايي'
    DSName = 'GeoLocCompleteDS'
    TableName = '_GeoLocs'
    XL_ColPrefixes.Strings = (
      'gl_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'gl_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'gl_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
        XL_ColName = 'gl_Key'
      end
      item
        Desc = 'كليد سرگروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'gl_ParentKey'
        AlwaysUsed = True
        UsageCtrl = ducNone
        XL_ColName = 'gl_ParentKey'
      end
      item
        Desc = 'شماره محل (در گروه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'gl_Num'
        AlwaysUsed = True
        XL_ColName = 'gl_Num'
      end
      item
        Desc = 'كد محل'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'gl_Code'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        XL_ColName = 'gl_Code'
      end
      item
        Desc = 'شماره سطح'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'gl_Level'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = []
        XL_ColName = 'gl_Level'
      end
      item
        Desc = 'وضعيت زيرگروه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'gl_CDC'
        AlwaysUsed = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'فاقد زيرگروه'
          'زيرگروه 1 رقمي'
          'زيرگروه 2 رقمي'
          'زيرگروه 3 رقمي'
          'زيرگروه 4 رقمي'
          'زيرگروه 5 رقمي'
          'زيرگروه 6 رقمي'
          'زيرگروه 7 رقمي'
          'زيرگروه 8 رقمي'
          'زيرگروه 9 رقمي')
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
        XL_ColName = 'gl_CDC'
      end
      item
        Desc = 'درج ''/'' در كد محلهاي زيرگروه'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'gl_DCC'
        AlwaysUsed = True
        BoolDisplayVals = 'بله;خير'
        XL_ColName = 'gl_DCC'
      end
      item
        Desc = 'نام محل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'gl_Name'
        AlwaysUsed = True
        XL_ColName = 'gl_Name'
      end
      item
        Desc = 'نام ديگر (لاتين) محل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'gl_OName'
        XL_ColName = 'gl_OName'
      end
      item
        Desc = 'تقسيمات كشوري'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'gl_StateCat'
        AlwaysUsed = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'تعيين نشده'
          'استان'
          'شهرستان'
          'شهر')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3')
        XL_ColName = 'gl_StateCat'
      end
      item
        Desc = 'عرض و طول جغرافیایی'
        DataType = dftString
        Size = 40
        Kind = dfkData
        FieldName = 'gl_Coord'
        AlwaysUsed = True
        EditStyle = desEllipsis
        EllipsisHint = 'انتخاب از نقشه گوگل'
        OnValidate = gl_CoordValidate
        OnEditBtnClick = gl_CoordEditBtnClick
        XL_ColName = 'gl_Coord'
      end
      item
        Desc = 'يادداشت'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'gl_Note'
        Sortability = dsNever
        XL_ColName = 'gl_Note'
      end>
  end
  object dsd_GeoLocList: TDataSetDef
    Desc = 'فهرست محلهاي جغرافيايي'
    DSName = 'GeoLocListDS'
    TableName = '_GeoLocs'
    XL_ColPrefixes.Strings = (
      'gl_')
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'gl_Order'
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_GeoLocComplete'
      end>
  end
  object dd_GeoLocs: TDataDef
    Desc = 'درخت محلهاي جغرافيايي'
    DescZpd = 'فهرست محلهاي جغرافيايي'
    _DataSetDef = dsd_GeoLocs
    SendProviderOptions = True
    DDId = 11
    XL_BaseLOName = 'OrvaGeoLocTree'
    VirtualFields = <
      item
        Desc = 'كد محل سرگروه'
        ContentId = 1
        DataType = dftCode
        UsageCtrl = ducScrOnly
      end
      item
        Desc = 'نام محل سرگروه'
        ContentId = 2
        DataType = dftWideString
        UsageCtrl = ducScrOnly
      end
      item
        Desc = 'شماره سطح محلهاي اين گروه'
        ContentId = 3
        DataType = dftInteger
        UsageCtrl = ducScrOnly
      end
      item
        Desc = 'تعداد ارقام شماره محلهاي اين گروه'
        ContentId = 4
        DataType = dftInteger
        UsageCtrl = ducScrOnly
      end>
    OnGetVDataInFrame = dd_GeoLocsGetVDataInFrame
  end
  object dd_GeoLocList: TDataDef
    Desc = 'فهرست محلهاي جغرافيايي'
    _DataSetDef = dsd_GeoLocList
    DDId = 11
    XL_BaseLOName = 'OrvaGeoLocList'
    VirtualFields = <
      item
        Desc = 'توصيف سطرهاي گزارش'
        ContentId = 1
        DataType = dftWideString
        UsageCtrl = ducPrnOnly
      end>
  end
end
