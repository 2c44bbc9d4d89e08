object MstHdr: TZfdFrame
  Width = 640
  Height = 317
  object edt_ipart_InvPreArtKindCode: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'كد نوع برگه درخواست'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_InvPreArtKindCode'
  end
  object edt_ipart_InvPreArtKindName: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'نام نوع برگه درخواست'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_InvPreArtKindName'
  end
  object edt_ipart_InvPreArtKindOName: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نام ديگر (لاتين) نوع برگه درخواست'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_InvPreArtKindOName'
  end
  object edt_ipart_DeptCode: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'کد بخش برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_DeptCode'
  end
  object edt_ipart_DeptName: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام بخش برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_DeptName'
  end
  object edt_ipart_DeptOName: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين) بخش'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_DeptOName'
  end
  object edt_ipart_StockCode: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'كد انبار برگه'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_StockCode'
  end
  object edt_ipart_StockName: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام انبار برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_StockName'
  end
  object lkc_ipart_StockLUName: TZfdDBLookupComboBox
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'نام انبار برگه (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_StockLUName'
  end
  object edt_ipart_StockOName: TZfdDBEdit
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نام ديگر (لاتين) انبار برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_StockOName'
  end
  object edt_ipart_InvCenterCode: TZfdDBEdit
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'كد مركز برگه'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_InvCenterCode'
  end
  object edt_ipart_InvCenterName: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'نام مركز برگه'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_InvCenterName'
  end
  object edt_ipart_InvCenterOName: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'نام ديگر (لاتين) مركز برگه'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_InvCenterOName'
  end
  object edt_ipart_Series: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'سري'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_Series'
  end
  object edt_ipart_Num: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'شماره'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_Num'
  end
  object edt_ipart_Date: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'تاريخ'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_Date'
  end
  object edt_ipart_Desc: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'شرح'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_Desc'
  end
  object edt_ipart_ODesc: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'شرح ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_ODesc'
  end
  object edt_ipart_RefNum: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'شماره ارجاع'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_RefNum'
  end
  object edt_ipart_RefDate: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'تاريخ ارجاع'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_RefDate'
  end
  object edt_ipart_OtherNum: TZfdDBEdit
    Left = 20
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'شماره پيگيري'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_OtherNum'
  end
  object edt_ipart_OtherDate: TZfdDBEdit
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'تاريخ پيگيري'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreArts
    FieldName = 'ipart_OtherDate'
  end
end
