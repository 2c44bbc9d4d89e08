inherited SelectParentInsDlg: TSelectParentInsDlg
  BorderStyle = bsDialog
  object pnl_Labels: TPanel
    Left = 0
    Top = 0
    Width = 340
    Height = 66
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 1
    object lbl_Msg: TLabel
      Left = 8
      Top = 4
      Width = 324
      Height = 16
      AutoSize = False
    end
    object lbl_Name: TLabel
      Left = 8
      Top = 24
      Width = 324
      Height = 16
      AutoSize = False
    end
    object lbl_ParentName: TLabel
      Left = 8
      Top = 44
      Width = 324
      Height = 16
      AutoSize = False
    end
  end
  object pnl_Buttons: TPanel
    Left = 0
    Top = 320
    Width = 340
    Height = 40
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 2
    object btn_OK: TButton
      Left = 176
      Top = 8
      Width = 75
      Height = 25
      Caption = 'تصويب'
      Default = True
      Enabled = False
      ModalResult = 1
      TabOrder = 0
    end
    object btn_Cancel: TButton
      Left = 88
      Top = 8
      Width = 75
      Height = 25
      Cancel = True
      Caption = 'لغو'
      ModalResult = 2
      TabOrder = 1
    end
  end
  inherited TheTreeView: TTreeView
    OnChange = TheTreeViewChange
  end
end
