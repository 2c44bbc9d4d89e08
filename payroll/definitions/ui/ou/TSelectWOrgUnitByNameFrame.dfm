inherited ChildFrame: TSelectWOrgUnitByNameFrame
  Width = 620
  Height = 460
  inherited tb_Master: TToolBar
    object btn_OUInfo: TToolButton
      Tag = 1
      Hint = 'خلاصه اطلاعات واحد سازماني'
      ImageIndex = 12
      OnClick = btn_OUInfoClick
    end
  end
  inherited tb_Detail: TToolBar
    Visible = False
  end
  object pnl_Search: TPanel
    Left = 0
    Top = 50
    Width = 620
    Height = 92
    Align = alTop
    TabOrder = 2
    OnEnter = pnl_SearchEnter
    OnExit = pnl_SearchExit
    object lbl_Name: TLabel
      Left = 530
      Top = 8
      Width = 80
      Height = 16
      Caption = 'جستجو در نام'
    end
    object edt_Name: TEdit
      Left = 230
      Top = 4
      Width = 292
      Height = 24
      TabOrder = 0
      OnKeyDown = edt_KeyDown
    end
    object lbl_Code: TLabel
      Left = 130
      Top = 8
      Width = 90
      Height = 16
      Caption = 'الگوي کد واحد'
    end
    object edt_Code: TZfdCodeEdit
      Left = 8
      Top = 4
      Width = 116
      Height = 24
      AllowPattern = True
      TabOrder = 1
      OnKeyDown = edt_KeyDown
    end
    object cb_LeavesOnly: TCheckBox
      Left = 150
      Top = 34
      Width = 170
      Height = 20
      Caption = 'فقط واحدهاي عملياتي'
      TabOrder = 3
    end
    object btn_Search: TBitBtn
      Left = 8
      Top = 32
      Width = 120
      Height = 26
      Caption = 'جستجو'
      TabOrder = 4
      OnClick = btn_SearchClick
    end
    object cb_IncrementalSrch: TCheckBox
      Left = 330
      Top = 62
      Width = 280
      Height = 20
      Caption = 'جستجو بدون تاخير انجام شود'
      TabOrder = 5
      OnClick = cb_IncrementalSrchClick
    end
    object lbl_State: TLabel
      Left = 8
      Top = 64
      Width = 316
      Height = 16
      AutoSize = False
      Font.Color = clRed
      Font.Style = [fsBold]
    end
  end
  object pnl_Bottom: TPanel
    Left = 0
    Top = 420
    Width = 620
    Height = 40
    Align = alBottom
    TabOrder = 4
    object lbl_Count: TLabel
      Left = 420
      Top = 12
      Width = 190
      Height = 16
      Caption = 'يافتهها: '
    end
    object btn_OK: TBitBtn
      Left = 112
      Top = 6
      Width = 96
      Height = 28
      Caption = 'تصويب'
      Default = True
      TabOrder = 0
      OnClick = btn_OKClick
    end
    object btn_Cancel: TBitBtn
      Left = 8
      Top = 6
      Width = 96
      Height = 28
      Cancel = True
      Caption = 'لغو'
      ModalResult = 2
      TabOrder = 1
    end
  end
  object dbg_Result: TZfdDBGrid
    Left = 0
    Top = 142
    Width = 620
    Height = 278
    Align = alClient
    DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnitList
    TabOrder = 3
    OnDblClick = dbg_ResultDblClick
    Columns = <
      item
        Width = 140
        _FieldName = 'ou_Code'
      end
      item
        Width = 440
        _FieldName = 'ou_Name'
      end>
  end
  object TheTimer: TTimer
    Enabled = False
    Interval = 500
    OnTimer = TheTimerTimer
  end
end
