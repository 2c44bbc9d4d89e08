object ZpdPrintDlg: TZpdPrintDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'چاپ'
  ClientHeight = 420
  ClientWidth = 460
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  object PageCtrl: TPageControl
    Left = 4
    Top = 4
    Width = 452
    Height = 370
    ActivePage = ts_PrintSetup
    TabOrder = 0
    object ts_PrintSetup: TTabSheet
      Caption = 'تنظيمات'
      inline PrnSetupFrame: TPrinterSetupFrame
        Left = 0
        Top = 0
        Width = 444
        Height = 336
        Align = alClient
        TabOrder = 0
      end
    end
  end
  object btn_Print: TBitBtn
    Left = 356
    Top = 384
    Width = 96
    Height = 28
    Caption = 'چاپ'
    Default = True
    ModalResult = 1
    TabOrder = 1
  end
  object btn_BGPrint: TBitBtn
    Left = 244
    Top = 384
    Width = 108
    Height = 28
    Caption = 'چاپ در زمينه'
    Enabled = False
    ModalResult = 7
    TabOrder = 2
  end
  object btn_Preview: TBitBtn
    Left = 140
    Top = 384
    Width = 100
    Height = 28
    Caption = 'پيش &نمايش'
    ModalResult = 6
    TabOrder = 3
  end
  object btn_Cancel: TBitBtn
    Left = 36
    Top = 384
    Width = 100
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 4
  end
end
