object MstHdr: TZfdFrame
  Width = 640
  Height = 398
  object edt_art_Key: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'شماره توالی سند'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_Key'
  end
  object edt_art_CalcNum: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'شماره سند'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_CalcNum'
  end
  object edt_art_Num: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'شماره سند در تمام بخشها'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_Num'
  end
  object edt_art_NumInDept: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'شماره سند در بخش مربوط'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_NumInDept'
  end
  object edt_art_BaseNum: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'شماره مبناي سند'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_BaseNum'
  end
  object edt_art_Date: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'تاريخ سند'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_Date'
  end
  object edt_art_Desc: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'شرح سند'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_Desc'
  end
  object edt_art_OtherDesc: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'شرح ديگر (لاتين) سند'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_OtherDesc'
  end
  object lkc_art_DeptName: TZfdDBLookupComboBox
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'نام بخش (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_DeptName'
  end
  object edt_art_DeptOtherName: TZfdDBEdit
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نام ديگر (لاتين) بخش'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_DeptOtherName'
  end
  object cb_art_Kind: TZfdDBComboBox
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'نوع سند'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_Kind'
  end
  object cb_art_State: TZfdDBComboBox
    Left = 330
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'وضعيت سند'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_State'
  end
  object cb_art_OwnerSW: TZfdDBComboBox
    Left = 330
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'نرمافزار سند'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_OwnerSW'
  end
  object edt_art_RefNum: TZfdDBEdit
    Left = 330
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'شماره عطف سند'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_RefNum'
  end
  object edt_art_Version: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'نسخه سند'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_Version'
  end
  object edt_art_InserterName: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'تنظيم کننده'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_InserterName'
  end
  object edt_art_CheckerName: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'بررسي کننده'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_CheckerName'
  end
  object edt_art_VerifierName: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'تاييد کننده'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_VerifierName'
  end
  object edt_art_PosterName: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'نهايي کننده'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_PosterName'
  end
  object edt_art_ModifierName: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'آخرين اصلاح کننده'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_ModifierName'
  end
  object edt_art_InserterOtherName: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'نام ديگر (لاتين) تنظيم کننده'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_InserterOtherName'
  end
  object edt_art_CheckerOtherName: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'نام ديگر (لاتين) بررسي کننده'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_CheckerOtherName'
  end
  object edt_art_VerifierOtherName: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'نام ديگر (لاتين) تاييد کننده'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_VerifierOtherName'
  end
  object edt_art_PosterOtherName: TZfdDBEdit
    Left = 20
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 23
    BoundLabel.Caption = 'نام ديگر (لاتين) نهايي کننده'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_PosterOtherName'
  end
  object edt_art_ModifierOtherName: TZfdDBEdit
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 24
    BoundLabel.Caption = 'نام ديگر (لاتين) آخرين اصلاح کننده'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_ModifierOtherName'
  end
  object cb_art_Origin: TZfdDBComboBox
    Left = 20
    Top = 307
    Width = 160
    Height = 21
    TabOrder = 25
    BoundLabel.Caption = 'مبداء سند'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_Origin'
  end
  object edt_art_SrcKey: TZfdDBEdit
    Left = 20
    Top = 334
    Width = 160
    Height = 21
    TabOrder = 26
    BoundLabel.Caption = 'شماره مبنا در سيستم مبداء'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_SrcKey'
  end
  object edt_art_SrcVersion: TZfdDBEdit
    Left = 20
    Top = 361
    Width = 160
    Height = 21
    TabOrder = 27
    BoundLabel.Caption = 'نسخه سند در سيستم مبداء'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_Art
    FieldName = 'art_SrcVersion'
  end
end
