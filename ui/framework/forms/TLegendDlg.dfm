inherited ChartTextDlg: TLegendDlg
  Caption = 'تنظيمات مربوط به فهرست مقادير'
  inherited cb_Pos: TComboBox
    Items.Strings = (
      'راست'
      'چپ'
      'بالا'
      'پايين')
  end
  object cb_OutOfChartRect: TCheckBox
    Left = 8
    Top = 166
    Width = 344
    Height = 20
    Caption = 'نمايش در خارج از محدوده نمودار'
    TabOrder = 7
    OnClick = ControlClick
  end
end
