object WProcessDefSelDlg: TWProcessDefSelDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'انتخاب و اجرای یک پردازه اضافی'
  ClientHeight = 240
  ClientWidth = 460
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  object lbl_RowCount: TLabel
    Left = 8
    Top = 8
    Width = 444
    Height = 16
    AutoSize = False
  end
  object lbl_Fields: TLabel
    Left = 8
    Top = 28
    Width = 444
    Height = 32
    AutoSize = False
    WordWrap = True
  end
  object lbl_Process: TLabel
    Left = 364
    Top = 72
    Width = 88
    Height = 16
    Caption = 'پردازه اضافی'
  end
  object cb_Process: TComboBox
    Left = 8
    Top = 68
    Width = 348
    Height = 24
    Style = csDropDownList
    TabOrder = 0
  end
  object btn_DefProcesses: TButton
    Left = 8
    Top = 98
    Width = 160
    Height = 26
    Caption = 'تعریف پردازههای اضافی'
    TabOrder = 1
    OnClick = btn_DefProcessesClick
  end
  object lbl_PreviewNote: TLabel
    Left = 8
    Top = 132
    Width = 444
    Height = 32
    AutoSize = False
    WordWrap = True
    Caption = 'اجراي پردازه اضافي صرفا براي پيشنمايش تغييرات در کاربرگ (بدون اصلاح دائمي دادهها) با علامتگذاري دريچه زير'
  end
  object chk_Preview: TCheckBox
    Left = 8
    Top = 168
    Width = 444
    Height = 20
    Caption = 'اجراي پردازه فقط براي پيشنمايش تغييرات در کاربرگ'
    TabOrder = 2
  end
  object btn_OK: TBitBtn
    Left = 356
    Top = 204
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 3
  end
  object btn_Cancel: TBitBtn
    Left = 252
    Top = 204
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 4
  end
end
