object InvBalDD_DM: TInvBalDD_DM
  OnCreate = DataModuleCreate
  object dsd_DebCreFields: TDataSetDef
    Desc = 'گردش و مانده'
    JoinTables = <
      item
        TableName = '_BT'
        JoinKind = jkInner
        JoinExp = 'BalKey = mat_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Units ub'
        JoinKind = jkLeftOuter
        JoinExp = 'EffUnit = ub.ut_Num'
        AlwaysJoint = True
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bal_Unit'
        SQLExpr = 'EffUnit'
        AlwaysUsed = True
        UsageCtrl = ducNone
        Visible = False
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bal_SU'
        SQLExpr = 'NULL'
        IsAggregate = True
        AlwaysUsed = True
        UsageCtrl = ducNone
        Visible = False
      end
      item
        Desc = 'كد واحد مقدار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bal_UnitCode'
        SQLExpr = 'ub.ut_Code'
        ReadOnly = True
        JoinTableName = '_Units ub'
        AlwaysUsed = True
        CanGroup = True
        XL_ColName = 'BalUnitCode'
      end
      item
        Desc = 'نام واحد مقدار'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'bal_UnitName'
        SQLExpr = 'ub.ut_Name'
        ReadOnly = True
        JoinTableName = '_Units ub'
        XL_ColName = 'BalUnitName'
      end
      item
        Desc = 'علامت اختصاري واحد مقدار'
        DataType = dftWideString
        Size = 10
        Kind = dfkData
        FieldName = 'bal_UnitAbbrev'
        SQLExpr = 'ub.ut_Abbrev'
        ReadOnly = True
        JoinTableName = '_Units ub'
        XL_ColName = 'BalUnitAbbrev'
      end
      item
        Desc = 'مقدار - گردش بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebAmount'
        SQLExpr = 'Sum(DebAmount)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'DebAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'مقدار - گردش بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreAmount'
        SQLExpr = 'Sum(CreAmount)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'CreAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'مقدار - مانده بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebPosAmount'
        SQLExpr = 'Sum(DebAmount - CreAmount)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'DebPosAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'مقدار - مانده بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CrePosAmount'
        SQLExpr = 'Sum(CreAmount - DebAmount)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'CrePosAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'مقدار برحسب واحد خاص - گردش بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebSUAmount'
        SQLExpr = 'Sum(DebSUAmount)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'DebSUAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_SU'
      end
      item
        Desc = 'مقدار برحسب واحد خاص - گردش بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreSUAmount'
        SQLExpr = 'Sum(CreSUAmount)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'CreSUAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_SU'
      end
      item
        Desc = 'مقدار برحسب واحد خاص - مانده بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebPosSUAmount'
        SQLExpr = 'Sum(DebSUAmount - CreSUAmount)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'DebPosSUAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_SU'
      end
      item
        Desc = 'مقدار برحسب واحد خاص - مانده بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CrePosSUAmount'
        SQLExpr = 'Sum(CreSUAmount - DebSUAmount)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'CrePosSUAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_SU'
      end
      item
        Desc = 'بها - گردش بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebPrice'
        SQLExpr = 'Sum(DebPrice)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'DebPrice'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'بها - گردش بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CrePrice'
        SQLExpr = 'Sum(CrePrice)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'CrePrice'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'بها - مانده بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebPosPrice'
        SQLExpr = 'Sum(DebPrice - CrePrice)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'DebPosPrice'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'بها - مانده بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CrePosPrice'
        SQLExpr = 'Sum(CrePrice - DebPrice)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'CrePosPrice'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - گردش بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebInHand'
        SQLExpr = 'Sum(DebInHand)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'DebInHand'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - گردش بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreInHand'
        SQLExpr = 'Sum(CreInHand)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'CreInHand'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - مانده بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebPosInHand'
        SQLExpr = 'Sum(DebInHand - CreInHand)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'DebPosInHand'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - مانده بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CrePosInHand'
        SQLExpr = 'Sum(CreInHand - DebInHand)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'CrePosInHand'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - گردش بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebInDev'
        SQLExpr = 'Sum(DebInDev)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'DebInDev'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - گردش بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreInDev'
        SQLExpr = 'Sum(CreInDev)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'CreInDev'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - مانده بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebPosInDev'
        SQLExpr = 'Sum(DebInDev - CreInDev)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'DebPosInDev'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - مانده بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CrePosInDev'
        SQLExpr = 'Sum(CreInDev - DebInDev)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'CrePosInDev'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - رخدادهاي ورود'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_RcvInDev'
        SQLExpr = 'Sum(RcvInDev)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'RcvInDev'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - رخدادهاي خروج'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_ExtInDev'
        SQLExpr = 'Sum(ExtInDev)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'ExtInDev'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'مقدار - مانده بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebRemAmount'
        SQLExpr = '(case when Sum(DebAmount - CreAmount) > 0 then Sum(DebAmount - CreAmount) else cast(0 as money) end)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'DebRemAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'مقدار - مانده بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreRemAmount'
        SQLExpr = '(case when Sum(CreAmount - DebAmount) > 0 then Sum(CreAmount - DebAmount) else cast(0 as money) end)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'CreRemAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'مقدار برحسب واحد خاص - مانده بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebRemSUAmount'
        SQLExpr = '(case when Sum(DebSUAmount - CreSUAmount) > 0 then Sum(DebSUAmount - CreSUAmount) else cast(0 as money) end)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'DebRemSUAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_SU'
      end
      item
        Desc = 'مقدار برحسب واحد خاص - مانده بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreRemSUAmount'
        SQLExpr = '(case when Sum(CreSUAmount - DebSUAmount) > 0 then Sum(CreSUAmount - DebSUAmount) else cast(0 as money) end)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'CreRemSUAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_SU'
      end
      item
        Desc = 'بها - مانده بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebRemPrice'
        SQLExpr = '(case when Sum(DebPrice - CrePrice) > 0 then Sum(DebPrice - CrePrice) else cast(0 as money) end)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'DebRemPrice'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'بها - مانده بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreRemPrice'
        SQLExpr = '(case when Sum(CrePrice - DebPrice) > 0 then Sum(CrePrice - DebPrice) else cast(0 as money) end)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'CreRemPrice'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - مانده بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebRemInHand'
        SQLExpr = '(case when Sum(DebInHand - CreInHand) > 0 then Sum(DebInHand - CreInHand) else cast(0 as money) end)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'DebRemInHand'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - مانده بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreRemInHand'
        SQLExpr = '(case when Sum(CreInHand - DebInHand) > 0 then Sum(CreInHand - DebInHand) else cast(0 as money) end)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'CreRemInHand'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - مانده بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebRemInDev'
        SQLExpr = '(case when Sum(DebInDev - CreInDev) > 0 then Sum(DebInDev - CreInDev) else cast(0 as money) end)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'DebRemInDev'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - مانده بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreRemInDev'
        SQLExpr = '(case when Sum(CreInDev - DebInDev) > 0 then Sum(CreInDev - DebInDev) else cast(0 as money) end)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'CreRemInDev'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'مقدار - گردش بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebAmountPat'
        SQLExpr = 'DebAmount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'مقدار - گردش بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreAmountPat'
        SQLExpr = 'CreAmount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'مقدار - مانده بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebPosAmountPat'
        SQLExpr = 'DebAmount - CreAmount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'مقدار - مانده بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CrePosAmountPat'
        SQLExpr = 'CreAmount - DebAmount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'مقدار برحسب واحد خاص - گردش بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebSUAmountPat'
        SQLExpr = 'DebSUAmount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_SU'
      end
      item
        Desc = 'مقدار برحسب واحد خاص - گردش بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreSUAmountPat'
        SQLExpr = 'CreSUAmount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_SU'
      end
      item
        Desc = 'مقدار برحسب واحد خاص - مانده بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebPosSUAmountPat'
        SQLExpr = 'DebSUAmount - CreSUAmount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_SU'
      end
      item
        Desc = 'مقدار برحسب واحد خاص - مانده بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CrePosSUAmountPat'
        SQLExpr = 'CreSUAmount - DebSUAmount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_SU'
      end
      item
        Desc = 'بها - گردش بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebPricePat'
        SQLExpr = 'DebPrice'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'بها - گردش بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CrePricePat'
        SQLExpr = 'CrePrice'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'بها - مانده بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebPosPricePat'
        SQLExpr = 'DebPrice - CrePrice'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'بها - مانده بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CrePosPricePat'
        SQLExpr = 'CrePrice - DebPrice'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - گردش بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebInHandPat'
        SQLExpr = 'DebInHand'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - گردش بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreInHandPat'
        SQLExpr = 'CreInHand'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - مانده بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebPosInHandPat'
        SQLExpr = 'DebInHand - CreInHand'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - مانده بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CrePosInHandPat'
        SQLExpr = 'CreInHand - DebInHand'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - گردش بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebInDevPat'
        SQLExpr = 'DebInDev'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - گردش بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreInDevPat'
        SQLExpr = 'CreInDev'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - مانده بدهكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebPosInDevPat'
        SQLExpr = 'DebInDev - CreInDev'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - مانده بستانكار مثبت'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CrePosInDevPat'
        SQLExpr = 'CreInDev - DebInDev'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - رخدادهاي ورود'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_RcvInDevPat'
        SQLExpr = 'RcvInDev'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - رخدادهاي خروج'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_ExtInDevPat'
        SQLExpr = 'ExtInDev'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'مقدار - مانده بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebRemAmountPat'
        SQLExpr = 'DebAmount - CreAmount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'مقدار - مانده بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreRemAmountPat'
        SQLExpr = 'CreAmount - DebAmount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'مقدار برحسب واحد خاص - مانده بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebRemSUAmountPat'
        SQLExpr = 'DebSUAmount - CreSUAmount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_SU'
      end
      item
        Desc = 'مقدار برحسب واحد خاص - مانده بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreRemSUAmountPat'
        SQLExpr = 'CreSUAmount - DebSUAmount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_SU'
      end
      item
        Desc = 'بها - مانده بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebRemPricePat'
        SQLExpr = 'DebPrice - CrePrice'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'بها - مانده بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreRemPricePat'
        SQLExpr = 'CrePrice - DebPrice'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - مانده بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebRemInHandPat'
        SQLExpr = 'DebInHand - CreInHand'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب موجودي كالا - مانده بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreRemInHandPat'
        SQLExpr = 'CreInHand - DebInHand'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - مانده بدهكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebRemInDevPat'
        SQLExpr = 'DebInDev - CreInDev'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'حساب انحراف خريد - مانده بستانكار'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CreRemInDevPat'
        SQLExpr = 'CreInDev - DebInDev'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urMainCurrBased
        Tag = 65536
      end>
  end
  object dsd_MatBal: TDataSetDef
    Desc = 'گردش و موجودي كالاها'
    DSName = 'MatsDS'
    TableName = '_Mats'
    JoinTables = <
      item
        TableName = '_BPT'
        JoinKind = jkLeftOuter
        JoinExp = 'iptr_MatKey = mat_Key'
      end
      item
        TableName = '_ParentMat'
        TableSQL = '(select PKey = mat_Key, mat_ParentCode = mat_Code, mat_ParentName = mat_Name, mat_ParentOName = mat_OName from _Mats) _PMat'
        JoinKind = jkLeftOuter
        JoinExp = 'mat_ParentKey = PKey'
      end
      item
        TableName = '_MatStock mst'
        JoinKind = jkLeftOuter
        JoinExp = 'mst.mst_MatKey = -mat_Key'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'bal_Order'
      end
      item
        Desc = 'dsd_MatComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatComplete'
      end
      item
        Desc = 'dsd_DebCreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DebCreFields'
      end
      item
        Desc = 'محل كالا در انبار'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'mst_Location'
        ReadOnly = True
        JoinTableName = '_MatStock mst'
        XL_ColName = 'Location'
      end
      item
        Desc = 'كد كالاي پدر'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'mat_ParentCode'
        ReadOnly = True
        JoinTableName = '_ParentMat'
        AlwaysUsed = True
        CanGroup = True
        OnEditBtnClick = mat_CodeEditBtnClick
        XL_ColName = 'ParentCode'
      end
      item
        Desc = 'نام كالاي پدر'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_ParentName'
        ReadOnly = True
        JoinTableName = '_ParentMat'
        XL_ColName = 'ParentName'
      end
      item
        Desc = 'نام ديگر (لاتين) كالاي پدر'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_ParentOName'
        ReadOnly = True
        JoinTableName = '_ParentMat'
        XL_ColName = 'ParentOName'
      end
      item
        Desc = 'مقدار درخواستهاي ورود'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebPreAmount'
        JoinTableName = '_BPT'
        ReadOnly = True
        XL_ColName = 'DebPreAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'مقدار درخواستهاي خروج'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CrePreAmount'
        JoinTableName = '_BPT'
        ReadOnly = True
        XL_ColName = 'CrePreAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'مقدار درخواستهاي رزرو'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_ResAmount'
        JoinTableName = '_BPT'
        ReadOnly = True
        XL_ColName = 'ResAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'مقدار موجودي با احتساب درخواستها'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_RemainWithPre'
        SQLExpr = 'Sum(IsNull(DebAmount, 0) - IsNull(CreAmount, 0)) + IsNull(bal_DebPreAmount, 0) - IsNull(bal_CrePreAmount, 0)'
        JoinTableName = '_BPT'
        ReadOnly = True
        IsAggregate = True
        XL_ColName = 'RemainWithPre'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'مقدار موجودي با احتساب رزرو'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_RemainWithRes'
        SQLExpr = 'Sum(IsNull(DebAmount, 0) - IsNull(CreAmount, 0)) - IsNull(bal_ResAmount, 0)'
        JoinTableName = '_BPT'
        ReadOnly = True
        IsAggregate = True
        XL_ColName = 'RemainWithRes'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'بهاي واحد كالا'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_Fee'
        SQLExpr = 'case when Sum(DebAmount - CreAmount) = 0 then cast(0 as money) else abs(Sum(DebPrice - CrePrice)) / abs(Sum(DebAmount - CreAmount)) end'
        JoinTableName = '_BT'
        ReadOnly = True
        IsAggregate = True
        XL_ColName = 'Fee'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'بهاي واحد دلخواه كالا'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_UserFee'
        SQLExpr = 'case when Sum(DebAmount - CreAmount) = 0 then cast(0 as money) else abs(Sum(DebPrice - CrePrice)) / abs(Sum(DebAmount - CreAmount)) end'
        JoinTableName = '_BT'
        IsAggregate = True
        Searchability = dsNever
        Sortability = dsNever
        XL_ColName = 'UserFee'
        OnChange = bal_UserFeeChange
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'بهاي دلخواه كالا'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_UserPrice'
        SQLExpr = 'Sum(DebPrice - CrePrice)'
        JoinTableName = '_BT'
        IsAggregate = True
        Searchability = dsNever
        Sortability = dsNever
        XL_ColName = 'UserPrice'
        OnChange = bal_UserPriceChange
        UnitRelation = urMainCurrBased
        Tag = 65536
      end>
    XL_ColPrefixes.Strings = (
      'mat_'
      'bal_')
  end
  object dsd_MatSetBal: TDataSetDef
    Desc = 'گردش و موجودي كالاهاي يك مجموعه'
    DSName = 'MatsDS'
    TableName = '_Mats'
    JoinTables = <
      item
        TableName = '_BPT'
        JoinKind = jkLeftOuter
        JoinExp = 'iptr_MatKey = mat_Key'
      end
      item
        TableName = '_MatSetLines'
        JoinKind = jkInner
        JoinExp = 'msl_MatKey = mat_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_MatStock mst'
        JoinKind = jkLeftOuter
        JoinExp = 'mst.mst_MatKey = -mat_Key'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'bal_Order'
      end
      item
        Desc = 'dsd_MatComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatComplete'
      end
      item
        Desc = 'dsd_DebCreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DebCreFields'
      end
      item
        Desc = 'محل كالا در انبار'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'mst_Location'
        ReadOnly = True
        JoinTableName = '_MatStock mst'
        XL_ColName = 'Location'
      end
      item
        Desc = 'رديف سطر در مجموعه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'msl_Order'
        ReadOnly = True
        JoinTableName = '_MatSetLines'
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'مقدار در مجموعه'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'msl_Amount'
        JoinTableName = '_MatSetLines'
        ReadOnly = True
        AlwaysUsed = True
        XL_ColName = 'MSLAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'شرح سطر در مجموعه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'msl_Desc'
        ReadOnly = True
        JoinTableName = '_MatSetLines'
        XL_ColName = 'MSLDesc'
      end
      item
        Desc = 'تعداد (از مجموعه) در موجودي'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'msl_SetCount'
        SQLExpr = '(case when IsNull(msl_Amount, 0) = 0 then cast(0 as money) else Abs(Sum(DebAmount - CreAmount)) / msl_Amount end)'
        JoinTableName = '_MatSetLines'
        ReadOnly = True
        IsAggregate = True
        XL_ColName = 'MSLSetCount'
      end
      item
        Desc = 'مقدار درخواستهاي ورود'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_DebPreAmount'
        JoinTableName = '_BPT'
        ReadOnly = True
        XL_ColName = 'DebPreAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'مقدار درخواستهاي خروج'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_CrePreAmount'
        JoinTableName = '_BPT'
        ReadOnly = True
        XL_ColName = 'CrePreAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'مقدار درخواستهاي رزرو'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_ResAmount'
        JoinTableName = '_BPT'
        ReadOnly = True
        XL_ColName = 'ResAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'مقدار موجودي با احتساب درخواستها'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_RemainWithPre'
        SQLExpr = 'Sum(IsNull(DebAmount, 0) - IsNull(CreAmount, 0)) + IsNull(bal_DebPreAmount, 0) - IsNull(bal_CrePreAmount, 0)'
        JoinTableName = '_BPT'
        ReadOnly = True
        IsAggregate = True
        XL_ColName = 'RemainWithPre'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'مقدار موجودي با احتساب رزرو'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_RemainWithRes'
        SQLExpr = 'Sum(IsNull(DebAmount, 0) - IsNull(CreAmount, 0)) - IsNull(bal_ResAmount, 0)'
        JoinTableName = '_BPT'
        ReadOnly = True
        IsAggregate = True
        XL_ColName = 'RemainWithRes'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bal_Unit'
      end
      item
        Desc = 'بهاي واحد كالا'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_Fee'
        SQLExpr = 'case when Sum(DebAmount - CreAmount) = 0 then cast(0 as money) else abs(Sum(DebPrice - CrePrice)) / abs(Sum(DebAmount - CreAmount)) end'
        JoinTableName = '_BT'
        ReadOnly = True
        IsAggregate = True
        XL_ColName = 'Fee'
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'بهاي واحد دلخواه كالا'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_UserFee'
        SQLExpr = 'case when Sum(DebAmount - CreAmount) = 0 then cast(0 as money) else abs(Sum(DebPrice - CrePrice)) / abs(Sum(DebAmount - CreAmount)) end'
        JoinTableName = '_BT'
        IsAggregate = True
        Searchability = dsNever
        Sortability = dsNever
        XL_ColName = 'UserFee'
        OnChange = bal_UserFeeChange
        UnitRelation = urMainCurrBased
        Tag = 65536
      end
      item
        Desc = 'بهاي دلخواه كالا'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bal_UserPrice'
        SQLExpr = 'Sum(DebPrice - CrePrice)'
        JoinTableName = '_BT'
        IsAggregate = True
        Searchability = dsNever
        Sortability = dsNever
        XL_ColName = 'UserPrice'
        OnChange = bal_UserPriceChange
        UnitRelation = urMainCurrBased
        Tag = 65536
      end>
    XL_ColPrefixes.Strings = (
      'mat_'
      'bal_')
  end
  object dsd_InvCenterBal: TDataSetDef
    Desc = 'گردش مراكز مصرف يا تامين كالاها'
    DSName = 'CentersDS'
    TableName = '_InvCenters'
    JoinTables = <
      item
        TableName = '_ParentIC'
        TableSQL = '(select PKey = ic_Key, ic_ParentCode = ic_Code, ic_ParentName = ic_Name, ic_ParentOName = ic_OName from _InvCenters) _PIC'
        JoinKind = jkLeftOuter
        JoinExp = 'ic_ParentKey = PKey'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'bal_Order'
      end
      item
        Desc = 'dsd_InvCenterComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvCenterComplete'
      end
      item
        Desc = 'dsd_DebCreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DebCreFields'
      end
      item
        Desc = 'كد مركز پدر'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'ic_ParentCode'
        ReadOnly = True
        JoinTableName = '_ParentIC'
        CanGroup = True
        XL_ColName = 'ParentCode'
      end
      item
        Desc = 'نام مركز پدر'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_ParentName'
        ReadOnly = True
        JoinTableName = '_ParentIC'
        XL_ColName = 'ParentName'
      end
      item
        Desc = 'نام ديگر (لاتين) مركز پدر'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_ParentOName'
        ReadOnly = True
        JoinTableName = '_ParentIC'
        XL_ColName = 'ParentOName'
      end>
    XL_ColPrefixes.Strings = (
      'ic_'
      'bal_')
  end
  object dsd_BatchBal: TDataSetDef
    Desc = 'گردش بچهاي كالا'
    DSName = 'BatchesDS'
    TableName = '_InvBatches'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'bal_Order'
      end
      item
        Desc = 'dsd_InvBatchesComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvBatchesComplete'
      end
      item
        Desc = 'dsd_DebCreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DebCreFields'
      end>
    XL_ColPrefixes.Strings = (
      'ib_'
      'bal_')
  end
  object dd_MatBal: TDataDef
    Desc = 'گردش و موجودي كالاها'
    DescZfd = 'گردش و موجودي كالاها'
    DescZpd = 'گردش و موجودي كالاها'
    _DataSetDef = dsd_MatBal
    DDId = 235
    XL_BaseLOName = 'OrvaIBMat'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dd_MatSetBal: TDataDef
    Desc = 'گردش و موجودي كالاهاي يك مجموعه'
    DescZfd = 'گردش و موجودي كالاهاي يك مجموعه'
    DescZpd = 'گردش و موجودي كالاهاي يك مجموعه'
    _DataSetDef = dsd_MatSetBal
    DDId = 236
    XL_BaseLOName = 'OrvaIBMatSet'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dd_InvCenterBal: TDataDef
    Desc = 'گردش مراكز مصرف يا تامين كالاها'
    DescZfd = 'گردش مراكز مصرف يا تامين كالاها'
    DescZpd = 'گردش مراكز مصرف يا تامين كالاها'
    _DataSetDef = dsd_InvCenterBal
    DDId = 237
    XL_BaseLOName = 'OrvaIBIC'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dd_BatchBal: TDataDef
    Desc = 'گردش بچهاي كالا'
    DescZfd = 'گردش بچهاي كالا'
    DescZpd = 'گردش بچهاي كالا'
    _DataSetDef = dsd_BatchBal
    DDId = 238
    XL_BaseLOName = 'OrvaIBBatch'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dsd_InvPreFields: TDataSetDef
    Desc = 'مقادير درخواست'
    JoinTables = <
      item
        TableName = '_BT'
        JoinKind = jkInner
        JoinExp = 'BalKey = mat_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Units ub'
        JoinKind = jkLeftOuter
        JoinExp = 'EffUnit = ub.ut_Num'
        AlwaysJoint = True
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bip_Unit'
        SQLExpr = 'EffUnit'
        AlwaysUsed = True
        UsageCtrl = ducNone
        Visible = False
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bip_SU'
        SQLExpr = 'NULL'
        IsAggregate = True
        AlwaysUsed = True
        UsageCtrl = ducNone
        Visible = False
      end
      item
        Desc = 'كد واحد مقدار'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'bip_UnitCode'
        SQLExpr = 'ub.ut_Code'
        JoinTableName = '_Units ub'
        ReadOnly = True
        AlwaysUsed = True
        CanGroup = True
        XL_ColName = 'BalUnitCode'
      end
      item
        Desc = 'نام واحد مقدار'
        DataType = dftWideString
        Size = 50
        Kind = dfkData
        FieldName = 'bip_UnitName'
        SQLExpr = 'ub.ut_Name'
        JoinTableName = '_Units ub'
        ReadOnly = True
        XL_ColName = 'BalUnitName'
      end
      item
        Desc = 'علامت اختصاري واحد مقدار'
        DataType = dftWideString
        Size = 10
        Kind = dfkData
        FieldName = 'bip_UnitAbbrev'
        SQLExpr = 'ub.ut_Abbrev'
        JoinTableName = '_Units ub'
        ReadOnly = True
        XL_ColName = 'BalUnitAbbrev'
      end
      item
        Desc = 'مقدار درخواست'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bip_Amount'
        SQLExpr = 'Sum(Amount)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'Amount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bip_Unit'
      end
      item
        Desc = 'مقدار درخواست'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bip_AmountPat'
        SQLExpr = 'Amount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bip_Unit'
      end
      item
        Desc = 'مقدار تحویل شده'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bip_MAmount'
        SQLExpr = 'Sum(MAmount)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'MAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bip_Unit'
      end
      item
        Desc = 'مقدار تحویل شده'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bip_MAmountPat'
        SQLExpr = 'MAmount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bip_Unit'
      end
      item
        Desc = 'مقدار تحویل نشده'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bip_MRemain'
        SQLExpr = 'Sum(Amount - IsNull(MAmount, 0))'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'MRemain'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bip_Unit'
      end
      item
        Desc = 'مقدار تحویل نشده'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bip_MRemainPat'
        SQLExpr = 'Amount - IsNull(MAmount, 0)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bip_Unit'
      end
      item
        Desc = 'مقدار فاکتور شده'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bip_FcAmount'
        SQLExpr = 'Sum(FcAmount)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'FcAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bip_Unit'
      end
      item
        Desc = 'مقدار فاکتور شده'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bip_FcAmountPat'
        SQLExpr = 'FcAmount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bip_Unit'
      end
      item
        Desc = 'مقدار فاکتور نشده'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bip_FcRemain'
        SQLExpr = 'Sum(Amount - IsNull(FcAmount, 0))'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'FcRemain'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bip_Unit'
      end
      item
        Desc = 'مقدار فاکتور نشده'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bip_FcRemainPat'
        SQLExpr = 'Amount - IsNull(FcAmount, 0)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bip_Unit'
      end
      item
        Desc = 'مقدار برحسب واحد خاص'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bip_SUAmount'
        SQLExpr = 'Sum(SUAmount)'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        XL_ColName = 'SUAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bip_SU'
      end
      item
        Desc = 'مقدار برحسب واحد خاص'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'bip_SUAmountPat'
        SQLExpr = 'SUAmount'
        JoinTableName = '_BT'
        IsAggregate = True
        ReadOnly = True
        Searchability = dsNever
        Sortability = dsNever
        UnitRelation = urUnitBased
        UnitIdFieldName = 'bip_SU'
      end>
  end
  object dsd_MatPreBal: TDataSetDef
    Desc = 'اطلاعات كالاها و سرجمع درخواست آنها'
    DSName = 'MatsDS'
    TableName = '_Mats'
    JoinTables = <
      item
        TableName = '_ParentMat'
        TableSQL = '(select PKey = mat_Key, mat_ParentCode = mat_Code, mat_ParentName = mat_Name, mat_ParentOName = mat_OName from _Mats) _PMat'
        JoinKind = jkLeftOuter
        JoinExp = 'mat_ParentKey = PKey'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'bip_Order'
      end
      item
        Desc = 'dsd_MatComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatComplete'
      end
      item
        Desc = 'كد كالاي پدر'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'mat_ParentCode'
        JoinTableName = '_ParentMat'
        ReadOnly = True
        AlwaysUsed = True
        CanGroup = True
        OnEditBtnClick = mat_CodeEditBtnClick
        XL_ColName = 'ParentCode'
      end
      item
        Desc = 'نام كالاي پدر'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_ParentName'
        JoinTableName = '_ParentMat'
        ReadOnly = True
        XL_ColName = 'ParentName'
      end
      item
        Desc = 'نام ديگر (لاتين) كالاي پدر'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'mat_ParentOName'
        JoinTableName = '_ParentMat'
        ReadOnly = True
        XL_ColName = 'ParentOName'
      end
      item
        Desc = 'dsd_InvPreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvPreFields'
      end>
    XL_ColPrefixes.Strings = (
      'mat_'
      'bip_')
  end
  object dsd_MatSetPreBal: TDataSetDef
    Desc = 'اطلاعات كالاهاي يك مجموعه و سرجمع درخواست آنها'
    DSName = 'MatsDS'
    TableName = '_Mats'
    JoinTables = <
      item
        TableName = '_MatSetLines'
        JoinKind = jkInner
        JoinExp = 'msl_MatKey = mat_Key'
        AlwaysJoint = True
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'bip_Order'
      end
      item
        Desc = 'dsd_MatComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_MatComplete'
      end
      item
        Desc = 'dsd_InvPreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvPreFields'
      end
      item
        Desc = 'رديف سطر در مجموعه'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'msl_Order'
        JoinTableName = '_MatSetLines'
        ReadOnly = True
        AlwaysUsed = True
        Visible = False
      end
      item
        Desc = 'مقدار در مجموعه'
        DataType = dftCurrency
        Size = 4
        Precision = 19
        Kind = dfkData
        FieldName = 'msl_Amount'
        JoinTableName = '_MatSetLines'
        ReadOnly = True
        AlwaysUsed = True
        XL_ColName = 'MSLAmount'
        UnitRelation = urUnitBased
        UnitIdFieldName = 'mat_Unit'
      end
      item
        Desc = 'شرح سطر در مجموعه'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'msl_Desc'
        JoinTableName = '_MatSetLines'
        ReadOnly = True
        XL_ColName = 'MSLDesc'
      end>
    XL_ColPrefixes.Strings = (
      'mat_'
      'bip_')
  end
  object dsd_InvCenterPreBal: TDataSetDef
    Desc = 'اطلاعات مراكز و سرجمع درخواست آنها'
    DSName = 'CentersDS'
    TableName = '_InvCenters'
    JoinTables = <
      item
        TableName = '_ParentIC'
        TableSQL = '(select PKey = ic_Key, ic_ParentCode = ic_Code, ic_ParentName = ic_Name, ic_ParentOName = ic_OName from _InvCenters) _PIC'
        JoinKind = jkLeftOuter
        JoinExp = 'ic_ParentKey = PKey'
      end>
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'bip_Order'
      end
      item
        Desc = 'dsd_InvCenterComplete'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvCenterComplete'
      end
      item
        Desc = 'كد مركز پدر'
        DataType = dftCode
        Size = 255
        Kind = dfkData
        FieldName = 'ic_ParentCode'
        JoinTableName = '_ParentIC'
        ReadOnly = True
        AlwaysUsed = True
        CanGroup = True
        XL_ColName = 'ParentCode'
      end
      item
        Desc = 'نام مركز پدر'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_ParentName'
        JoinTableName = '_ParentIC'
        ReadOnly = True
        XL_ColName = 'ParentName'
      end
      item
        Desc = 'نام ديگر (لاتين) مركز پدر'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ic_ParentOName'
        JoinTableName = '_ParentIC'
        ReadOnly = True
        XL_ColName = 'ParentOName'
      end
      item
        Desc = 'dsd_InvPreFields'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_InvPreFields'
      end>
    XL_ColPrefixes.Strings = (
      'ic_'
      'bip_')
  end
  object dd_MatPreBal: TDataDef
    Desc = 'سرجمع درخواستهاي کالاها'
    DescZfd = 'سرجمع درخواستهاي کالاها'
    DescZpd = 'سرجمع درخواستهاي کالاها'
    _DataSetDef = dsd_MatPreBal
    DDId = 390
    XL_BaseLOName = 'OrvaIPBMat'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dd_MatSetPreBal: TDataDef
    Desc = 'سرجمع درخواستهاي کالاهاي يک مجموعه'
    DescZfd = 'سرجمع درخواستهاي کالاهاي يک مجموعه'
    DescZpd = 'سرجمع درخواستهاي کالاهاي يک مجموعه'
    _DataSetDef = dsd_MatSetPreBal
    DDId = 391
    XL_BaseLOName = 'OrvaIPBMatSet'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
  object dd_InvCenterPreBal: TDataDef
    Desc = 'سرجمع درخواستهاي مراکز مصرف یا تامین کالاها'
    DescZfd = 'سرجمع درخواستهاي مراکز مصرف یا تامین کالاها'
    DescZpd = 'سرجمع درخواستهاي مراکز مصرف یا تامین کالاها'
    _DataSetDef = dsd_InvCenterPreBal
    DDId = 392
    XL_BaseLOName = 'OrvaIPBIC'
    OnGetVDataInFrame = dd_GetVDataInFrame
    OnGetVDataInTmpl = dd_GetVDataInTmpl
  end
end
