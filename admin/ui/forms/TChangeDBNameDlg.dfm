object ChangeDBNameDlg: TChangeDBNameDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'تغيير نام يك پايگاه اطلاعاتي'
  ClientHeight = 140
  ClientWidth = 440
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  ActiveControl = edt_DBName
  object lbl_Message: TLabel
    Left = 10
    Top = 10
    Width = 420
    Height = 36
    AutoSize = False
    WordWrap = True
  end
  object lbl_DBName: TLabel
    Left = 300
    Top = 60
    Width = 130
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Caption = 'نام جديد پايگاه اطلاعاتي:'
  end
  object lbl_AppPrefix: TLabel
    Left = 196
    Top = 60
    Width = 100
    Height = 16
    AutoSize = False
  end
  object edt_DBName: TEdit
    Left = 10
    Top = 56
    Width = 182
    Height = 24
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    MaxLength = 53
    TabOrder = 0
  end
  object btn_OK: TButton
    Left = 338
    Top = 100
    Width = 92
    Height = 28
    Caption = 'تصويب'
    Default = True
    TabOrder = 1
    OnClick = btn_OKClick
  end
  object btn_Cancel: TButton
    Left = 236
    Top = 100
    Width = 92
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 2
  end
end
