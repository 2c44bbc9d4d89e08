object StrListIncSrchDlg: TStrListIncSrchDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'جستجو در فهرست'
  ClientHeight = 330
  ClientWidth = 360
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  object lbl_SrchStr: TLabel
    Left = 260
    Top = 12
    Width = 90
    Height = 16
    Caption = 'عبارت جستجو'
  end
  object edt_SrchStr: TEdit
    Left = 10
    Top = 8
    Width = 240
    Height = 24
    AutoSelect = False
    TabOrder = 0
    OnKeyDown = edt_SrchStrKeyDown
  end
  object lbl_Res: TLabel
    Left = 260
    Top = 44
    Width = 90
    Height = 16
    Caption = 'يافتهها'
  end
  object lb_Res: TListBox
    Left = 10
    Top = 64
    Width = 340
    Height = 220
    TabOrder = 1
    OnDblClick = lb_ResDblClick
  end
  object btn_OK: TBitBtn
    Left = 254
    Top = 294
    Width = 96
    Height = 28
    Caption = 'تصویب'
    Default = True
    ModalResult = 1
    TabOrder = 2
  end
  object btn_Cancel: TBitBtn
    Left = 150
    Top = 294
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 3
  end
  object TheTimer: TTimer
    Enabled = False
    Interval = 500
    OnTimer = TheTimerTimer
  end
end
