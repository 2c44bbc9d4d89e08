object ChartTextDlg: TChartTextDlgBase
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  ClientHeight = 230
  ClientWidth = 360
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poOwnerFormCenter
  object cb_NonVisible: TCheckBox
    Left = 8
    Top = 8
    Width = 344
    Height = 20
    Caption = 'اصلا نمايش داده نشود'
    TabOrder = 0
    OnClick = ControlClick
  end
  object cb_DefaultPos: TCheckBox
    Left = 140
    Top = 34
    Width = 212
    Height = 20
    Caption = 'نمايش در مكان(هاي) پيش فرض'
    TabOrder = 1
    OnClick = ControlClick
  end
  object cb_Pos: TComboBox
    Left = 8
    Top = 34
    Width = 120
    Height = 22
    Style = csDropDownList
    TabOrder = 2
    OnChange = ControlClick
  end
  object cb_Transparent: TCheckBox
    Left = 8
    Top = 62
    Width = 344
    Height = 20
    Caption = 'نمايش به صورت شيشه اي (ترنسپرنت)'
    TabOrder = 3
    OnClick = ControlClick
  end
  object clb_Color: TColorBox
    Left = 8
    Top = 88
    Width = 160
    Height = 22
    TabOrder = 4
    OnChange = ControlClick
  end
  object btn_Font: TButton
    Left = 232
    Top = 88
    Width = 120
    Height = 24
    Caption = 'انتخاب قلم'
    TabOrder = 5
    OnClick = btn_FontClick
  end
  object pnl_Sample: TPanel
    Left = 8
    Top = 118
    Width = 344
    Height = 40
    Caption = 'نمونه رنگ و قلم'
    TabOrder = 6
  end
  object btn_Close: TButton
    Left = 8
    Top = 194
    Width = 90
    Height = 26
    Caption = 'خروج'
    ModalResult = 1
    TabOrder = 9
  end
end
