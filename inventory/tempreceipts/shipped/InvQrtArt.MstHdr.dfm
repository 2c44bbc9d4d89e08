object MstHdr: TZfdFrame
  Width = 670
  Height = 209
  object edt_iqart_Date: TZfdDBEdit
    Left = 360
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'تاریخ'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_Date'
  end
  object edt_iqart_Series: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'سری'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_Series'
  end
  object edt_iqart_Num: TZfdDBEdit
    Left = 360
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'شماره'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_Num'
  end
  object lkc_iqart_DeptLUName: TZfdDBLookupComboBox
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نام بخش (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_DeptLUName'
  end
  object edt_iqart_StockCode: TZfdDBEdit
    Left = 360
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'كد انبار'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_StockCode'
  end
  object edt_iqart_StockName: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام انبار'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_StockName'
  end
  object edt_iqart_InvCenterCode: TZfdDBEdit
    Left = 360
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'كد مرکز مصرف يا تامین کالا'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_InvCenterCode'
  end
  object edt_iqart_InvCenterName: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام مرکز مصرف يا تامین کالا'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_InvCenterName'
  end
  object edt_iqart_Desc: TZfdDBEdit
    Left = 360
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'شرح'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_Desc'
  end
  object edt_iqart_ODesc: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'شرح ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_ODesc'
  end
  object edt_iqart_OtherNum: TZfdDBEdit
    Left = 360
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'شماره عطف'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_OtherNum'
  end
  object edt_iqart_OtherDate: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'تاریخ عطف'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_OtherDate'
  end
  object edt_iqart_RefNum: TZfdDBEdit
    Left = 360
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'شماره ارجاع'
    BoundLabel.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_RefNum'
  end
  object edt_iqart_RefDate: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'تاريخ ارجاع'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArts
    FieldName = 'iqart_RefDate'
  end
end
