inherited ChildFrame: TCodeSetRepFrame
  Width = 640
  Height = 420
  inherited tb_Master: TToolBar
    inherited btn_View: TToolButton
      Hint = 'ملاحظه ريز حسابهاي منطبق با الگوي كد تحت مكان نما (Enter)'
      OnClick = btn_ViewClick
    end
    object sep_Filter: TToolButton
      Width = 8
      Style = tbsSeparator
    end
    object btn_Filter: TToolButton
      Hint = 'تغيير پارامترهاي گزارش'
      ImageIndex = 21
      OnClick = btn_FilterClick
    end
    object btn_Chart: TToolButton
      Hint = 'رسم نمودار (Ctrl+F9)'
      OnClick = btn_ChartClick
    end
  end
  object pnl_SetName: TPanel
    Left = 0
    Top = 50
    Width = 640
    Height = 22
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 4
    object lbl_SetName: TLabel
      Left = 8
      Top = 3
      Width = 620
      Height = 16
      AutoSize = False
    end
  end
end
