object MstHdr: TZfdFrame
  Width = 640
  Height = 506
  object edt_ictr_MatUnitCode: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'كد واحد كالا'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatUnitCode'
  end
  object edt_ictr_MatUnitName: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'نام واحد كالا'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatUnitName'
  end
  object lkc_ictr_MatUnitLUName: TZfdDBLookupComboBox
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نام واحد كالا (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatUnitLUName'
  end
  object edt_ictr_MatUnitOName: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نام ديگر (لاتين) واحد كالا'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatUnitOName'
  end
  object edt_ictr_MatUnitAbbrev: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'علامت اختصاري واحد كالا'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatUnitAbbrev'
  end
  object edt_ictr_MatCode: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'كد كالا'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatCode'
  end
  object edt_ictr_MatName: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نام كالا'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatName'
  end
  object edt_ictr_MatOName: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام ديگر (لاتين) كالا'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatOName'
  end
  object edt_ictr_MatPartNum: TZfdDBEdit
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'شماره فني كالا'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatPartNum'
  end
  object edt_ictr_MatDesc: TZfdDBEdit
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'شرح كالا'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatDesc'
  end
  object edt_ictr_MatODesc: TZfdDBEdit
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'شرح ديگر (لاتين) كالا'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatODesc'
  end
  object edt_ictr_MatBarCode: TZfdDBEdit
    Left = 330
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'كد ميلهاي كالا'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatBarCode'
  end
  object edt_mst_Location: TZfdDBEdit
    Left = 330
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'محل كالا در انبار'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'mst_Location'
  end
  object chk_ictr_MatBatchBased: TZfdDBCheckBox
    Left = 330
    Top = 361
    Width = 290
    Height = 21
    TabOrder = 13
    Caption = 'ارتباط كالا با بچ'
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatBatchBased'
  end
  object edt_ictr_MatFinPatCode: TZfdDBEdit
    Left = 330
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'كد الگوي عمليات مالي كالا'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatFinPatCode'
  end
  object edt_ictr_MatFinPatName: TZfdDBEdit
    Left = 330
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'نام الگوي عمليات مالي كالا'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatFinPatName'
  end
  object edt_ictr_MatFinPatOName: TZfdDBEdit
    Left = 330
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'نام ديگر (لاتين) الگوي عمليات مالي كالا'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatFinPatOName'
  end
  object cb_ictr_PriceMethod: TZfdDBComboBox
    Left = 330
    Top = 469
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'روش تعيين بهاي كالا'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_PriceMethod'
  end
  object chk_ictr_HasStd: TZfdDBCheckBox
    Left = 20
    Top = 10
    Width = 290
    Height = 21
    TabOrder = 18
    Caption = 'كالا استانداردپذير است'
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_HasStd'
  end
  object edt_ictr_InvBatchCode: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'كد بچ'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_InvBatchCode'
  end
  object edt_ictr_InvBatchDate: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'تاريخ بچ'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_InvBatchDate'
  end
  object edt_ictr_InvBatchName: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'نام بچ'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_InvBatchName'
  end
  object edt_ictr_InvBatchOName: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'نام ديگر (لاتين) بچ'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_InvBatchOName'
  end
  object edt_ictr_InvBatchExpireDate: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 23
    BoundLabel.Caption = 'تاريخ انقضاي بچ'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_InvBatchExpireDate'
  end
  object edt_ictr_PriceRefSeriesNum: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 24
    BoundLabel.Caption = 'شماره/سري رخداد مرجع'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_PriceRefSeriesNum'
  end
  object edt_ictr_SerialNum: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 25
    BoundLabel.Caption = 'شماره سريال رخداد مرجع'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_SerialNum'
  end
  object edt_ictr_Cnt1: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 26
    BoundLabel.Caption = 'شمارش اول'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    CommaSep = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_Cnt1'
  end
  object edt_ictr_Cnt2: TZfdDBEdit
    Left = 20
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 27
    BoundLabel.Caption = 'شمارش دوم'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    CommaSep = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_Cnt2'
  end
  object edt_ictr_Cnt3: TZfdDBEdit
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 28
    BoundLabel.Caption = 'شمارش سوم'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    CommaSep = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_Cnt3'
  end
  object edt_ictr_CntFinal: TZfdDBEdit
    Left = 20
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 29
    BoundLabel.Caption = 'شمارش نهايي'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    CommaSep = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_CntFinal'
  end
  object edt_ictr_Desc1: TZfdDBEdit
    Left = 20
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 30
    BoundLabel.Caption = 'شرح شمارش اول'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_Desc1'
  end
  object edt_ictr_Desc2: TZfdDBEdit
    Left = 20
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 31
    BoundLabel.Caption = 'شرح شمارش دوم'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_Desc2'
  end
  object edt_ictr_Desc3: TZfdDBEdit
    Left = 20
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 32
    BoundLabel.Caption = 'شرح شمارش سوم'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_Desc3'
  end
  object edt_ictr_DescFinal: TZfdDBEdit
    Left = 20
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 33
    BoundLabel.Caption = 'شرح شمارش نهايي'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_DescFinal'
  end
  object edt_ictr_MatAmount: TZfdDBEdit
    Left = 20
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 34
    BoundLabel.Caption = 'موجودي کل کالا'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses
    FieldName = 'ictr_MatAmount'
  end
end
