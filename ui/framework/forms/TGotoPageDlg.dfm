object GotoPageDlg: TGotoPageDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'ملاحظه صفحه دلخواه'
  ClientHeight = 120
  ClientWidth = 280
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  ActiveControl = edt_PageNum
  OnCloseQuery = FormCloseQuery
  object lbl_PageCount: TLabel
    Left = 8
    Top = 10
    Width = 264
    Height = 16
    AutoSize = False
  end
  object lbl_PageNum: TLabel
    Left = 128
    Top = 44
    Width = 144
    Height = 16
    Caption = 'شماره صفحه مورد نظر'
  end
  object edt_PageNum: TEdit
    Left = 40
    Top = 40
    Width = 80
    Height = 24
    TabOrder = 0
  end
  object btn_OK: TBitBtn
    Left = 176
    Top = 80
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 1
  end
  object btn_Cancel: TBitBtn
    Left = 72
    Top = 80
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 2
  end
end
