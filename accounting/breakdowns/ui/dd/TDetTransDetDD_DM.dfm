object DetTransDetDD_DM: TDetTransDetDD_DM
  OnCreate = DataModuleCreate
  object dsd_Det: TDataSetDef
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
      end>
  end
  object dsd_Transes: TDataSetDef
    Desc = #1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610' ('#1587#1591#1585#1607#1575#1610' '#1575#1587#1606#1575#1583')'
    DSName = 'TransListDS'
    TableName = 'sub query'
    JoinTables = <
      item
        TableName = '_Dets d1'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det1Key = d1.det_Key'
      end
      item
        TableName = '_Dets d2'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det2Key = d2.det_Key'
      end
      item
        TableName = '_Dets d3'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det3Key = d3.det_Key'
      end
      item
        TableName = '_Dets d4'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det4Key = d4.det_Key'
      end
      item
        TableName = '_Dets d5'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det5Key = d5.det_Key'
      end
      item
        TableName = '_Arts'
        JoinExp = 'tr_EffArtKey = art_Key'
        AlwaysJoint = True
      end
      item
        TableName = '_Users ui'
        JoinKind = jkLeftOuter
        JoinExp = 'art_InserterNum = ui.u_Num'
      end
      item
        TableName = '_Users uv'
        JoinKind = jkLeftOuter
        JoinExp = 'art_VerifierNum = uv.u_Num'
      end
      item
        TableName = '_Users up'
        JoinKind = jkLeftOuter
        JoinExp = 'art_PosterNum = up.u_Num'
      end
      item
        TableName = '_Users um'
        JoinKind = jkLeftOuter
        JoinExp = 'art_ModifierNum = um.u_Num'
      end
      item
        TableName = '_Accs ac'
        JoinExp = 'ac.acc_Key = tr_AccKey'
      end
      item
        TableName = '_Dets d'
        JoinKind = jkLeftOuter
      end
      item
        TableName = '_Users uc'
        JoinKind = jkLeftOuter
        JoinExp = 'art_CheckerNum = uc.u_Num'
      end
      item
        TableName = '_Depts'
        JoinExp = 'art_Dept = dpt_Num'
      end
      item
        TableName = '_CurrUnits'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Curr = cu_Num'
      end
      item
        TableName = '_Units'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Unit = ut_Num'
      end>
    SuppressAutoMD = True
    MasterDataSetDef = dsd_Det
    XL_ColPrefixes.Strings = (
      'tr_'
      'art_')
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = #1603#1604#1610#1583' '#1578#1601#1589#1610#1604#1610' '#1578#1601#1603#1610#1603' '#1588#1583#1607
        FieldName = 'ad_DetKey'
        SQLExpr = 'd.det_Key'
        JoinTableName = '_Dets d'
        ProviderFlags = []
        XL_ColName = 'ADDetKey'
        Sortability = dsNever
      end
      item
        DataType = dftCode
        Kind = dfkData
        Desc = #1603#1583' '#1578#1601#1589#1610#1604#1610' '#1578#1601#1603#1610#1603' '#1588#1583#1607
        FieldName = 'ad_DetCode'
        SQLExpr = 'd.det_Code'
        JoinTableName = '_Dets d'
        ProviderFlags = []
        XL_ColName = 'ADDetCode'
        Sortability = dsNever
        CanGroup = True
        EditStyle = desEllipsis
        OnEditBtnClick = ad_DetCodeEditBtnClick
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = #1606#1575#1605' '#1578#1601#1589#1610#1604#1610' '#1578#1601#1603#1610#1603' '#1588#1583#1607
        FieldName = 'ad_DetName'
        SQLExpr = 'd.det_Name'
        JoinTableName = '_Dets d'
        ProviderFlags = []
        XL_ColName = 'ADDetName'
        Sortability = dsNever
      end
      item
        DataType = dftWideString
        Kind = dfkData
        Desc = #1606#1575#1605' '#1583#1610#1711#1585' '#1578#1601#1589#1610#1604#1610' '#1578#1601#1603#1610#1603' '#1588#1583#1607
        FieldName = 'ad_DetOtherName'
        SQLExpr = 'd.det_OtherName'
        JoinTableName = '_Dets d'
        ProviderFlags = []
        XL_ColName = 'ADDetOName'
        Sortability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'DetGovFields'
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'dsd_TransComplete'
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = #1605#1575#1606#1583#1607' '#1576#1583#1607#1603#1575#1585' '#1605#1579#1576#1578' '#1583#1585' '#1711#1585#1608#1607
        FieldName = 'tr_GroupDebRemPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = #1605#1575#1606#1583#1607' '#1576#1587#1578#1575#1606#1603#1575#1585' '#1605#1579#1576#1578' '#1583#1585' '#1711#1585#1608#1607
        FieldName = 'tr_GroupCreRemPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = #1605#1575#1606#1583#1607' '#1576#1583#1607#1603#1575#1585' '#1605#1579#1576#1578' '#1583#1585' '#1603#1604
        FieldName = 'tr_DebRemPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftCurrency
        Kind = dfkCltIntCalc
        Desc = #1605#1575#1606#1583#1607' '#1576#1587#1578#1575#1606#1603#1575#1585' '#1605#1579#1576#1578' '#1583#1585' '#1603#1604
        FieldName = 'tr_CreRemPos'
        Size = 4
        Precision = 19
        UnitRelation = urMainCurrBased
      end
      item
        DataType = dftInteger
        Kind = dfkCltIntCalc
        Desc = #1578#1585#1578#1610#1576' '#1711#1586#1575#1585#1588
        FieldName = 'ad_RepOrder'
      end>
  end
  object dsd_DetBrf: TDataSetDef
    Desc = #1578#1601#1589#1610#1604#1610#1607#1575#1610' '#1578#1601#1603#1610#1603' '#1588#1583#1607
    DSName = 'DetBrfDS'
    TableName = '_Transes'
    JoinTables = <
      item
        TableName = '_Dets d'
        JoinKind = jkLeftOuter
        JoinExp = 'tr_Det1Key = d.det_Key'
      end>
    Fields = <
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
      end>
  end
  object dd_DetTransDet: TDataDef
    Desc = #1578#1601#1603#1610#1603' '#1593#1605#1604#1610#1575#1578' '#1578#1601#1589#1610#1604#1610' '#1576#1607' '#1591#1576#1602#1575#1578' '#1578#1601#1589#1610#1604#1610' ('#1711#1585#1608#1607' '#1576#1606#1583#1610' '#1588#1583#1607')'
    _DataSetDef = dsd_Det
    DDId = 129
    XL_BaseLOName = 'OrvaDetTransDet'
    VirtualFields = <
      item
        Desc = #1591#1576#1602#1575#1578' '#1605#1608#1590#1608#1593' '#1578#1601#1603#1610#1603
        ContentId = 102
        DataType = dftWideString
      end
      item
        Desc = #1588#1605#1575#1585#1607#1607#1575#1610' '#1578#1601#1589#1610#1604#1610' '#1605#1608#1590#1608#1593' '#1578#1601#1603#1610#1603
        ContentId = 103
        DataType = dftWideString
      end
      item
        Desc = #1606#1581#1608#1607' '#1711#1585#1608#1607' '#1576#1606#1583#1610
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
        Desc = #1578#1585#1578#1610#1576' '#1585#1582#1583#1575#1583#1607#1575#1610' '#1605#1575#1604#1610
        ContentId = 114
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
      end
      item
        Desc = #1588#1585#1575#1610#1591' '#1578#1601#1589#1610#1604#1610#1607#1575
        ContentId = 112
        DataType = dftWideString
      end>
  end
end
