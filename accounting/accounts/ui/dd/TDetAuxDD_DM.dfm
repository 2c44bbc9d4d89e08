object DetAuxDD_DM: TDetAuxDD_DM
  OnCreate = DataModuleCreate
  object dsd_DetAux: TDataSetDef
    Desc = 'يادداشت و شرحهاي استاندارد تفصيلي'
    DSName = 'DetAuxDS'
    TableName = '_Dets'
    JoinTables = <
      item
        TableName = '_Depts'
        JoinKind = jkLeftOuter
        JoinExp = 'det_Dept = dpt_Num'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_Key'
        ReadOnly = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        XL_ColName = 'det_Key'
        AlwaysUsed = True
      end
      item
        Desc = 'كد تفصيلي'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'det_Code'
        XL_ColName = 'det_Code'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام تفصيلي'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_Name'
        XL_ColName = 'det_Name'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'det_OtherName'
        XL_ColName = 'det_OtherName'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        Desc = 'غير وابسته به يک بخش خاص'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'det_DeptFree'
        BoolDisplayVals = 'بله;خير'
        XL_ColName = 'det_DeptFree'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره بخش (شعبه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'det_Dept'
        XL_ColName = 'det_Dept'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'بخش (شعبه)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'det_DeptName'
        SQLExpr = 'dpt_Name'
        JoinTableName = '_Depts'
        XL_ColName = 'det_DeptName'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'يادداشت'
        DataType = dftBlob
        Kind = dfkData
        FieldName = 'det_Note'
        BlobType = dbtRichText
        Sortability = dsNever
        Searchability = dsNever
        XL_ColName = 'det_Note'
        RangeInf.MaxBlobSizeKB = 200
        AlwaysUsed = True
      end
      item
        Desc = 'شرحهاي استاندارد'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'det_StdDescs'
        Sortability = dsNever
        XL_ColName = 'det_StdDescs'
        RangeInf.MaxBlobSizeKB = 64
        AlwaysUsed = True
      end>
  end
  object dd_DetAux: TDataDef
    Desc = 'يادداشت و شرحهاي استاندارد تفصيلي'
    _DataSetDef = dsd_DetAux
    DDId = 115
    VirtualFields = <
      item
        Desc = 'كد تفصيلي سرگروه'
        ContentId = 1
        DataType = dftCode
      end
      item
        Desc = 'نام تفصيلي سرگروه'
        ContentId = 2
        DataType = dftWideString
      end
      item
        Desc = 'شماره سطح تفصيليهاي اين گروه'
        ContentId = 3
        DataType = dftInteger
      end
      item
        Desc = 'تعداد ارقام شماره تفصيليهاي اين گروه'
        ContentId = 4
        DataType = dftInteger
      end
      item
        Desc = 'کلاس تفصيليهاي اين گروه'
        ContentId = 5
        DataType = dftWideString
      end>
    OnGetVDataInFrame = dd_DetAuxGetVDataInFrame
  end
end
