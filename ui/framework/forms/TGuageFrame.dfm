object GuageFrame: TGuageFrame
  Left = 0
  Top = 0
  Width = 360
  Height = 45
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  TabOrder = 0
  object Bevel1: TBevel
    Left = 0
    Top = 0
    Width = 360
    Height = 2
    Align = alTop
    Shape = bsTopLine
  end
  object lbl_Guage: TLabel
    Left = 260
    Top = 6
    Width = 92
    Height = 16
    Caption = 'ميزان انجام كار'
  end
  object lbl_Percent: TLabel
    Left = 8
    Top = 6
    Width = 40
    Height = 16
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    Caption = '0%'
  end
  object TheGuage: TProgressBar
    Left = 8
    Top = 24
    Width = 344
    Height = 17
    TabOrder = 0
  end
end
