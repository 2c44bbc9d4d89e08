object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_AccPackTranses: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackTranses
    TabOrder = 0
    Columns = <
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
        _FieldName = 'tr_Curr'
      end
      item
        Width = 70
        _FieldName = 'tr_CnvCurr'
      end
      item
        Width = 180
        _FieldName = 'tr_CurrName'
      end
      item
        Width = 180
        _FieldName = 'tr_CurrOtherName'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_CurrAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_CurrDeb'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_CurrCre'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_CurrDebPos'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_CurrCrePos'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_CurrRate'
      end
      item
        Width = 70
        _FieldName = 'tr_Unit'
      end
      item
        Width = 180
        _FieldName = 'tr_UnitName'
      end
      item
        Width = 180
        _FieldName = 'tr_UnitOtherName'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_UnitAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_UnitDeb'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_UnitCre'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_UnitDebPos'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'tr_UnitCrePos'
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
        _FieldName = 'tr_CheckMarks'
      end
      item
        Width = 180
        _FieldName = 'tr_CheckRef'
      end
      item
        Width = 120
        _FieldName = 'cfcd_Type'
      end
      item
        Width = 120
        _FieldName = 'cfcd_Kind'
      end
      item
        Width = 180
        _FieldName = 'cfccb_Desc'
      end
      item
        Width = 70
        _FieldName = 'cfcd_Num'
      end
      item
        Width = 90
        _FieldName = 'cfcd_Date'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'cfcd_Amount'
      end
      item
        Width = 70
        _FieldName = 'cfcd_Curr'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'cfcd_CurrAmount'
      end
      item
        Width = 180
        _FieldName = 'cfcd_BankName'
      end
      item
        Width = 180
        _FieldName = 'cfcd_BankBranch'
      end
      item
        Width = 180
        _FieldName = 'cfcd_BankAccNum'
      end
      item
        Width = 180
        _FieldName = 'cfcd_About'
      end
      item
        Width = 180
        _FieldName = 'cfcd_DueTo'
      end
      item
        Width = 90
        _FieldName = 'cfcd_DetCode'
      end
      item
        Width = 180
        _FieldName = 'cfcd_DetName'
      end
      item
        Width = 180
        _FieldName = 'cfcd_DetOName'
      end
      item
        Width = 70
        _FieldName = 'cfcd_WaitDays'
      end
      item
        Width = 60
        _FieldName = 'cfcd_Carrier'
      end
      item
        Width = 180
        _FieldName = 'cfcd_OtherSigner'
      end
      item
        Width = 60
        _FieldName = 'cfcd_Void'
      end
      item
        Width = 60
        _FieldName = 'cfcd_HideDateInPrn'
      end
      item
        Width = 180
        _FieldName = 'cfccb_Series'
      end
      item
        Width = 70
        _FieldName = 'cfccb_StNum'
      end
      item
        Width = 70
        _FieldName = 'cfccb_Count'
      end
      item
        Width = 90
        _FieldName = 'op_Code'
      end
      item
        Width = 180
        _FieldName = 'op_Name'
      end
      item
        Width = 180
        _FieldName = 'op_OName'
      end
      item
        Width = 180
        _FieldName = 'op_RefStr'
      end
      item
        Width = 180
        _FieldName = 'op_BankName'
      end
      item
        Width = 180
        _FieldName = 'op_BankBranch'
      end
      item
        Width = 180
        _FieldName = 'op_BankAccKind'
      end
      item
        Width = 180
        _FieldName = 'op_BankAccNum'
      end
      item
        Width = 180
        _FieldName = 'op_PersonInCharge'
      end
      item
        Width = 120
        _FieldName = 'tr_DueState'
      end
      item
        Width = 180
        _FieldName = 'tr_CFCDocNumOtherStr'
      end>
  end
end
