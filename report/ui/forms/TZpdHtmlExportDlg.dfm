object ZpdHtmlExportDlg: TZpdHtmlExportDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'تشكيل فايل html از گزارش چاپى'
  ClientHeight = 420
  ClientWidth = 440
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  object lbl_FileName: TLabel
    Left = 350
    Top = 14
    Width = 80
    Height = 16
    Caption = 'نام فايل'
  end
  object edt_FileName: TEdit
    Left = 44
    Top = 10
    Width = 300
    Height = 24
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    ReadOnly = True
    TabOrder = 0
  end
  object btn_Browse: TBitBtn
    Left = 10
    Top = 10
    Width = 28
    Height = 24
    Hint = 'انتخاب فايل'
    Caption = '...'
    ShowHint = True
    TabOrder = 1
    OnClick = btn_BrowseClick
  end
  object rg_FocusOnData: TRadioGroup
    Left = 10
    Top = 44
    Width = 420
    Height = 70
    Caption = ' ذخيره اطلاعات '
    Items.Strings = (
      'با هدف نمايش يا چاپ اطلاعات'
      'با هدف پردازش اطلاعات در ساير نرمافزارها')
    TabOrder = 2
    OnClick = rg_FocusOnDataClick
  end
  object rg_Paged: TRadioGroup
    Left = 10
    Top = 120
    Width = 420
    Height = 70
    Caption = ' محتويات فايل html '
    Items.Strings = (
      'به صورت متوالى'
      'به صورت صفحه به صفحه')
    TabOrder = 3
  end
  object lbl_Zoom: TLabel
    Left = 330
    Top = 204
    Width = 100
    Height = 16
    Caption = 'بزرگنمايي %'
  end
  object edt_Zoom: TZfdNumEdit
    Left = 224
    Top = 200
    Width = 100
    Height = 24
    TabOrder = 4
  end
  object up_Zoom: TUpDown
    Left = 207
    Top = 200
    Width = 17
    Height = 24
    Associate = edt_Zoom
    Min = 20
    Max = 500
    Position = 100
  end
  object cb_ExportMargins: TCheckBox
    Left = 10
    Top = 234
    Width = 420
    Height = 20
    Caption = 'حاشيههاي گزارش در html منعكس شود'
    TabOrder = 5
  end
  object cb_ShowFile: TCheckBox
    Left = 10
    Top = 258
    Width = 420
    Height = 20
    Caption = 'فايل html پس از تشكيل، نمايش داده شود'
    TabOrder = 6
  end
  object cb_ExportImages: TCheckBox
    Left = 10
    Top = 282
    Width = 420
    Height = 20
    Caption = 'تصاوير در html منعكس شود'
    TabOrder = 7
  end
  object cb_ExportInNewFile: TCheckBox
    Left = 10
    Top = 306
    Width = 420
    Height = 20
    Caption = 'هر سوژه در یک فایل html جداگانه ذخیره شود'
    TabOrder = 8
    OnClick = cb_ExportInNewFileClick
  end
  object lbl_Modes: TLabel
    Left = 350
    Top = 338
    Width = 80
    Height = 16
    Caption = 'نام فایل حاوی'
  end
  object cb_Modes: TComboBox
    Left = 10
    Top = 334
    Width = 334
    Height = 24
    TabOrder = 9
  end
  object btn_OK: TBitBtn
    Left = 334
    Top = 380
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 10
  end
  object btn_Cancel: TBitBtn
    Left = 230
    Top = 380
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 11
  end
end
