object BaseNumMissingDlg: TBaseNumMissingDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  ClientHeight = 380
  ClientWidth = 420
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  object lbl_Range: TLabel
    Left = 300
    Top = 12
    Width = 110
    Height = 16
    Caption = 'محدوده شماره از'
  end
  object edt_StNum: TZfdNumEdit
    Left = 160
    Top = 8
    Width = 130
    Height = 24
    RangeState = nrsStart
    TabOrder = 0
  end
  object lbl_To: TLabel
    Left = 134
    Top = 12
    Width = 20
    Height = 16
    Caption = 'تا'
  end
  object edt_EndNum: TZfdNumEdit
    Left = 10
    Top = 8
    Width = 120
    Height = 24
    RangeState = nrsEnd
    TabOrder = 1
  end
  object cb_ShowUselessNumbers: TCheckBox
    Left = 150
    Top = 40
    Width = 260
    Height = 20
    Caption = 'شمارههاي استفاده نشده گزارش شوند'
    Checked = True
    State = cbChecked
    TabOrder = 2
  end
  object cb_ShowRepeatedNumbers: TCheckBox
    Left = 150
    Top = 64
    Width = 260
    Height = 20
    Caption = 'شمارههاي تکراري گزارش شوند'
    Checked = True
    State = cbChecked
    TabOrder = 3
  end
  object btn_OK: TBitBtn
    Left = 314
    Top = 92
    Width = 96
    Height = 28
    Caption = 'اخذ فهرست'
    Default = True
    TabOrder = 4
    OnClick = btn_OKClick
  end
  object btn_Cancel: TBitBtn
    Left = 210
    Top = 92
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'خروج'
    ModalResult = 2
    TabOrder = 5
  end
  object mem_Result: TMemo
    Left = 10
    Top = 128
    Width = 400
    Height = 244
    ReadOnly = True
    ScrollBars = ssVertical
    TabOrder = 6
  end
end
