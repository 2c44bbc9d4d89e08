object ZfdMemoDlg: TZfdMemoDlg
  Left = 0
  Top = 0
  ClientHeight = 320
  ClientWidth = 440
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  object lbl_Msg: TLabel
    Left = 8
    Top = 8
    Width = 424
    Height = 16
    AutoSize = False
  end
  object mem_Msg: TMemo
    Left = 8
    Top = 28
    Width = 424
    Height = 244
    Anchors = [akLeft, akTop, akRight, akBottom]
    ReadOnly = True
    ScrollBars = ssVertical
    TabOrder = 0
    OnKeyDown = mem_MsgKeyDown
  end
  object btn_Close: TBitBtn
    Left = 336
    Top = 282
    Width = 96
    Height = 28
    Anchors = [akRight, akBottom]
    Cancel = True
    Caption = 'خروج'
    ModalResult = 2
    TabOrder = 1
  end
end
