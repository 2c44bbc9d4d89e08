object MstHdr: TZfdFrame
  Width = 640
  Height = 344
  object cb_itr_TransKind: TZfdDBComboBox
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'نوع رخداد'
    BoundLabel.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_TransKind'
  end
  object cb_itr_OppKind: TZfdDBComboBox
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'نوع طرف حساب'
    BoundLabel.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_OppKind'
  end
  object edt_itr_StockCode: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'كد انبار رخداد'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_StockCode'
  end
  object edt_itr_StockName: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نام انبار رخداد'
    BoundLabel.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_StockName'
  end
  object edt_itr_InvCenterCode: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'كد مركز رخداد'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_InvCenterCode'
  end
  object edt_itr_InvCenterName: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام مركز رخداد'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_InvCenterName'
  end
  object edt_itr_MatCode: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'كد كالا'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_MatCode'
  end
  object edt_itr_MatName: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام كالا'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_MatName'
  end
  object edt_itr_InvBatchCode: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'كد بچ'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_InvBatchCode'
  end
  object edt_itr_InvBatchName: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نام بچ'
    BoundLabel.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_InvBatchName'
  end
  object edt_itr_Amount: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'مقدار رخداد'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    CommaSep = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_Amount'
  end
  object edt_itr_MatUnitName: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'نام واحد اصلي كالا'
    BoundLabel.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_MatUnitName'
  end
  object edt_itr_MinorAmount: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'مقدار فرعي'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    CommaSep = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_MinorAmount'
  end
  object edt_itr_MinorUnitName: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'نام واحد فرعي'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_MinorUnitName'
  end
  object edt_itr_Fee: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'بهاي واحد كالا'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_Fee'
  end
  object edt_itr_Price: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'مبلغ رخداد'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_Price'
  end
  object edt_itr_SerialNum: TZfdDBEdit
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'شماره سريال'
    BoundLabel.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_SerialNum'
  end
  object edt_itr_MatSpec: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'مشخصات کالا'
    BoundLabel.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_MatSpec'
  end
  object edt_itr_InvPreTransSeriesNum: TZfdDBEdit
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'شماره/سري درخواست'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_InvPreTransSeriesNum'
  end
  object edt_itr_InvPreTransAmount: TZfdDBEdit
    Left = 20
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'مقدار درخواست'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_InvPreTransAmount'
  end
  object edt_itr_PriceRefSeriesNum: TZfdDBEdit
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'شماره/سري رخداد مرجع'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_PriceRefSeriesNum'
  end
  object edt_itr_PriceRefDate: TZfdDBEdit
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'تاريخ رخداد مرجع'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'itr_PriceRefDate'
  end
  object edt_tr_Desc: TZfdDBEdit
    Left = 330
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'شرح عمليات'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    FieldName = 'tr_Desc'
  end
end
