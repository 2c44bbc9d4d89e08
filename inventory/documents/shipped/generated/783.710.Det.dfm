object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_MatSetPreBal: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = InvBalDD_DM.dsd_MatSetPreBal
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'bip_Order'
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
      end>
  end
end
