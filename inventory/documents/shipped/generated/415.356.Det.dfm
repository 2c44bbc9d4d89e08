object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_ICTTranses: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = InvTransRepDD_DM.dsd_ICTTranses
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'tr_DisplayOrder'
      end
      item
        Width = 70
        _FieldName = 'iart_InvArtKindCode'
      end
      item
        Width = 180
        _FieldName = 'iart_InvArtKindName'
      end
      item
        Width = 180
        _FieldName = 'iart_InvArtKindOName'
      end
      item
        Width = 120
        _FieldName = 'iart_InvArtKindClass'
      end
      item
        Width = 70
        _FieldName = 'iart_StockCode'
      end
      item
        Width = 180
        _FieldName = 'iart_StockName'
      end
      item
        Width = 180
        _FieldName = 'iart_StockOName'
      end
      item
        Width = 90
        _FieldName = 'iart_InvCenterCode'
      end
      item
        Width = 180
        _FieldName = 'iart_InvCenterName'
      end
      item
        Width = 180
        _FieldName = 'iart_InvCenterOName'
      end
      item
        Width = 70
        _FieldName = 'iart_Series'
      end
      item
        Width = 70
        _FieldName = 'iart_Num'
      end
      item
        Width = 70
        _FieldName = 'iart_RefNum'
      end
      item
        Width = 70
        _FieldName = 'iart_OtherNum'
      end
      item
        Width = 90
        _FieldName = 'iart_ICDelivCode'
      end
      item
        Width = 180
        _FieldName = 'iart_ICDelivName'
      end
      item
        Width = 180
        _FieldName = 'iart_ICDelivOName'
      end
      item
        Width = 70
        _FieldName = 'art_CalcNum'
      end
      item
        Width = 70
        _FieldName = 'art_MstArtKey'
      end
      item
        Width = 70
        _FieldName = 'tr_ArtBaseNum'
      end
      item
        Width = 70
        _FieldName = 'art_Num'
      end
      item
        Width = 70
        _FieldName = 'art_NumInDept'
      end
      item
        Width = 90
        _FieldName = 'art_Date'
      end
      item
        Width = 180
        _FieldName = 'art_Desc'
      end
      item
        Width = 180
        _FieldName = 'art_OtherDesc'
      end
      item
        Width = 70
        _FieldName = 'art_Dept'
      end
      item
        Width = 90
        _FieldName = 'art_DeptCode'
      end
      item
        Width = 180
        _FieldName = 'art_DeptName'
      end
      item
        Width = 180
        _FieldName = 'art_DeptOtherName'
      end
      item
        Width = 120
        _FieldName = 'art_Kind'
      end
      item
        Width = 120
        _FieldName = 'art_State'
      end
      item
        Width = 120
        _FieldName = 'art_OwnerSW'
      end
      item
        Width = 120
        _FieldName = 'art_Origin'
      end
      item
        Width = 70
        _FieldName = 'art_SrcKey'
      end
      item
        Width = 70
        _FieldName = 'art_SrcVersion'
      end
      item
        Width = 180
        _FieldName = 'art_RefNum'
      end
      item
        Width = 70
        _FieldName = 'art_Version'
      end
      item
        Width = 70
        _FieldName = 'art_OpCenterKey'
      end
      item
        Width = 90
        _FieldName = 'art_OpCenterCode'
      end
      item
        Width = 180
        _FieldName = 'art_OpCenterName'
      end
      item
        Width = 120
        _FieldName = 'art_OpCenterKind'
      end
      item
        Width = 70
        _FieldName = 'art_WageKind_CL'
      end
      item
        Width = 70
        _FieldName = 'itr_TransKind'
      end
      item
        Width = 70
        _FieldName = 'itr_StockCode'
      end
      item
        Width = 180
        _FieldName = 'itr_StockName'
      end
      item
        Width = 180
        _FieldName = 'itr_StockOName'
      end
      item
        Width = 90
        _FieldName = 'itr_InvCenterCode'
      end
      item
        Width = 180
        _FieldName = 'itr_InvCenterName'
      end
      item
        Width = 180
        _FieldName = 'itr_InvCenterOName'
      end
      item
        Width = 70
        _FieldName = 'itr_MatUnitCode'
      end
      item
        Width = 180
        _FieldName = 'itr_MatUnitName'
      end
      item
        Width = 180
        _FieldName = 'itr_MatUnitOName'
      end
      item
        Width = 180
        _FieldName = 'itr_MatUnitAbbrev'
      end
      item
        Width = 90
        _FieldName = 'itr_MatCode'
      end
      item
        Width = 180
        _FieldName = 'itr_MatName'
      end
      item
        Width = 180
        _FieldName = 'itr_MatOName'
      end
      item
        Width = 180
        _FieldName = 'itr_MatPartNum'
      end
      item
        Width = 180
        _FieldName = 'itr_MatDesc'
      end
      item
        Width = 180
        _FieldName = 'itr_MatODesc'
      end
      item
        Width = 180
        _FieldName = 'itr_MatSpec'
      end
      item
        Width = 180
        _FieldName = 'itr_MatNameSpec'
      end
      item
        Width = 180
        _FieldName = 'itr_MatBarCode'
      end
      item
        Width = 60
        _FieldName = 'itr_MatBatchBased'
      end
      item
        Width = 180
        _FieldName = 'mst_Location'
      end
      item
        Width = 70
        _FieldName = 'itr_MatFinPatCode'
      end
      item
        Width = 180
        _FieldName = 'itr_MatFinPatName'
      end
      item
        Width = 180
        _FieldName = 'itr_MatFinPatOName'
      end
      item
        Width = 120
        _FieldName = 'itr_PriceMethod'
      end
      item
        Width = 60
        _FieldName = 'itr_HasStd'
      end
      item
        Width = 70
        _FieldName = 'itr_InvBatchCode'
      end
      item
        Width = 90
        _FieldName = 'itr_InvBatchDate'
      end
      item
        Width = 180
        _FieldName = 'itr_InvBatchName'
      end
      item
        Width = 180
        _FieldName = 'itr_InvBatchOName'
      end
      item
        Width = 90
        _FieldName = 'itr_InvBatchExpireDate'
      end
      item
        Width = 90
        _FieldName = 'itr_InvPreTransSeriesNum'
      end
      item
        Width = 90
        _FieldName = 'itr_InvPreTransDate'
      end
      item
        Width = 70
        _FieldName = 'itr_InvPreTransDateDiff'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_InvPreTransAmount'
      end
      item
        Width = 90
        _FieldName = 'itr_InvQrtTransSeriesNum'
      end
      item
        Width = 90
        _FieldName = 'itr_InvQrtTransDate'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_InvQrtTransAmount'
      end
      item
        Width = 90
        _FieldName = 'itr_PriceRefSeriesNum'
      end
      item
        Width = 90
        _FieldName = 'itr_PriceRefDate'
      end
      item
        Width = 70
        _FieldName = 'itr_PriceRefArtNumInDept'
      end
      item
        Width = 70
        _FieldName = 'itr_PriceRefArtNum'
      end
      item
        Width = 70
        _FieldName = 'itr_PriceRefTransKind'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_PriceRefAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_PriceRefPrice'
      end
      item
        Width = 90
        _FieldName = 'itr_DiffRefSeriesNum'
      end
      item
        Width = 90
        _FieldName = 'itr_DiffRefDate'
      end
      item
        Width = 70
        _FieldName = 'itr_DiffRefArtNumInDept'
      end
      item
        Width = 70
        _FieldName = 'itr_DiffRefArtNum'
      end
      item
        Width = 70
        _FieldName = 'itr_DiffRefTransKind'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DiffRefAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DiffRefPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_Amount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_Price'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_Fee'
      end
      item
        Width = 70
        _FieldName = 'itr_MinorUnitCode'
      end
      item
        Width = 180
        _FieldName = 'itr_MinorUnitName'
      end
      item
        Width = 180
        _FieldName = 'itr_MinorUnitOName'
      end
      item
        Width = 180
        _FieldName = 'itr_MinorUnitAbbrev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_MinorAmount'
      end
      item
        Width = 120
        _FieldName = 'itr_OppKind'
      end
      item
        Width = 120
        _FieldName = 'itr_EstimatedPrice'
      end
      item
        Width = 60
        _FieldName = 'itr_IsEstimated'
      end
      item
        Width = 180
        _FieldName = 'itr_SerialNum'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itrpp_Transport'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itrpp_Release'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itrpp_Custom'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itrpp_Other'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itrpp_Discount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itrpp_FactorPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itrpp_FactorFee'
      end
      item
        Width = 60
        _FieldName = 'itr_IsSalesReverse'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DebAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_CreAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DebPosAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_CrePosAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DebPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_CrePrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DebPosPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_CrePosPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DiffAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DiffPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_PriceChanges'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_EffAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_EffPrice'
      end
      item
        Width = 120
        _FieldName = 'itr_EffEstPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_ChangedPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_SpDetAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_SpDetRemain'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DiffMinorAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_EffMinorAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_SUAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_SUDiffAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_SUEffAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DebSUAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_CreSUAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DebPosSUAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_CrePosSUAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DiffRetAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DiffAdjAmount'
      end
      item
        Width = 60
        _FieldName = 'itr_IsSoldRep'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DebInHand'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_CreInHand'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DebPosInHand'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_CrePosInHand'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_RcvInDev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_ExtInDev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DebInDev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_CreInDev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DebPosInDev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_CrePosInDev'
      end
      item
        Width = 70
        _FieldName = 'tr_Order'
      end
      item
        Width = 180
        _FieldName = 'tr_Desc'
      end
      item
        Width = 180
        _FieldName = 'tr_OtherDesc'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_Deb'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_Cre'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_AmountNeg'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_Amount'
      end
      item
        Width = 70
        _FieldName = 'tr_AccKey'
      end
      item
        Width = 90
        _FieldName = 'tr_AccCode'
      end
      item
        Width = 180
        _FieldName = 'tr_AccName'
      end
      item
        Width = 90
        _FieldName = 'tr_AccOCode'
      end
      item
        Width = 180
        _FieldName = 'tr_AccOtherName'
      end
      item
        Width = 90
        _FieldName = 'tr_AccGovCode'
      end
      item
        Width = 90
        _FieldName = 'tr_AccGovAccCode'
      end
      item
        Width = 180
        _FieldName = 'tr_AccShaba'
      end
      item
        Width = 180
        _FieldName = 'tr_AccGovDesc'
      end
      item
        Width = 70
        _FieldName = 'tr_Det1Key'
      end
      item
        Width = 90
        _FieldName = 'tr_Det1Code'
      end
      item
        Width = 180
        _FieldName = 'tr_Det1Name'
      end
      item
        Width = 180
        _FieldName = 'tr_Det1OtherName'
      end
      item
        Width = 90
        _FieldName = 'tr_Det1GovCode'
      end
      item
        Width = 70
        _FieldName = 'tr_Det2Key'
      end
      item
        Width = 90
        _FieldName = 'tr_Det2Code'
      end
      item
        Width = 180
        _FieldName = 'tr_Det2Name'
      end
      item
        Width = 180
        _FieldName = 'tr_Det2OtherName'
      end
      item
        Width = 90
        _FieldName = 'tr_Det2GovCode'
      end
      item
        Width = 70
        _FieldName = 'tr_Det3Key'
      end
      item
        Width = 90
        _FieldName = 'tr_Det3Code'
      end
      item
        Width = 180
        _FieldName = 'tr_Det3Name'
      end
      item
        Width = 180
        _FieldName = 'tr_Det3OtherName'
      end
      item
        Width = 90
        _FieldName = 'tr_Det3GovCode'
      end
      item
        Width = 70
        _FieldName = 'tr_Det4Key'
      end
      item
        Width = 90
        _FieldName = 'tr_Det4Code'
      end
      item
        Width = 180
        _FieldName = 'tr_Det4Name'
      end
      item
        Width = 180
        _FieldName = 'tr_Det4OtherName'
      end
      item
        Width = 90
        _FieldName = 'tr_Det4GovCode'
      end
      item
        Width = 70
        _FieldName = 'tr_Det5Key'
      end
      item
        Width = 90
        _FieldName = 'tr_Det5Code'
      end
      item
        Width = 180
        _FieldName = 'tr_Det5Name'
      end
      item
        Width = 180
        _FieldName = 'tr_Det5OtherName'
      end
      item
        Width = 90
        _FieldName = 'tr_Det5GovCode'
      end
      item
        Width = 180
        _FieldName = 'tr_DueNum'
      end
      item
        Width = 90
        _FieldName = 'tr_DueDate'
      end
      item
        Width = 180
        _FieldName = 'tr_RefNum'
      end
      item
        Width = 90
        _FieldName = 'tr_RefDate'
      end
      item
        Width = 180
        _FieldName = 'tr_OtherNum'
      end
      item
        Width = 90
        _FieldName = 'tr_OtherDate'
      end
      item
        Width = 120
        _FieldName = 'tr_TotalizedState'
      end
      item
        Width = 120
        _FieldName = 'tr_OwnerSW'
      end
      item
        Width = 70
        _FieldName = 'tr_CFCDocRel_CL'
      end
      item
        Width = 70
        _FieldName = 'tr_InvKind_CL'
      end
      item
        Width = 70
        _FieldName = 'tr_WageKind_CL'
      end
      item
        Width = 70
        _FieldName = 'tr_CheckMarks'
      end
      item
        Width = 180
        _FieldName = 'tr_CheckRef'
      end
      item
        Width = 70
        _FieldName = 'art_InserterNum'
      end
      item
        Width = 70
        _FieldName = 'art_CheckerNum'
      end
      item
        Width = 70
        _FieldName = 'art_VerifierNum'
      end
      item
        Width = 70
        _FieldName = 'art_PosterNum'
      end
      item
        Width = 70
        _FieldName = 'art_ModifierNum'
      end
      item
        Width = 180
        _FieldName = 'art_InserterName'
      end
      item
        Width = 180
        _FieldName = 'art_CheckerName'
      end
      item
        Width = 180
        _FieldName = 'art_VerifierName'
      end
      item
        Width = 180
        _FieldName = 'art_PosterName'
      end
      item
        Width = 180
        _FieldName = 'art_ModifierName'
      end
      item
        Width = 180
        _FieldName = 'art_InserterOtherName'
      end
      item
        Width = 180
        _FieldName = 'art_CheckerOtherName'
      end
      item
        Width = 180
        _FieldName = 'art_VerifierOtherName'
      end
      item
        Width = 180
        _FieldName = 'art_PosterOtherName'
      end
      item
        Width = 180
        _FieldName = 'art_ModifierOtherName'
      end
      item
        Width = 90
        _FieldName = 'itr_OAccCode'
      end
      item
        Width = 180
        _FieldName = 'itr_OAccName'
      end
      item
        Width = 180
        _FieldName = 'itr_OAccOName'
      end
      item
        Width = 90
        _FieldName = 'itr_ODet1Code'
      end
      item
        Width = 180
        _FieldName = 'itr_ODet1Name'
      end
      item
        Width = 180
        _FieldName = 'itr_ODet1OName'
      end
      item
        Width = 90
        _FieldName = 'itr_ODet2Code'
      end
      item
        Width = 180
        _FieldName = 'itr_ODet2Name'
      end
      item
        Width = 180
        _FieldName = 'itr_ODet2OName'
      end
      item
        Width = 90
        _FieldName = 'itr_ODet3Code'
      end
      item
        Width = 180
        _FieldName = 'itr_ODet3Name'
      end
      item
        Width = 180
        _FieldName = 'itr_ODet3OName'
      end
      item
        Width = 90
        _FieldName = 'itr_ODet4Code'
      end
      item
        Width = 180
        _FieldName = 'itr_ODet4Name'
      end
      item
        Width = 180
        _FieldName = 'itr_ODet4OName'
      end
      item
        Width = 90
        _FieldName = 'itr_ODet5Code'
      end
      item
        Width = 180
        _FieldName = 'itr_ODet5Name'
      end
      item
        Width = 180
        _FieldName = 'itr_ODet5OName'
      end
      item
        Width = 70
        _FieldName = 'itr_XFRTransKind'
      end
      item
        Width = 70
        _FieldName = 'itr_XFRStockCode'
      end
      item
        Width = 180
        _FieldName = 'itr_XFRStockName'
      end
      item
        Width = 180
        _FieldName = 'itr_XFRStockOName'
      end
      item
        Width = 70
        _FieldName = 'itr_XFRMatUnitCode'
      end
      item
        Width = 180
        _FieldName = 'itr_XFRMatUnitName'
      end
      item
        Width = 180
        _FieldName = 'itr_XFRMatUnitOName'
      end
      item
        Width = 180
        _FieldName = 'itr_XFRMatUnitAbbrev'
      end
      item
        Width = 90
        _FieldName = 'itr_XFRMatCode'
      end
      item
        Width = 180
        _FieldName = 'itr_XFRMatName'
      end
      item
        Width = 180
        _FieldName = 'itr_XFRMatOName'
      end
      item
        Width = 180
        _FieldName = 'itr_XFRMatPartNum'
      end
      item
        Width = 180
        _FieldName = 'itr_XFRMatDesc'
      end
      item
        Width = 180
        _FieldName = 'itr_XFRMatODesc'
      end
      item
        Width = 180
        _FieldName = 'itr_XFRMatBarCode'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_XFRAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_XFRPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_XFRFee'
      end
      item
        Width = 70
        _FieldName = 'itr_XFRIBCode'
      end
      item
        Width = 90
        _FieldName = 'itr_XFRIBDate'
      end
      item
        Width = 180
        _FieldName = 'itr_XFRIBName'
      end
      item
        Width = 180
        _FieldName = 'itr_XFRIBOName'
      end
      item
        Width = 90
        _FieldName = 'itr_XFRIBExpireDate'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DebRemAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_CreRemAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DebRemPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_CreRemPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DebRemSUAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_CreRemSUAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DebRemInHand'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_CreRemInHand'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_DebRemInDev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'itr_CreRemInDev'
      end>
  end
end
