object ServerUserListCDSForm: TServerUserListCDSForm
  Left = 0
  Top = 0
  Caption = 'فهرست كاربران سرور'
  ClientHeight = 360
  ClientWidth = 760
  Constraints.MinHeight = 200
  Constraints.MinWidth = 500
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poDesktopCenter
  ActiveControl = dbg_UserList
  object dbg_UserList: TDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 316
    Align = alClient
    DataSource = UserListDSrc
    Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect, dgAlwaysShowSelection]
    ReadOnly = True
    TabOrder = 0
  end
  object pnl_Footer: TPanel
    Left = 0
    Top = 316
    Width = 760
    Height = 44
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 1
    object lbl_Count: TLabel
      Left = 560
      Top = 14
      Width = 190
      Height = 16
      Alignment = taRightJustify
      AutoSize = False
    end
    object btn_Delete: TButton
      Left = 210
      Top = 8
      Width = 92
      Height = 28
      Caption = 'حذف كاربر'
      OnClick = btn_DeleteClick
      TabOrder = 0
    end
    object btn_Refresh: TButton
      Left = 110
      Top = 8
      Width = 92
      Height = 28
      Caption = 'بازخواني'
      OnClick = btn_RefreshClick
      TabOrder = 1
    end
    object btn_Close: TButton
      Left = 10
      Top = 8
      Width = 92
      Height = 28
      Cancel = True
      Caption = 'خروج'
      ModalResult = 2
      TabOrder = 2
    end
  end
  object UserListDSrc: TDataSource
  end
end
