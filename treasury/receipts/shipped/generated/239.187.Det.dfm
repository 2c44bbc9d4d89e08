object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_AccPackDocs: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = CFCDocAnalysisDD_DM.dsd_AccPackDocs
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'cfcd_Order'
      end
      item
        Width = 90
        _FieldName = 'cfcd_DueDate'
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
        Width = 180
        _FieldName = 'cfcd_CurrNameLU'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'cfcd_Deb'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'cfcd_Cre'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'cfcd_RemDeb'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'cfcd_RemCre'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'cfcd_RemDebPos'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'cfcd_RemCrePos'
      end>
  end
end
