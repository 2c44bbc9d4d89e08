object MstHdr: TZfdFrame
  Width = 640
  Height = 560
  object edt_art_Key: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'شماره توالی سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Key'
  end
  object edt_art_Num: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'شماره سند در تمام بخشها'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Num'
  end
  object edt_art_NumInDept: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'شماره سند در بخش مربوط'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_NumInDept'
  end
  object edt_art_BaseNum: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'شماره مبناي سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_BaseNum'
  end
  object edt_art_Date: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'تاريخ سند'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Date'
  end
  object edt_art_Desc: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'شرح سند'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Desc'
  end
  object edt_art_OtherDesc: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'شرح ديگر (لاتين) سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_OtherDesc'
  end
  object lkc_art_DeptName: TZfdDBLookupComboBox
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام بخش (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_DeptName'
  end
  object edt_art_DeptOtherName: TZfdDBEdit
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'نام ديگر (لاتين) بخش'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_DeptOtherName'
  end
  object edt_art_DeptCode: TZfdDBEdit
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'كد بخش'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_DeptCode'
  end
  object cb_art_Kind: TZfdDBComboBox
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'نوع سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Kind'
  end
  object cb_art_State: TZfdDBComboBox
    Left = 330
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'وضعيت سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_State'
  end
  object edt_art_RefNum: TZfdDBEdit
    Left = 330
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'شماره عطف سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_RefNum'
  end
  object edt_art_Version: TZfdDBEdit
    Left = 330
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'نسخه سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Version'
  end
  object edt_art_InserterName: TZfdDBEdit
    Left = 330
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'تنظيم کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_InserterName'
  end
  object edt_art_CheckerName: TZfdDBEdit
    Left = 330
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'بررسي کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_CheckerName'
  end
  object edt_art_VerifierName: TZfdDBEdit
    Left = 330
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'تاييد کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_VerifierName'
  end
  object edt_art_ModifierName: TZfdDBEdit
    Left = 330
    Top = 469
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'آخرين اصلاح کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_ModifierName'
  end
  object edt_art_InserterOtherName: TZfdDBEdit
    Left = 330
    Top = 496
    Width = 160
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'نام ديگر (لاتين) تنظيم کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_InserterOtherName'
  end
  object edt_art_CheckerOtherName: TZfdDBEdit
    Left = 330
    Top = 523
    Width = 160
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'نام ديگر (لاتين) بررسي کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_CheckerOtherName'
  end
  object edt_art_VerifierOtherName: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'نام ديگر (لاتين) تاييد کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_VerifierOtherName'
  end
  object edt_art_ModifierOtherName: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'نام ديگر (لاتين) آخرين اصلاح کننده'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_ModifierOtherName'
  end
  object edt_iart_InvArtKindCode: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'كد نوع برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_InvArtKindCode'
  end
  object edt_iart_InvArtKindName: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 23
    BoundLabel.Caption = 'نام نوع برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_InvArtKindName'
  end
  object edt_iart_InvArtKindOName: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 24
    BoundLabel.Caption = 'نام ديگر (لاتين) نوع برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_InvArtKindOName'
  end
  object edt_iart_StockCode: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 25
    BoundLabel.Caption = 'كد انبار برگه'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_StockCode'
  end
  object lkc_iart_StockLUName: TZfdDBLookupComboBox
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 26
    BoundLabel.Caption = 'نام انبار برگه (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_StockLUName'
  end
  object edt_iart_StockName: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 27
    BoundLabel.Caption = 'نام انبار برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_StockName'
  end
  object edt_iart_StockOName: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 28
    BoundLabel.Caption = 'نام ديگر (لاتين) انبار برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_StockOName'
  end
  object edt_iart_InvCenterCode: TZfdDBEdit
    Left = 20
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 29
    BoundLabel.Caption = 'كد مركز برگه'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_InvCenterCode'
  end
  object edt_iart_InvCenterName: TZfdDBEdit
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 30
    BoundLabel.Caption = 'نام مركز برگه'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_InvCenterName'
  end
  object edt_iart_InvCenterOName: TZfdDBEdit
    Left = 20
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 31
    BoundLabel.Caption = 'نام ديگر (لاتين) مركز برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_InvCenterOName'
  end
  object edt_iart_Series: TZfdDBEdit
    Left = 20
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 32
    BoundLabel.Caption = 'سري'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_Series'
  end
  object edt_iart_Num: TZfdDBEdit
    Left = 20
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 33
    BoundLabel.Caption = 'شماره'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_Num'
  end
  object edt_iart_RefNum: TZfdDBEdit
    Left = 20
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 34
    BoundLabel.Caption = 'شماره ارجاع'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_RefNum'
  end
  object edt_iart_OtherNum: TZfdDBEdit
    Left = 20
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 35
    BoundLabel.Caption = 'شماره پيگيري'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_OtherNum'
  end
  object edt_iart_ICDelivCode: TZfdDBEdit
    Left = 20
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 36
    BoundLabel.Caption = 'كد مركز تحویل'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_ICDelivCode'
  end
  object edt_iart_ICDelivName: TZfdDBEdit
    Left = 20
    Top = 469
    Width = 160
    Height = 21
    TabOrder = 37
    BoundLabel.Caption = 'نام مركز تحویل'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_ICDelivName'
  end
  object edt_iart_ICDelivOName: TZfdDBEdit
    Left = 20
    Top = 496
    Width = 160
    Height = 21
    TabOrder = 38
    BoundLabel.Caption = 'نام ديگر (لاتين) مركز تحویل'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_ICDelivOName'
  end
end
