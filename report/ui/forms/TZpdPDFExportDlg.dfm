object ZpdPDFExportDlg: TZpdPDFExportDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'تشكيل فايل PDF از گزارش چاپى'
  ClientHeight = 330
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
  object lbl_Author: TLabel
    Left = 350
    Top = 46
    Width = 80
    Height = 16
    Caption = 'پدیدآور'
  end
  object edt_Author: TEdit
    Left = 10
    Top = 42
    Width = 334
    Height = 24
    TabOrder = 2
  end
  object lbl_Title: TLabel
    Left = 350
    Top = 76
    Width = 80
    Height = 16
    Caption = 'عنوان'
  end
  object edt_Title: TEdit
    Left = 10
    Top = 72
    Width = 334
    Height = 24
    TabOrder = 3
  end
  object lbl_Subject: TLabel
    Left = 350
    Top = 106
    Width = 80
    Height = 16
    Caption = 'موضوع'
  end
  object edt_Subject: TEdit
    Left = 10
    Top = 102
    Width = 334
    Height = 24
    TabOrder = 4
  end
  object lbl_Keywords: TLabel
    Left = 350
    Top = 136
    Width = 80
    Height = 16
    Caption = 'کلیدواژهها'
  end
  object edt_Keywords: TEdit
    Left = 10
    Top = 132
    Width = 334
    Height = 24
    TabOrder = 5
  end
  object lbl_JPG: TLabel
    Left = 350
    Top = 166
    Width = 80
    Height = 16
    Caption = 'فشردگی JPG'
  end
  object edt_JPG: TZfdNumEdit
    Left = 244
    Top = 162
    Width = 100
    Height = 24
    TabOrder = 6
  end
  object cb_ShowFile: TCheckBox
    Left = 10
    Top = 196
    Width = 420
    Height = 20
    Caption = 'فايل PDF پس از تشكيل، نمايش داده شود'
    TabOrder = 7
  end
  object cb_ExportInNewFile: TCheckBox
    Left = 10
    Top = 222
    Width = 420
    Height = 20
    Caption = 'هر سوژه در یک فایل PDF جداگانه ذخیره شود'
    TabOrder = 8
    OnClick = cb_ExportInNewFileClick
  end
  object lbl_Modes: TLabel
    Left = 350
    Top = 254
    Width = 80
    Height = 16
    Caption = 'نام فایل حاوی'
  end
  object cb_Modes: TComboBox
    Left = 10
    Top = 250
    Width = 334
    Height = 24
    Style = csDropDownList
    TabOrder = 9
  end
  object btn_OK: TBitBtn
    Left = 334
    Top = 290
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 10
  end
  object btn_Cancel: TBitBtn
    Left = 230
    Top = 290
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 11
  end
end
