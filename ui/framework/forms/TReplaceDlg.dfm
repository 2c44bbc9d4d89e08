object ReplaceDlg: TReplaceDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'جستجو و جايگزيني'
  ClientHeight = 328
  ClientWidth = 440
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  object lbl_Srch: TLabel
    Left = 340
    Top = 12
    Width = 92
    Height = 16
    Caption = 'عبارت جستجو'
  end
  object lbl_Replace: TLabel
    Left = 340
    Top = 42
    Width = 92
    Height = 16
    Caption = 'عبارت جايگزين'
  end
  object edt_Srch: TEdit
    Left = 8
    Top = 8
    Width = 324
    Height = 24
    TabOrder = 0
  end
  object edt_Replace: TEdit
    Left = 8
    Top = 38
    Width = 324
    Height = 24
    TabOrder = 1
  end
  object rg_SearchScope: TRadioGroup
    Left = 224
    Top = 70
    Width = 208
    Height = 118
    Caption = ' جستجو '
    Items.Strings = (
      'در تمام سطرها'
      'از مكان نما به بعد'
      'از مكان نما به قبل'
      'جستجو در سطرهاي علامتگذاري شده')
    TabOrder = 2
  end
  object rg_SearchKind: TRadioGroup
    Left = 8
    Top = 70
    Width = 208
    Height = 118
    Caption = ' شيوه جستجو '
    Items.Strings = (
      'آزاد'
      'دقيق'
      'فقط ابتداي عبارات')
    TabOrder = 3
  end
  object rg_All: TRadioGroup
    Left = 8
    Top = 192
    Width = 424
    Height = 60
    Caption = ' عمل جايگزيني '
    Items.Strings = (
      'براي تمام موارد يافت شده تكرار شود'
      'فقط براي اولين مورد يافت شده انجام شود')
    TabOrder = 4
  end
  object cb_Confirm: TCheckBox
    Left = 8
    Top = 260
    Width = 424
    Height = 17
    Caption = 'پيش از هر جايگزيني، تاييد عمل پرسيده شود'
    Checked = True
    State = cbChecked
    TabOrder = 5
  end
  object btn_OK: TBitBtn
    Left = 336
    Top = 290
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 6
  end
  object btn_Cancel: TBitBtn
    Left = 232
    Top = 290
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 7
  end
end
