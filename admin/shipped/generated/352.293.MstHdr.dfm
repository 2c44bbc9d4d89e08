object MstHdr: TZfdFrame
  Width = 640
  Height = 155
  object edt_u_Num: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'شماره كاربر'
    BoundLabel.Exists = True
    DataSetDef = InvUsersDD_DM.dsd_ICUsers
    FieldName = 'u_Num'
  end
  object edt_u_NTName: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'نام كاربر در Windows'
    BoundLabel.Exists = True
    DataSetDef = InvUsersDD_DM.dsd_ICUsers
    FieldName = 'u_NTName'
  end
  object edt_u_Name: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نام كاربر'
    BoundLabel.Exists = True
    DataSetDef = InvUsersDD_DM.dsd_ICUsers
    FieldName = 'u_Name'
  end
  object edt_u_OtherName: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نام ديگر (لاتين) كاربر'
    BoundLabel.Exists = True
    DataSetDef = InvUsersDD_DM.dsd_ICUsers
    FieldName = 'u_OtherName'
  end
  object chk_u_IsGroup: TZfdDBCheckBox
    Left = 330
    Top = 118
    Width = 290
    Height = 21
    TabOrder = 4
    Caption = 'گروه'
    DataSetDef = InvUsersDD_DM.dsd_ICUsers
    FieldName = 'u_IsGroup'
  end
end
