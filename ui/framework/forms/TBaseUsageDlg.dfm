object BaseUsageDlg: TBaseUsageDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  ClientHeight = 360
  ClientWidth = 420
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  object msg_Usage: TLabel
    Left = 8
    Top = 8
    Width = 404
    Height = 16
    AutoSize = False
    Caption = 'xxx در موارد زير بكار رفته است'
  end
  object trv_Usage: TTreeView
    Left = 8
    Top = 30
    Width = 404
    Height = 284
    ReadOnly = True
    TabOrder = 0
  end
  object btn_Exit: TBitBtn
    Left = 316
    Top = 324
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'خروج'
    ModalResult = 2
    TabOrder = 1
  end
end
