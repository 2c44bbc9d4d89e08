object ATTagDlg: TATTagDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'محاوره تدوين یک برچسب'
  ClientHeight = 420
  ClientWidth = 440
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  KeyPreview = True
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  OnKeyDown = FormKeyDown
  object Lbl_Tag: TLabel
    Left = 10
    Top = 8
    Width = 420
    Height = 18
    AutoSize = False
  end
  object cb_Enabled: TCheckBox
    Left = 250
    Top = 32
    Width = 180
    Height = 20
    Caption = 'فعال است'
    TabOrder = 0
    OnClick = cb_EnabledClick
  end
  object lbl_Desc: TLabel
    Left = 360
    Top = 62
    Width = 70
    Height = 16
    Caption = 'نام برچسب'
  end
  object edt_Desc: TEdit
    Left = 10
    Top = 58
    Width = 340
    Height = 24
    TabOrder = 1
  end
  object cb_IncludeNum: TCheckBox
    Left = 10
    Top = 90
    Width = 420
    Height = 20
    Caption = 'به صورت شماره قابل بازنمایی باشد'
    TabOrder = 2
    OnClick = cb_EnabledClick
  end
  object cb_IncludePickList: TCheckBox
    Left = 10
    Top = 114
    Width = 420
    Height = 20
    Caption = 'به صورت فهرست انتخابی قابل بازنمایی باشد'
    TabOrder = 3
    OnClick = cb_EnabledClick
  end
  object cb_PickListHasNumName: TCheckBox
    Left = 10
    Top = 138
    Width = 420
    Height = 20
    Caption = 'فهرست انتخابی حاوی شماره و نام باشد'
    TabOrder = 4
  end
  object lbl_ValuePick: TLabel
    Left = 330
    Top = 164
    Width = 100
    Height = 16
    Caption = 'فهرست انتخابي'
  end
  object vle_ValuePick: TValueListEditor
    Left = 44
    Top = 184
    Width = 386
    Height = 150
    TabOrder = 5
  end
  object btn_Modify: TSpeedButton
    Left = 10
    Top = 184
    Width = 28
    Height = 26
    Hint = 'ويرايش گزينه (Ctrl+Enter)'
    OnClick = btn_ModifyClick
  end
  object btn_Add: TSpeedButton
    Left = 10
    Top = 214
    Width = 28
    Height = 26
    Hint = 'افزودن گزينه (Ctrl+Ins)'
    OnClick = btn_AddClick
  end
  object btn_Delete: TSpeedButton
    Left = 10
    Top = 244
    Width = 28
    Height = 26
    Hint = 'حذف گزينه (Ctrl+Del)'
    OnClick = btn_DeleteClick
  end
  object btn_Up: TSpeedButton
    Left = 10
    Top = 274
    Width = 28
    Height = 26
    Hint = 'انتقال به بالا (Ctrl+Up)'
    OnClick = btn_UpClick
  end
  object btn_Down: TSpeedButton
    Left = 10
    Top = 304
    Width = 28
    Height = 26
    Hint = 'انتقال به پايين (Ctrl+Down)'
    OnClick = btn_DownClick
  end
  object lbl_ParallelTagNum: TLabel
    Left = 320
    Top = 346
    Width = 110
    Height = 16
    Caption = 'برچسب حساب متناظر'
  end
  object cb_ParallelTagNum: TComboBox
    Left = 10
    Top = 342
    Width = 300
    Height = 24
    Style = csDropDownList
    TabOrder = 6
  end
  object lbl_Parallel: TLabel
    Left = 10
    Top = 342
    Width = 420
    Height = 32
    AutoSize = False
    WordWrap = True
    Visible = False
  end
  object btn_OK: TBitBtn
    Left = 334
    Top = 382
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 7
  end
  object btn_Cancel: TBitBtn
    Left = 230
    Top = 382
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 8
  end
end
