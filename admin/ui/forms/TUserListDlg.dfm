object UserListDlg: TUserListDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'اخطار'
  ClientHeight = 300
  ClientWidth = 420
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  object lbl_Message: TLabel
    Left = 10
    Top = 10
    Width = 400
    Height = 48
    AutoSize = False
    WordWrap = True
  end
  object mem_UserList: TMemo
    Left = 10
    Top = 64
    Width = 400
    Height = 184
    ReadOnly = True
    ScrollBars = ssVertical
    TabOrder = 0
  end
  object btn_Yes: TButton
    Left = 318
    Top = 260
    Width = 92
    Height = 28
    Caption = 'بله'
    ModalResult = 6
    TabOrder = 1
  end
  object btn_No: TButton
    Left = 216
    Top = 260
    Width = 92
    Height = 28
    Cancel = True
    Caption = 'خير'
    Default = True
    ModalResult = 7
    TabOrder = 2
  end
end
