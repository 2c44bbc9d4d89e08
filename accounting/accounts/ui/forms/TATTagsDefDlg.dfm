object ATTagsDefDlg: TATTagsDefDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'تعريف برچسبها'
  ClientHeight = 400
  ClientWidth = 480
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  object pnl_Bottom: TPanel
    Left = 0
    Top = 356
    Width = 480
    Height = 44
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 1
    object btn_OK: TBitBtn
      Left = 374
      Top = 8
      Width = 96
      Height = 28
      Caption = 'تصويب'
      Default = True
      ModalResult = 1
      TabOrder = 0
    end
    object btn_Cancel: TBitBtn
      Left = 270
      Top = 8
      Width = 96
      Height = 28
      Cancel = True
      Caption = 'لغو'
      ModalResult = 2
      TabOrder = 1
    end
  end
end
