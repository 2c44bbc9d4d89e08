object MailInfoDlg: TMailInfoDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'تشکیل Email'
  ClientHeight = 470
  ClientWidth = 440
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnCloseQuery = FormCloseQuery
  object lbl_Subject: TLabel
    Left = 350
    Top = 14
    Width = 80
    Height = 16
    Caption = 'موضوع'
  end
  object edt_Subject: TEdit
    Left = 10
    Top = 10
    Width = 334
    Height = 24
    TabOrder = 0
  end
  object lbl_BodyText: TLabel
    Left = 350
    Top = 44
    Width = 80
    Height = 16
    Caption = 'متن Email'
  end
  object mem_BodyText: TMemo
    Left = 10
    Top = 40
    Width = 334
    Height = 100
    ScrollBars = ssBoth
    WordWrap = False
    TabOrder = 1
  end
  object lbl_FileName: TLabel
    Left = 350
    Top = 154
    Width = 80
    Height = 16
    Caption = 'نام فايل'
  end
  object edt_FileName: TEdit
    Left = 10
    Top = 150
    Width = 334
    Height = 24
    TabOrder = 2
  end
  object cb_NewMailForced: TCheckBox
    Left = 10
    Top = 182
    Width = 420
    Height = 20
    Caption = 'هر سوژه در يک Email جداگانه ارسال شود'
    TabOrder = 3
    OnClick = cb_NewMailForcedClick
  end
  object lbl_RcptAddr: TLabel
    Left = 350
    Top = 214
    Width = 80
    Height = 16
    Caption = 'آدرس گيرنده'
  end
  object edt_RcptAddr: TEdit
    Left = 10
    Top = 210
    Width = 334
    Height = 24
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    TabOrder = 4
  end
  object Bevel1: TBevel
    Left = 10
    Top = 246
    Width = 420
    Height = 4
  end
  object lbl_Author: TLabel
    Left = 350
    Top = 264
    Width = 80
    Height = 16
    Caption = 'پدیدآور'
  end
  object edt_Author: TEdit
    Left = 10
    Top = 260
    Width = 334
    Height = 24
    TabOrder = 5
  end
  object lbl_Title: TLabel
    Left = 350
    Top = 294
    Width = 80
    Height = 16
    Caption = 'عنوان'
  end
  object edt_Title: TEdit
    Left = 10
    Top = 290
    Width = 334
    Height = 24
    TabOrder = 6
  end
  object lbl_Keywords: TLabel
    Left = 350
    Top = 324
    Width = 80
    Height = 16
    Caption = 'کلیدواژهها'
  end
  object edt_Keywords: TEdit
    Left = 10
    Top = 320
    Width = 334
    Height = 24
    TabOrder = 7
  end
  object lbl_JPG: TLabel
    Left = 350
    Top = 354
    Width = 80
    Height = 16
    Caption = 'فشردگی JPG'
  end
  object edt_JPG: TZfdNumEdit
    Left = 244
    Top = 350
    Width = 100
    Height = 24
    TabOrder = 8
  end
  object btn_OK: TBitBtn
    Left = 334
    Top = 430
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 9
  end
  object btn_Cancel: TBitBtn
    Left = 230
    Top = 430
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 10
  end
end
