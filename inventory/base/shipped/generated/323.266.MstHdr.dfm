object MstHdr: TZfdFrame
  Width = 640
  Height = 356
  object edt_ic_Num: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'شماره مركز (در گروه)'
    BoundLabel.Exists = True
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_Num'
  end
  object edt_ic_Code: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'كد مركز'
    BoundLabel.Exists = True
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_Code'
  end
  object edt_ic_Level: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'شماره سطح'
    BoundLabel.Exists = True
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_Level'
  end
  object cb_ic_CDC: TZfdDBComboBox
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'وضعيت زيرگروه'
    BoundLabel.Exists = True
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_CDC'
  end
  object chk_ic_DCC: TZfdDBCheckBox
    Left = 330
    Top = 118
    Width = 290
    Height = 21
    TabOrder = 4
    Caption = 'درج ''/'' در كد مراكز زيرگروه'
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_DCC'
  end
  object edt_ic_Name: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام مركز'
    BoundLabel.Exists = True
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_Name'
  end
  object edt_ic_OName: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نام ديگر (لاتين) مركز'
    BoundLabel.Exists = True
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_OName'
  end
  object edt_ic_DetCode: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'كد تفصيلي'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_DetCode'
  end
  object edt_ic_DetName: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'نام تفصيلي'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_DetName'
  end
  object edt_ic_DetOName: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نام ديگر (لاتين) تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_DetOName'
  end
  object edt_ic_SalesCalcGroupCode: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'كد گروه محاسباتي فروش'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_SalesCalcGroupCode'
  end
  object edt_ic_SalesCalcGroupName: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'نام گروه محاسباتي فروش'
    BoundLabel.Exists = True
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_SalesCalcGroupName'
  end
  object lkc_ic_SalesCalcGroupLUName: TZfdDBLookupComboBox
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'نام گروه محاسباتي فروش (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_SalesCalcGroupLUName'
  end
  object edt_ic_SalesCalcGroupOName: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'نام ديگر (لاتين) گروه محاسباتي فروش'
    BoundLabel.Exists = True
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_SalesCalcGroupOName'
  end
  object edt_ic_SalesCredit: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'ميزان اعتبار (در فروش)'
    BoundLabel.Exists = True
    CommaSep = True
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_SalesCredit'
  end
  object chk_ic_SalesDebSide: TZfdDBCheckBox
    Left = 20
    Top = 199
    Width = 290
    Height = 21
    TabOrder = 15
    Caption = 'طرف بدهكار پيشفرض در برگههاي فروش'
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_SalesDebSide'
  end
  object lbl_ic_Roles: TZfdLabel
    Left = 330
    Top = 226
    Width = 160
    Height = 17
    FixCap = 'نقش(ها)'
  end
  object clb_ic_Roles: TZfdCheckListBox
    Left = 330
    Top = 246
    Width = 160
    Height = 90
    TabOrder = 16
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    FieldName = 'ic_Roles'
  end
end
