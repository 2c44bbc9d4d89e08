object BaseSelectByTreeDlg: TBaseSelectByTreeDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  ClientHeight = 460
  ClientWidth = 420
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnShow = FormShow
  OnCloseQuery = FormCloseQuery
  object pnl_Bottom: TPanel
    Left = 0
    Top = 404
    Width = 420
    Height = 56
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 0
    object lbl_Code: TLabel
      Left = 310
      Top = 4
      Width = 100
      Height = 16
      Caption = 'پرش به کد دلخواه'
    end
    object edt_Code: TZfdCodeEdit
      Left = 110
      Top = 24
      Width = 200
      Height = 24
      TabOrder = 0
      OnEnter = edt_CodeEnter
      OnExit = edt_CodeExit
    end
    object btn_Jump: TBitBtn
      Left = 316
      Top = 22
      Width = 94
      Height = 28
      Caption = 'پرش'
      TabOrder = 1
      OnClick = btn_JumpClick
    end
    object btn_OK: TBitBtn
      Left = 8
      Top = 4
      Width = 94
      Height = 24
      Caption = 'تصويب'
      Default = True
      ModalResult = 1
      TabOrder = 2
    end
    object btn_Cancel: TBitBtn
      Left = 8
      Top = 28
      Width = 94
      Height = 24
      Cancel = True
      Caption = 'لغو'
      ModalResult = 2
      TabOrder = 3
    end
  end
end
