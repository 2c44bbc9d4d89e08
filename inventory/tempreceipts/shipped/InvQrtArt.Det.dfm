object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_InvQrtTranses: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtTranses
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'iqtr_DisplayOrder'
      end
      item
        Width = 120
        _FieldName = 'iqtr_TransKind'
      end
      item
        Width = 70
        _FieldName = 'iqtr_StockCode'
      end
      item
        Width = 180
        _FieldName = 'iqtr_StockLUName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_StockName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_StockOName'
      end
      item
        Width = 70
        _FieldName = 'iqtr_MatUnitCode'
      end
      item
        Width = 180
        _FieldName = 'iqtr_MatUnitName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_MatUnitOName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_MatUnitAbbrev'
      end
      item
        Width = 90
        _FieldName = 'iqtr_MatCode'
      end
      item
        Width = 180
        _FieldName = 'iqtr_MatName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_MatOName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_MatPartNum'
      end
      item
        Width = 180
        _FieldName = 'iqtr_MatDesc'
      end
      item
        Width = 180
        _FieldName = 'iqtr_MatODesc'
      end
      item
        Width = 180
        _FieldName = 'iqtr_MatSpec'
      end
      item
        Width = 180
        _FieldName = 'iqtr_MatBarCode'
      end
      item
        Width = 60
        _FieldName = 'iqtr_MatBatchBased'
      end
      item
        Width = 90
        _FieldName = 'iqtr_InvPreArtSeriesNum'
      end
      item
        Width = 90
        _FieldName = 'iqtr_InvPreArtDate'
      end
      item
        Width = 180
        _FieldName = 'iqtr_SerialNum'
      end
      item
        Width = 90
        _FieldName = 'iqtr_InvCenterCode'
      end
      item
        Width = 180
        _FieldName = 'iqtr_InvCenterName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_InvCenterOName'
      end
      item
        Width = 70
        _FieldName = 'iqtr_InvBatchCode'
      end
      item
        Width = 90
        _FieldName = 'iqtr_InvBatchDate'
      end
      item
        Width = 180
        _FieldName = 'iqtr_InvBatchName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_InvBatchOName'
      end
      item
        Width = 90
        _FieldName = 'iqtr_InvBatchExpireDate'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'iqtr_Amount'
      end
      item
        Width = 70
        _FieldName = 'iqtr_MinorUnitCode'
      end
      item
        Width = 180
        _FieldName = 'iqtr_MinorUnitName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_MinorUnitOName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_MinorUnitAbbrev'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'iqtr_MinorAmount'
      end
      item
        Width = 180
        _FieldName = 'iqtr_Desc'
      end
      item
        Width = 180
        _FieldName = 'iqtr_ODesc'
      end
      item
        Width = 70
        _FieldName = 'iqtr_RefNum'
      end
      item
        Width = 90
        _FieldName = 'iqtr_RefDate'
      end
      item
        Width = 70
        _FieldName = 'iqtr_OtherNum'
      end
      item
        Width = 90
        _FieldName = 'iqtr_OtherDate'
      end
      item
        Width = 180
        _FieldName = 'iqtr_InserterName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_InserterOName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_ModifierName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_ModifierOName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_InspectorName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_InspectorOName'
      end
      item
        Width = 120
        _FieldName = 'iqtr_State'
      end
      item
        Width = 90
        _FieldName = 'iqtr_InspectDate'
      end
      item
        Width = 70
        _FieldName = 'iqtr_InspectNum'
      end
      item
        Width = 180
        _FieldName = 'iqtr_InspectDesc'
      end
      item
        Width = 60
        _FieldName = 'iqtr_Returned'
      end
      item
        Width = 180
        _FieldName = 'iqtr_ReturnerName'
      end
      item
        Width = 180
        _FieldName = 'iqtr_ReturnerOName'
      end
      item
        Width = 90
        _FieldName = 'iqtr_ReturnDate'
      end
      item
        Width = 70
        _FieldName = 'iqtr_ReturnNum'
      end
      item
        Width = 180
        _FieldName = 'iqtr_ReturnDesc'
      end
      item
        Width = 60
        _FieldName = 'iqtr_MovedToNFY'
      end
      item
        Width = 90
        _FieldName = 'iqtr_ReturnRefSeriesNum'
      end
      item
        Width = 90
        _FieldName = 'iqtr_ReturnRefDate'
      end
      item
        Width = 70
        _FieldName = 'iqtr_ReturnRefArtNumInDept'
      end
      item
        Width = 70
        _FieldName = 'iqtr_ReturnRefArtNum'
      end
      item
        Width = 120
        _FieldName = 'iqtr_ReturnRefTransKind'
      end
      item
        Alignment = taRightJustify
        CommaSep = True
        Width = 110
        _FieldName = 'iqtr_ReturnRefAmount'
      end>
  end
end
