object NameJumpForm: TNameJumpForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'پرش به نام'
  ClientHeight = 210
  ClientWidth = 340
  BiDiMode = bdRightToLeft
  FormStyle = fsStayOnTop
  ParentBiDiMode = False
  Position = poOwnerFormCenter
  OnShow = FormShow
  object lbl_Name: TLabel
    Left = 250
    Top = 14
    Width = 80
    Height = 16
    Caption = 'نام موردنظر: '
  end
  object edt_Name: TEdit
    Left = 10
    Top = 10
    Width = 230
    Height = 24
    TabOrder = 0
  end
  object rg_SearchKind: TRadioGroup
    Left = 174
    Top = 42
    Width = 156
    Height = 84
    Caption = 'شيوه جستجو'
    ItemIndex = 0
    Items.Strings = (
      'آزاد'
      'دقيق'
      'فقط ابتداي اسامي')
    TabOrder = 1
  end
  object rg_SearchScope: TRadioGroup
    Left = 10
    Top = 42
    Width = 156
    Height = 84
    Caption = 'جستجو در'
    ItemIndex = 0
    Items.Strings = (
      'تمام درخت'
      'از مكان نما به بعد'
      'از مكان نما به قبل')
    TabOrder = 2
  end
  object btn_Srch: TBitBtn
    Left = 234
    Top = 170
    Width = 96
    Height = 28
    Caption = 'جستجوي جديد'
    Default = True
    TabOrder = 3
  end
  object btn_SrchAgain: TBitBtn
    Left = 130
    Top = 170
    Width = 96
    Height = 28
    Caption = 'تکرار جستجو'
    TabOrder = 4
  end
  object btn_Close: TBitBtn
    Left = 26
    Top = 170
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'خروج'
    TabOrder = 5
    OnClick = btn_CloseClick
  end
end
