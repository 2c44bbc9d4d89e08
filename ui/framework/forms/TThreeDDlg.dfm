object ThreeDDlg: TThreeDDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'تنظيمات 3 بعدي'
  ClientHeight = 372
  ClientWidth = 360
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poOwnerFormCenter
  object lbl_Zoom: TLabel
    Left = 8
    Top = 11
    Width = 344
    Height = 18
    AutoSize = False
    Caption = 'بزرگ نمايي'
  end
  object tb_Zoom: TTrackBar
    Left = 80
    Top = 30
    Width = 272
    Height = 26
    Max = 700
    Frequency = 70
    TabOrder = 0
    OnChange = TrackChange
  end
  object se_Zoom: TSpinEdit
    Left = 8
    Top = 30
    Width = 64
    Height = 22
    MaxValue = 700
    MinValue = 0
    TabOrder = 1
    OnChange = SpinChange
  end
  object lbl_Rotation: TLabel
    Left = 8
    Top = 63
    Width = 344
    Height = 18
    AutoSize = False
    Caption = 'چرخش حول محور عمودي'
  end
  object tb_Rotation: TTrackBar
    Left = 80
    Top = 82
    Width = 272
    Height = 26
    Max = 90
    Frequency = 9
    TabOrder = 2
    OnChange = TrackChange
  end
  object se_Rotation: TSpinEdit
    Left = 8
    Top = 82
    Width = 64
    Height = 22
    MaxValue = 90
    MinValue = 0
    TabOrder = 3
    OnChange = SpinChange
  end
  object lbl_Elevation: TLabel
    Left = 8
    Top = 115
    Width = 344
    Height = 18
    AutoSize = False
    Caption = 'چرخش حول محور افقي'
  end
  object tb_Elevation: TTrackBar
    Left = 80
    Top = 134
    Width = 272
    Height = 26
    Max = 90
    Frequency = 9
    TabOrder = 4
    OnChange = TrackChange
  end
  object se_Elevation: TSpinEdit
    Left = 8
    Top = 134
    Width = 64
    Height = 22
    MaxValue = 90
    MinValue = 0
    TabOrder = 5
    OnChange = SpinChange
  end
  object lbl_Perspective: TLabel
    Left = 8
    Top = 167
    Width = 344
    Height = 18
    AutoSize = False
    Caption = 'پرسپکتيو'
  end
  object tb_Perspective: TTrackBar
    Left = 80
    Top = 186
    Width = 272
    Height = 26
    Max = 100
    Frequency = 10
    TabOrder = 6
    OnChange = TrackChange
  end
  object se_Perspective: TSpinEdit
    Left = 8
    Top = 186
    Width = 64
    Height = 22
    MaxValue = 100
    MinValue = 0
    TabOrder = 7
    OnChange = SpinChange
  end
  object chb_Ortogonal: TCheckBox
    Left = 8
    Top = 216
    Width = 344
    Height = 20
    Caption = 'نمايش بصورت متعامد'
    TabOrder = 8
    OnClick = SpinChange
  end
  object lbl_OrthDegree: TLabel
    Left = 80
    Top = 247
    Width = 272
    Height = 18
    AutoSize = False
    Caption = 'درجه نمايش: '
  end
  object se_OrthDegree: TSpinEdit
    Left = 8
    Top = 244
    Width = 64
    Height = 22
    Increment = 5
    MaxValue = 180
    MinValue = 0
    TabOrder = 9
    OnChange = SpinChange
  end
  object lbl_Depth: TLabel
    Left = 80
    Top = 277
    Width = 272
    Height = 18
    AutoSize = False
    Caption = 'عمق 3 بعدي: '
  end
  object se_Depth: TSpinEdit
    Left = 8
    Top = 274
    Width = 64
    Height = 22
    Increment = 1
    MaxValue = 100
    MinValue = 0
    TabOrder = 10
    OnChange = SpinChange
  end
  object lbl_TextZoom: TLabel
    Left = 80
    Top = 307
    Width = 272
    Height = 18
    AutoSize = False
    Caption = 'درصد بزرگ نمايي متن: '
  end
  object se_TextZoom: TSpinEdit
    Left = 8
    Top = 304
    Width = 64
    Height = 22
    Increment = 10
    MaxValue = 700
    MinValue = 0
    TabOrder = 11
    OnChange = SpinChange
  end
  object btn_Close: TButton
    Left = 8
    Top = 334
    Width = 90
    Height = 26
    Caption = 'خروج'
    ModalResult = 1
    TabOrder = 12
  end
end
