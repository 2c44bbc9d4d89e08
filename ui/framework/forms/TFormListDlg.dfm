object FormListDlg: TFormListDlg
  Left = 0
  Top = 0
  Caption = 'فهرست پنجرهها'
  ClientHeight = 260
  ClientWidth = 320
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Constraints.MinHeight = 150
  Constraints.MinWidth = 180
  Position = poMainFormCenter
  object lb_FormList: TListBox
    Left = 8
    Top = 8
    Width = 304
    Height = 204
    Anchors = [akLeft, akTop, akRight, akBottom]
    TabOrder = 0
    OnDblClick = lb_FormListDblClick
  end
  object btn_OK: TBitBtn
    Left = 216
    Top = 222
    Width = 96
    Height = 28
    Anchors = [akRight, akBottom]
    Caption = 'انتخاب'
    Default = True
    ModalResult = 1
    TabOrder = 1
  end
  object btn_Cancel: TBitBtn
    Left = 112
    Top = 222
    Width = 96
    Height = 28
    Anchors = [akRight, akBottom]
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 2
  end
end
