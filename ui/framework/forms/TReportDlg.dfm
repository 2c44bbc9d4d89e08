object ReportDlg: TReportDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  ClientHeight = 300
  ClientWidth = 440
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  object btn_OK: TBitBtn
    Left = 336
    Top = 264
    Width = 96
    Height = 28
    Anchors = [akRight, akBottom]
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 0
  end
  object btn_Cancel: TBitBtn
    Left = 232
    Top = 264
    Width = 96
    Height = 28
    Anchors = [akRight, akBottom]
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 1
  end
end
