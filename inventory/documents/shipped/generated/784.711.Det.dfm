object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_InvCenterPreBal: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = InvBalDD_DM.dsd_InvCenterPreBal
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'bip_Order'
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
      end
      item
        Width = 70
        _FieldName = 'bip_UnitCode'
      end
      item
        Width = 180
        _FieldName = 'bip_UnitName'
      end
      item
        Width = 100
        _FieldName = 'bip_UnitAbbrev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bip_Amount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bip_AmountPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bip_MAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bip_MAmountPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bip_MRemain'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bip_MRemainPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bip_FcAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bip_FcAmountPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bip_FcRemain'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bip_FcRemainPat'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bip_SUAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bip_SUAmountPat'
      end>
  end
end
