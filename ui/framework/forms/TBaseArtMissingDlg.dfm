object BaseArtMissingDlg: TBaseArtMissingDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  ClientHeight = 380
  ClientWidth = 420
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  object lbl_ArtKind: TLabel
    Left = 330
    Top = 12
    Width = 80
    Height = 16
    Caption = 'نوع برگه '
  end
  object cb_ArtKind: TComboBox
    Left = 10
    Top = 8
    Width = 310
    Height = 24
    Style = csDropDownList
    TabOrder = 0
  end
  object lbl_Stock: TLabel
    Left = 330
    Top = 42
    Width = 80
    Height = 16
    Caption = 'انبار '
  end
  object cb_Stock: TComboBox
    Left = 10
    Top = 38
    Width = 310
    Height = 24
    Style = csDropDownList
    TabOrder = 1
  end
  object lbl_Range: TLabel
    Left = 270
    Top = 72
    Width = 140
    Height = 16
    Caption = 'محدوده شماره/سري از'
  end
  object edt_StSeriesNum: TZfdCodeEdit
    Left = 150
    Top = 68
    Width = 110
    Height = 24
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    RangeState = nrsStart
    TabOrder = 2
  end
  object lbl_To: TLabel
    Left = 124
    Top = 72
    Width = 20
    Height = 16
    Caption = 'تا'
  end
  object edt_EndSeriesNum: TZfdCodeEdit
    Left = 10
    Top = 68
    Width = 110
    Height = 24
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    RangeState = nrsEnd
    TabOrder = 3
  end
  object btn_OK: TBitBtn
    Left = 314
    Top = 100
    Width = 96
    Height = 28
    Caption = 'اخذ فهرست'
    Default = True
    TabOrder = 4
    OnClick = btn_OKClick
  end
  object btn_Cancel: TBitBtn
    Left = 210
    Top = 100
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'خروج'
    ModalResult = 2
    TabOrder = 5
  end
  object mem_Result: TMemo
    Left = 10
    Top = 136
    Width = 400
    Height = 236
    ReadOnly = True
    ScrollBars = ssVertical
    TabOrder = 6
  end
end
