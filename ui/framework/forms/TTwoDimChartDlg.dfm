inherited BaseChartDlg: TTwoDimChartDlg
  ClientHeight = 392
  object lbl_AuxFactor: TLabel
    Left = 220
    Top = 101
    Width = 192
    Height = 18
    AutoSize = False
    Caption = 'هر واحد فرعي در نمودار معادل'
    Visible = False
  end
  object edt_AuxFactor: TZfdNumEdit
    Left = 60
    Top = 98
    Width = 150
    Height = 22
    CommaSep = True
    TabOrder = 3
    Visible = False
  end
  object rg_ChartKind: TRadioGroup
    Left = 8
    Top = 128
    Width = 404
    Height = 90
    Caption = ' محتواي نمودار '
    ItemIndex = 0
    Items.Strings = (
      'مقادير بدون علامت (مطلق)'
      'مقادير با حفظ علامت'
      'مقادير با معكوس علامت')
    TabOrder = 4
  end
  object rg_XAxis: TRadioGroup
    Left = 8
    Top = 224
    Width = 404
    Height = 70
    Caption = ' محور افقي '
    ItemIndex = 0
    Items.Strings = (
      'ستونهاي گزارش'
      'سطرهاي گزارش')
    TabOrder = 5
  end
  object cb_Stacked: TCheckBox
    Left = 8
    Top = 300
    Width = 404
    Height = 20
    Caption = 'سريهاي نمودار در يك سطح نمايش داده شوند'
    TabOrder = 6
    OnClick = cb_StackedClick
  end
  object cb_Legend: TCheckBox
    Left = 8
    Top = 324
    Width = 404
    Height = 20
    Caption = 'عناوين سريها خارج از نمودار نمايش داده شوند'
    TabOrder = 7
  end
  inherited btn_OK: TButton
    Top = 354
  end
  inherited btn_Cancel: TButton
    Top = 354
  end
end
