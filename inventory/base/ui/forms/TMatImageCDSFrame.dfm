inherited ChildFrame: TMatImageCDSFrame
  Width = 520
  Height = 360
  inherited tb_Master: TToolBar
    Visible = False
  end
  object pnl_Buttons: TPanel
    Left = 0
    Top = 320
    Width = 520
    Height = 40
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 3
    object btn_OK: TBitBtn
      Left = 110
      Top = 6
      Width = 96
      Height = 28
      Caption = 'ذخيره'
      TabOrder = 0
      OnClick = btn_OKClick
    end
    object btn_Cancel: TBitBtn
      Left = 8
      Top = 6
      Width = 96
      Height = 28
      Caption = 'لغو'
      TabOrder = 1
      OnClick = btn_CancelClick
    end
  end
  object sb_Image: TScrollBox
    Left = 0
    Top = 0
    Width = 520
    Height = 320
    Align = alClient
    TabOrder = 4
    object img_Main: TZfdDBImage
      Left = 0
      Top = 0
      Width = 516
      Height = 316
      Align = alClient
      Stretch = True
      TabOrder = 0
      DataSetDef = MatsDD_DM.dsd_MatImage
      FieldName = 'mat_Image'
    end
  end
end
