object ServerSpecDlg: TServerSpecDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'تنظيمات سرور'
  ClientHeight = 330
  ClientWidth = 470
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  ActiveControl = cb_DisconnectIdleUsers
  OnCloseQuery = FormCloseQuery
  object PageCtrl: TPageControl
    Left = 8
    Top = 8
    Width = 454
    Height = 274
    ActivePage = ts_IdleUser
    TabOrder = 0
    object ts_IdleUser: TTabSheet
      Caption = 'كنترل فعاليت كاربران'
      object lbl_IdleMessage: TLabel
        Left = 12
        Top = 12
        Width = 420
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'درصورت به حداكثر رسيدن تعداد كاربران سيستم: '
      end
      object cb_DisconnectIdleUsers: TCheckBox
        Left = 12
        Top = 36
        Width = 420
        Height = 20
        Caption = 'اتصال كاربران بدون فعاليت با گذشت زمان قطع شود'
        OnClick = cb_DisconnectIdleUsersClick
        TabOrder = 0
      end
      object lbl_IdleUserHours: TLabel
        Left = 252
        Top = 66
        Width = 160
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'زمان (ساعت): '
      end
      object edt_IdleUserHours: TZfdNumEdit
        Left = 180
        Top = 62
        Width = 64
        Height = 24
        TabOrder = 1
      end
      object cb_OwnersAllowedIdle: TCheckBox
        Left = 12
        Top = 94
        Width = 400
        Height = 20
        Caption = 'كاربران گروه Administrators از اين قاعده مستثني باشند'
        TabOrder = 2
      end
      object lbl_TimeOut: TLabel
        Left = 232
        Top = 140
        Width = 200
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'Time Out گزارشها (ثانيه): '
      end
      object edt_TimeOut: TZfdNumEdit
        Left = 160
        Top = 136
        Width = 64
        Height = 24
        TabOrder = 3
      end
      object cb_AUAInDBL: TCheckBox
        Left = 12
        Top = 176
        Width = 420
        Height = 20
        Caption = 'پایگاههایی که کاربر به آنها دسترسی ندارد در فهرست بازنمایی نشوند'
        TabOrder = 4
      end
    end
    object ts_MultiLogin: TTabSheet
      Caption = 'كنترل اتصال همزمان يك كاربر'
      object rg_MultiLoginControl: TRadioGroup
        Left = 12
        Top = 8
        Width = 420
        Height = 92
        Caption = ' اتصال همزمان يك كاربر به سيستم '
        Items.Strings = (
          'مجاز است'
          'فقط از ايستگاههاي كاري متفاوت مجاز است'
          'مجاز نيست')
        OnClick = rg_MultiLoginControlClick
        TabOrder = 0
      end
      object rg_MultiLoginReject: TRadioGroup
        Left = 12
        Top = 108
        Width = 420
        Height = 70
        Caption = ' در صورت تكرار اتصال يك كاربر '
        Items.Strings = (
          'از اتصال دوم به بعد جلوگيري شود'
          'اتصال دوم منجر به قطع اتصال اول شود')
        TabOrder = 1
      end
      object cb_OwnersAllowedMultiLogin: TCheckBox
        Left = 12
        Top = 190
        Width = 420
        Height = 20
        Caption = 'كاربران گروه Administrators از اين قاعده مستثني باشند'
        TabOrder = 2
      end
    end
    object ts_Account: TTabSheet
      Caption = 'Account'
      object lbl_Message: TLabel
        Left = 12
        Top = 10
        Width = 420
        Height = 32
        Alignment = taRightJustify
        AutoSize = False
        WordWrap = True
        Caption = 'سرور اروا vq بايد به عنوان يک کاربر در رايانه login نمايد. لطفا انتخاب کنيد:'
      end
      object gb_Account: TGroupBox
        Left = 12
        Top = 48
        Width = 420
        Height = 120
        Caption = ' Account '
        TabOrder = 0
        object rb_InteractiveUser: TRadioButton
          Left = 12
          Top = 22
          Width = 396
          Height = 20
          Caption = 'کاربر فعلي رايانه - کاربري که در رايانه سرور login کرده است'
          OnClick = rb_AccountClick
          TabOrder = 0
        end
        object rb_ThisUser: TRadioButton
          Left = 12
          Top = 50
          Width = 396
          Height = 20
          Caption = 'کاربر زير:'
          OnClick = rb_AccountClick
          TabOrder = 1
        end
        object lbl_UserName: TLabel
          Left = 330
          Top = 84
          Width = 60
          Height = 16
          Alignment = taRightJustify
          AutoSize = False
          Caption = 'کاربر:'
        end
        object edt_UserName: TEdit
          Left = 100
          Top = 80
          Width = 222
          Height = 24
          TabOrder = 2
        end
        object btn_User: TButton
          Left = 64
          Top = 80
          Width = 30
          Height = 24
          Hint = 'انتخاب کاربر'
          Caption = '...'
          ShowHint = True
          OnClick = btn_UserClick
          TabOrder = 3
        end
      end
      object lbl_NeedsRestart: TLabel
        Left = 12
        Top = 180
        Width = 420
        Height = 32
        Alignment = taRightJustify
        AutoSize = False
        WordWrap = True
        Caption = 'توجه: اعمال اين تغييرات مستلزم قطع و وصل فعاليت سرور (Restart) ميباشد.'
      end
    end
  end
  object btn_OK: TButton
    Left = 370
    Top = 292
    Width = 92
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 1
  end
  object btn_Cancel: TButton
    Left = 270
    Top = 292
    Width = 92
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 2
  end
end
