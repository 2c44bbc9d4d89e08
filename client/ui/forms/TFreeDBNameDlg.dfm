object FreeDBNameDlg: TFreeDBNameDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'انتخاب يك پايگاه اطلاعاتي'
  ClientHeight = 110
  ClientWidth = 400
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poScreenCenter
  ActiveControl = edt_DBName
  OnCloseQuery = FormCloseQuery
  object lbl_DBName: TLabel
    Left = 280
    Top = 20
    Width = 110
    Height = 16
    Caption = 'نام پايگاه اطلاعاتي:'
  end
  object lbl_AppPrefix: TLabel
    Left = 200
    Top = 20
    Width = 76
    Height = 16
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
  end
  object edt_DBName: TEdit
    Left = 10
    Top = 16
    Width = 186
    Height = 24
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    TabOrder = 0
  end
  object btn_OK: TButton
    Left = 300
    Top = 70
    Width = 90
    Height = 27
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 1
  end
  object btn_Cancel: TButton
    Left = 200
    Top = 70
    Width = 90
    Height = 27
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 2
  end
end
