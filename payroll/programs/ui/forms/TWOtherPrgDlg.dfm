object WOtherPrgDlg: TWOtherPrgDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'انتخاب یکی از سایر برنامهها'
  ClientHeight = 150
  ClientWidth = 420
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  object lbl_Message: TLabel
    Left = 8
    Top = 8
    Width = 404
    Height = 32
    AutoSize = False
    WordWrap = True
  end
  object lbl_Prg: TLabel
    Left = 340
    Top = 52
    Width = 72
    Height = 16
    Caption = 'برنامه'
  end
  object cb_Prg: TComboBox
    Left = 8
    Top = 48
    Width = 324
    Height = 24
    Style = csDropDownList
    TabOrder = 0
  end
  object btn_DefPrgs: TButton
    Left = 8
    Top = 80
    Width = 140
    Height = 26
    Caption = 'تعریف برنامهها'
    TabOrder = 1
    OnClick = btn_DefPrgsClick
  end
  object btn_OK: TBitBtn
    Left = 316
    Top = 114
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 2
  end
  object btn_Cancel: TBitBtn
    Left = 212
    Top = 114
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 3
  end
end
