object SplashForm: TSplashForm
  Left = 0
  Top = 0
  BorderStyle = bsNone
  ClientHeight = 500
  ClientWidth = 500
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poScreenCenter
  KeyPreview = True
  OnKeyDown = FormKeyDown
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 500
    Height = 500
    OnClick = ItemClick
  end
  object Label1: TLabel
    Left = 150
    Top = 420
    Width = 200
    Height = 20
    Alignment = taCenter
    AutoSize = False
    Caption = 'نگارش 5/02'
    Font.Height = -15
    Font.Name = 'Tahoma'
    ParentFont = False
    Transparent = True
    OnClick = ItemClick
  end
  object Label2: TLabel
    Left = 150
    Top = 446
    Width = 200
    Height = 18
    Alignment = taCenter
    AutoSize = False
    Caption = 'بهمن ماه 1395'
    Font.Height = -12
    Font.Name = 'Tahoma'
    ParentFont = False
    Transparent = True
    OnClick = ItemClick
  end
end
