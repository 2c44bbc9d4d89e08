object OrvaFormDefSettingFrame: TOrvaFormDefSettingFrame
  Left = 0
  Top = 0
  Width = 380
  Height = 170
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  TabOrder = 0
  object cb_Remove: TCheckBox
    Left = 16
    Top = 16
    Width = 348
    Height = 20
    Caption = 'استفاده از پيش فرض اروا'
    TabOrder = 0
    OnClick = cb_RemoveClick
  end
  object lbl_FormDefs: TLabel
    Left = 284
    Top = 54
    Width = 80
    Height = 16
    Caption = 'فرم گزارش'
  end
  object cb_FormDefs: TComboBox
    Left = 16
    Top = 50
    Width = 260
    Height = 24
    Style = csDropDownList
    TabOrder = 1
  end
  object btn_Zfd: TButton
    Left = 224
    Top = 96
    Width = 140
    Height = 27
    Caption = 'تعريف فرم گزارش'
    TabOrder = 2
    OnClick = btn_ZfdClick
  end
  object btn_Zpd: TButton
    Left = 224
    Top = 96
    Width = 140
    Height = 27
    Caption = 'تعريف فرم چاپي'
    TabOrder = 3
    OnClick = btn_ZpdClick
  end
  object btn_MD: TButton
    Left = 76
    Top = 96
    Width = 140
    Height = 27
    Caption = 'تعريف مجموعه ستونها'
    TabOrder = 4
    OnClick = btn_MDClick
  end
end
