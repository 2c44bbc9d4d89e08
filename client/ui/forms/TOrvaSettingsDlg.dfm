object OrvaSettingsDlg: TOrvaSettingsDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'تنظيمات سيستم'
  ClientHeight = 440
  ClientWidth = 660
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poScreenCenter
  OnActivate = FormActivate
  OnClose = FormClose
  OnCloseQuery = FormCloseQuery
  object pnl_CltArea: TPanel
    Left = 0
    Top = 0
    Width = 660
    Height = 320
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 0
    object trv_Settings: TTreeView
      Left = 0
      Top = 0
      Width = 260
      Height = 320
      Align = alLeft
      HideSelection = False
      ReadOnly = True
      TabOrder = 0
      OnChange = trv_SettingsChange
      OnCreateNodeClass = trv_SettingsCreateNodeClass
    end
    object pnl_Frame: TPanel
      Left = 260
      Top = 0
      Width = 400
      Height = 320
      Align = alClient
      Caption = 'براي تغيير تنظيمات گزينه مربوط را انتخاب كنيد'
      TabOrder = 1
      inline FormDefsFrame: TOrvaFormDefSettingFrame
        Left = 1
        Top = 1
        Width = 398
        Height = 318
        Align = alClient
        TabOrder = 0
        Visible = False
      end
    end
  end
  object pnl_BottomUser: TPanel
    Left = 0
    Top = 320
    Width = 660
    Height = 80
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 1
    object lbl_UserHelp: TLabel
      Left = 330
      Top = 6
      Width = 320
      Height = 68
      AutoSize = False
      WordWrap = True
    end
    object btn_OKSaveUser: TButton
      Left = 216
      Top = 44
      Width = 100
      Height = 27
      Caption = 'اعمال (دائمي)'
      Default = True
      ModalResult = 1
      TabOrder = 0
    end
    object btn_OKUser: TButton
      Left = 112
      Top = 44
      Width = 100
      Height = 27
      Caption = 'اعمال (موقت)'
      ModalResult = 6
      TabOrder = 1
    end
    object btn_CancelUser: TButton
      Left = 8
      Top = 44
      Width = 100
      Height = 27
      Cancel = True
      Caption = 'لغو'
      ModalResult = 2
      TabOrder = 2
    end
  end
  object pnl_BottomSys: TPanel
    Left = 0
    Top = 400
    Width = 660
    Height = 40
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 2
    object btn_OK: TButton
      Left = 112
      Top = 7
      Width = 100
      Height = 27
      Caption = 'تصويب'
      Default = True
      ModalResult = 1
      TabOrder = 0
      OnClick = btn_OKClick
    end
    object btn_Cancel: TButton
      Left = 8
      Top = 7
      Width = 100
      Height = 27
      Cancel = True
      Caption = 'لغو'
      TabOrder = 1
      OnClick = btn_CancelClick
    end
  end
end
