inherited BaseChartDlg: TInvTwoDimChartDlg
  ClientHeight = 560
  object lbl_Cols: TLabel
    Left = 220
    Top = 11
    Width = 192
    Height = 18
    AutoSize = False
    Caption = 'ستونهاي مورد بررسي در نمودار'
  end
  object cb_AllCols: TCheckBox
    Left = 8
    Top = 8
    Width = 120
    Height = 20
    AllowGrayed = True
    Caption = 'تمام ستونها '
    TabOrder = 10
    OnClick = cb_AllColsClick
  end
  object clb_Cols: TCheckListBox
    Left = 8
    Top = 32
    Width = 404
    Height = 90
    TabOrder = 11
    OnClickCheck = clb_ColsClickCheck
  end
  inherited lbl_Factor: TLabel
    Top = 131
  end
  inherited edt_Factor: TZfdNumEdit
    Top = 128
  end
  object lbl_MainCurrName: TLabel
    Left = 8
    Top = 131
    Width = 50
    Height = 18
    AutoSize = False
  end
  inherited cb_MultiPage: TCheckBox
    Top = 158
  end
  inherited lbl_ValuesInPage: TLabel
    Top = 187
  end
  inherited edt_ValuesInPage: TZfdNumEdit
    Top = 184
  end
  inherited lbl_AuxFactor: TLabel
    Top = 221
    Caption = 'هر واحد مقدار در نمودار معادل'
    Visible = True
  end
  inherited edt_AuxFactor: TZfdNumEdit
    Top = 218
    Visible = True
  end
  object lbl_UnitName: TLabel
    Left = 8
    Top = 221
    Width = 50
    Height = 18
    AutoSize = False
  end
  inherited rg_ChartKind: TRadioGroup
    Top = 248
  end
  inherited rg_XAxis: TRadioGroup
    Top = 344
  end
  inherited cb_Stacked: TCheckBox
    Top = 420
  end
  inherited cb_Legend: TCheckBox
    Top = 444
  end
  object btn_RefreshScales: TButton
    Left = 8
    Top = 474
    Width = 28
    Height = 24
    Caption = '↻'
    Hint = 'بازخواني مقياس واحدها'
    ShowHint = True
    TabOrder = 12
    OnClick = btn_RefreshFactorsClick
  end
  object lbl_SingleUnit: TLabel
    Left = 44
    Top = 474
    Width = 368
    Height = 36
    AutoSize = False
    Caption = 'رسم نمودار از ستونهاي "مقداري" فقط در صورت اخذ گزارش '#13#10'از "يک واحد خاص" ميسر است.'
    Visible = False
    WordWrap = True
  end
  inherited btn_OK: TButton
    Top = 522
  end
  inherited btn_Cancel: TButton
    Top = 522
  end
end
