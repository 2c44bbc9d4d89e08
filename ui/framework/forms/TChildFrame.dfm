object ChildFrame: TChildFrame
  Left = 0
  Top = 0
  Width = 480
  Height = 320
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  TabOrder = 0
  object pnl_Top: TNoScalePanel
    Left = 0
    Top = 0
    Width = 480
    Height = 26
    Align = alTop
    Alignment = taLeftJustify
    BevelOuter = bvNone
    Caption = 'نمونه'
    Color = clActiveCaption
    Font.Color = clCaptionText
    Font.Height = -19
    Font.Name = 'Times New Roman'
    ParentFont = False
    TabOrder = 0
    object btn_Close: TSpeedButton
      Left = 2
      Top = 2
      Width = 22
      Height = 22
      Caption = 'x'
      Flat = True
      OnClick = btn_CloseClick
    end
    object btn_FloatDock: TSpeedButton
      Left = 26
      Top = 2
      Width = 22
      Height = 22
      AllowAllUp = True
      GroupIndex = 1
      Caption = '^'
      Flat = True
      OnClick = btn_FloatDockClick
    end
    object btn_StayOnTop: TSpeedButton
      Left = 50
      Top = 2
      Width = 22
      Height = 22
      AllowAllUp = True
      GroupIndex = 2
      Caption = 'T'
      Flat = True
      Visible = False
      OnClick = btn_StayOnTopClick
    end
    object btn_Home: TSpeedButton
      Left = 74
      Top = 2
      Width = 22
      Height = 22
      Caption = 'H'
      Flat = True
      Visible = False
      OnClick = btn_HomeClick
    end
    object img_Icon: TImage
      Left = 100
      Top = 0
      Width = 32
      Height = 32
      Visible = False
    end
  end
  object FloatFormSpec: TFormSpec
  end
end
