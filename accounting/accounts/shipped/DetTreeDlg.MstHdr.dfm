object MstHdr: TZfdFrame
  Width = 560
  Height = 492
  object edt_Num: TZfdDBEdit
    Left = 280
    Top = 10
    Width = 120
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'شماره تفصيلي (در گروه)'
    BoundLabel.Exists = True
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_Num'
  end
  object edt_Code: TZfdDBEdit
    Left = 240
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'كد تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 100
    Top = 64
    Width = 300
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نام تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_Name'
  end
  object edt_OtherName: TZfdDBEdit
    Left = 100
    Top = 91
    Width = 300
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_OtherName'
  end
  object cb_Kind: TZfdDBComboBox
    Left = 240
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'کلاس تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_Kind'
  end
  object cb_ChildrenDigitCount: TZfdDBComboBox
    Left = 240
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'وضعيت زيرگروه'
    BoundLabel.Exists = True
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_ChildrenDigitCount'
  end
  object chk_DashChildrenCode: TZfdDBCheckBox
    Left = 230
    Top = 172
    Width = 300
    Height = 21
    TabOrder = 6
    Caption = 'درج ''/'' در كد تفصيليهاي زيرگروه'
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_DashChildrenCode'
  end
  object chk_DeptFree: TZfdDBCheckBox
    Left = 230
    Top = 199
    Width = 300
    Height = 21
    TabOrder = 7
    Caption = 'غير وابسته به يک بخش خاص'
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_DeptFree'
  end
  object edt_Dept: TZfdDBEdit
    Left = 280
    Top = 226
    Width = 120
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'شماره بخش (شعبه)'
    BoundLabel.Exists = True
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_Dept'
  end
  object cb_UnitState: TZfdDBComboBox
    Left = 240
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'پذيرش مقدار - تعداد'
    BoundLabel.Exists = True
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_UnitState'
  end
  object cb_CurrState: TZfdDBComboBox
    Left = 240
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'پذيرش عمليات ارزي'
    BoundLabel.Exists = True
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_CurrState'
  end
  object cb_TransCtrl: TZfdDBComboBox
    Left = 240
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'كنترل عمليات'
    BoundLabel.Exists = True
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_TransCtrl'
  end
  object edt_MaxDebRemain: TZfdDBEdit
    Left = 240
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'حداكثر مانده بدهكار'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_MaxDebRemain'
  end
  object edt_MaxCreRemain: TZfdDBEdit
    Left = 240
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'حداكثر مانده بستانكار'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_MaxCreRemain'
  end
  object chk_HasDueDate: TZfdDBCheckBox
    Left = 230
    Top = 388
    Width = 300
    Height = 21
    TabOrder = 14
    Caption = 'تفصيلي داراي تاريخ سررسيد است'
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_HasDueDate'
  end
  object chk_Blocked: TZfdDBCheckBox
    Left = 230
    Top = 415
    Width = 300
    Height = 21
    TabOrder = 15
    Caption = 'تفصيلي مسدود است'
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    FieldName = 'det_Blocked'
  end
  object btn_OK: TZfdBitBtn
    Left = 100
    Top = 449
    Width = 80
    Height = 25
    Caption = 'تصويب'
    TabOrder = 16
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    ZfdKeyActive = False
  end
  object btn_Cancel: TZfdBitBtn
    Left = 10
    Top = 449
    Width = 80
    Height = 25
    Caption = 'لغو'
    TabOrder = 17
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    ZfdCancel = True
  end
end
