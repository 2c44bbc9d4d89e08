object AccDetRelFrame: TAccDetRelFrame
  Left = 0
  Top = 0
  Width = 520
  Height = 380
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  TabOrder = 0
  object PageCtrlLevels: TPageControl
    Left = 0
    Top = 0
    Width = 520
    Height = 340
    Align = alClient
    TabOrder = 0
    object ts_Level1: TTabSheet
      Caption = 'تفصيلي 1'
      inline Level1Frame: TAccDelLevelFrame
        Left = 0
        Top = 0
        Width = 500
        Height = 300
        Align = alClient
        TabOrder = 0
      end
    end
    object ts_Level2: TTabSheet
      Caption = 'تفصيلي 2'
      inline Level2Frame: TAccDelLevelFrame
        Left = 0
        Top = 0
        Width = 500
        Height = 300
        Align = alClient
        TabOrder = 0
      end
    end
    object ts_Level3: TTabSheet
      Caption = 'تفصيلي 3'
      inline Level3Frame: TAccDelLevelFrame
        Left = 0
        Top = 0
        Width = 500
        Height = 300
        Align = alClient
        TabOrder = 0
      end
    end
    object ts_Level4: TTabSheet
      Caption = 'تفصيلي 4'
      inline Level4Frame: TAccDelLevelFrame
        Left = 0
        Top = 0
        Width = 500
        Height = 300
        Align = alClient
        TabOrder = 0
      end
    end
    object ts_Level5: TTabSheet
      Caption = 'تفصيلي 5'
      inline Level5Frame: TAccDelLevelFrame
        Left = 0
        Top = 0
        Width = 500
        Height = 300
        Align = alClient
        TabOrder = 0
      end
    end
  end
  object pnl_Bottom: TPanel
    Left = 0
    Top = 340
    Width = 520
    Height = 40
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 1
    object btn_Ok: TBitBtn
      Left = 412
      Top = 6
      Width = 100
      Height = 28
      Caption = 'ذخيره'
      TabOrder = 0
    end
    object btn_CopyFromParent: TBitBtn
      Left = 300
      Top = 6
      Width = 106
      Height = 28
      Caption = 'کپي از سرگروه'
      TabOrder = 1
    end
    object btn_Cancel: TBitBtn
      Left = 8
      Top = 6
      Width = 100
      Height = 28
      Caption = 'لغو'
      TabOrder = 2
    end
  end
end
