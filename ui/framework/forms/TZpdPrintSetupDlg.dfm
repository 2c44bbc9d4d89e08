object ZpdPrintSetupDlg: TZpdPrintSetupDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'چاپ'
  ClientHeight = 340
  ClientWidth = 448
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  OnCreate = FormCreate
  inline PrnSetupFrame: TPrinterSetupFrame
    Left = 4
    Top = 4
    Width = 440
    Height = 294
    TabOrder = 0
  end
  object btn_Print: TBitBtn
    Left = 344
    Top = 304
    Width = 96
    Height = 28
    Caption = 'چاپ'
    Default = True
    ModalResult = 1
    TabOrder = 1
  end
  object btn_Apply: TBitBtn
    Left = 240
    Top = 304
    Width = 96
    Height = 28
    Caption = 'اعمال'
    Enabled = False
    TabOrder = 2
    OnClick = btn_ApplyClick
  end
  object btn_Cancel: TBitBtn
    Left = 136
    Top = 304
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 3
  end
end
