object FilterSelectDlg: TFilterSelectDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'انتخاب يك مجموعه شرايط ذخيره شده'
  ClientHeight = 300
  ClientWidth = 340
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  object pnl_Top: TPanel
    Left = 0
    Top = 0
    Width = 340
    Height = 26
    Align = alTop
    Alignment = taRightJustify
    BevelOuter = bvNone
    Caption = 'فهرست مجموعه شرايط ذخيره شده'
    TabOrder = 0
  end
  object lb_FilterDefs: TListBox
    Left = 8
    Top = 30
    Width = 324
    Height = 222
    TabOrder = 1
    OnDblClick = lb_FilterDefsDblClick
  end
  object btn_Delete: TBitBtn
    Left = 8
    Top = 262
    Width = 88
    Height = 28
    Caption = 'حذف'
    TabOrder = 4
    OnClick = btn_DeleteClick
  end
  object btn_OK: TBitBtn
    Left = 244
    Top = 262
    Width = 88
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 2
  end
  object btn_Cancel: TBitBtn
    Left = 148
    Top = 262
    Width = 88
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 3
  end
end
