object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_MatSetBal: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = InvBalDD_DM.dsd_MatSetBal
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'bal_Order'
      end
      item
        Width = 70
        _FieldName = 'mat_Num'
      end
      item
        Width = 90
        _FieldName = 'mat_Code'
      end
      item
        Width = 70
        _FieldName = 'mat_Level'
      end
      item
        Width = 120
        _FieldName = 'mat_CDC'
      end
      item
        Width = 60
        _FieldName = 'mat_DCC'
      end
      item
        Width = 180
        _FieldName = 'mat_Name'
      end
      item
        Width = 180
        _FieldName = 'mat_OName'
      end
      item
        Width = 180
        _FieldName = 'mat_UnitName'
      end
      item
        Width = 180
        _FieldName = 'mat_UnitOName'
      end
      item
        Width = 60
        _FieldName = 'mat_IsSellable'
      end
      item
        Width = 120
        _FieldName = 'mat_IsService'
      end
      item
        Width = 70
        _FieldName = 'mat_UnitCode'
      end
      item
        Width = 120
        _FieldName = 'mat_FinPatPriceMethod'
      end
      item
        Width = 60
        _FieldName = 'mat_FinPatHasStd'
      end
      item
        Width = 60
        _FieldName = 'mat_BatchBased'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'mat_NormalUnitPrice'
      end
      item
        Width = 70
        _FieldName = 'mat_FinPatCode'
      end
      item
        Width = 180
        _FieldName = 'mat_FinPatName'
      end
      item
        Width = 180
        _FieldName = 'mat_FinPatOName'
      end
      item
        Width = 70
        _FieldName = 'mat_SalesFinPatCode'
      end
      item
        Width = 180
        _FieldName = 'mat_SalesFinPatName'
      end
      item
        Width = 180
        _FieldName = 'mat_SalesFinPatOName'
      end
      item
        Width = 90
        _FieldName = 'mat_SalesDetCode'
      end
      item
        Width = 180
        _FieldName = 'mat_SalesDetName'
      end
      item
        Width = 180
        _FieldName = 'mat_SalesDetOName'
      end
      item
        Width = 180
        _FieldName = 'mat_PartNum'
      end
      item
        Width = 180
        _FieldName = 'mat_Desc'
      end
      item
        Width = 180
        _FieldName = 'mat_ODesc'
      end
      item
        Width = 180
        _FieldName = 'mat_BarCode'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'mat_MinAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'mat_MinSAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'mat_CritAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'mat_OptAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'mat_MaxAmount'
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
        Width = 180
        _FieldName = 'mst_Location'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'msl_Amount'
      end
      item
        Width = 180
        _FieldName = 'msl_Desc'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'msl_SetCount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_DebPreAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_CrePreAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_ResAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_RemainWithPre'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_RemainWithRes'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_Fee'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_UserFee'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'bal_UserPrice'
      end>
  end
end
