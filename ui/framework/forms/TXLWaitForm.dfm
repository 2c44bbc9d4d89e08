object XLWaitForm: TXLWaitForm
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsDialog
  Caption = 'سيستم در حال صدور اطلاعات است - لطفا صبر كنيد'
  ClientHeight = 110
  ClientWidth = 360
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  OnDeactivate = FormDeactivate
  object pnl_StdMsg: TPanel
    Left = 0
    Top = 0
    Width = 360
    Height = 41
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
    object lbl_StdMsg: TLabel
      Left = 8
      Top = 8
      Width = 344
      Height = 28
      AutoSize = False
      WordWrap = True
    end
  end
  object pnl_StatMsg: TPanel
    Left = 0
    Top = 41
    Width = 360
    Height = 25
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 1
    object lbl_StatMsg: TLabel
      Left = 8
      Top = 4
      Width = 344
      Height = 16
      AutoSize = False
    end
  end
  object pnl_Bottom: TPanel
    Left = 0
    Top = 69
    Width = 360
    Height = 41
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 2
    object btn_Stop: TBitBtn
      Left = 8
      Top = 7
      Width = 110
      Height = 27
      Caption = 'قطع عمليات'
      Kind = bkAbort
      ModalResult = 0
      TabOrder = 0
      OnClick = btn_StopClick
    end
  end
end
