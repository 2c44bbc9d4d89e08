object RepeatedCodeDlg: TRepeatedCodeDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  ClientHeight = 180
  ClientWidth = 400
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  object pnl_Msg: TPanel
    Left = 0
    Top = 0
    Width = 400
    Height = 40
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
    object lbl_Msg: TLabel
      Left = 8
      Top = 12
      Width = 384
      Height = 16
      AutoSize = False
    end
  end
  object pnl_Code1: TPanel
    Left = 0
    Top = 40
    Width = 400
    Height = 32
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 1
    object lbl_Code1: TLabel
      Left = 48
      Top = 8
      Width = 344
      Height = 16
      AutoSize = False
    end
    object btn_Code1: TBitBtn
      Left = 8
      Top = 4
      Width = 32
      Height = 24
      Hint = 'ملاحظه كد در مجموعه'
      Caption = '...'
      ShowHint = True
      TabOrder = 0
      OnClick = btn_Code1Click
    end
  end
  object pnl_Code2: TPanel
    Left = 0
    Top = 72
    Width = 400
    Height = 32
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 2
    object lbl_Code2: TLabel
      Left = 48
      Top = 8
      Width = 344
      Height = 16
      AutoSize = False
    end
    object btn_Code2: TBitBtn
      Left = 8
      Top = 4
      Width = 32
      Height = 24
      Hint = 'ملاحظه كد در مجموعه'
      Caption = '...'
      ShowHint = True
      TabOrder = 0
      OnClick = btn_Code2Click
    end
  end
  object lbl_Question: TLabel
    Left = 8
    Top = 112
    Width = 384
    Height = 16
    AutoSize = False
    Caption = 'بررسي محتويات مجموعه ادامه يابد؟'
  end
  object btn_Yes: TBitBtn
    Left = 296
    Top = 142
    Width = 96
    Height = 28
    Caption = 'بله'
    Default = True
    ModalResult = 6
    TabOrder = 3
  end
  object btn_No: TBitBtn
    Left = 192
    Top = 142
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'خير'
    ModalResult = 7
    TabOrder = 4
  end
end
