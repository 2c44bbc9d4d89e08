object MstHdr: TZfdFrame
  Width = 640
  Height = 857
  object edt_iptr_TransKind: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'نوع رخداد'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_TransKind'
  end
  object edt_iptr_MatUnitCode: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'كد واحد كالا'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatUnitCode'
  end
  object edt_iptr_MatUnitName: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نام واحد كالا'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatUnitName'
  end
  object edt_iptr_MatUnitOName: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نام ديگر (لاتين) واحد كالا'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatUnitOName'
  end
  object edt_iptr_MatUnitAbbrev: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'علامت اختصاري واحد كالا'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatUnitAbbrev'
  end
  object edt_iptr_MatCode: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'كد كالا'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatCode'
  end
  object edt_iptr_MatName: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نام كالا'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatName'
  end
  object edt_iptr_MatOName: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام ديگر (لاتين) كالا'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatOName'
  end
  object edt_iptr_MatPartNum: TZfdDBEdit
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'شماره فني كالا'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatPartNum'
  end
  object edt_iptr_MatDesc: TZfdDBEdit
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'شرح كالا'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatDesc'
  end
  object edt_iptr_MatODesc: TZfdDBEdit
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'شرح ديگر (لاتين) كالا'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatODesc'
  end
  object edt_iptr_MatSpec: TZfdDBEdit
    Left = 330
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'مشخصات کالا'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatSpec'
  end
  object edt_iptr_MatBarCode: TZfdDBEdit
    Left = 330
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'كد ميلهاي كالا'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatBarCode'
  end
  object edt_iptr_MatNormalUnitPrice: TZfdDBEdit
    Left = 330
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'بهاي نرمال'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatNormalUnitPrice'
  end
  object edt_iptr_MatMinAmount: TZfdDBEdit
    Left = 330
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'حداقل موجودي'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatMinAmount'
  end
  object edt_iptr_MatMinSAmount: TZfdDBEdit
    Left = 330
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'حداقل موجودي قابل فروش'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatMinSAmount'
  end
  object edt_iptr_MatCritAmount: TZfdDBEdit
    Left = 330
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'نقطه سفارش (موجودي بحراني)'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatCritAmount'
  end
  object edt_iptr_MatOptAmount: TZfdDBEdit
    Left = 330
    Top = 469
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'مقدار بهينه سفارش'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatOptAmount'
  end
  object edt_iptr_MatMaxAmount: TZfdDBEdit
    Left = 330
    Top = 496
    Width = 160
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'حداكثر موجودي'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatMaxAmount'
  end
  object edt_iptr_ProformaSeriesNum: TZfdDBEdit
    Left = 330
    Top = 523
    Width = 160
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'شماره/سري پيشفاكتور يا قرارداد مرجع'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_ProformaSeriesNum'
  end
  object edt_iptr_ProformaDate: TZfdDBEdit
    Left = 330
    Top = 550
    Width = 160
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'تاريخ پيشفاكتور يا قرارداد مرجع'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_ProformaDate'
  end
  object edt_iptr_ProformaValidityDate: TZfdDBEdit
    Left = 330
    Top = 577
    Width = 160
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'تاريخ خاتمه اعتبار پيشفاكتور يا قرارداد مرجع'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_ProformaValidityDate'
  end
  object edt_iptr_ProformaDueDate: TZfdDBEdit
    Left = 330
    Top = 604
    Width = 160
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'تاريخ سررسيد تحويل پيشفاكتور يا قرارداد مرجع'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_ProformaDueDate'
  end
  object chk_iptr_MatBatchBased: TZfdDBCheckBox
    Left = 330
    Top = 631
    Width = 290
    Height = 21
    TabOrder = 23
    Caption = 'ارتباط كالا با بچ'
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MatBatchBased'
  end
  object edt_iptr_StockCode: TZfdDBEdit
    Left = 330
    Top = 658
    Width = 160
    Height = 21
    TabOrder = 24
    BoundLabel.Caption = 'كد انبار'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_StockCode'
  end
  object edt_iptr_StockName: TZfdDBEdit
    Left = 330
    Top = 685
    Width = 160
    Height = 21
    TabOrder = 25
    BoundLabel.Caption = 'نام انبار'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_StockName'
  end
  object edt_iptr_StockOName: TZfdDBEdit
    Left = 330
    Top = 712
    Width = 160
    Height = 21
    TabOrder = 26
    BoundLabel.Caption = 'نام ديگر (لاتين) انبار'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_StockOName'
  end
  object edt_iptr_InvCenterCode: TZfdDBEdit
    Left = 330
    Top = 739
    Width = 160
    Height = 21
    TabOrder = 27
    BoundLabel.Caption = 'كد مركز مصرف يا تامين كالا'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_InvCenterCode'
  end
  object edt_iptr_InvCenterName: TZfdDBEdit
    Left = 330
    Top = 766
    Width = 160
    Height = 21
    TabOrder = 28
    BoundLabel.Caption = 'نام مركز مصرف يا تامين كالا'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_InvCenterName'
  end
  object edt_iptr_InvCenterOName: TZfdDBEdit
    Left = 330
    Top = 793
    Width = 160
    Height = 21
    TabOrder = 29
    BoundLabel.Caption = 'نام ديگر (لاتين) مركز مصرف يا تامين كالا'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_InvCenterOName'
  end
  object edt_iptr_InvBatchCode: TZfdDBEdit
    Left = 330
    Top = 820
    Width = 160
    Height = 21
    TabOrder = 30
    BoundLabel.Caption = 'كد بچ'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_InvBatchCode'
  end
  object edt_iptr_InvBatchDate: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 31
    BoundLabel.Caption = 'تاريخ بچ'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_InvBatchDate'
  end
  object edt_iptr_InvBatchName: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 32
    BoundLabel.Caption = 'نام بچ'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_InvBatchName'
  end
  object edt_iptr_InvBatchOName: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 33
    BoundLabel.Caption = 'نام ديگر (لاتين) بچ'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_InvBatchOName'
  end
  object edt_iptr_InvBatchExpireDate: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 34
    BoundLabel.Caption = 'تاريخ انقضاي بچ'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_InvBatchExpireDate'
  end
  object edt_iptr_Amount: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 35
    BoundLabel.Caption = 'مقدار درخواست'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    CommaSep = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_Amount'
  end
  object edt_iptr_MinorUnitCode: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 36
    BoundLabel.Caption = 'كد واحد فرعي'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MinorUnitCode'
  end
  object edt_iptr_MinorUnitName: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 37
    BoundLabel.Caption = 'نام واحد فرعي'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MinorUnitName'
  end
  object edt_iptr_MinorUnitOName: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 38
    BoundLabel.Caption = 'نام ديگر (لاتين) واحد فرعي'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MinorUnitOName'
  end
  object edt_iptr_MinorUnitAbbrev: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 39
    BoundLabel.Caption = 'علامت اختصاري واحد فرعي'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MinorUnitAbbrev'
  end
  object edt_iptr_MinorAmount: TZfdDBEdit
    Left = 20
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 40
    BoundLabel.Caption = 'مقدار فرعي'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    CommaSep = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_MinorAmount'
  end
  object cb_iptr_State: TZfdDBComboBox
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 41
    BoundLabel.Caption = 'وضعيت رخداد درخواست'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_State'
  end
  object edt_iptr_InserterName: TZfdDBEdit
    Left = 20
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 42
    BoundLabel.Caption = 'نام تنظيم كننده'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_InserterName'
  end
  object edt_iptr_InserterOName: TZfdDBEdit
    Left = 20
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 43
    BoundLabel.Caption = 'نام ديگر (لاتين) تنظيم كننده'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_InserterOName'
  end
  object chk_iptr_Confirmed: TZfdDBCheckBox
    Left = 20
    Top = 361
    Width = 290
    Height = 21
    TabOrder = 44
    Caption = 'تاييد شده'
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_Confirmed'
  end
  object edt_iptr_ConfirmerName: TZfdDBEdit
    Left = 20
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 45
    BoundLabel.Caption = 'نام تاييد كننده'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_ConfirmerName'
  end
  object edt_iptr_ConfirmerOName: TZfdDBEdit
    Left = 20
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 46
    BoundLabel.Caption = 'نام ديگر (لاتين) تاييد كننده'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_ConfirmerOName'
  end
  object edt_iptr_ModifierName: TZfdDBEdit
    Left = 20
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 47
    BoundLabel.Caption = 'نام آخرين اصلاح کننده'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_ModifierName'
  end
  object edt_iptr_ModifierOName: TZfdDBEdit
    Left = 20
    Top = 469
    Width = 160
    Height = 21
    TabOrder = 48
    BoundLabel.Caption = 'نام ديگر (لاتين) آخرين اصلاح کننده'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_ModifierOName'
  end
  object chk_iptr_Reserved: TZfdDBCheckBox
    Left = 20
    Top = 496
    Width = 290
    Height = 21
    TabOrder = 49
    Caption = 'رزرو شده'
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_Reserved'
  end
  object edt_iptr_Desc: TZfdDBEdit
    Left = 20
    Top = 523
    Width = 160
    Height = 21
    TabOrder = 50
    BoundLabel.Caption = 'شرح درخواست'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_Desc'
  end
  object edt_iptr_ODesc: TZfdDBEdit
    Left = 20
    Top = 550
    Width = 160
    Height = 21
    TabOrder = 51
    BoundLabel.Caption = 'شرح ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_ODesc'
  end
  object edt_iptr_RefNum: TZfdDBEdit
    Left = 20
    Top = 577
    Width = 160
    Height = 21
    TabOrder = 52
    BoundLabel.Caption = 'شماره ارجاع'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_RefNum'
  end
  object edt_iptr_RefDate: TZfdDBEdit
    Left = 20
    Top = 604
    Width = 160
    Height = 21
    TabOrder = 53
    BoundLabel.Caption = 'تاريخ ارجاع'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_RefDate'
  end
  object edt_iptr_OtherNum: TZfdDBEdit
    Left = 20
    Top = 631
    Width = 160
    Height = 21
    TabOrder = 54
    BoundLabel.Caption = 'شماره پيگيري'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_OtherNum'
  end
  object edt_iptr_OtherDate: TZfdDBEdit
    Left = 20
    Top = 658
    Width = 160
    Height = 21
    TabOrder = 55
    BoundLabel.Caption = 'تاريخ پيگيري'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_OtherDate'
  end
  object edt_iptr_ReturnRefSeriesNum: TZfdDBEdit
    Left = 20
    Top = 685
    Width = 160
    Height = 21
    TabOrder = 56
    BoundLabel.Caption = 'شماره/سري رخداد انبار مرجع برگشت'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_ReturnRefSeriesNum'
  end
  object edt_iptr_ReturnRefDate: TZfdDBEdit
    Left = 20
    Top = 712
    Width = 160
    Height = 21
    TabOrder = 57
    BoundLabel.Caption = 'تاريخ رخداد انبار مرجع برگشت'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_ReturnRefDate'
  end
  object edt_iptr_ReturnRefArtNumInDept: TZfdDBEdit
    Left = 20
    Top = 739
    Width = 160
    Height = 21
    TabOrder = 58
    BoundLabel.Caption = 'شماره سند انبار رخداد مرجع برگشت (در بخش مربوط)'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_ReturnRefArtNumInDept'
  end
  object edt_iptr_ReturnRefArtNum: TZfdDBEdit
    Left = 20
    Top = 766
    Width = 160
    Height = 21
    TabOrder = 59
    BoundLabel.Caption = 'شماره سند انبار رخداد مرجع برگشت (در تمام بخشها)'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_ReturnRefArtNum'
  end
  object cb_iptr_ReturnRefTransKind: TZfdDBComboBox
    Left = 20
    Top = 793
    Width = 160
    Height = 21
    TabOrder = 60
    BoundLabel.Caption = 'نوع رخداد انبار مرجع برگشت'
    BoundLabel.Exists = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_ReturnRefTransKind'
  end
  object edt_iptr_ReturnRefAmount: TZfdDBEdit
    Left = 20
    Top = 820
    Width = 160
    Height = 21
    TabOrder = 61
    BoundLabel.Caption = 'مقدار رخداد انبار مرجع برگشت'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvArtsDD_DM.dsd_InvPreTranses
    FieldName = 'iptr_ReturnRefAmount'
  end
end
