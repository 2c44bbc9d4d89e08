object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_ReconTransList: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = ReconDD_DM.dsd_ReconTransList
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'rtr_DisplayOrder'
      end
      item
        Width = 60
        _FieldName = 'rtr_IsExt'
      end
      item
        Width = 70
        _FieldName = 'rtr_Num'
      end
      item
        Width = 70
        _FieldName = 'rtr_RefNum'
      end
      item
        Width = 90
        _FieldName = 'rtr_Date'
      end
      item
        Width = 90
        _FieldName = 'rtr_RefDate'
      end
      item
        Width = 180
        _FieldName = 'rtr_Desc'
      end
      item
        Width = 180
        _FieldName = 'rtr_ODesc'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rtr_Deb'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rtr_Cre'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rtr_Amount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rtr_AmountNeg'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rtr_Deb1'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rtr_Cre1'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rtr_Amount1'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rtr_AmountNeg1'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rtr_Deb2'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rtr_Cre2'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rtr_Amount2'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'rtr_AmountNeg2'
      end>
  end
end
