object BaseChartDlg: TBaseChartDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'تعيين نحوه رسم نمودار'
  ClientHeight = 136
  ClientWidth = 420
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  object lbl_Factor: TLabel
    Left = 220
    Top = 11
    Width = 192
    Height = 18
    AutoSize = False
    Caption = 'هر واحد در نمودار معادل'
  end
  object lbl_ValuesInPage: TLabel
    Left = 220
    Top = 67
    Width = 192
    Height = 18
    AutoSize = False
    Caption = 'تعداد مقادير در هر صفحه'
  end
  object edt_Factor: TZfdNumEdit
    Left = 60
    Top = 8
    Width = 150
    Height = 22
    CommaSep = True
    TabOrder = 0
  end
  object cb_MultiPage: TCheckBox
    Left = 8
    Top = 38
    Width = 404
    Height = 20
    Caption = 'مقادير نمودار در چند صفحه بازنمايي شوند'
    TabOrder = 1
    OnClick = cb_MultiPageClick
  end
  object edt_ValuesInPage: TZfdNumEdit
    Left = 60
    Top = 64
    Width = 150
    Height = 22
    TabOrder = 2
  end
  object btn_OK: TButton
    Left = 316
    Top = 98
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    TabOrder = 8
    OnClick = btn_OKClick
  end
  object btn_Cancel: TButton
    Left = 212
    Top = 98
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 9
  end
end
