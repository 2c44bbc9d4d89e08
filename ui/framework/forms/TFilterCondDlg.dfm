object FilterCondDlg: TFilterCondDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'تدوين يک شرط'
  ClientHeight = 334
  ClientWidth = 460
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  ActiveControl = cb_Fields
  OnCloseQuery = FormCloseQuery
  object cb_Fields: TComboBox_Srch
    Left = 8
    Top = 8
    Width = 444
    Height = 24
    Style = csDropDownList
    TabOrder = 0
    OnChange = cb_FieldsChange
  end
  object lb_Operators: TListBox
    Left = 300
    Top = 40
    Width = 152
    Height = 196
    TabOrder = 1
    OnClick = lb_OperatorsClick
  end
  object edt_SearchStr: TEdit
    Left = 8
    Top = 40
    Width = 284
    Height = 24
    TabOrder = 2
  end
  object edt_Code: TZfdCodeEdit
    Left = 8
    Top = 40
    Width = 284
    Height = 24
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    TabOrder = 3
    AllowPattern = True
  end
  object edt_Num: TZfdNumEdit
    Left = 8
    Top = 40
    Width = 284
    Height = 24
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    TabOrder = 4
    AllowNegative = True
  end
  object edt_Date: TZfdDateEdit
    Left = 8
    Top = 40
    Width = 284
    Height = 24
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    TabOrder = 5
  end
  object cb_PickList: TComboBox
    Left = 8
    Top = 40
    Width = 284
    Height = 24
    TabOrder = 6
  end
  object clb_Mask: TCheckListBox
    Left = 8
    Top = 40
    Width = 284
    Height = 196
    TabOrder = 7
  end
  object btn_Ellipsis: TSpeedButton
    Left = 8
    Top = 40
    Width = 24
    Height = 24
    Caption = '...'
    OnClick = btn_EllipsisClick
  end
  object cb_LatinDate: TCheckBox
    Left = 160
    Top = 72
    Width = 132
    Height = 20
    Caption = 'تاريخ ميلادي'
    TabOrder = 8
    OnClick = cb_LatinDateClick
  end
  object rg_CondOp: TRadioGroup
    Left = 8
    Top = 244
    Width = 444
    Height = 44
    Caption = ' عملگر با سطرهاي قبلي '
    Columns = 3
    ItemIndex = 0
    Items.Strings = (
      'و'
      'يا'
      'بجز')
    TabOrder = 9
  end
  object btn_OK: TBitBtn
    Left = 356
    Top = 298
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 10
  end
  object btn_Cancel: TBitBtn
    Left = 252
    Top = 298
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 11
  end
end
