object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_InvCenterBal: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = InvBalDD_DM.dsd_InvCenterBal
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'bal_Order'
      end
      item
        Width = 70
        _FieldName = 'ic_Num'
      end
      item
        Width = 90
        _FieldName = 'ic_Code'
      end
      item
        Width = 70
        _FieldName = 'ic_Level'
      end
      item
        Width = 120
        _FieldName = 'ic_CDC'
      end
      item
        Width = 60
        _FieldName = 'ic_DCC'
      end
      item
        Width = 180
        _FieldName = 'ic_Name'
      end
      item
        Width = 180
        _FieldName = 'ic_OName'
      end
      item
        Width = 90
        _FieldName = 'ic_DetCode'
      end
      item
        Width = 180
        _FieldName = 'ic_DetName'
      end
      item
        Width = 180
        _FieldName = 'ic_DetOName'
      end
      item
        Width = 120
        _FieldName = 'ic_Roles'
      end
      item
        Width = 70
        _FieldName = 'ic_SalesCalcGroupCode'
      end
      item
        Width = 180
        _FieldName = 'ic_SalesCalcGroupName'
      end
      item
        Width = 180
        _FieldName = 'ic_SalesCalcGroupOName'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'ic_SalesCredit'
      end
      item
        Width = 60
        _FieldName = 'ic_SalesDebSide'
      end
      item
        Width = 60
        _FieldName = 'ab_IsFirm'
      end
      item
        Width = 180
        _FieldName = 'ab_SurnameFirm'
      end
      item
        Width = 180
        _FieldName = 'ab_Name'
      end
      item
        Width = 180
        _FieldName = 'ab_OSurnameFirm'
      end
      item
        Width = 180
        _FieldName = 'ab_OName'
      end
      item
        Width = 90
        _FieldName = 'ab_GeoLocCode'
      end
      item
        Width = 180
        _FieldName = 'ab_GeoLocName'
      end
      item
        Width = 180
        _FieldName = 'ab_GeoLocOName'
      end
      item
        Width = 180
        _FieldName = 'ab_Address'
      end
      item
        Width = 180
        _FieldName = 'ab_OAddress'
      end
      item
        Width = 90
        _FieldName = 'ab_PostalCode'
      end
      item
        Width = 180
        _FieldName = 'ab_DocAddress'
      end
      item
        Width = 180
        _FieldName = 'ab_DocOAddress'
      end
      item
        Width = 90
        _FieldName = 'ab_DocPostalCode'
      end
      item
        Width = 90
        _FieldName = 'ab_EcoCode'
      end
      item
        Width = 180
        _FieldName = 'ab_NationalId'
      end
      item
        Width = 180
        _FieldName = 'ab_NationalId2'
      end
      item
        Width = 180
        _FieldName = 'ab_NationalIdMix'
      end
      item
        Width = 90
        _FieldName = 'ab_AreaCode'
      end
      item
        Width = 180
        _FieldName = 'ab_MainPhoneNum'
      end
      item
        Width = 180
        _FieldName = 'ab_OtherPhoneNums'
      end
      item
        Width = 180
        _FieldName = 'ab_MainFaxNum'
      end
      item
        Width = 180
        _FieldName = 'ab_OtherFaxNums'
      end
      item
        Width = 180
        _FieldName = 'ab_MainEmail'
      end
      item
        Width = 180
        _FieldName = 'ab_OtherEmails'
      end
      item
        Width = 180
        _FieldName = 'ab_WebPage'
      end
      item
        Width = 180
        _FieldName = 'ab_CellPhoneNum'
      end
      item
        Width = 180
        _FieldName = 'ab_BusinessField'
      end
      item
        Width = 180
        _FieldName = 'ab_OBusinessField'
      end
      item
        Width = 180
        _FieldName = 'ab_Desc'
      end
      item
        Width = 180
        _FieldName = 'ab_ODesc'
      end
      item
        Width = 90
        _FieldName = 'ab_DateOfBirth'
      end
      item
        Width = 120
        _FieldName = 'ab_Gender'
      end
      item
        Width = 120
        _FieldName = 'ab_FirmKind'
      end
      item
        Width = 90
        _FieldName = 'ab_RelStDate'
      end
      item
        Width = 90
        _FieldName = 'ab_RelEndDate'
      end
      item
        Width = 90
        _FieldName = 'ab_LastCallDate'
      end
      item
        Width = 180
        _FieldName = 'ab_RegNum'
      end
      item
        Width = 180
        _FieldName = 'ab_FatherName'
      end
      item
        Width = 180
        _FieldName = 'ab_AuxData1'
      end
      item
        Width = 180
        _FieldName = 'ab_AuxData2'
      end
      item
        Width = 180
        _FieldName = 'ab_AuxData3'
      end
      item
        Width = 180
        _FieldName = 'ab_AuxData4'
      end
      item
        Width = 180
        _FieldName = 'ab_AuxData5'
      end
      item
        Width = 70
        _FieldName = 'bal_UnitCode'
      end
      item
        Width = 180
        _FieldName = 'bal_UnitName'
      end
      item
        Width = 100
        _FieldName = 'bal_UnitAbbrev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebPosAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CrePosAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebSUAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreSUAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebPosSUAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CrePosSUAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CrePrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebPosPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CrePosPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebInHand'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreInHand'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebPosInHand'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CrePosInHand'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebInDev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreInDev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebPosInDev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CrePosInDev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_RcvInDev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_ExtInDev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebRemAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreRemAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebRemSUAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreRemSUAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebRemPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreRemPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebRemInHand'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreRemInHand'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebRemInDev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreRemInDev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebAmountPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreAmountPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebPosAmountPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CrePosAmountPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebSUAmountPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreSUAmountPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebPosSUAmountPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CrePosSUAmountPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebPricePat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CrePricePat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebPosPricePat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CrePosPricePat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebInHandPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreInHandPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebPosInHandPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CrePosInHandPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebInDevPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreInDevPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebPosInDevPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CrePosInDevPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_RcvInDevPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_ExtInDevPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebRemAmountPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreRemAmountPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebRemSUAmountPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreRemSUAmountPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebRemPricePat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreRemPricePat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebRemInHandPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreRemInHandPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebRemInDevPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CreRemInDevPat'
      end
      item
        Width = 90
        _FieldName = 'ic_ParentCode'
      end
      item
        Width = 180
        _FieldName = 'ic_ParentName'
      end
      item
        Width = 180
        _FieldName = 'ic_ParentOName'
      end>
  end
end
