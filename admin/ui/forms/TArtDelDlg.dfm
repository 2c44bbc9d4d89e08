object ArtDelDlg: TArtDelDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'حذف اسناد يك سيستم اطلاعاتي'
  ClientHeight = 177
  ClientWidth = 428
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  object lbl_CompanyNameCaption: TLabel
    Left = 262
    Top = 10
    Width = 158
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Caption = 'نام شركت (سيستم اطلاعاتي): '
  end
  object lbl_CompanyName: TLabel
    Left = 8
    Top = 10
    Width = 250
    Height = 32
    AutoSize = False
    WordWrap = True
  end
  object lbl_DBNameCaption: TLabel
    Left = 262
    Top = 46
    Width = 158
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Caption = 'نام پايگاه اطلاعاتي: '
  end
  object lbl_DBName: TLabel
    Left = 8
    Top = 46
    Width = 250
    Height = 16
    AutoSize = False
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
  end
  object rb_SingleFY: TRadioButton
    Left = 200
    Top = 76
    Width = 220
    Height = 20
    Caption = 'حذف كليه اسناد يك سال مالي'
    Checked = True
    TabOrder = 0
    OnClick = rb_FYClick
  end
  object lbl_FY: TLabel
    Left = 130
    Top = 78
    Width = 60
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Caption = 'سال مالي'
  end
  object cb_FY: TComboBox
    Left = 8
    Top = 74
    Width = 118
    Height = 24
    Style = csDropDownList
    TabOrder = 1
  end
  object rb_AllFYs: TRadioButton
    Left = 200
    Top = 104
    Width = 220
    Height = 20
    Caption = 'حذف كليه اسناد'
    TabOrder = 2
    OnClick = rb_FYClick
  end
  object btn_OK: TButton
    Left = 326
    Top = 140
    Width = 92
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 3
  end
  object btn_Cancel: TButton
    Left = 226
    Top = 140
    Width = 92
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 4
  end
end
