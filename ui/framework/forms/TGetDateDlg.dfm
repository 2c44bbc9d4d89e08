object GetDateDlg: TGetDateDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  ClientHeight = 140
  ClientWidth = 320
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  ActiveControl = edt_Date
  OnCloseQuery = FormCloseQuery
  object lbl_Mes: TLabel
    Left = 8
    Top = 8
    Width = 304
    Height = 40
    AutoSize = False
    WordWrap = True
  end
  object lbl_Date: TLabel
    Left = 220
    Top = 62
    Width = 92
    Height = 16
    Caption = 'تاريخ مورد نظر'
  end
  object edt_Date: TZfdDateEdit
    Left = 60
    Top = 58
    Width = 150
    Height = 24
    TabOrder = 0
  end
  object btn_OK: TBitBtn
    Left = 216
    Top = 100
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 1
  end
  object btn_Cancel: TBitBtn
    Left = 112
    Top = 100
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 2
  end
end
