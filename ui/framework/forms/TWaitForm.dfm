object WaitForm: TWaitForm
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsDialog
  Caption = 'لطفا صبر كنيد'
  ClientHeight = 160
  ClientWidth = 360
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  OnDeactivate = FormDeactivate
  object pnl_Mes1: TPanel
    Left = 0
    Top = 0
    Width = 360
    Height = 41
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
    object lbl_Mes1: TLabel
      Left = 8
      Top = 8
      Width = 344
      Height = 28
      AutoSize = False
      WordWrap = True
    end
  end
  object pnl_Mes2: TPanel
    Left = 0
    Top = 41
    Width = 360
    Height = 25
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 1
    object lbl_Mes2: TLabel
      Left = 8
      Top = 4
      Width = 344
      Height = 16
      AutoSize = False
    end
  end
  object pnl_Guage1: TPanel
    Left = 0
    Top = 66
    Width = 360
    Height = 45
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 2
    object lbl_Progress1: TLabel
      Left = 260
      Top = 4
      Width = 92
      Height = 16
      Caption = 'ميزان انجام كار'
    end
    object lbl_Percent1: TLabel
      Left = 8
      Top = 4
      Width = 40
      Height = 16
      BiDiMode = bdLeftToRight
      ParentBiDiMode = False
      Caption = '0 %'
    end
    object bar_Progress1: TProgressBar
      Left = 8
      Top = 22
      Width = 344
      Height = 17
      TabOrder = 0
    end
  end
  object pnl_Guage2: TPanel
    Left = 0
    Top = 111
    Width = 360
    Height = 45
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 3
    Visible = False
    object lbl_Progress2: TLabel
      Left = 260
      Top = 4
      Width = 92
      Height = 16
      Caption = 'ميزان انجام كار'
    end
    object lbl_Percent2: TLabel
      Left = 8
      Top = 4
      Width = 40
      Height = 16
      BiDiMode = bdLeftToRight
      ParentBiDiMode = False
      Caption = '0 %'
    end
    object bar_Progress2: TProgressBar
      Left = 8
      Top = 22
      Width = 344
      Height = 17
      TabOrder = 0
    end
  end
  object pnl_Bottom: TPanel
    Left = 0
    Top = 119
    Width = 360
    Height = 41
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 4
    object btn_Stop: TBitBtn
      Left = 130
      Top = 7
      Width = 100
      Height = 27
      Caption = 'قطع عمليات'
      Kind = bkAbort
      ModalResult = 0
      TabOrder = 0
      OnClick = btn_StopClick
    end
  end
end
