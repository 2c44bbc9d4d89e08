object PrinterSetupFrame: TPrinterSetupFrame
  Left = 0
  Top = 0
  Width = 440
  Height = 330
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  TabOrder = 0
  object gb_Printer: TGroupBox
    Left = 4
    Top = 4
    Width = 432
    Height = 150
    Caption = ' چاپگر '
    TabOrder = 0
    object lbl_PrinterName: TLabel
      Left = 336
      Top = 24
      Width = 88
      Height = 16
      Caption = 'نام چاپگر:'
    end
    object cb_Printers: TComboBox
      Left = 96
      Top = 20
      Width = 236
      Height = 24
      Style = csDropDownList
      TabOrder = 0
      OnChange = cb_PrintersChange
    end
    object btn_Properties: TBitBtn
      Left = 8
      Top = 18
      Width = 80
      Height = 28
      Caption = 'ويژگيها'
      TabOrder = 1
      OnClick = btn_PropertiesClick
    end
    object lbl_Status: TLabel
      Left = 336
      Top = 52
      Width = 88
      Height = 16
      Caption = 'وضعيت: '
    end
    object st_Status: TLabel
      Left = 8
      Top = 52
      Width = 324
      Height = 16
      AutoSize = False
    end
    object lbl_Type: TLabel
      Left = 336
      Top = 72
      Width = 88
      Height = 16
      Caption = 'نوع:'
    end
    object st_Type: TLabel
      Left = 8
      Top = 72
      Width = 324
      Height = 16
      AutoSize = False
    end
    object lbl_Where: TLabel
      Left = 336
      Top = 92
      Width = 88
      Height = 16
      Caption = 'محل:'
    end
    object st_Where: TLabel
      Left = 8
      Top = 92
      Width = 324
      Height = 16
      AutoSize = False
    end
    object lbl_Comment: TLabel
      Left = 336
      Top = 112
      Width = 88
      Height = 16
      Caption = 'توضيحات:'
    end
    object st_Comment: TLabel
      Left = 120
      Top = 112
      Width = 212
      Height = 16
      AutoSize = False
    end
    object cb_PrintToFile: TCheckBox
      Left = 8
      Top = 110
      Width = 104
      Height = 20
      Caption = 'چاپ در فايل'
      TabOrder = 2
      OnClick = cb_PrintToFileClick
    end
    object lbl_FileName: TLabel
      Left = 336
      Top = 130
      Width = 88
      Height = 16
      Caption = 'فايل: '
    end
    object pnl_FileName: TPanel
      Left = 36
      Top = 128
      Width = 296
      Height = 20
      BevelOuter = bvLowered
      TabOrder = 3
    end
    object btn_Browse: TSpeedButton
      Left = 8
      Top = 128
      Width = 24
      Height = 20
      Caption = '...'
      Hint = 'انتخاب فايل'
      ShowHint = True
      OnClick = btn_BrowseClick
    end
  end
  object gb_PageRange: TGroupBox
    Left = 224
    Top = 160
    Width = 212
    Height = 124
    Caption = ' محدوده چاپ '
    TabOrder = 1
    object rb_AllPages: TRadioButton
      Left = 8
      Top = 22
      Width = 196
      Height = 20
      Caption = 'تمام صفحات'
      Checked = True
      TabOrder = 0
      OnClick = rb_PagesClick
    end
    object rb_PageRange: TRadioButton
      Left = 136
      Top = 48
      Width = 68
      Height = 20
      Caption = 'صفحات'
      TabOrder = 1
      OnClick = rb_PagesClick
    end
    object lbl_From: TLabel
      Left = 112
      Top = 50
      Width = 18
      Height = 16
      Caption = 'از'
    end
    object edt_From: TEdit
      Left = 72
      Top = 46
      Width = 36
      Height = 24
      TabOrder = 2
      OnKeyPress = edt_KeyPress
    end
    object lbl_To: TLabel
      Left = 50
      Top = 50
      Width = 18
      Height = 16
      Caption = 'تا'
    end
    object edt_To: TEdit
      Left = 8
      Top = 46
      Width = 36
      Height = 24
      TabOrder = 3
      OnKeyPress = edt_KeyPress
    end
    object cb_OddEven: TComboBox
      Left = 8
      Top = 84
      Width = 196
      Height = 24
      Style = csDropDownList
      TabOrder = 4
      OnChange = cb_OddEvenChange
      Items.Strings = (
        'صفحات زوج و فرد'
        'فقط صفحات زوج'
        'فقط صفحات فرد')
    end
  end
  object gb_Copies: TGroupBox
    Left = 4
    Top = 160
    Width = 212
    Height = 124
    Caption = ' نسخهها '
    TabOrder = 2
    object lbl_NumOfCopies: TLabel
      Left = 100
      Top = 26
      Width = 104
      Height = 16
      Caption = 'تعداد نسخهها:'
    end
    object edt_NumOfCopies: TEdit
      Left = 40
      Top = 22
      Width = 52
      Height = 24
      TabOrder = 0
      Text = '1'
      OnChange = edt_NumOfCopiesChange
      OnKeyPress = edt_KeyPress
    end
    object up_NumOfCopies: TUpDown
      Left = 23
      Top = 22
      Width = 17
      Height = 24
      Associate = edt_NumOfCopies
      Min = 1
      Max = 9999
      Position = 1
      TabOrder = 2
      OnChanging = up_NumOfCopiesChanging
    end
    object cb_Collate: TCheckBox
      Left = 120
      Top = 70
      Width = 84
      Height = 20
      Caption = 'تلفيق'
      TabOrder = 1
      OnClick = cb_CollateClick
    end
    object img_Collate: TImage
      Left = 8
      Top = 56
      Width = 104
      Height = 52
    end
    object img_NonCollate: TImage
      Left = 8
      Top = 56
      Width = 104
      Height = 52
      Visible = False
    end
  end
  object lbl_MD: TLabel
    Left = 320
    Top = 298
    Width = 116
    Height = 16
    Caption = 'فرم گزارش چاپي:'
  end
  object cb_MD: TComboBox
    Left = 4
    Top = 294
    Width = 312
    Height = 24
    Style = csDropDownList
    TabOrder = 3
    OnChange = cb_MDChange
  end
end
