object ZpdBinFeedDlg: TZpdBinFeedDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'تعيين نحوه جاگذاري کاغذ'
  ClientHeight = 190
  ClientWidth = 360
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  object lbl_Msg: TLabel
    Left = 8
    Top = 8
    Width = 344
    Height = 36
    AutoSize = False
    Caption = 'لطفا نحوه جاگذاري کاغذ در چاپگر را با فشار تکمه مناسب، تعيين نماييد:'
    WordWrap = True
  end
  object btn_Right: TSpeedButton
    Left = 16
    Top = 52
    Width = 96
    Height = 80
    GroupIndex = 1
    Hint = 'راست'
    ShowHint = True
  end
  object btn_Center: TSpeedButton
    Left = 132
    Top = 52
    Width = 96
    Height = 80
    GroupIndex = 1
    Down = True
    Hint = 'وسط'
    ShowHint = True
  end
  object btn_Left: TSpeedButton
    Left = 248
    Top = 52
    Width = 96
    Height = 80
    GroupIndex = 1
    Hint = 'چپ'
    ShowHint = True
  end
  object btn_OK: TBitBtn
    Left = 256
    Top = 150
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 0
  end
  object btn_Cancel: TBitBtn
    Left = 152
    Top = 150
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 1
  end
end
