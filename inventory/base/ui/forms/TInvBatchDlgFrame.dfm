inherited ChildFrame: TInvBatchDlgFrame
  Width = 460
  Height = 300
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 300
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد'
    BoundLabel.Exists = True
    DataSetDef = InvBatchesDD_DM.dsd_InvBatches
    FieldName = 'ib_Code'
  end
  object edt_Date: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 300
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'تاريخ'
    BoundLabel.Exists = True
    DataSetDef = InvBatchesDD_DM.dsd_InvBatches
    FieldName = 'ib_Date'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 300
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = InvBatchesDD_DM.dsd_InvBatches
    FieldName = 'ib_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 300
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = InvBatchesDD_DM.dsd_InvBatches
    FieldName = 'ib_OName'
  end
  object edt_ExpireDate: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 300
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'تاريخ انقضاء'
    BoundLabel.Exists = True
    DataSetDef = InvBatchesDD_DM.dsd_InvBatches
    FieldName = 'ib_ExpireDate'
  end
end
