object BaseRichEditFrame: TBaseRichEditFrame
  Left = 0
  Top = 0
  Width = 480
  Height = 260
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  TabOrder = 0
  object tb_Standard: TToolBar
    Left = 0
    Top = 0
    Width = 480
    Height = 24
    Align = alTop
    AutoSize = True
    Flat = True
    Images = imgl_RichEdit
    ShowHint = True
    TabOrder = 0
    object btn_New: TToolButton
      Hint = 'پاك كردن متن'
      ImageIndex = 0
      OnClick = btn_NewClick
    end
    object btn_Open: TToolButton
      Hint = 'خواندن متن از فايل'
      ImageIndex = 1
      OnClick = btn_OpenClick
    end
    object btn_Save: TToolButton
      Hint = 'ذخيره متن در فايل'
      ImageIndex = 2
      OnClick = btn_SaveClick
    end
    object sep_Std1: TToolButton
      Width = 8
      Style = tbsDivider
    end
    object btn_Cut: TToolButton
      Hint = 'حذف متن انتخاب شده و انتقال آن به clipboard'
      ImageIndex = 3
      OnClick = btn_CutClick
    end
    object btn_Copy: TToolButton
      Hint = 'كپي متن انتخاب شده در clipboard'
      ImageIndex = 4
      OnClick = btn_CopyClick
    end
    object btn_Paste: TToolButton
      Hint = 'الصاق متن موجود در clipboard'
      ImageIndex = 5
      OnClick = btn_PasteClick
    end
    object btn_Delete: TToolButton
      Hint = 'حذف متن انتخاب شده'
      ImageIndex = 6
      OnClick = btn_DeleteClick
    end
    object sep_Std2: TToolButton
      Width = 8
      Style = tbsSeparator
    end
    object btn_Undo: TToolButton
      Hint = 'حذف آخرين تغيير (Undo)'
      ImageIndex = 7
      OnClick = btn_UndoClick
    end
  end
  object tb_Font: TToolBar
    Left = 0
    Top = 24
    Width = 480
    Height = 24
    Align = alTop
    AutoSize = True
    Flat = True
    Images = imgl_RichEdit
    ShowHint = True
    TabOrder = 1
    object btn_FontSpec: TToolButton
      Hint = 'تعيين قلم (Font)'
      ImageIndex = 8
      OnClick = btn_FontSpecClick
    end
    object btn_Bold: TToolButton
      Hint = 'موكد (Bold)'
      ImageIndex = 9
      Style = tbsCheck
      OnClick = btn_BoldClick
    end
    object btn_Italic: TToolButton
      Hint = 'مايل (Italic)'
      ImageIndex = 10
      Style = tbsCheck
      OnClick = btn_ItalicClick
    end
    object btn_UnderLine: TToolButton
      Hint = 'خط زيرين (Underline)'
      ImageIndex = 11
      Style = tbsCheck
      OnClick = btn_UnderLineClick
    end
    object sep_Font1: TToolButton
      Width = 8
      Style = tbsSeparator
    end
    object cb_FontName: TComboBox
      Left = 0
      Top = 0
      Width = 150
      Height = 22
      Hint = 'انتخاب نام قلم'
      BiDiMode = bdLeftToRight
      DropDownCount = 10
      ParentBiDiMode = False
      TabOrder = 0
      OnChange = cb_FontNameChange
    end
    object edt_FontSize: TZfdNumEdit
      Left = 0
      Top = 0
      Width = 40
      Height = 22
      Hint = 'تعيين اندازه قلم'
      TabOrder = 1
      OnChange = edt_FontSizeChange
    end
    object ud_FontSize: TUpDown
      Left = 0
      Top = 0
      Width = 16
      Height = 22
      Associate = edt_FontSize
      Min = 1
      Max = 400
      TabOrder = 2
    end
  end
  object tb_Format: TToolBar
    Left = 0
    Top = 48
    Width = 480
    Height = 24
    Align = alTop
    AutoSize = True
    Flat = True
    Images = imgl_RichEdit
    ShowHint = True
    TabOrder = 2
    object btn_FontColor: TToolButton
      Hint = 'رنگ متن'
      ImageIndex = 12
    end
    object btn_BackColor: TToolButton
      Hint = 'رنگ زمينه'
      ImageIndex = 13
    end
    object btn_ParaSpec: TToolButton
      Hint = 'تعيين مشخصات پاراگراف'
      ImageIndex = 14
    end
    object sep_Format1: TToolButton
      Width = 8
      Style = tbsSeparator
    end
    object btn_AlignLeft: TToolButton
      Hint = 'تراز متن از چپ'
      Grouped = True
      ImageIndex = 15
      Style = tbsCheck
      OnClick = btn_AlignClick
    end
    object btn_AlignCenter: TToolButton
      Hint = 'تراز متن در وسط'
      Grouped = True
      ImageIndex = 16
      Style = tbsCheck
      OnClick = btn_AlignClick
    end
    object btn_AlignRight: TToolButton
      Hint = 'تراز متن از راست'
      Grouped = True
      ImageIndex = 17
      Style = tbsCheck
      OnClick = btn_AlignClick
    end
    object sep_Format2: TToolButton
      Width = 8
      Style = tbsSeparator
    end
    object btn_Bullet: TToolButton
      Hint = 'درج علامت در ابتداي پاراگراف (Bullet)'
      ImageIndex = 18
      Style = tbsCheck
      OnClick = btn_BulletClick
    end
    object btn_Number: TToolButton
      Hint = 'شماره گذاري پاراگراف'
      DropdownMenu = menu_Number
      ImageIndex = 19
      Style = tbsDropDown
    end
    object sep_Format3: TToolButton
      Width = 8
      Style = tbsSeparator
    end
    object btn_LTR: TToolButton
      Hint = 'پاراگراف چپ به راست'
      ImageIndex = 20
      Style = tbsCheck
      Down = True
      OnClick = btn_LTRClick
    end
    object btn_RTL: TToolButton
      Hint = 'پاراگراف راست به چپ'
      ImageIndex = 21
      Style = tbsCheck
      OnClick = btn_RTLClick
    end
  end
  object menu_Number: TPopupMenu
    object mi_NumberNone: TMenuItem
      Caption = 'بدون علامت يا شماره'
      Checked = True
    end
    object mi_NumberBullet: TMenuItem
      Caption = 'علامت گذاري پاراگراف'
    end
    object mi_NumberArabic: TMenuItem
      Caption = '1, 2, 3, 4...'
    end
    object mi_NumberLower: TMenuItem
      Caption = 'a, b, c, d...'
    end
    object mi_NumberUpper: TMenuItem
      Caption = 'A, B, C, D...'
    end
    object mi_NumberRomanLower: TMenuItem
      Caption = 'i, ii, iii, iv...'
    end
    object mi_NumberRomanUpper: TMenuItem
      Caption = 'I, II, III, IV...'
    end
  end
  object dlg_Font: TFontDialog
  end
  object dlg_Open: TOpenDialog
    DefaultExt = 'RTF'
    Filter = 'Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT'
  end
  object dlg_Save: TSaveDialog
    DefaultExt = 'RTF'
    Filter = 'Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT'
  end
  object imgl_RichEdit: TImageList
  end
end
