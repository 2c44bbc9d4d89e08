object BaseBackupIdentifyDlg: TBaseBackupIdentifyDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'شناسايي پشتيبان'
  ClientHeight = 420
  ClientWidth = 480
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  object pnl_Top: TPanel
    Left = 0
    Top = 0
    Width = 480
    Height = 28
    Align = alTop
    Caption = 'اطلاعات موجود در فايل پشتيبان'
    TabOrder = 0
  end
  object ValueList: TValueListEditor
    Left = 8
    Top = 34
    Width = 464
    Height = 250
    TabOrder = 1
  end
  object pnl_Mismatch: TPanel
    Left = 8
    Top = 290
    Width = 464
    Height = 40
    Visible = False
    TabOrder = 2
    object lbl_Mismatch: TLabel
      Left = 4
      Top = 4
      Width = 456
      Height = 32
      AutoSize = False
      WordWrap = True
    end
  end
  object pnl_Password: TPanel
    Left = 8
    Top = 334
    Width = 464
    Height = 32
    Visible = False
    TabOrder = 3
    object lbl_Password: TLabel
      Left = 180
      Top = 8
      Width = 280
      Height = 16
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'بازيابي اين پشتيبان نياز به کلمه عبور دارد:'
    end
    object edt_Password: TEdit
      Left = 4
      Top = 4
      Width = 170
      Height = 24
      MaxLength = 64
      PasswordChar = '*'
      TabOrder = 0
    end
  end
  object pnl_Bottom: TPanel
    Left = 0
    Top = 376
    Width = 480
    Height = 44
    Align = alBottom
    TabOrder = 4
    object btn_OK: TButton
      Left = 194
      Top = 8
      Width = 92
      Height = 28
      Cancel = True
      Caption = 'خروج'
      ModalResult = 2
      TabOrder = 0
    end
  end
  object pnl_Restore: TPanel
    Left = 0
    Top = 376
    Width = 480
    Height = 44
    Align = alBottom
    Visible = False
    TabOrder = 5
    object lbl_ConfirmRestore: TLabel
      Left = 220
      Top = 14
      Width = 250
      Height = 16
      AutoSize = False
    end
    object btn_Yes: TButton
      Left = 112
      Top = 8
      Width = 92
      Height = 28
      Caption = 'بله'
      ModalResult = 6
      TabOrder = 0
    end
    object btn_No: TButton
      Left = 10
      Top = 8
      Width = 92
      Height = 28
      Cancel = True
      Caption = 'خير'
      ModalResult = 7
      TabOrder = 1
    end
  end
end
