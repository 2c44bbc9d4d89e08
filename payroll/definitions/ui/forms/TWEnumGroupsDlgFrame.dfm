inherited ChildFrame: TWEnumGroupsDlgFrame
  Width = 520
  Height = 300
  inherited tb_Master: TToolBar
    object btn_EditMode: TToolButton
      Hint = 'ويرايش گروههاي معينکننده (F9)'
      ImageIndex = 8
      Style = tbsCheck
      OnClick = btn_EditModeClick
    end
  end
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 320
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'کد'
    BoundLabel.Exists = True
    DataSetDef = WEnumsDD_DM.dsd_WEnumGroups
    FieldName = 'eg_Code'
  end
  object edt_Name: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 320
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = WEnumsDD_DM.dsd_WEnumGroups
    FieldName = 'eg_Name'
  end
  object edt_OName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 320
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = WEnumsDD_DM.dsd_WEnumGroups
    FieldName = 'eg_OName'
  end
  object chk_HasLookup: TZfdDBCheckBox
    Left = 8
    Top = 140
    Width = 460
    Height = 21
    TabOrder = 6
    Caption = 'اعضا معین کننده دارای فیلد "نام (قابل انتخاب)" باشند'
    DataSetDef = WEnumsDD_DM.dsd_WEnumGroups
    FieldName = 'eg_HasLookup'
  end
  object mem_Note: TZfdDBMemo
    Left = 8
    Top = 168
    Width = 320
    Height = 80
    TabOrder = 7
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = WEnumsDD_DM.dsd_WEnumGroups
    FieldName = 'eg_Note'
  end
end
