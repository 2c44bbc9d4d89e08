object RefreshDefDlg: TRefreshDefDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'بازخواني تعاريف از پايگاه پايه سيستم'
  ClientHeight = 280
  ClientWidth = 440
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  object lbl_Msg: TLabel
    Left = 10
    Top = 10
    Width = 420
    Height = 36
    AutoSize = False
    Caption = 'با انتخاب گزينههاي زير، تعاريف پايه (پيشفرضهاي اروا) از پايگاه اطلاعاتي پايه به سيستم اطلاعاتي منتقل مىشوند.'
    WordWrap = True
  end
  object lbl_CoName: TLabel
    Left = 10
    Top = 52
    Width = 420
    Height = 16
    AutoSize = False
  end
  object gb_Options: TGroupBox
    Left = 10
    Top = 76
    Width = 420
    Height = 150
    Caption = ' عمليات '
    TabOrder = 0
    object cb_Add: TCheckBox
      Left = 10
      Top = 22
      Width = 400
      Height = 20
      Caption = 'تعريف فرمهاي نمايش، چاپ و مجموعه ستونهاي جديد'
      Enabled = False
      TabOrder = 0
    end
    object cb_ModifyZfd: TCheckBox
      Left = 10
      Top = 46
      Width = 400
      Height = 20
      Caption = 'اصلاح فرمهاي نمايش'
      TabOrder = 1
    end
    object cb_ModifyMD: TCheckBox
      Left = 10
      Top = 70
      Width = 400
      Height = 20
      Caption = 'اصلاح مجموعه ستونهاي چاپي'
      TabOrder = 2
    end
    object cb_ModifyGenZpd: TCheckBox
      Left = 10
      Top = 94
      Width = 400
      Height = 20
      Caption = 'اصلاح فرمهاي چاپي عمومي سيستم'
      TabOrder = 3
    end
    object cb_ModifyZpd: TCheckBox
      Left = 10
      Top = 118
      Width = 400
      Height = 20
      Caption = 'اصلاح ساير فرمهاي چاپي'
      TabOrder = 4
    end
  end
  object btn_OK: TButton
    Left = 338
    Top = 240
    Width = 92
    Height = 28
    Caption = 'تصويب'
    Default = True
    TabOrder = 1
    OnClick = btn_OKClick
  end
  object btn_Cancel: TButton
    Left = 236
    Top = 240
    Width = 92
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 2
  end
end
