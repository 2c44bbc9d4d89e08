object MstHdr: TZfdFrame
  Width = 640
  Height = 479
  object edt_mat_Num: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'شماره كالا (در گروه)'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_Num'
  end
  object edt_mat_Code: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'كد كالا'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_Code'
  end
  object edt_mat_Level: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'شماره سطح'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_Level'
  end
  object cb_mat_CDC: TZfdDBComboBox
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'وضعيت زيرگروه'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_CDC'
  end
  object chk_mat_DCC: TZfdDBCheckBox
    Left = 330
    Top = 118
    Width = 290
    Height = 21
    TabOrder = 4
    Caption = 'درج ''/'' در كد كالاهاي زيرگروه'
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_DCC'
  end
  object edt_mat_Name: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام كالا'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_Name'
  end
  object edt_mat_OName: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نام ديگر (لاتين) كالا'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_OName'
  end
  object edt_mat_UnitName: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام واحد اصلي كالا'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_UnitName'
  end
  object edt_mat_UnitOName: TZfdDBEdit
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'نام ديگر (لاتين) واحد اصلي كالا'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_UnitOName'
  end
  object chk_mat_IsSellable: TZfdDBCheckBox
    Left = 330
    Top = 253
    Width = 290
    Height = 21
    TabOrder = 9
    Caption = 'قابل فروش'
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_IsSellable'
  end
  object cb_mat_IsService: TZfdDBComboBox
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'نوع (كالا يا خدمت)'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_IsService'
  end
  object edt_mat_UnitCode: TZfdDBEdit
    Left = 330
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'كد واحد اصلي كالا'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_UnitCode'
  end
  object cb_mat_FinPatPriceMethod: TZfdDBComboBox
    Left = 330
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'روش تعيين بها'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_FinPatPriceMethod'
  end
  object chk_mat_FinPatHasStd: TZfdDBCheckBox
    Left = 330
    Top = 361
    Width = 290
    Height = 21
    TabOrder = 13
    Caption = 'استانداردپذير'
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_FinPatHasStd'
  end
  object chk_mat_BatchBased: TZfdDBCheckBox
    Left = 330
    Top = 388
    Width = 290
    Height = 21
    TabOrder = 14
    Caption = 'ارتباط با بچ'
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_BatchBased'
  end
  object edt_mat_NormalUnitPrice: TZfdDBEdit
    Left = 330
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'بهاي نرمال'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_NormalUnitPrice'
  end
  object edt_mat_FinPatCode: TZfdDBEdit
    Left = 330
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'كد الگوي عمليات مالي انبار'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_FinPatCode'
  end
  object edt_mat_FinPatName: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'نام الگوي عمليات مالي انبار'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_FinPatName'
  end
  object edt_mat_FinPatOName: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'نام ديگر (لاتين) الگوي عمليات مالي انبار'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_FinPatOName'
  end
  object edt_mat_SalesFinPatCode: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'كد الگوي عمليات مالي فروش'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_SalesFinPatCode'
  end
  object edt_mat_SalesFinPatName: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'نام الگوي عمليات مالي فروش'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_SalesFinPatName'
  end
  object edt_mat_SalesFinPatOName: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'نام ديگر (لاتين) الگوي عمليات مالي فروش'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_SalesFinPatOName'
  end
  object edt_mat_SalesDetCode: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'كد تفصيلي فروش'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_SalesDetCode'
  end
  object edt_mat_SalesDetName: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 23
    BoundLabel.Caption = 'نام تفصيلي فروش'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_SalesDetName'
  end
  object edt_mat_SalesDetOName: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 24
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي فروش'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_SalesDetOName'
  end
  object edt_mat_PartNum: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 25
    BoundLabel.Caption = 'شماره فني كالا'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_PartNum'
  end
  object edt_mat_Desc: TZfdDBEdit
    Left = 20
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 26
    BoundLabel.Caption = 'شرح'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_Desc'
  end
  object edt_mat_ODesc: TZfdDBEdit
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 27
    BoundLabel.Caption = 'شرح ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_ODesc'
  end
  object edt_mat_BarCode: TZfdDBEdit
    Left = 20
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 28
    BoundLabel.Caption = 'كد ميلهاي'
    BoundLabel.Exists = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_BarCode'
  end
  object edt_mat_MinAmount: TZfdDBEdit
    Left = 20
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 29
    BoundLabel.Caption = 'حداقل موجودي'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_MinAmount'
  end
  object edt_mat_MinSAmount: TZfdDBEdit
    Left = 20
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 30
    BoundLabel.Caption = 'حداقل موجودي قابل فروش'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_MinSAmount'
  end
  object edt_mat_CritAmount: TZfdDBEdit
    Left = 20
    Top = 388
    Width = 160
    Height = 21
    TabOrder = 31
    BoundLabel.Caption = 'نقطه سفارش (موجودي بحراني)'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_CritAmount'
  end
  object edt_mat_OptAmount: TZfdDBEdit
    Left = 20
    Top = 415
    Width = 160
    Height = 21
    TabOrder = 32
    BoundLabel.Caption = 'مقدار بهينه سفارش'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_OptAmount'
  end
  object edt_mat_MaxAmount: TZfdDBEdit
    Left = 20
    Top = 442
    Width = 160
    Height = 21
    TabOrder = 33
    BoundLabel.Caption = 'حداكثر موجودي'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvTransRepDD_DM.dsd_MATMats
    FieldName = 'mat_MaxAmount'
  end
end
