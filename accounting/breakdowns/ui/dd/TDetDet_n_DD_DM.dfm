object DetDet_n_DD_DM: TDetDet_n_DD_DM
  OnCreate = DataModuleCreate
  object dsd_DetMst: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1593#1605#1608#1605#1610' '#1578#1601#1589#1610#1604#1610' '#1605#1608#1590#1608#1593' '#1711#1586#1575#1585#1588
    DSName = 'DetMstDS'
    TableName = '_Dets'
    XL_ColPrefixes.Strings = (
      'det_')
    Fields = <

      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_DetComplete'
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = #1605#1575#1606#1583#1607' '#1576#1583#1607#1603#1575#1585' '#1578#1601#1589#1610#1604#1610
        FieldName = 'det_RemDeb'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = #1605#1575#1606#1583#1607' '#1576#1587#1578#1575#1606#1603#1575#1585' '#1578#1601#1589#1610#1604#1610
        FieldName = 'det_RemCre'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = #1605#1575#1606#1583#1607' '#1578#1601#1589#1610#1604#1610
        FieldName = 'det_Rem'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = #1606#1608#1593' '#1605#1575#1606#1583#1607' '#1578#1601#1589#1610#1604#1610' ('#1582#1604#1575#1589#1607')'
        FieldName = 'det_RemKindAbr'
        EditStyle = desPickListOnly
        PickList.Strings = (
          ''
          #1576#1587
          #1576#1583)
        ValueList.Strings = (
          '0'
          '1'
          '2')
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = #1606#1608#1593' '#1605#1575#1606#1583#1607' '#1578#1601#1589#1610#1604#1610
        FieldName = 'det_RemKind'
        EditStyle = desPickListOnly
        PickList.Strings = (
          #1589#1601#1585
          #1576#1587#1578#1575#1606#1603#1575#1585
          #1576#1583#1607#1603#1575#1585)
        ValueList.Strings = (
          '0'
          '1'
          '2')
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = #1605#1575#1606#1583#1607' '#1576#1583#1607#1603#1575#1585' '#1605#1579#1576#1578' '#1578#1601#1589#1610#1604#1610
        FieldName = 'det_RemDebPositive'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = #1605#1575#1606#1583#1607' '#1576#1587#1578#1575#1606#1603#1575#1585' '#1605#1579#1576#1578' '#1578#1601#1589#1610#1604#1610
        FieldName = 'det_RemCrePositive'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      >
  end
  object dsd_Det: TDataSetDef
    Desc = #1575#1591#1604#1575#1593#1575#1578' '#1578#1601#1589#1610#1604#1610#1607#1575#1610' '#1578#1601#1603#1610#1603#1610' '#1608' '#1605#1576#1575#1604#1594' '#1605#1585#1576#1608#1591
    DSName = 'DetDS'
    TableName = 'sub query'
    JoinTables = <
      item
        TableName = '_Dets dn'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Dets d'
        JoinKind = jkLeftOuter
      end>
    SuppressAutoMD = True
    MasterDataSetDef = dsd_DetMst
    XL_ColPrefixes.Strings = (
      'ad_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkOrder
        Desc = #1585#1583#1610#1601
        FieldName = 'ad_Order'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = #1603#1604#1610#1583' '#1578#1601#1589#1610#1604#1610
        FieldName = 'ad_DetKey'
        SQLExpr = 'd.det_Key'
        JoinTableName = '_Dets d'
        ProviderFlags = []
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = #1603#1583' '#1578#1601#1589#1610#1604#1610
        FieldName = 'ad_DetCode'
        SQLExpr = 'd.det_Code'
        JoinTableName = '_Dets d'
        ProviderFlags = []
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = #1606#1575#1605' '#1578#1601#1589#1610#1604#1610
        FieldName = 'ad_DetName'
        SQLExpr = 'd.det_Name'
        JoinTableName = '_Dets d'
        ProviderFlags = []
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = #1606#1575#1605' '#1583#1610#1711#1585' '#1578#1601#1589#1610#1604#1610
        FieldName = 'ad_DetOtherName'
        SQLExpr = 'd.det_OtherName'
        JoinTableName = '_Dets d'
        ProviderFlags = []
        XL_ColName = 'DetOName'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = #1581#1583#1575#1603#1579#1585' '#1605#1575#1606#1583#1607' '#1576#1583#1607#1603#1575#1585' '#1578#1601#1589#1610#1604#1610
        FieldName = 'ad_DetMaxDebRemain'
        SQLExpr = 'd.det_MaxDebRemain'
        JoinTableName = '_Dets d'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = #1581#1583#1575#1603#1579#1585' '#1605#1575#1606#1583#1607' '#1576#1587#1578#1575#1606#1603#1575#1585' '#1578#1601#1589#1610#1604#1610
        FieldName = 'ad_DetMaxCreRemain'
        SQLExpr = 'd.det_MaxCreRemain'
        JoinTableName = '_Dets d'
        ProviderFlags = []
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = #1711#1585#1583#1588' '#1576#1583#1607#1603#1575#1585
        FieldName = 'ad_Deb'
        SQLExpr = 'Sum(sq.dDeb)'
        ProviderFlags = []
        IsAggregate = True
        AlwaysUsed = True
        Searchability = dsNever
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkData
        Desc = #1711#1585#1583#1588' '#1576#1587#1578#1575#1606#1603#1575#1585
        FieldName = 'ad_Cre'
        SQLExpr = 'Sum(sq.dCre)'
        ProviderFlags = []
        IsAggregate = True
        AlwaysUsed = True
        Searchability = dsNever
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = #1605#1575#1606#1583#1607' '#1576#1583#1607#1603#1575#1585
        FieldName = 'ad_RemDeb'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = #1605#1575#1606#1583#1607' '#1576#1587#1578#1575#1606#1603#1575#1585
        FieldName = 'ad_RemCre'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = #1605#1575#1606#1583#1607
        FieldName = 'ad_Rem'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = #1608#1590#1593#1610#1578' '#1605#1575#1606#1583#1607' ('#1576#1583#1607#1603#1575#1585' - '#1576#1587#1578#1575#1606#1603#1575#1585')'
        FieldName = 'ad_RemKindDebCre'
        EditStyle = desPickListOnly
        PickList.Strings = (
          #1589#1601#1585
          #1576#1583#1607#1603#1575#1585
          #1576#1587#1578#1575#1606#1603#1575#1585)
        ValueList.Strings = (
          '0'
          '1'
          '2')
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = #1608#1590#1593#1610#1578' '#1605#1575#1606#1583#1607' ('#1576#1587#1578#1575#1606#1603#1575#1585' - '#1576#1583#1607#1603#1575#1585')'
        FieldName = 'ad_RemKindCreDeb'
        EditStyle = desPickListOnly
        PickList.Strings = (
          #1589#1601#1585
          #1576#1587#1578#1575#1606#1603#1575#1585
          #1576#1583#1607#1603#1575#1585)
        ValueList.Strings = (
          '0'
          '1'
          '2')
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = #1606#1608#1593' '#1605#1575#1606#1583#1607
        FieldName = 'ad_RemKind'
        EditStyle = desPickListOnly
        PickList.Strings = (
          #1576#1583#1607#1603#1575#1585
          #1576#1587#1578#1575#1606#1603#1575#1585)
        ValueList.Strings = (
          '0'
          '1')
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = #1606#1608#1593' '#1605#1575#1606#1583#1607' ('#1582#1604#1575#1589#1607')'
        FieldName = 'ad_RemKindAbr'
        EditStyle = desPickListOnly
        PickList.Strings = (
          #1576#1583
          #1576#1587)
        ValueList.Strings = (
          '0'
          '1')
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = #1605#1575#1606#1583#1607' '#1576#1583#1607#1603#1575#1585' '#1605#1579#1576#1578
        FieldName = 'ad_RemDebPositive'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = #1605#1575#1606#1583#1607' '#1576#1587#1578#1575#1606#1603#1575#1585' '#1605#1579#1576#1578
        FieldName = 'ad_RemCrePositive'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftBoolean
        Kind = dfkCltIntCalc
        Desc = #1583#1575#1585#1575#1610' '#1578#1601#1589#1610#1604#1610
        FieldName = 'ad_HasDetail'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'AccTags'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'TransTags'
      end>
  end
  object dd_DetDet_n: TDataDef
    Desc = #1578#1601#1603#1610#1603' '#1593#1605#1604#1610#1575#1578' '#1578#1601#1589#1610#1604#1610' '#1576#1607' '#1610#1603' '#1588#1605#1575#1585#1607' '#1578#1601#1589#1610#1604#1610' ('#1587#1585#1580#1605#1593')'
    _DataSetDef = dsd_DetMst
    DDId = 122
    XL_BaseLOName = 'OrvaDetDet_n'
    VirtualFields = <
      item
        Desc = #1588#1605#1575#1585#1607' '#1578#1601#1589#1610#1604#1610' '#1605#1608#1590#1608#1593' '#1578#1601#1603#1610#1603
        ContentId = 101
        DataType = dftInteger
      end
      item
        Desc = #1606#1581#1608#1607' '#1575#1582#1584' '#1587#1585#1580#1605#1593
        ContentId = 104
        DataType = dftWideString
      end
      item
        Desc = #1605#1581#1583#1608#1583#1607' '#1593#1605#1604#1610#1575#1578' '#1605#1575#1604#1610' '#1711#1586#1575#1585#1588
        ContentId = 105
        DataType = dftWideString
      end
      item
        Desc = #1578#1575#1585#1740#1582' '#1588#1585#1608#1593' '#1605#1581#1583#1608#1583#1607' '#1593#1605#1604#1740#1575#1578
        ContentId = 135
        DataType = dftDateTime
      end
      item
        Desc = #1578#1575#1585#1740#1582' '#1582#1575#1578#1605#1607' '#1605#1581#1583#1608#1583#1607' '#1593#1605#1604#1740#1575#1578
        ContentId = 136
        DataType = dftDateTime
      end
      item
        Desc = #1575#1606#1608#1575#1593' '#1575#1587#1606#1575#1583' '#1711#1586#1575#1585#1588
        ContentId = 106
        DataType = dftWideString
      end
      item
        Desc = #1608#1590#1593#1610#1578' '#1575#1587#1606#1575#1583' '#1711#1586#1575#1585#1588
        ContentId = 107
        DataType = dftWideString
      end
      item
        Desc = #1576#1582#1588' ('#1588#1593#1576#1607') '#1575#1587#1606#1575#1583' '#1711#1586#1575#1585#1588
        ContentId = 108
        DataType = dftWideString
      end
      item
        Desc = #1608#1590#1593#1610#1578' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1587#1585#1580#1605#1593
        ContentId = 130
        DataType = dftWideString
      end
      item
        Desc = #1608#1590#1593#1610#1578' '#1606#1585#1605#1575#1601#1586#1575#1585#1607#1575
        ContentId = 131
        DataType = dftWideString
      end
      item
        Desc = #1582#1604#1575#1589#1607' '#1608#1590#1593#1610#1578' '#1606#1585#1605#1575#1601#1586#1575#1585#1607#1575
        ContentId = 132
        DataType = dftWideString
      end
      item
        Desc = #1588#1585#1575#1610#1591' '#1575#1587#1606#1575#1583' '#1608' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
        ContentId = 111
        DataType = dftWideString
      end
      item
        Desc = #1588#1585#1575#1610#1591' '#1578#1601#1589#1610#1604#1610#1607#1575
        ContentId = 112
        DataType = dftWideString
      end
      item
        Desc = #1578#1585#1578#1610#1576' '#1578#1601#1589#1610#1604#1610#1607#1575
        ContentId = 115
        DataType = dftWideString
      end
      item
        Desc = #1603#1583' '#1608' '#1606#1575#1605' '#1581#1587#1575#1576' ('#1593#1605#1604#1610#1575#1578' '#1605#1585#1576#1608#1591' '#1576#1607' '#1610#1603' '#1581#1587#1575#1576')'
        ContentId = 109
        DataType = dftWideString
      end
      item
        Desc = #1588#1605#1575#1585#1607' '#1578#1601#1589#1610#1604#1610#1607#1575#1610' '#1583#1582#1610#1604' '#1583#1585' '#1605#1581#1575#1587#1576#1607' '#1711#1586#1575#1585#1588
        ContentId = 110
        DataType = dftWideString
      end>
  end
end
