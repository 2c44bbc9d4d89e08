object ATTagEditValuePickDlg: TATTagEditValuePickDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'ويرايش يک گزينه فهرست انتخابي'
  ClientHeight = 130
  ClientWidth = 340
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  ActiveControl = edt_Num
  OnCloseQuery = FormCloseQuery
  object lbl_Num: TLabel
    Left = 270
    Top = 16
    Width = 60
    Height = 16
    Caption = 'شماره'
  end
  object edt_Num: TZfdNumEdit
    Left = 150
    Top = 12
    Width = 110
    Height = 24
    TabOrder = 0
  end
  object lbl_Name: TLabel
    Left = 270
    Top = 52
    Width = 60
    Height = 16
    Caption = 'نام'
  end
  object edt_Name: TEdit
    Left = 10
    Top = 48
    Width = 250
    Height = 24
    TabOrder = 1
  end
  object btn_OK: TBitBtn
    Left = 234
    Top = 92
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 2
  end
  object btn_Cancel: TBitBtn
    Left = 130
    Top = 92
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 3
  end
end
