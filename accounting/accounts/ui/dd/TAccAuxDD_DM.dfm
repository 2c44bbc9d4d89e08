object AccAuxDD_DM: TAccAuxDD_DM
  OnCreate = DataModuleCreate
  object dsd_AccAux: TDataSetDef
    Desc = 'يادداشت و شرحهاي استاندارد حساب'
    DSName = 'AccAuxDS'
    TableName = '_Accs'
    JoinTables = <
      item
        TableName = '_Depts'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_Dept = dpt_Num'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_Key'
        ReadOnly = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        XL_ColName = 'acc_Key'
        AlwaysUsed = True
      end
      item
        Desc = 'كد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'acc_Code'
        XL_ColName = 'acc_Code'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acc_Name'
        XL_ColName = 'acc_Name'
        Required = True
      end
      item
        Desc = 'كد ديگر'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'acc_OCode'
        XL_ColName = 'acc_OCode'
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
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
        FieldName = 'AccTags'
      end
      item
        Desc = 'غير وابسته به يک بخش خاص'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'acc_DeptFree'
        BoolDisplayVals = 'بله;خير'
        XL_ColName = 'acc_DeptFree'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'شماره بخش (شعبه)'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acc_Dept'
        XL_ColName = 'acc_Dept'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'بخش (شعبه)'
        DataType = dftWideString
        Size = 250
        Kind = dfkData
        FieldName = 'acc_DeptName'
        SQLExpr = 'dpt_Name'
        JoinTableName = '_Depts'
        XL_ColName = 'acc_DeptName'
        ReadOnly = True
        ProviderFlags = []
      end
      item
        Desc = 'يادداشت'
        DataType = dftBlob
        Kind = dfkData
        FieldName = 'acc_Note'
        BlobType = dbtRichText
        Sortability = dsNever
        Searchability = dsNever
        XL_ColName = 'acc_Note'
        RangeInf.MaxBlobSizeKB = 200
        AlwaysUsed = True
      end
      item
        Desc = 'شرحهاي استاندارد'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'acc_StdDescs'
        Sortability = dsNever
        XL_ColName = 'acc_StdDescs'
        RangeInf.MaxBlobSizeKB = 64
        AlwaysUsed = True
      end>
  end
  object dd_AccAux: TDataDef
    Desc = 'يادداشت و شرحهاي استاندارد حساب'
    _DataSetDef = dsd_AccAux
    DDId = 114
    OnGetVDataInFrame = dd_AccAuxGetVDataInFrame
  end
end
