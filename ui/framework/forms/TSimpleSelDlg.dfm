object SimpleSelDlg: TSimpleSelDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  ClientHeight = 260
  ClientWidth = 300
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  object lbl_Title: TLabel
    Left = 8
    Top = 8
    Width = 284
    Height = 16
    AutoSize = False
  end
  object lb_Select: TListBox
    Left = 8
    Top = 28
    Width = 284
    Height = 184
    TabOrder = 0
    OnDblClick = lb_SelectDblClick
  end
  object btn_OK: TBitBtn
    Left = 196
    Top = 222
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 1
  end
  object btn_Cancel: TBitBtn
    Left = 92
    Top = 222
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 2
  end
end
