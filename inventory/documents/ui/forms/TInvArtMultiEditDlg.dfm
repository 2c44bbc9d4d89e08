object InvArtMultiEditDlg: TInvArtMultiEditDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'اصلاح سطر (هاي) برگه'
  ClientHeight = 240
  ClientWidth = 440
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  object lbl_Count: TLabel
    Left = 8
    Top = 8
    Width = 424
    Height = 16
    AutoSize = False
  end
  object lbl_EditKind: TLabel
    Left = 308
    Top = 36
    Width = 124
    Height = 16
    Caption = 'اصلاح يكباره'
  end
  object cmb_EditKind: TComboBox
    Left = 12
    Top = 32
    Width = 288
    Height = 24
    Style = csDropDownList
    OnChange = cmb_EditKindChange
  end
  object pnl_TransKind: TPanel
    Left = 8
    Top = 64
    Width = 424
    Height = 120
    BevelOuter = bvNone
    Visible = False
    object lbl_TransKind: TLabel
      Left = 300
      Top = 4
      Width = 120
      Height = 16
      Caption = 'نوع رخداد'
    end
    object cmb_TransKind: TComboBox
      Left = 4
      Top = 0
      Width = 288
      Height = 24
      Style = csDropDownList
    end
  end
  object pnl_Mat: TPanel
    Left = 8
    Top = 64
    Width = 424
    Height = 120
    BevelOuter = bvNone
    Visible = False
    object lbl_Mat: TLabel
      Left = 300
      Top = 4
      Width = 120
      Height = 16
      Caption = 'كد كالا'
    end
    object edt_MatCode: TEdit
      Left = 4
      Top = 0
      Width = 288
      Height = 24
    end
  end
  object pnl_Stock: TPanel
    Left = 8
    Top = 64
    Width = 424
    Height = 120
    BevelOuter = bvNone
    Visible = False
    object lbl_Stock: TLabel
      Left = 300
      Top = 4
      Width = 120
      Height = 16
      Caption = 'انبار'
    end
    object cmb_Stock: TComboBox
      Left = 4
      Top = 0
      Width = 288
      Height = 24
      Style = csDropDownList
    end
  end
  object pnl_Center: TPanel
    Left = 8
    Top = 64
    Width = 424
    Height = 120
    BevelOuter = bvNone
    Visible = False
    object lbl_Center: TLabel
      Left = 300
      Top = 4
      Width = 120
      Height = 16
      Caption = 'كد مركز'
    end
    object edt_CenterCode: TEdit
      Left = 4
      Top = 0
      Width = 288
      Height = 24
    end
  end
  object pnl_Batch: TPanel
    Left = 8
    Top = 64
    Width = 424
    Height = 120
    BevelOuter = bvNone
    Visible = False
    object lbl_Batch: TLabel
      Left = 300
      Top = 4
      Width = 120
      Height = 16
      Caption = 'كد بچ'
    end
    object edt_BatchCode: TEdit
      Left = 4
      Top = 0
      Width = 288
      Height = 24
    end
  end
  object pnl_Amount: TPanel
    Left = 8
    Top = 64
    Width = 424
    Height = 120
    BevelOuter = bvNone
    Visible = False
    object lbl_Amount: TLabel
      Left = 300
      Top = 4
      Width = 120
      Height = 16
      Caption = 'مقدار'
    end
    object edt_Amount: TEdit
      Left = 4
      Top = 0
      Width = 288
      Height = 24
    end
  end
  object pnl_UnitPrice: TPanel
    Left = 8
    Top = 64
    Width = 424
    Height = 120
    BevelOuter = bvNone
    Visible = False
    object lbl_UnitPrice: TLabel
      Left = 300
      Top = 4
      Width = 120
      Height = 16
      Caption = 'بهاي واحد'
    end
    object rg_UnitPriceKind: TRadioGroup
      Left = 4
      Top = 0
      Width = 288
      Height = 90
      Items.Strings = (
        'يک بهاي ثابت'
        'آخرين بهاي وارده'
        'بيشترين بهاي وارده'
        'آخرين بهاي خالص كالا'
        'بيشترين بهاي خالص كالا'
        'بهاي استاندارد کالا'
        'بهاي نرمال کالا')
    end
    object edt_UnitPrice: TEdit
      Left = 4
      Top = 94
      Width = 288
      Height = 24
    end
  end
  object pnl_Desc: TPanel
    Left = 8
    Top = 64
    Width = 424
    Height = 120
    BevelOuter = bvNone
    Visible = False
    object lbl_Desc: TLabel
      Left = 300
      Top = 4
      Width = 120
      Height = 16
      Caption = 'شرح'
    end
    object rg_DescKind: TRadioGroup
      Left = 4
      Top = 0
      Width = 288
      Height = 52
      Items.Strings = (
        'شرح ثابت'
        'شرح از قوانين شرح رخدادها')
    end
    object edt_Desc: TEdit
      Left = 4
      Top = 56
      Width = 288
      Height = 24
    end
  end
  object pnl_OtherDesc: TPanel
    Left = 8
    Top = 64
    Width = 424
    Height = 120
    BevelOuter = bvNone
    Visible = False
    object lbl_OtherDesc: TLabel
      Left = 300
      Top = 4
      Width = 120
      Height = 16
      Caption = 'شرح لاتين'
    end
    object edt_OtherDesc: TEdit
      Left = 4
      Top = 0
      Width = 288
      Height = 24
    end
  end
  object pnl_Estimated: TPanel
    Left = 8
    Top = 64
    Width = 424
    Height = 120
    BevelOuter = bvNone
    Visible = False
    object lbl_Estimated: TLabel
      Left = 300
      Top = 4
      Width = 120
      Height = 16
      Caption = 'وضعيت بها'
    end
    object cmb_Estimated: TComboBox
      Left = 4
      Top = 0
      Width = 288
      Height = 24
      Style = csDropDownList
    end
  end
  object btn_OK: TBitBtn
    Left = 336
    Top = 200
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
  end
  object btn_Cancel: TBitBtn
    Left = 232
    Top = 200
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
  end
end
