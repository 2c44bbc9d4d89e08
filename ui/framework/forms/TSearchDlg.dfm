object SearchDlg: TSearchDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'جستجو'
  ClientHeight = 290
  ClientWidth = 420
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCreate = FormCreate
  OnCloseQuery = FormCloseQuery
  object lbl_Field: TLabel
    Left = 330
    Top = 14
    Width = 80
    Height = 16
    Caption = 'فيلد'
  end
  object cb_Fields: TComboBox_Srch
    Left = 10
    Top = 10
    Width = 310
    Height = 24
    Style = csDropDownList
    TabOrder = 0
    OnChange = cb_FieldsChange
  end
  object cb_Operators: TComboBox
    Left = 170
    Top = 44
    Width = 150
    Height = 24
    Style = csDropDownList
    Visible = False
    TabOrder = 1
    Items.Strings = (
      'مساوي'
      'كوچكتر از'
      'بزرگتر از'
      'كوچكتر يا مساوي'
      'بزرگتر يا مساوي'
      'مخالف')
  end
  object lbl_Contains: TLabel
    Left = 170
    Top = 48
    Width = 150
    Height = 16
    Caption = 'شامل'
    Font.Style = [fsBold]
  end
  object lbl_Value: TLabel
    Left = 330
    Top = 82
    Width = 80
    Height = 16
    Caption = 'عبارت'
  end
  object edt_SearchStr: TEdit
    Left = 10
    Top = 78
    Width = 310
    Height = 24
    TabOrder = 2
  end
  object edt_Code: TZfdCodeEdit
    Left = 10
    Top = 78
    Width = 310
    Height = 24
    Visible = False
    TabOrder = 3
  end
  object edt_Num: TZfdNumEdit
    Left = 10
    Top = 78
    Width = 310
    Height = 24
    Visible = False
    TabOrder = 4
  end
  object edt_Date: TZfdDateEdit
    Left = 10
    Top = 78
    Width = 310
    Height = 24
    Visible = False
    TabOrder = 5
  end
  object cb_PickList: TComboBox
    Left = 10
    Top = 78
    Width = 310
    Height = 24
    Visible = False
    TabOrder = 6
  end
  object clb_Mask: TCheckListBox
    Left = 10
    Top = 78
    Width = 310
    Height = 80
    Visible = False
    TabOrder = 7
  end
  object btn_Ellipsis: TSpeedButton
    Left = 10
    Top = 78
    Width = 24
    Height = 24
    Caption = '...'
    ShowHint = True
    Visible = False
    OnClick = btn_EllipsisClick
  end
  object cb_LatinDate: TCheckBox
    Left = 10
    Top = 110
    Width = 150
    Height = 20
    Caption = 'تاريخ ميلادي'
    TabOrder = 8
    OnClick = cb_LatinDateClick
  end
  object rg_SearchKind: TRadioGroup
    Left = 216
    Top = 164
    Width = 194
    Height = 84
    Caption = 'شيوه جستجو'
    ItemIndex = 0
    Items.Strings = (
      'آزاد'
      'دقيق'
      'فقط ابتداي عبارات')
    TabOrder = 9
    OnClick = rg_SearchKindClick
  end
  object rg_SearchScope: TRadioGroup
    Left = 10
    Top = 164
    Width = 196
    Height = 84
    Caption = 'جستجو در'
    ItemIndex = 0
    Items.Strings = (
      'تمام سطرها'
      'از مكان نما به بعد'
      'از مكان نما به قبل')
    TabOrder = 10
  end
  object btn_OK: TBitBtn
    Left = 314
    Top = 256
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 11
  end
  object btn_Cancel: TBitBtn
    Left = 210
    Top = 256
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 12
  end
end
