object CheckListDlg: TCheckListDlg
  Left = 0
  Top = 0
  BorderStyle = bsNone
  ClientHeight = 240
  ClientWidth = 220
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poDesktopCenter
  object pnl_Main: TPanel
    Left = 0
    Top = 0
    Width = 220
    Height = 240
    Align = alClient
    BevelOuter = bvRaised
    TabOrder = 0
    object pnl_Buttons: TPanel
      Left = 1
      Top = 205
      Width = 218
      Height = 34
      Align = alBottom
      BevelOuter = bvNone
      TabOrder = 1
      object btn_OK: TBitBtn
        Left = 116
        Top = 4
        Width = 96
        Height = 26
        Caption = 'تصويب'
        Default = True
        ModalResult = 1
        TabOrder = 0
      end
      object btn_Cancel: TBitBtn
        Left = 14
        Top = 4
        Width = 96
        Height = 26
        Cancel = True
        Caption = 'لغو'
        ModalResult = 2
        TabOrder = 1
      end
    end
    object cbZfd: TZfdCheckListBox
      Left = 1
      Top = 1
      Width = 218
      Height = 204
      Align = alClient
      TabOrder = 0
    end
  end
end
