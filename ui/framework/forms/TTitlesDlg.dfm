inherited ChartTextDlg: TTitlesDlg
  Caption = 'تنظيم متنهاي نمودار'
  ClientHeight = 310
  object cb_SelectTitle: TComboBox
    Left = 8
    Top = 8
    Width = 344
    Height = 22
    Style = csDropDownList
    Items.Strings = (
      'عنوان اصلي'
      'عنوان فرعي'
      'پانويس اصلي'
      'پانويس فرعي'
      'عنوان محور عمودي'
      'عنوان محور افقي')
    TabOrder = 7
    OnChange = cb_SelectTitleChange
  end
  inherited cb_NonVisible: TCheckBox
    Top = 38
  end
  inherited cb_DefaultPos: TCheckBox
    Top = 64
  end
  inherited cb_Pos: TComboBox
    Top = 64
    Items.Strings = (
      'راست'
      'وسط'
      'چپ')
  end
  inherited cb_Transparent: TCheckBox
    Top = 92
  end
  inherited clb_Color: TColorBox
    Top = 118
  end
  inherited btn_Font: TButton
    Top = 118
  end
  inherited pnl_Sample: TPanel
    Top = 148
  end
  object mm_Editor: TMemo
    Left = 8
    Top = 196
    Width = 344
    Height = 70
    TabOrder = 8
    OnChange = ControlClick
  end
  inherited btn_Close: TButton
    Top = 274
  end
end
