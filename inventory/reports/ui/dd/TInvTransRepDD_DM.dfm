object InvTransRepDD_DM: TInvTransRepDD_DM
  OnCreate = DataModuleCreate
  object dsd_AggFields: TDataSetDef
    Desc = 'مبناي سرجمع'
    JoinTables = <
      item
        TableName = '_ITAggSource'
        JoinKind = jkLeftOuter
        JoinExp = 'AggCode = itr_AggCode'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'itr_DisplayOrder'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_AggKey'
        JoinTableName = '_ITAggSource'
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'كد مبناي سرجمع'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'itr_AggCode'
        JoinTableName = '_ITAggSource'
        AlwaysUsed = True
      end
      item
        Desc = 'نام مبناي سرجمع'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_AggName'
        JoinTableName = '_ITAggSource'
      end
      item
        Desc = 'نام ديگر (لاتين) مبناي سرجمع'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itr_AggOName'
        JoinTableName = '_ITAggSource'
      end>
  end
  object dsd_DebCreFields: TDataSetDef
    Desc = 'سرجمع تغييرات'
    JoinTables = <
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'EffUnit = ut_Num'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_Unit'
        SQLExpr = 'EffUnit'
        AlwaysUsed = True
        Visible = False
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_SU'
        SQLExpr = 'NULL'
        IsAggregate = True
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'كد واحد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_UnitCode'
        SQLExpr = 'ut_Code'
        ReadOnly = True
        JoinTableName = '_Units'
        AlwaysUsed = True
        CanGroup = True
      end
      item
        Desc = 'نام واحد'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'itr_UnitName'
        SQLExpr = 'ut_Name'
        ReadOnly = True
        JoinTableName = '_Units'
      end
      item
        Desc = 'علامت اختصاري واحد'
        DataType = dftWideString
        Size = 10
        Kind = dfkData
        FieldName = 'itr_UnitAbbrev'
        SQLExpr = 'ut_Abbrev'
        ReadOnly = True
        JoinTableName = '_Units'
      end
      item
        Desc = 'افزايش مقدار موجودي'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebAmount'
        SQLExpr = 'Sum(DebAmount)'
        IsAggregate = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_Unit'
      end
      item
        Desc = 'كاهش مقدار موجودي'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CreAmount'
        SQLExpr = 'Sum(CreAmount)'
        IsAggregate = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_Unit'
      end
      item
        Desc = 'تغيير در مقدار موجودي (افزايش مثبت)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebPosAmount'
        SQLExpr = 'Sum(DebAmount - CreAmount)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_Unit'
      end
      item
        Desc = 'تغيير در مقدار موجودي (كاهش مثبت)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CrePosAmount'
        SQLExpr = 'Sum(CreAmount - DebAmount)'
        IsAggregate = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_Unit'
      end
      item
        Desc = 'افزايش بهاي موجودي'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebPrice'
        SQLExpr = 'Sum(DebPrice)'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'كاهش بهاي موجودي'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CrePrice'
        SQLExpr = 'Sum(CrePrice)'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'تغيير در بهاي موجودي (افزايش مثبت)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebPosPrice'
        SQLExpr = 'Sum(DebPrice - CrePrice)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'تغيير در بهاي موجودي (كاهش مثبت)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CrePosPrice'
        SQLExpr = 'Sum(CrePrice - DebPrice)'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'افزايش مقدار موجودي برحسب واحد خاص'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebSUAmount'
        SQLExpr = 'Sum(DebSUAmount)'
        IsAggregate = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
      end
      item
        Desc = 'كاهش مقدار موجودي برحسب واحد خاص'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CreSUAmount'
        SQLExpr = 'Sum(CreSUAmount)'
        IsAggregate = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
      end
      item
        Desc = 'تغيير در مقدار موجودي برحسب واحد خاص (افزايش مثبت)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebPosSUAmount'
        SQLExpr = 'Sum(DebSUAmount - CreSUAmount)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
      end
      item
        Desc = 'تغيير در مقدار موجودي برحسب واحد خاص (كاهش مثبت)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CrePosSUAmount'
        SQLExpr = 'Sum(CreSUAmount - DebSUAmount)'
        IsAggregate = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
      end
      item
        Desc = 'حساب موجودي كالا - بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebInHand'
        SQLExpr = 'Sum(DebInHand)'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CreInHand'
        SQLExpr = 'Sum(CreInHand)'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebPosInHand'
        SQLExpr = 'Sum(DebInHand - CreInHand)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CrePosInHand'
        SQLExpr = 'Sum(CreInHand - DebInHand)'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - رخدادهاي ورود'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_RcvInDev'
        SQLExpr = 'Sum(RcvInDev)'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - رخدادهاي خروج'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_ExtInDev'
        SQLExpr = 'Sum(ExtInDev)'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebInDev'
        SQLExpr = 'Sum(DebInDev)'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CreInDev'
        SQLExpr = 'Sum(CreInDev)'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebPosInDev'
        SQLExpr = 'Sum(DebInDev - CreInDev)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CrePosInDev'
        SQLExpr = 'Sum(CreInDev - DebInDev)'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'يكي از اجزاء افزايش مقدار موجودي'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebAmount_'
        SQLExpr = 'DebAmount'
        IsAggregate = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_Unit'
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'يكي از اجزاء كاهش مقدار موجودي'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CreAmount_'
        SQLExpr = 'CreAmount'
        IsAggregate = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_Unit'
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'يكي از اجزاء تغيير در مقدار موجودي (افزايش مثبت)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebPosAmount_'
        SQLExpr = 'DebAmount - CreAmount'
        IsAggregate = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_Unit'
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'يكي از اجزاء تغيير در مقدار موجودي (كاهش مثبت)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CrePosAmount_'
        SQLExpr = 'CreAmount - DebAmount'
        IsAggregate = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_Unit'
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'يكي از اجزاء افزايش مقدار موجودي برحسب واحد خاص'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebSUAmount_'
        SQLExpr = 'DebSUAmount'
        IsAggregate = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'يكي از اجزاء كاهش مقدار موجودي برحسب واحد خاص'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CreSUAmount_'
        SQLExpr = 'CreSUAmount'
        IsAggregate = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'يكي از اجزاء تغيير در مقدار موجودي برحسب واحد خاص (افزايش مثبت)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebPosSUAmount_'
        SQLExpr = 'DebSUAmount - CreSUAmount'
        IsAggregate = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'يكي از اجزاء تغيير در مقدار موجودي برحسب واحد خاص (كاهش مثبت)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CrePosSUAmount_'
        SQLExpr = 'CreSUAmount - DebSUAmount'
        IsAggregate = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
        Searchability = dsNever
        Sortability = dsNever
      end
      item
        Desc = 'يكي از اجزاء افزايش بهاي موجودي'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebPrice_'
        SQLExpr = 'DebPrice'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Searchability = dsNever
        Sortability = dsNever
        Tag = 65536
      end
      item
        Desc = 'يكي از اجزاء كاهش بهاي موجودي'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CrePrice_'
        SQLExpr = 'CrePrice'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Searchability = dsNever
        Sortability = dsNever
        Tag = 65536
      end
      item
        Desc = 'يكي از اجزاء تغيير در بهاي موجودي (افزايش مثبت)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebPosPrice_'
        SQLExpr = 'DebPrice - CrePrice'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Searchability = dsNever
        Sortability = dsNever
        Tag = 65536
      end
      item
        Desc = 'يكي از اجزاء تغيير در بهاي موجودي (كاهش مثبت)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CrePosPrice_'
        SQLExpr = 'CrePrice - DebPrice'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Searchability = dsNever
        Sortability = dsNever
        Tag = 65536
      end
      item
        Desc = 'يكي از اجزاء حساب موجودي كالا - بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebInHand_'
        SQLExpr = 'DebInHand'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Searchability = dsNever
        Sortability = dsNever
        Tag = 65536
      end
      item
        Desc = 'يكي از اجزاء حساب موجودي كالا - بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CreInHand_'
        SQLExpr = 'CreInHand'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Searchability = dsNever
        Sortability = dsNever
        Tag = 65536
      end
      item
        Desc = 'يكي از اجزاء حساب موجودي كالا - بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebPosInHand_'
        SQLExpr = 'DebInHand - CreInHand'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Searchability = dsNever
        Sortability = dsNever
        Tag = 65536
      end
      item
        Desc = 'يكي از اجزاء حساب موجودي كالا - بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CrePosInHand_'
        SQLExpr = 'CreInHand - DebInHand'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Searchability = dsNever
        Sortability = dsNever
        Tag = 65536
      end
      item
        Desc = 'يكي از اجزاء حساب انحراف خريد - بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebInDev_'
        SQLExpr = 'DebInDev'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Searchability = dsNever
        Sortability = dsNever
        Tag = 65536
      end
      item
        Desc = 'يكي از اجزاء حساب انحراف خريد - بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CreInDev_'
        SQLExpr = 'CreInDev'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Searchability = dsNever
        Sortability = dsNever
        Tag = 65536
      end
      item
        Desc = 'يكي از اجزاء حساب انحراف خريد - بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebPosInDev_'
        SQLExpr = 'DebInDev - CreInDev'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Searchability = dsNever
        Sortability = dsNever
        Tag = 65536
      end
      item
        Desc = 'يكي از اجزاء حساب انحراف خريد - بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CrePosInDev_'
        SQLExpr = 'CreInDev - DebInDev'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Searchability = dsNever
        Sortability = dsNever
        Tag = 65536
      end
      item
        Desc = 'يكي از اجزاء حساب انحراف خريد - رخدادهاي ورود'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_RcvInDev_'
        SQLExpr = 'RcvInDev'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Searchability = dsNever
        Sortability = dsNever
        Tag = 65536
      end
      item
        Desc = 'يكي از اجزاء حساب انحراف خريد - رخدادهاي خروج'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_ExtInDev_'
        SQLExpr = 'ExtInDev'
        IsAggregate = True
        UnitRelation = urMainCurrBased
        Searchability = dsNever
        Sortability = dsNever
        Tag = 65536
      end
      item
        Desc = 'dsd_RemFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_RemFields'
      end>
  end
  object dsd_RemFields: TDataSetDef
    Desc = 'مانده تا اين سطر'
    Fields = <
      item
        Desc = 'موجودي تا اين سطر'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'itr_DebRemAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_Unit'
        Sortability = dsNever
        XL_ColName = 'DebRemAmount'
      end
      item
        Desc = 'موجودي تا اين سطر (با علامت منفي)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'itr_CreRemAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_Unit'
        Sortability = dsNever
        XL_ColName = 'CreRemAmount'
      end
      item
        Desc = 'بهاي موجودي تا اين سطر'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'itr_DebRemPrice'
        UnitRelation = urMainCurrBased
        Sortability = dsNever
        Tag = 65536
        XL_ColName = 'DebRemPrice'
      end
      item
        Desc = 'بهاي موجودي تا اين سطر (با علامت منفي)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'itr_CreRemPrice'
        UnitRelation = urMainCurrBased
        Sortability = dsNever
        Tag = 65536
        XL_ColName = 'CreRemPrice'
      end
      item
        Desc = 'موجودي برحسب واحد خاص تا اين سطر'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'itr_DebRemSUAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
        Sortability = dsNever
        XL_ColName = 'DebRemSUAmount'
      end
      item
        Desc = 'موجودي برحسب واحد خاص تا اين سطر (با علامت منفي)'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'itr_CreRemSUAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
        Sortability = dsNever
        XL_ColName = 'CreRemSUAmount'
      end
      item
        Desc = 'حساب موجودي كالا - مانده بدهكار مثبت تا اين سطر'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'itr_DebRemInHand'
        UnitRelation = urMainCurrBased
        Sortability = dsNever
        Tag = 65536
        XL_ColName = 'DebRemInHand'
      end
      item
        Desc = 'حساب موجودي كالا - مانده بستانكار مثبت تا اين سطر'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'itr_CreRemInHand'
        UnitRelation = urMainCurrBased
        Sortability = dsNever
        Tag = 65536
        XL_ColName = 'CreRemInHand'
      end
      item
        Desc = 'حساب انحراف خريد - مانده بدهكار مثبت تا اين سطر'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'itr_DebRemInDev'
        UnitRelation = urMainCurrBased
        Sortability = dsNever
        Tag = 65536
        XL_ColName = 'DebRemInDev'
      end
      item
        Desc = 'حساب انحراف خريد - مانده بستانكار مثبت تا اين سطر'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkCltIntCalc
        FieldName = 'itr_CreRemInDev'
        UnitRelation = urMainCurrBased
        Sortability = dsNever
        Tag = 65536
        XL_ColName = 'CreRemInDev'
      end>
  end
  object dsd_DateLedgerFields: TDataSetDef
    Desc = 'محدوده هاي زماني'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'itr_DisplayOrder'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'tr_Key'
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'از تاريخ'
        DataType = dftDate
        Kind = dfkCltIntCalc
        FieldName = 'dl_StDate'
        AlwaysUsed = True
        XL_ColName = 'StDate'
      end
      item
        Desc = 'تا تاريخ'
        DataType = dftDate
        Kind = dfkCltIntCalc
        FieldName = 'dl_EndDate'
        AlwaysUsed = True
        XL_ColName = 'EndDate'
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltIntCalc
        FieldName = 'tr_Desc'
        XL_ColName = 'Desc'
      end
      item
        Desc = 'شرح ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkCltIntCalc
        FieldName = 'tr_ODesc'
        XL_ColName = 'ODesc'
      end>
  end
  object dsd_DayLedgerFields: TDataSetDef
    Desc = 'جمع روزانه'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_Unit'
        SQLExpr = 'EffUnit'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftDateTime
        Kind = dfkData
        FieldName = 'AggDate'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum0'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum1'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum2'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum3'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum4'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum5'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum6'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum7'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum8'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum9'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum10'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum11'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum12'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum13'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum14'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum15'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum16'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum17'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum18'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum19'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum20'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ColNum21'
        AlwaysUsed = True
        UsageCtrl = ducNone
      end
      item
        Desc = 'افزايش مقدار موجودي'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebAmount'
        SQLExpr = 'Sum(DebAmount)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_Unit'
      end
      item
        Desc = 'كاهش مقدار موجودي'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CreAmount'
        SQLExpr = 'Sum(CreAmount)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_Unit'
      end
      item
        Desc = 'افزايش بهاي موجودي'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebPrice'
        SQLExpr = 'Sum(DebPrice)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'كاهش بهاي موجودي'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CrePrice'
        SQLExpr = 'Sum(CrePrice)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'افزايش مقدار موجودي برحسب واحد خاص'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebSUAmount'
        SQLExpr = 'Sum(DebSUAmount)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
      end
      item
        Desc = 'كاهش مقدار موجودي برحسب واحد خاص'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CreSUAmount'
        SQLExpr = 'Sum(CreSUAmount)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urUnitBased
        UnitIdFieldName = 'itr_SU'
      end
      item
        Desc = 'حساب موجودي كالا - بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebInHand'
        SQLExpr = 'Sum(DebInHand)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CreInHand'
        SQLExpr = 'Sum(CreInHand)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - رخدادهاي ورود'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_RcvInDev'
        SQLExpr = 'Sum(RcvInDev)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - رخدادهاي خروج'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_ExtInDev'
        SQLExpr = 'Sum(ExtInDev)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_DebInDev'
        SQLExpr = 'Sum(DebInDev)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'itr_CreInDev'
        SQLExpr = 'Sum(CreInDev)'
        IsAggregate = True
        AlwaysUsed = True
        UnitRelation = urMainCurrBased
        Tag = 65536
      end>
  end
  object dsd_CICDebCreFields: TDataSetDef
    Desc = 'سرجمع تغييرات محاسبه شده'
    Fields = <
      item
        Desc = 'dsd_DebCreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DebCreFields'
      end>
  end
  object dsd_InvAccDetFields: TDataSetDef
    Desc = 'تركيب حساب و تفصيلي'
    JoinTables = <
      item
        TableName = '_Accs'
        JoinKind = jkLeftOuter
        JoinExp = 'acc_Key = -1'
      end
      item
        TableName = '_Dets d1'
        JoinKind = jkLeftOuter
        JoinExp = 'd1.det_Key = -1'
      end
      item
        TableName = '_Dets d2'
        JoinKind = jkLeftOuter
        JoinExp = 'd2.det_Key = -1'
      end
      item
        TableName = '_Dets d3'
        JoinKind = jkLeftOuter
        JoinExp = 'd3.det_Key = -1'
      end
      item
        TableName = '_Dets d4'
        JoinKind = jkLeftOuter
        JoinExp = 'd4.det_Key = -1'
      end
      item
        TableName = '_Dets d5'
        JoinKind = jkLeftOuter
        JoinExp = 'd5.det_Key = -1'
      end>
    Fields = <
      item
        Desc = 'كليد حساب'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acd_AccKey'
        SQLExpr = 'acc_Key'
        ReadOnly = True
        JoinTableName = '_Accs'
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'كد حساب'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'acd_AccCode'
        SQLExpr = 'acc_Code'
        ReadOnly = True
        JoinTableName = '_Accs'
      end
      item
        Desc = 'نام حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acd_AccName'
        SQLExpr = 'acc_Name'
        ReadOnly = True
        JoinTableName = '_Accs'
        AlwaysUsed = True
      end
      item
        Desc = 'نام ديگر (لاتين) حساب'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acd_AccOName'
        SQLExpr = 'acc_OtherName'
        ReadOnly = True
        JoinTableName = '_Accs'
      end
      item
        Desc = 'كليد تفصيلي 1'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acd_Det1Key'
        SQLExpr = 'd1.det_Key'
        ReadOnly = True
        JoinTableName = '_Dets d1'
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'كد تفصيلي 1'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'acd_Det1Code'
        SQLExpr = 'd1.det_Code'
        ReadOnly = True
        JoinTableName = '_Dets d1'
      end
      item
        Desc = 'نام تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acd_Det1Name'
        SQLExpr = 'd1.det_Name'
        ReadOnly = True
        JoinTableName = '_Dets d1'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 1'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acd_Det1OName'
        SQLExpr = 'd1.det_OtherName'
        ReadOnly = True
        JoinTableName = '_Dets d1'
      end
      item
        Desc = 'كليد تفصيلي 2'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acd_Det2Key'
        SQLExpr = 'd2.det_Key'
        ReadOnly = True
        JoinTableName = '_Dets d2'
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'كد تفصيلي 2'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'acd_Det2Code'
        SQLExpr = 'd2.det_Code'
        ReadOnly = True
        JoinTableName = '_Dets d2'
      end
      item
        Desc = 'نام تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acd_Det2Name'
        SQLExpr = 'd2.det_Name'
        ReadOnly = True
        JoinTableName = '_Dets d2'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 2'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acd_Det2OName'
        SQLExpr = 'd2.det_OtherName'
        ReadOnly = True
        JoinTableName = '_Dets d2'
      end
      item
        Desc = 'كليد تفصيلي 3'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acd_Det3Key'
        SQLExpr = 'd3.det_Key'
        ReadOnly = True
        JoinTableName = '_Dets d3'
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'كد تفصيلي 3'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'acd_Det3Code'
        SQLExpr = 'd3.det_Code'
        ReadOnly = True
        JoinTableName = '_Dets d3'
      end
      item
        Desc = 'نام تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acd_Det3Name'
        SQLExpr = 'd3.det_Name'
        ReadOnly = True
        JoinTableName = '_Dets d3'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 3'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acd_Det3OName'
        SQLExpr = 'd3.det_OtherName'
        ReadOnly = True
        JoinTableName = '_Dets d3'
      end
      item
        Desc = 'كليد تفصيلي 4'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acd_Det4Key'
        SQLExpr = 'd4.det_Key'
        ReadOnly = True
        JoinTableName = '_Dets d4'
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'كد تفصيلي 4'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'acd_Det4Code'
        SQLExpr = 'd4.det_Code'
        ReadOnly = True
        JoinTableName = '_Dets d4'
      end
      item
        Desc = 'نام تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acd_Det4Name'
        SQLExpr = 'd4.det_Name'
        ReadOnly = True
        JoinTableName = '_Dets d4'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 4'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acd_Det4OName'
        SQLExpr = 'd4.det_OtherName'
        ReadOnly = True
        JoinTableName = '_Dets d4'
      end
      item
        Desc = 'كليد تفصيلي 5'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'acd_Det5Key'
        SQLExpr = 'd5.det_Key'
        ReadOnly = True
        JoinTableName = '_Dets d5'
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'كد تفصيلي 5'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'acd_Det5Code'
        SQLExpr = 'd5.det_Code'
        ReadOnly = True
        JoinTableName = '_Dets d5'
      end
      item
        Desc = 'نام تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acd_Det5Name'
        SQLExpr = 'd5.det_Name'
        ReadOnly = True
        JoinTableName = '_Dets d5'
      end
      item
        Desc = 'نام ديگر (لاتين) تفصيلي 5'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'acd_Det5OName'
        SQLExpr = 'd5.det_OtherName'
        ReadOnly = True
        JoinTableName = '_Dets d5'
      end>
  end
  object dsd_MTMats: TDataSetDef
    Desc = 'كالاها'
    DSName = 'MatsDS'
    TableName = '_Mats'
    Fields = <
      item
        Desc = 'dsd_MatComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatComplete'
      end>
    XL_ColPrefixes.Strings = (
      'mat_')
  end
  object dsd_MTTranses: TDataSetDef
    Desc = 'رخدادهاي انبار'
    DSName = 'InvTransesDS'
    TableName = '_Transes'
    Fields = <
      item
        Desc = 'dsd_InvTransesComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvTransesComplete'
      end
      item
        Desc = 'dsd_RemFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_RemFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_LineKind'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        Visible = False
      end>
    MasterDataSetDef = dsd_MTMats
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
  end
  object dd_MatTranses: TDataDef
    Desc = 'كارت كالا'
    DescZfd = 'كارت كالا'
    DescZpd = 'كارت كالا'
    _DataSetDef = dsd_MTMats
    DDId = 220
    XL_BaseLOName = 'OrvaITRMatList'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dsd_MATMats: TDataSetDef
    Desc = 'كالاها'
    DSName = 'MatsDS'
    TableName = '_Mats'
    Fields = <
      item
        Desc = 'dsd_MatComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatComplete'
      end>
    XL_ColPrefixes.Strings = (
      'mat_')
  end
  object dsd_MATTranses: TDataSetDef
    Desc = 'سرجمع رخدادها'
    DSName = 'InvTransesDS'
    TableName = 'ByTableSQL'
    Fields = <
      item
        Desc = 'dsd_AggFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AggFields'
      end
      item
        Desc = 'dsd_DebCreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DebCreFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_LineKind'
        SQLExpr = 'cast(null as int)'
        IsAggregate = True
        AlwaysUsed = True
        Visible = False
      end>
    MasterDataSetDef = dsd_MATMats
    XL_ColPrefixes.Strings = (
      'itr_')
  end
  object dd_MatAggedTranses: TDataDef
    Desc = 'تفكيك عمليات كالا'
    DescZfd = 'تفكيك عمليات كالا'
    DescZpd = 'تفكيك عمليات كالا'
    _DataSetDef = dsd_MATMats
    DDId = 221
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dsd_MDLMats: TDataSetDef
    Desc = 'كالاها'
    DSName = 'MatsDS'
    TableName = '_Mats'
    Fields = <
      item
        Desc = 'dsd_MatComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatComplete'
      end>
    XL_ColPrefixes.Strings = (
      'mat_')
  end
  object dsd_MDLDateLedger: TDataSetDef
    Desc = 'محدوده هاي زماني'
    DSName = 'TransesDS'
    TableName = '_Transes'
    Fields = <
      item
        Desc = 'dsd_DateLedgerFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DateLedgerFields'
      end
      item
        Desc = 'dsd_CICDebCreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_CICDebCreFields'
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'itr_LineKind'
        AlwaysUsed = True
        Visible = False
      end>
    WhereClause = ':mat_Key = -tr_Key'
    MasterDataSetDef = dsd_MDLMats
  end
  object dsd_MDLDayLedger: TDataSetDef
    Desc = 'جمع روزانه'
    DSName = 'InvTransesDS'
    TableName = 'ByTableSQL'
    Fields = <
      item
        Desc = 'dsd_DayLedgerFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DayLedgerFields'
      end>
    OrderByClause = 'itr_Unit, AggDate'
    MasterDataSetDef = dsd_MDLMats
    UsageCtrl = ducNone
  end
  object dd_MatDateLedger: TDataDef
    Desc = 'خلاصه عمليات كالا'
    DescZfd = 'خلاصه عمليات كالا'
    DescZpd = 'خلاصه عمليات كالا'
    _DataSetDef = dsd_MDLMats
    DDId = 222
    XL_BaseLOName = 'OrvaITRMatDL'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dsd_ICTCenters: TDataSetDef
    Desc = 'مراكز'
    DSName = 'InvCentersDS'
    TableName = '_InvCenters'
    Fields = <
      item
        Desc = 'dsd_InvCenterComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvCenterComplete'
      end>
    XL_ColPrefixes.Strings = (
      'ic_')
  end
  object dsd_ICTTranses: TDataSetDef
    Desc = 'رخدادهاي انبار'
    DSName = 'InvTransesDS'
    TableName = '_Transes'
    Fields = <
      item
        Desc = 'dsd_InvTransesComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvTransesComplete'
      end
      item
        Desc = 'dsd_RemFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_RemFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_LineKind'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        Visible = False
      end>
    MasterDataSetDef = dsd_ICTCenters
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
  end
  object dd_InvCenterTranses: TDataDef
    Desc = 'كارت مركز مصرف يا تامين كالا'
    DescZfd = 'كارت مركز مصرف يا تامين كالا'
    DescZpd = 'كارت مركز مصرف يا تامين كالا'
    _DataSetDef = dsd_ICTCenters
    DDId = 223
    XL_BaseLOName = 'OrvaITRICList'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dsd_ICATCenters: TDataSetDef
    Desc = 'مراكز'
    DSName = 'InvCentersDS'
    TableName = '_InvCenters'
    Fields = <
      item
        Desc = 'dsd_InvCenterComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvCenterComplete'
      end>
    XL_ColPrefixes.Strings = (
      'ic_')
  end
  object dsd_ICATTranses: TDataSetDef
    Desc = 'سرجمع رخدادها'
    DSName = 'InvTransesDS'
    TableName = 'ByTableSQL'
    Fields = <
      item
        Desc = 'dsd_AggFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AggFields'
      end
      item
        Desc = 'dsd_DebCreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DebCreFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_LineKind'
        SQLExpr = 'cast(null as int)'
        IsAggregate = True
        AlwaysUsed = True
        Visible = False
      end>
    MasterDataSetDef = dsd_ICATCenters
    XL_ColPrefixes.Strings = (
      'itr_')
  end
  object dd_InvCenterAggedTranses: TDataDef
    Desc = 'تفكيك عمليات مركز مصرف يا تامين كالا'
    DescZfd = 'تفكيك عمليات مركز مصرف يا تامين كالا'
    DescZpd = 'تفكيك عمليات مركز مصرف يا تامين كالا'
    _DataSetDef = dsd_ICATCenters
    DDId = 224
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dsd_ICDLCenters: TDataSetDef
    Desc = 'مراكز'
    DSName = 'InvCentersDS'
    TableName = '_InvCenters'
    Fields = <
      item
        Desc = 'dsd_InvCenterComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvCenterComplete'
      end>
    XL_ColPrefixes.Strings = (
      'ic_')
  end
  object dsd_ICDLDateLedger: TDataSetDef
    Desc = 'محدوده هاي زماني'
    DSName = 'TransesDS'
    TableName = '_Transes'
    Fields = <
      item
        Desc = 'dsd_DateLedgerFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DateLedgerFields'
      end
      item
        Desc = 'dsd_CICDebCreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_CICDebCreFields'
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'itr_LineKind'
        AlwaysUsed = True
        Visible = False
      end>
    WhereClause = ':ic_Key = -tr_Key'
    MasterDataSetDef = dsd_ICDLCenters
  end
  object dsd_ICDLDayLedger: TDataSetDef
    Desc = 'جمع روزانه'
    DSName = 'InvTransesDS'
    TableName = 'ByTableSQL'
    Fields = <
      item
        Desc = 'dsd_DayLedgerFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DayLedgerFields'
      end>
    OrderByClause = 'itr_Unit, AggDate'
    MasterDataSetDef = dsd_ICDLCenters
    UsageCtrl = ducNone
  end
  object dd_InvCenterDateLedger: TDataDef
    Desc = 'خلاصه عمليات مركز مصرف يا تامين كالا'
    DescZfd = 'خلاصه عمليات مركز مصرف يا تامين كالا'
    DescZpd = 'خلاصه عمليات مركز مصرف يا تامين كالا'
    _DataSetDef = dsd_ICDLCenters
    DDId = 225
    XL_BaseLOName = 'OrvaITRICDL'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dsd_MSTMatSet: TDataSetDef
    Desc = 'مجموعه كالا'
    DSName = 'MatSetDS'
    TableName = '_MatSets'
    Fields = <
      item
        Desc = 'dsd_MatSetComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatSetComplete'
      end>
    XL_ColPrefixes.Strings = (
      'ms_')
  end
  object dsd_MSTTranses: TDataSetDef
    Desc = 'رخدادهاي انبار'
    DSName = 'InvTransesDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_MSLines'
        JoinExp = 'MSLKey = itr_MatKey'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'dsd_InvTransesComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvTransesComplete'
      end
      item
        Desc = 'dsd_RemFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_RemFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_LineKind'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        Visible = False
      end>
    SuppressAutoMD = True
    MasterDataSetDef = dsd_MSTMatSet
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
  end
  object dd_MatSetTranses: TDataDef
    Desc = 'كارت مجموعه كالا'
    DescZfd = 'كارت مجموعه كالا'
    DescZpd = 'كارت مجموعه كالا'
    _DataSetDef = dsd_MSTMatSet
    DDId = 226
    XL_BaseLOName = 'OrvaITRMatSetList'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dsd_MSATMatSet: TDataSetDef
    Desc = 'مجموعه كالا'
    DSName = 'MatSetDS'
    TableName = '_MatSets'
    Fields = <
      item
        Desc = 'dsd_MatSetComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatSetComplete'
      end>
    XL_ColPrefixes.Strings = (
      'ms_')
  end
  object dsd_MSATTranses: TDataSetDef
    Desc = 'سرجمع رخدادها'
    DSName = 'InvTransesDS'
    TableName = 'ByTableSQL'
    Fields = <
      item
        Desc = 'dsd_AggFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AggFields'
      end
      item
        Desc = 'dsd_DebCreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DebCreFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_LineKind'
        SQLExpr = 'cast(null as int)'
        IsAggregate = True
        AlwaysUsed = True
        Visible = False
      end>
    MasterDataSetDef = dsd_MSATMatSet
    XL_ColPrefixes.Strings = (
      'itr_')
  end
  object dd_MatSetAggedTranses: TDataDef
    Desc = 'تفكيك عمليات مجموعه كالا'
    DescZfd = 'تفكيك عمليات مجموعه كالا'
    DescZpd = 'تفكيك عمليات مجموعه كالا'
    _DataSetDef = dsd_MSATMatSet
    DDId = 227
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dsd_MSDLMatSet: TDataSetDef
    Desc = 'مجموعه كالا'
    DSName = 'MatSetDS'
    TableName = '_MatSets'
    Fields = <
      item
        Desc = 'dsd_MatSetComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatSetComplete'
      end>
    XL_ColPrefixes.Strings = (
      'ms_')
  end
  object dsd_MSDLDateLedger: TDataSetDef
    Desc = 'محدوده هاي زماني'
    DSName = 'TransesDS'
    TableName = '_Transes'
    Fields = <
      item
        Desc = 'dsd_DateLedgerFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DateLedgerFields'
      end
      item
        Desc = 'dsd_CICDebCreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_CICDebCreFields'
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'itr_LineKind'
        AlwaysUsed = True
        Visible = False
      end>
    WhereClause = ':ms_Key = -tr_Key'
    MasterDataSetDef = dsd_MSDLMatSet
  end
  object dsd_MSDLDayLedger: TDataSetDef
    Desc = 'جمع روزانه'
    DSName = 'InvTransesDS'
    TableName = 'ByTableSQL'
    Fields = <
      item
        Desc = 'dsd_DayLedgerFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DayLedgerFields'
      end>
    OrderByClause = 'itr_Unit, AggDate'
    MasterDataSetDef = dsd_MSDLMatSet
    UsageCtrl = ducNone
  end
  object dd_MatSetDateLedger: TDataDef
    Desc = 'خلاصه عمليات مجموعه كالا'
    DescZfd = 'خلاصه عمليات مجموعه كالا'
    DescZpd = 'خلاصه عمليات مجموعه كالا'
    _DataSetDef = dsd_MSDLMatSet
    DDId = 228
    XL_BaseLOName = 'OrvaITRMatSetDL'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dsd_IADTAccDets: TDataSetDef
    Desc = 'تركيب حساب و تفصيلي'
    DSName = 'InvAccDetDS'
    TableName = '_Dummy_Single_Rec'
    TableSQL = '(select X1 = 1) X'
    Fields = <
      item
        Desc = 'dsd_InvAccDetFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvAccDetFields'
      end>
    XL_ColPrefixes.Strings = (
      'acd_')
  end
  object dsd_IADTTranses: TDataSetDef
    Desc = 'رخدادهاي انبار'
    DSName = 'InvTransesDS'
    TableName = '_Transes'
    Fields = <
      item
        Desc = 'dsd_InvTransesComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvTransesComplete'
      end
      item
        Desc = 'dsd_RemFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_RemFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_LineKind'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        Visible = False
      end>
    MasterDataSetDef = dsd_IADTAccDets
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
  end
  object dd_InvAccDetTranses: TDataDef
    Desc = 'كارت عمليات انبار يك تركيب حساب و تفصيلي'
    DescZfd = 'كارت عمليات انبار يك تركيب حساب و تفصيلي'
    DescZpd = 'كارت عمليات انبار يك تركيب حساب و تفصيلي'
    _DataSetDef = dsd_IADTAccDets
    DDId = 229
    XL_BaseLOName = 'OrvaITRADList'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dsd_IADATAccDets: TDataSetDef
    Desc = 'تركيب حساب و تفصيلي'
    DSName = 'InvAccDetDS'
    TableName = '_Dummy_Single_Rec'
    TableSQL = '(select X1 = 1) X'
    Fields = <
      item
        Desc = 'dsd_InvAccDetFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvAccDetFields'
      end>
    XL_ColPrefixes.Strings = (
      'acd_')
  end
  object dsd_IADATTranses: TDataSetDef
    Desc = 'سرجمع رخدادها'
    DSName = 'InvTransesDS'
    TableName = 'ByTableSQL'
    Fields = <
      item
        Desc = 'dsd_AggFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AggFields'
      end
      item
        Desc = 'dsd_DebCreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DebCreFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_LineKind'
        SQLExpr = 'cast(null as int)'
        IsAggregate = True
        AlwaysUsed = True
        Visible = False
      end>
    MasterDataSetDef = dsd_IADATAccDets
    XL_ColPrefixes.Strings = (
      'itr_')
  end
  object dd_InvAccDetAggedTranses: TDataDef
    Desc = 'تفكيك عمليات انبار يك تركيب حساب و تفصيلي'
    DescZfd = 'تفكيك عمليات انبار يك تركيب حساب و تفصيلي'
    DescZpd = 'تفكيك عمليات انبار يك تركيب حساب و تفصيلي'
    _DataSetDef = dsd_IADATAccDets
    DDId = 230
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dsd_IADDLAccDets: TDataSetDef
    Desc = 'تركيب حساب و تفصيلي'
    DSName = 'InvAccDetDS'
    TableName = '_Dummy_Single_Rec'
    TableSQL = '(select X1 = 1) X'
    Fields = <
      item
        Desc = 'dsd_InvAccDetFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvAccDetFields'
      end>
    XL_ColPrefixes.Strings = (
      'acd_')
  end
  object dsd_IADDLDateLedger: TDataSetDef
    Desc = 'محدوده هاي زماني'
    DSName = 'TransesDS'
    TableName = '_Transes'
    Fields = <
      item
        Desc = 'dsd_DateLedgerFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DateLedgerFields'
      end
      item
        Desc = 'dsd_CICDebCreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_CICDebCreFields'
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'itr_LineKind'
        AlwaysUsed = True
        Visible = False
      end>
    WhereClause = ':acd_AccKey = -tr_Key'
    MasterDataSetDef = dsd_IADDLAccDets
  end
  object dsd_IADDLDayLedger: TDataSetDef
    Desc = 'جمع روزانه'
    DSName = 'InvTransesDS'
    TableName = 'ByTableSQL'
    Fields = <
      item
        Desc = 'dsd_DayLedgerFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DayLedgerFields'
      end>
    OrderByClause = 'itr_Unit, AggDate'
    MasterDataSetDef = dsd_IADDLAccDets
    UsageCtrl = ducNone
  end
  object dd_InvAccDetDateLedger: TDataDef
    Desc = 'خلاصه عمليات انبار يك تركيب حساب و تفصيلي'
    DescZfd = 'خلاصه عمليات انبار يك تركيب حساب و تفصيلي'
    DescZpd = 'خلاصه عمليات انبار يك تركيب حساب و تفصيلي'
    _DataSetDef = dsd_IADDLAccDets
    DDId = 231
    XL_BaseLOName = 'OrvaITRADDL'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dsd_BTBatches: TDataSetDef
    Desc = 'بچها'
    DSName = 'BatchDS'
    TableName = '_InvBatches'
    Fields = <
      item
        Desc = 'dsd_InvBatchesComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvBatchesComplete'
      end>
    XL_ColPrefixes.Strings = (
      'ib_')
  end
  object dsd_BTTranses: TDataSetDef
    Desc = 'رخدادهاي انبار'
    DSName = 'InvTransesDS'
    TableName = '_Transes'
    Fields = <
      item
        Desc = 'dsd_InvTransesComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvTransesComplete'
      end
      item
        Desc = 'dsd_RemFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_RemFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_LineKind'
        SQLExpr = 'cast(null as int)'
        AlwaysUsed = True
        Visible = False
      end>
    MasterDataSetDef = dsd_BTBatches
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
  end
  object dd_BatchTranses: TDataDef
    Desc = 'كارت بچ'
    DescZfd = 'كارت بچ'
    DescZpd = 'كارت بچ'
    _DataSetDef = dsd_BTBatches
    DDId = 232
    XL_BaseLOName = 'OrvaITRBatchList'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dsd_BATBatches: TDataSetDef
    Desc = 'بچها'
    DSName = 'BatchDS'
    TableName = '_InvBatches'
    Fields = <
      item
        Desc = 'dsd_InvBatchesComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvBatchesComplete'
      end>
    XL_ColPrefixes.Strings = (
      'ib_')
  end
  object dsd_BATTranses: TDataSetDef
    Desc = 'سرجمع رخدادها'
    DSName = 'InvTransesDS'
    TableName = 'ByTableSQL'
    Fields = <
      item
        Desc = 'dsd_AggFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_AggFields'
      end
      item
        Desc = 'dsd_DebCreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DebCreFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itr_LineKind'
        SQLExpr = 'cast(null as int)'
        IsAggregate = True
        AlwaysUsed = True
        Visible = False
      end>
    MasterDataSetDef = dsd_BATBatches
    XL_ColPrefixes.Strings = (
      'itr_')
  end
  object dd_BatchAggedTranses: TDataDef
    Desc = 'تفكيك عمليات بچ'
    DescZfd = 'تفكيك عمليات بچ'
    DescZpd = 'تفكيك عمليات بچ'
    _DataSetDef = dsd_BATBatches
    DDId = 233
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dsd_BDLBatches: TDataSetDef
    Desc = 'بچها'
    DSName = 'BatchDS'
    TableName = '_InvBatches'
    Fields = <
      item
        Desc = 'dsd_InvBatchesComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvBatchesComplete'
      end>
    XL_ColPrefixes.Strings = (
      'ib_')
  end
  object dsd_BDLDateLedger: TDataSetDef
    Desc = 'محدوده هاي زماني'
    DSName = 'TransesDS'
    TableName = '_Transes'
    Fields = <
      item
        Desc = 'dsd_DateLedgerFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DateLedgerFields'
      end
      item
        Desc = 'dsd_CICDebCreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_CICDebCreFields'
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        FieldName = 'itr_LineKind'
        AlwaysUsed = True
        Visible = False
      end>
    WhereClause = ':ib_Key = -tr_Key'
    MasterDataSetDef = dsd_BDLBatches
  end
  object dsd_BDLDayLedger: TDataSetDef
    Desc = 'جمع روزانه'
    DSName = 'InvTransesDS'
    TableName = 'ByTableSQL'
    Fields = <
      item
        Desc = 'dsd_DayLedgerFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DayLedgerFields'
      end>
    OrderByClause = 'itr_Unit, AggDate'
    MasterDataSetDef = dsd_BDLBatches
    UsageCtrl = ducNone
  end
  object dd_BatchDateLedger: TDataDef
    Desc = 'خلاصه عمليات بچ'
    DescZfd = 'خلاصه عمليات بچ'
    DescZpd = 'خلاصه عمليات بچ'
    _DataSetDef = dsd_BDLBatches
    DDId = 234
    XL_BaseLOName = 'OrvaITRBatchDL'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dd_MATIC: TDataDef
    Desc = 'تفکیک عملیات کالا به مرکز'
    DescZfd = 'تفکیک عملیات کالا به مرکز'
    DescZpd = 'تفکیک عملیات کالا به مرکز'
    XL_BaseLOName = 'OrvaITRMatAggIC'
  end
  object dd_MATMat: TDataDef
    Desc = 'تفکیک عملیات کالا به کالا'
    DescZfd = 'تفکیک عملیات کالا به کالا'
    DescZpd = 'تفکیک عملیات کالا به کالا'
    XL_BaseLOName = 'OrvaITRMatAggMat'
  end
  object dd_MATBatch: TDataDef
    Desc = 'تفکیک عملیات کالا به بچ'
    DescZfd = 'تفکیک عملیات کالا به بچ'
    DescZpd = 'تفکیک عملیات کالا به بچ'
    XL_BaseLOName = 'OrvaITRMatAggBatch'
  end
  object dd_MSATIC: TDataDef
    Desc = 'تفکیک عملیات مجموعه کالا به مرکز'
    DescZfd = 'تفکیک عملیات مجموعه کالا به مرکز'
    DescZpd = 'تفکیک عملیات مجموعه کالا به مرکز'
    XL_BaseLOName = 'OrvaITRMatSetAggIC'
  end
  object dd_MSATMat: TDataDef
    Desc = 'تفکیک عملیات مجموعه کالا به کالا'
    DescZfd = 'تفکیک عملیات مجموعه کالا به کالا'
    DescZpd = 'تفکیک عملیات مجموعه کالا به کالا'
    XL_BaseLOName = 'OrvaITRMatSetAggMat'
  end
  object dd_MSATBatch: TDataDef
    Desc = 'تفکیک عملیات مجموعه کالا به بچ'
    DescZfd = 'تفکیک عملیات مجموعه کالا به بچ'
    DescZpd = 'تفکیک عملیات مجموعه کالا به بچ'
    XL_BaseLOName = 'OrvaITRMatSetAggBatch'
  end
  object dd_ICATIC: TDataDef
    Desc = 'تفكيك عمليات مركز مصرف يا تامين كالا به مرکز'
    DescZfd = 'تفكيك عمليات مركز مصرف يا تامين كالا به مرکز'
    DescZpd = 'تفكيك عمليات مركز مصرف يا تامين كالا به مرکز'
    XL_BaseLOName = 'OrvaITRICAggIC'
  end
  object dd_ICATMat: TDataDef
    Desc = 'تفكيك عمليات مركز مصرف يا تامين كالا به کالا'
    DescZfd = 'تفكيك عمليات مركز مصرف يا تامين كالا به کالا'
    DescZpd = 'تفكيك عمليات مركز مصرف يا تامين كالا به کالا'
    XL_BaseLOName = 'OrvaITRICAggMat'
  end
  object dd_ICATBatch: TDataDef
    Desc = 'تفكيك عمليات مركز مصرف يا تامين كالا به بچ'
    DescZfd = 'تفكيك عمليات مركز مصرف يا تامين كالا به بچ'
    DescZpd = 'تفكيك عمليات مركز مصرف يا تامين كالا به بچ'
    XL_BaseLOName = 'OrvaITRICAggBatch'
  end
  object dd_IADATIC: TDataDef
    Desc = 'تفكيك عمليات انبار يك تركيب حساب و تفصيلي به مرکز'
    DescZfd = 'تفكيك عمليات انبار يك تركيب حساب و تفصيلي به مرکز'
    DescZpd = 'تفكيك عمليات انبار يك تركيب حساب و تفصيلي به مرکز'
    XL_BaseLOName = 'OrvaITRADAggIC'
  end
  object dd_IADATMat: TDataDef
    Desc = 'تفكيك عمليات انبار يك تركيب حساب و تفصيلي به کالا'
    DescZfd = 'تفكيك عمليات انبار يك تركيب حساب و تفصيلي به کالا'
    DescZpd = 'تفكيك عمليات انبار يك تركيب حساب و تفصيلي به کالا'
    XL_BaseLOName = 'OrvaITRADAggMat'
  end
  object dd_IADATBatch: TDataDef
    Desc = 'تفكيك عمليات انبار يك تركيب حساب و تفصيلي به بچ'
    DescZfd = 'تفكيك عمليات انبار يك تركيب حساب و تفصيلي به بچ'
    DescZpd = 'تفكيك عمليات انبار يك تركيب حساب و تفصيلي به بچ'
    XL_BaseLOName = 'OrvaITRADAggBatch'
  end
  object dd_BATIC: TDataDef
    Desc = 'تفكيك عمليات بچ به مرکز'
    DescZfd = 'تفكيك عمليات بچ به مرکز'
    DescZpd = 'تفكيك عمليات بچ به مرکز'
    XL_BaseLOName = 'OrvaITRBatchAggIC'
  end
  object dd_BATMat: TDataDef
    Desc = 'تفكيك عمليات بچ به کالا'
    DescZfd = 'تفكيك عمليات بچ به کالا'
    DescZpd = 'تفكيك عمليات بچ به کالا'
    XL_BaseLOName = 'OrvaITRBatchAggMat'
  end
  object dd_BATBatch: TDataDef
    Desc = 'تفكيك عمليات بچ به بچ'
    DescZfd = 'تفكيك عمليات بچ به بچ'
    DescZpd = 'تفكيك عمليات بچ به بچ'
    XL_BaseLOName = 'OrvaITRBatchAggBatch'
  end
end
