inherited GeoLocInfoDlg: TGeoLocAccInfoDlg
  ClientHeight = 430
  object lbl_ProformaCountCap: TLabel
    Left = 180
    Top = 328
    Width = 270
    Height = 16
    Caption = 'تعداد پيشفاكتور و قرارداد: '
  end
  object lbl_ProformaCount: TLabel
    Left = 8
    Top = 328
    Width = 160
    Height = 16
    AutoSize = False
    Font.Style = [fsBold]
  end
  object lbl_SalesArtCountCap: TLabel
    Left = 180
    Top = 352
    Width = 270
    Height = 16
    Caption = 'تعداد برگههاي فروش: '
  end
  object lbl_SalesArtCount: TLabel
    Left = 8
    Top = 352
    Width = 160
    Height = 16
    AutoSize = False
    Font.Style = [fsBold]
  end
  inherited btn_Close: TBitBtn
    Top = 392
  end
end
