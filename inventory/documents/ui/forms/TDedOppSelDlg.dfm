inherited SimpleSelDlg: TDedOppSelDlg
  ClientHeight = 292
  inherited btn_OK: TBitBtn
    Top = 254
  end
  inherited btn_Cancel: TBitBtn
    Top = 254
  end
  object cb_ReuseDedOpp: TCheckBox
    Left = 8
    Top = 222
    Width = 284
    Height = 24
    Caption = 'گزینه انتخاب شده در صورت امکان برای سایر سطرها هم لحاظ شود'
    TabOrder = 3
  end
end
