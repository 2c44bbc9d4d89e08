object GetPasswordDlg: TGetPasswordDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'تعيين کلمه عبور'
  ClientHeight = 170
  ClientWidth = 360
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poScreenCenter
  ActiveControl = edt_Password
  OnCloseQuery = FormCloseQuery
  object lbl_Desc: TLabel
    Left = 10
    Top = 10
    Width = 340
    Height = 36
    AutoSize = False
    WordWrap = True
  end
  object lbl_Password: TLabel
    Left = 250
    Top = 58
    Width = 100
    Height = 16
    Caption = 'کلمه عبور'
  end
  object edt_Password: TEdit
    Left = 10
    Top = 54
    Width = 230
    Height = 24
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    PasswordChar = '*'
    TabOrder = 0
  end
  object lbl_Confirm: TLabel
    Left = 250
    Top = 92
    Width = 100
    Height = 16
    Caption = 'تکرار کلمه عبور'
  end
  object edt_Confirm: TEdit
    Left = 10
    Top = 88
    Width = 230
    Height = 24
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    PasswordChar = '*'
    TabOrder = 1
  end
  object btn_OK: TButton
    Left = 260
    Top = 132
    Width = 90
    Height = 27
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 2
  end
  object btn_Cancel: TButton
    Left = 160
    Top = 132
    Width = 90
    Height = 27
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 3
  end
end
