object GeoLocInfoDlg: TGeoLocInfoDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'خلاصه اطلاعات محل جغرافيايي'
  ClientHeight = 380
  ClientWidth = 460
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  object lbl_CodeNameCap: TLabel
    Left = 180
    Top = 12
    Width = 270
    Height = 16
    Caption = 'كد و نام محل جغرافيايي: '
  end
  object lbl_CodeName: TLabel
    Left = 8
    Top = 12
    Width = 170
    Height = 16
    AutoSize = False
    Font.Style = [fsBold]
  end
  object lbl_ONameCap: TLabel
    Left = 180
    Top = 38
    Width = 270
    Height = 16
    Caption = 'نام لاتين: '
  end
  object lbl_OName: TLabel
    Left = 8
    Top = 38
    Width = 170
    Height = 16
    AutoSize = False
    Font.Style = [fsBold]
  end
  object lbl_TreeStateCap: TLabel
    Left = 180
    Top = 64
    Width = 270
    Height = 16
    Caption = 'موقعيت در درخت: '
  end
  object lbl_TreeState: TLabel
    Left = 8
    Top = 64
    Width = 170
    Height = 16
    AutoSize = False
    Font.Style = [fsBold]
  end
  object lbl_StateCatCap: TLabel
    Left = 180
    Top = 90
    Width = 270
    Height = 16
    Caption = 'تقسيمات كشوري: '
  end
  object lbl_StateCat: TLabel
    Left = 8
    Top = 90
    Width = 170
    Height = 16
    AutoSize = False
    Font.Style = [fsBold]
  end
  object lbl_ABCountCap: TLabel
    Left = 180
    Top = 116
    Width = 270
    Height = 16
    Caption = 'تعداد كاربرد در سطرهاي دفتر تلفن و نشاني: '
  end
  object lbl_ABCount: TLabel
    Left = 8
    Top = 116
    Width = 160
    Height = 16
    AutoSize = False
    Font.Style = [fsBold]
  end
  object btn_Close: TBitBtn
    Left = 8
    Top = 340
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'خروج'
    ModalResult = 2
    TabOrder = 0
  end
end
