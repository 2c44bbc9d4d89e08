inherited ChildFrame: TRctSlaveCDSFrame
  Width = 520
  Height = 436
  inherited tb_Master: TToolBar
    inherited btn_Delete: TToolButton
      DropdownMenu = DeleteMenu
      Style = tbsDropDown
    end
  end
  object lkc_CatName: TZfdDBLookupComboBox
    Left = 8
    Top = 56
    Width = 320
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نوع رسيد'
    BoundLabel.Exists = True
    DataSetDef = RctDD_DM.dsd_Rcts
    FieldName = 'rcc_EdtName'
  end
  object edt_Series: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 320
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'سري'
    BoundLabel.Exists = True
    DataSetDef = RctDD_DM.dsd_Rcts
    FieldName = 'rc_Series'
  end
  object edt_Num: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 320
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'شماره رسيد'
    BoundLabel.Exists = True
    DataSetDef = RctDD_DM.dsd_Rcts
    FieldName = 'rc_Num'
  end
  object edt_Date: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 320
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'تاريخ رسيد'
    BoundLabel.Exists = True
    DataSetDef = RctDD_DM.dsd_Rcts
    FieldName = 'rc_Date'
  end
  object edt_ArtNum: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 320
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'شماره سند'
    BoundLabel.Exists = True
    DataSetDef = RctDD_DM.dsd_Rcts
    FieldName = 'art_CalcNum'
  end
  object edt_Desc: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 320
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'شرح رسيد'
    BoundLabel.Exists = True
    DataSetDef = RctDD_DM.dsd_Rcts
    FieldName = 'rc_Desc'
  end
  object edt_DeliveredBy: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 320
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'تحويل دهنده'
    BoundLabel.Exists = True
    DataSetDef = RctDD_DM.dsd_Rcts
    FieldName = 'rc_DeliveredBy'
  end
  object edt_ReceivedBy: TZfdDBEdit
    Left = 8
    Top = 252
    Width = 320
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'تحويل گيرنده'
    BoundLabel.Exists = True
    DataSetDef = RctDD_DM.dsd_Rcts
    FieldName = 'rc_ReceivedBy'
  end
  object edt_RefStr: TZfdDBEdit
    Left = 8
    Top = 280
    Width = 320
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'عبارت ارجاع'
    BoundLabel.Exists = True
    DataSetDef = RctDD_DM.dsd_Rcts
    FieldName = 'rc_RefStr'
  end
  object edt_OtherStr: TZfdDBEdit
    Left = 8
    Top = 308
    Width = 320
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'عبارت عطف'
    BoundLabel.Exists = True
    DataSetDef = RctDD_DM.dsd_Rcts
    FieldName = 'rc_OtherStr'
  end
  object mem_Note: TZfdDBMemo
    Left = 8
    Top = 336
    Width = 320
    Height = 60
    TabOrder = 13
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = RctDD_DM.dsd_Rcts
    FieldName = 'rc_Note'
  end
  object DeleteMenu: TPopupMenu
    object mi_SlvDelete: TMenuItem
      Caption = 'حذف رسيد تحت مکان نما'
      OnClick = btn_DeleteClick
    end
    object mi_Canceled: TMenuItem
      Caption = 'ابطال رسيد يا انصراف'
    end
  end
end
