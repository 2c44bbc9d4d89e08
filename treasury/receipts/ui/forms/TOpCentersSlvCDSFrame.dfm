inherited ChildFrame: TOpCentersSlvCDSFrame
  Width = 520
  Height = 420
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 320
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد مركز'
    BoundLabel.Exists = True
    DataSetDef = OpCentersDD_DM.dsd_OpCenters
    FieldName = 'op_Code'
  end
  object cb_Kind: TZfdDBComboBox
    Left = 8
    Top = 84
    Width = 320
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نوع مركز'
    BoundLabel.Exists = True
    DataSetDef = OpCentersDD_DM.dsd_OpCenters
    FieldName = 'op_Kind'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 320
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام مركز'
    BoundLabel.Exists = True
    DataSetDef = OpCentersDD_DM.dsd_OpCenters
    FieldName = 'op_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 320
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نام ديگر (لاتين) مركز'
    BoundLabel.Exists = True
    DataSetDef = OpCentersDD_DM.dsd_OpCenters
    FieldName = 'op_OName'
  end
  object edt_RefStr: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 320
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'توضيحات مركز'
    BoundLabel.Exists = True
    DataSetDef = OpCentersDD_DM.dsd_OpCenters
    FieldName = 'op_RefStr'
  end
  object edt_BankName: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 320
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'نام بانك'
    BoundLabel.Exists = True
    DataSetDef = OpCentersDD_DM.dsd_OpCenters
    FieldName = 'op_BankName'
  end
  object edt_BankBranch: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 320
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نام شعبه'
    BoundLabel.Exists = True
    DataSetDef = OpCentersDD_DM.dsd_OpCenters
    FieldName = 'op_BankBranch'
  end
  object cb_BankAccKind: TZfdDBComboBox
    Left = 8
    Top = 252
    Width = 320
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'نوع حساب بانكي'
    BoundLabel.Exists = True
    DataSetDef = OpCentersDD_DM.dsd_OpCenters
    FieldName = 'op_BankAccKind'
  end
  object edt_BankAccNum: TZfdDBEdit
    Left = 8
    Top = 280
    Width = 320
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'شماره حساب بانكي'
    BoundLabel.Exists = True
    DataSetDef = OpCentersDD_DM.dsd_OpCenters
    FieldName = 'op_BankAccNum'
  end
  object edt_PersonInCharge: TZfdDBEdit
    Left = 8
    Top = 308
    Width = 320
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'نام مسئول مركز'
    BoundLabel.Exists = True
    DataSetDef = OpCentersDD_DM.dsd_OpCenters
    FieldName = 'op_PersonInCharge'
  end
  object mem_Note: TZfdDBMemo
    Left = 8
    Top = 336
    Width = 320
    Height = 60
    TabOrder = 13
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = OpCentersDD_DM.dsd_OpCenters
    FieldName = 'op_Note'
  end
end
