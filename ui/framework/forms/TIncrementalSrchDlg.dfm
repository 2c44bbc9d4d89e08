object IncrementalSrchDlg: TIncrementalSrchDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'جستجو'
  ClientHeight = 420
  ClientWidth = 480
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  KeyPreview = True
  Position = poMainFormCenter
  OnKeyDown = FormKeyDown
  object pnl_Msg: TPanel
    Left = 0
    Top = 0
    Width = 480
    Height = 56
    Align = alTop
    TabOrder = 0
    object lbl_Msg: TLabel
      Left = 8
      Top = 6
      Width = 464
      Height = 44
      AutoSize = False
      Caption = 'امكان جستجو در عبارتهاي مشابه كه از قبل در سيستم درج شدهاند به منظور تسريع درج عبارتهاي جديد پيادهسازي شده است. جستجوي بدون تاخير در شبكههاي سريع در دسترس است.'
      WordWrap = True
    end
  end
  object lbl_Desc: TLabel
    Left = 430
    Top = 70
    Width = 40
    Height = 16
    Caption = 'شرح'
  end
  object edt_Desc: TEdit
    Left = 10
    Top = 66
    Width = 410
    Height = 24
    TabOrder = 1
    OnEnter = edt_DescEnter
    OnExit = edt_DescExit
  end
  object cb_IncrementalSrch: TCheckBox
    Left = 210
    Top = 98
    Width = 210
    Height = 20
    Caption = 'جستجو بدون تاخير انجام شود'
    TabOrder = 2
    OnClick = cb_IncrementalSrchClick
  end
  object btn_Search: TBitBtn
    Left = 10
    Top = 96
    Width = 150
    Height = 26
    Caption = 'جستجو = Ctrl+F   '
    TabOrder = 3
    OnClick = btn_SearchClick
  end
  object lbl_State: TLabel
    Left = 10
    Top = 128
    Width = 460
    Height = 16
    AutoSize = False
    Font.Color = clRed
    Font.Style = [fsBold]
  end
  object lbl_Res: TLabel
    Left = 430
    Top = 152
    Width = 40
    Height = 16
    Caption = 'يافتهها'
  end
  object lb_Res: TListBox
    Left = 40
    Top = 150
    Width = 380
    Height = 220
    TabOrder = 4
    OnDblClick = btn_CopyClick
    OnKeyPress = lb_ResKeyPress
  end
  object btn_Copy: TSpeedButton
    Left = 10
    Top = 150
    Width = 24
    Height = 24
    Caption = '^'
    Hint = 'انتخاب يكي از يافتهها'
    ShowHint = True
    OnClick = btn_CopyClick
  end
  object btn_OK: TBitBtn
    Left = 374
    Top = 382
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 5
  end
  object btn_Cancel: TBitBtn
    Left = 270
    Top = 382
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 6
  end
  object TheTimer: TTimer
    Enabled = False
    Interval = 500
    OnTimer = TheTimerTimer
  end
end
