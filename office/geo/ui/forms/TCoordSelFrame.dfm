inherited ChildFrame: TCoordSelFrame
  Width = 800
  Height = 560
  inherited pnl_Top: TNoScalePanel
    Visible = False
  end
  object pnl_Search: TPanel
    Left = 0
    Top = 26
    Width = 800
    Height = 62
    Align = alTop
    TabOrder = 1
    OnEnter = pnl_SearchEnter
    OnExit = pnl_SearchExit
    object msg_Help: TLabel
      Left = 8
      Top = 6
      Width = 784
      Height = 18
      Anchors = [akLeft, akTop, akRight]
      AutoSize = False
    end
    object edt_Srch: TEdit
      Left = 120
      Top = 30
      Width = 672
      Height = 24
      Anchors = [akLeft, akTop, akRight]
      TabOrder = 0
    end
    object btn_Srch: TBitBtn
      Left = 8
      Top = 29
      Width = 104
      Height = 26
      Caption = 'جستجو'
      TabOrder = 1
      OnClick = btn_SrchClick
    end
  end
  object pnl_Bottom: TPanel
    Left = 0
    Top = 520
    Width = 800
    Height = 40
    Align = alBottom
    TabOrder = 3
    object btn_OK: TBitBtn
      Left = 696
      Top = 6
      Width = 96
      Height = 28
      Anchors = [akTop, akRight]
      Caption = 'تصویب'
      Default = True
      TabOrder = 0
      OnClick = btn_OKClick
    end
    object btn_Cancel: TBitBtn
      Left = 592
      Top = 6
      Width = 96
      Height = 28
      Anchors = [akTop, akRight]
      Cancel = True
      Caption = 'لغو'
      ModalResult = 2
      TabOrder = 1
    end
  end
  object map_Main: TMapView
    Left = 0
    Top = 88
    Width = 800
    Height = 432
    Align = alClient
    TabOrder = 2
  end
end
