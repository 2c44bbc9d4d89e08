inherited ChildFrame: TCFCCbSlvCDSFrame
  Width = 520
  Height = 380
  object edt_OpCode: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 320
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد مركز'
    BoundLabel.Exists = True
    DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
    FieldName = 'op_Code'
  end
  object edt_OpName: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 320
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام مركز'
    BoundLabel.Exists = True
    DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
    FieldName = 'op_Name'
  end
  object edt_Series: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 320
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'سري'
    BoundLabel.Exists = True
    DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
    FieldName = 'cfccb_Series'
  end
  object edt_StNum: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 320
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'شماره شروع'
    BoundLabel.Exists = True
    DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
    FieldName = 'cfccb_StNum'
  end
  object edt_Count: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 320
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'تعداد برگها'
    BoundLabel.Exists = True
    DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
    FieldName = 'cfccb_Count'
  end
  object edt_IssuedCount: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 320
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'تعداد برگهاي مصرف شده'
    BoundLabel.Exists = True
    DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
    FieldName = 'cfcdc_Count'
  end
  object edt_PrnTmpl: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 320
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'فرم چاپ چك'
    BoundLabel.Exists = True
    DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
    FieldName = 'pt_Desc'
  end
  object chk_Disabled: TZfdDBCheckBox
    Left = 8
    Top = 252
    Width = 320
    Height = 21
    TabOrder = 10
    Caption = 'دسته چك غيرفعال است'
    DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
    FieldName = 'cfccb_Disabled'
  end
  object mem_Note: TZfdDBMemo
    Left = 8
    Top = 280
    Width = 320
    Height = 60
    TabOrder = 11
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
    FieldName = 'cfccb_Note'
  end
end
