object ServerLoginDlg: TServerLoginDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'ورود به رايانه سرور'
  ClientHeight = 170
  ClientWidth = 380
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poScreenCenter
  ActiveControl = edt_Password
  object lbl_Desc: TLabel
    Left = 10
    Top = 10
    Width = 360
    Height = 36
    AutoSize = False
    WordWrap = True
  end
  object lbl_UserName: TLabel
    Left = 260
    Top = 58
    Width = 110
    Height = 16
    Caption = 'نام كاربر'
  end
  object edt_UserName: TEdit
    Left = 10
    Top = 54
    Width = 240
    Height = 24
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    TabOrder = 0
  end
  object lbl_Password: TLabel
    Left = 260
    Top = 92
    Width = 110
    Height = 16
    Caption = 'کلمه عبور'
  end
  object edt_Password: TEdit
    Left = 10
    Top = 88
    Width = 240
    Height = 24
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    PasswordChar = '*'
    TabOrder = 1
  end
  object btn_OK: TButton
    Left = 280
    Top = 132
    Width = 90
    Height = 27
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 2
  end
  object btn_Cancel: TButton
    Left = 180
    Top = 132
    Width = 90
    Height = 27
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 3
  end
end
