inherited ChildFrame: TReportCDSFrame
  inherited tb_Master: TToolBar
    object sep_FilterBtn: TToolButton
      Style = tbsSeparator
    end
    object btn_Filter: TToolButton
      Hint = 'تغيير شرايط گزارش'
      ImageIndex = 21
      OnClick = btn_FilterClick
    end
  end
end
