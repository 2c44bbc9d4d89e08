object MstHdr: TZfdFrame
  Width = 640
  Height = 344
  object edt_ou_Num: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'شماره واحد (در گروه)'
    BoundLabel.Exists = True
    DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
    FieldName = 'ou_Num'
  end
  object edt_ou_Code: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'كد واحد سازماني'
    BoundLabel.Exists = True
    DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
    FieldName = 'ou_Code'
  end
  object edt_ou_Level: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'شماره سطح'
    BoundLabel.Exists = True
    DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
    FieldName = 'ou_Level'
  end
  object cb_ou_CDC: TZfdDBComboBox
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'وضعيت زيرگروه'
    BoundLabel.Exists = True
    DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
    FieldName = 'ou_CDC'
  end
  object chk_ou_DCC: TZfdDBCheckBox
    Left = 330
    Top = 118
    Width = 290
    Height = 21
    TabOrder = 4
    Caption = 'درج ''/'' در كد واحدهاي زيرگروه'
    DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
    FieldName = 'ou_DCC'
  end
  object edt_ou_Name: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام واحد سازماني'
    BoundLabel.Exists = True
    DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
    FieldName = 'ou_Name'
  end
  object edt_ou_OName: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نام ديگر (لاتين) واحد سازماني'
    BoundLabel.Exists = True
    DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
    FieldName = 'ou_OName'
  end
  object edt_ou_DefDept: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'بخش پيشفرض'
    BoundLabel.Exists = True
    DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
    FieldName = 'ou_DefDept'
  end
  object edt_ou_DefDeptCode: TZfdDBEdit
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'كد بخش پيشفرض'
    BoundLabel.Exists = True
    DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
    FieldName = 'ou_DefDeptCode'
  end
  object edt_ou_DefDeptName: TZfdDBEdit
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نام بخش پيشفرض'
    BoundLabel.Exists = True
    DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
    FieldName = 'ou_DefDeptName'
  end
  object edt_ou_DefDeptOName: TZfdDBEdit
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'نام ديگر (لاتين) بخش پيشفرض'
    BoundLabel.Exists = True
    DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
    FieldName = 'ou_DefDeptOName'
  end
  object lkc_ou_DefDeptLUName: TZfdDBLookupComboBox
    Left = 330
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'نام بخش پيشفرض (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
    FieldName = 'ou_DefDeptLUName'
  end
end
