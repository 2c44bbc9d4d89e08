object BackupDlg: TBackupDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'تهيه پشتيبان'
  ClientHeight = 236
  ClientWidth = 440
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  ActiveControl = edt_Name
  object lbl_Name: TLabel
    Left = 280
    Top = 14
    Width = 150
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Caption = 'عنوان (نام) پشتيبان'
  end
  object edt_Name: TEdit
    Left = 10
    Top = 34
    Width = 420
    Height = 24
    MaxLength = 127
    TabOrder = 0
  end
  object cb_SeverNameSence: TCheckBox
    Left = 10
    Top = 68
    Width = 420
    Height = 20
    Caption = 'بازيابي فقط روي همين سرور ميسر باشد (نام سرور در بازيابي کنترل شود)'
    TabOrder = 1
  end
  object cb_PasswordProtected: TCheckBox
    Left = 10
    Top = 94
    Width = 420
    Height = 20
    Caption = 'بازيابي فقط با کلمه عبور زير ميسر باشد'
    TabOrder = 2
    OnClick = cb_PasswordProtectedClick
  end
  object lbl_Password: TLabel
    Left = 300
    Top = 126
    Width = 130
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Caption = 'کلمه عبور'
    Enabled = False
  end
  object edt_Password: TEdit
    Left = 130
    Top = 122
    Width = 160
    Height = 24
    MaxLength = 30
    PasswordChar = '*'
    Enabled = False
    TabOrder = 3
  end
  object lbl_repeatPassword: TLabel
    Left = 300
    Top = 158
    Width = 130
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Caption = 'تکرار کلمه عبور'
    Enabled = False
  end
  object edt_RepeatPassword: TEdit
    Left = 130
    Top = 154
    Width = 160
    Height = 24
    MaxLength = 30
    PasswordChar = '*'
    Enabled = False
    TabOrder = 4
  end
  object btn_OK: TButton
    Left = 338
    Top = 196
    Width = 92
    Height = 28
    Caption = 'تصويب'
    Default = True
    TabOrder = 5
    OnClick = btn_OKClick
  end
  object btn_Cancel: TButton
    Left = 236
    Top = 196
    Width = 92
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 6
  end
end
