object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_InvPreTranses: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'iptr_DisplayOrder'
      end
      item
        Width = 70
        _FieldName = 'iptr_TransKind'
      end
      item
        Width = 70
        _FieldName = 'iptr_MatUnitCode'
      end
      item
        Width = 180
        _FieldName = 'iptr_MatUnitName'
      end
      item
        Width = 180
        _FieldName = 'iptr_MatUnitOName'
      end
      item
        Width = 180
        _FieldName = 'iptr_MatUnitAbbrev'
      end
      item
        Width = 90
        _FieldName = 'iptr_MatCode'
      end
      item
        Width = 180
        _FieldName = 'iptr_MatName'
      end
      item
        Width = 180
        _FieldName = 'iptr_MatOName'
      end
      item
        Width = 180
        _FieldName = 'iptr_MatPartNum'
      end
      item
        Width = 180
        _FieldName = 'iptr_MatDesc'
      end
      item
        Width = 180
        _FieldName = 'iptr_MatODesc'
      end
      item
        Width = 180
        _FieldName = 'iptr_MatSpec'
      end
      item
        Width = 180
        _FieldName = 'iptr_MatBarCode'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'iptr_MatNormalUnitPrice'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'iptr_MatMinAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'iptr_MatMinSAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'iptr_MatCritAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'iptr_MatOptAmount'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'iptr_MatMaxAmount'
      end
      item
        Width = 90
        _FieldName = 'iptr_ProformaSeriesNum'
      end
      item
        Width = 90
        _FieldName = 'iptr_ProformaDate'
      end
      item
        Width = 90
        _FieldName = 'iptr_ProformaValidityDate'
      end
      item
        Width = 90
        _FieldName = 'iptr_ProformaDueDate'
      end
      item
        Width = 60
        _FieldName = 'iptr_MatBatchBased'
      end
      item
        Width = 70
        _FieldName = 'iptr_StockCode'
      end
      item
        Width = 180
        _FieldName = 'iptr_StockName'
      end
      item
        Width = 180
        _FieldName = 'iptr_StockOName'
      end
      item
        Width = 90
        _FieldName = 'iptr_InvCenterCode'
      end
      item
        Width = 180
        _FieldName = 'iptr_InvCenterName'
      end
      item
        Width = 180
        _FieldName = 'iptr_InvCenterOName'
      end
      item
        Width = 70
        _FieldName = 'iptr_InvBatchCode'
      end
      item
        Width = 90
        _FieldName = 'iptr_InvBatchDate'
      end
      item
        Width = 180
        _FieldName = 'iptr_InvBatchName'
      end
      item
        Width = 180
        _FieldName = 'iptr_InvBatchOName'
      end
      item
        Width = 90
        _FieldName = 'iptr_InvBatchExpireDate'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'iptr_Amount'
      end
      item
        Width = 70
        _FieldName = 'iptr_MinorUnitCode'
      end
      item
        Width = 180
        _FieldName = 'iptr_MinorUnitName'
      end
      item
        Width = 180
        _FieldName = 'iptr_MinorUnitOName'
      end
      item
        Width = 180
        _FieldName = 'iptr_MinorUnitAbbrev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'iptr_MinorAmount'
      end
      item
        Width = 120
        _FieldName = 'iptr_State'
      end
      item
        Width = 180
        _FieldName = 'iptr_InserterName'
      end
      item
        Width = 180
        _FieldName = 'iptr_InserterOName'
      end
      item
        Width = 60
        _FieldName = 'iptr_Confirmed'
      end
      item
        Width = 180
        _FieldName = 'iptr_ConfirmerName'
      end
      item
        Width = 180
        _FieldName = 'iptr_ConfirmerOName'
      end
      item
        Width = 180
        _FieldName = 'iptr_ModifierName'
      end
      item
        Width = 180
        _FieldName = 'iptr_ModifierOName'
      end
      item
        Width = 60
        _FieldName = 'iptr_Reserved'
      end
      item
        Width = 180
        _FieldName = 'iptr_Desc'
      end
      item
        Width = 180
        _FieldName = 'iptr_ODesc'
      end
      item
        Width = 70
        _FieldName = 'iptr_RefNum'
      end
      item
        Width = 90
        _FieldName = 'iptr_RefDate'
      end
      item
        Width = 70
        _FieldName = 'iptr_OtherNum'
      end
      item
        Width = 90
        _FieldName = 'iptr_OtherDate'
      end
      item
        Width = 90
        _FieldName = 'iptr_ReturnRefSeriesNum'
      end
      item
        Width = 90
        _FieldName = 'iptr_ReturnRefDate'
      end
      item
        Width = 70
        _FieldName = 'iptr_ReturnRefArtNumInDept'
      end
      item
        Width = 70
        _FieldName = 'iptr_ReturnRefArtNum'
      end
      item
        Width = 120
        _FieldName = 'iptr_ReturnRefTransKind'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'iptr_ReturnRefAmount'
      end>
  end
end
