object CodeJumpForm: TCodeJumpForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'پرش به کد'
  ClientHeight = 80
  ClientWidth = 300
  BiDiMode = bdRightToLeft
  FormStyle = fsStayOnTop
  ParentBiDiMode = False
  Position = poOwnerFormCenter
  OnShow = FormShow
  object lbl_Code: TLabel
    Left = 210
    Top = 14
    Width = 80
    Height = 16
    Caption = 'کد موردنظر:'
  end
  object edt_Code: TZfdCodeEdit
    Left = 10
    Top = 10
    Width = 190
    Height = 24
    TabOrder = 0
    OnChange = edt_CodeChange
  end
  object btn_Jump: TBitBtn
    Left = 194
    Top = 44
    Width = 96
    Height = 28
    Caption = 'پرش'
    Default = True
    Enabled = False
    TabOrder = 1
  end
  object btn_Cancel: TBitBtn
    Left = 90
    Top = 44
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'خروج'
    TabOrder = 2
    OnClick = btn_CancelClick
  end
end
