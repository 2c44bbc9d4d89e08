object RecNumLocateDlg: TRecNumLocateDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'پرش'
  ClientHeight = 214
  ClientWidth = 300
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  OnShow = FormShow
  object lbl_RecCount: TLabel
    Left = 8
    Top = 8
    Width = 284
    Height = 16
    AutoSize = False
  end
  object PageCtrl: TPageControl
    Left = 8
    Top = 28
    Width = 284
    Height = 140
    ActivePage = ts_JumpAbs
    TabOrder = 0
    object ts_JumpAbs: TTabSheet
      Caption = 'تعيين سطر'
      object lbl_RecNum: TLabel
        Left = 150
        Top = 12
        Width = 120
        Height = 16
        Caption = 'پرش به سطر شماره'
      end
      object edt_RecNum: TZfdNumEdit
        Left = 10
        Top = 8
        Width = 130
        Height = 24
        TabOrder = 0
      end
      object rg_CountType: TRadioGroup
        Left = 10
        Top = 40
        Width = 260
        Height = 64
        Caption = 'نحوه شمارش'
        ItemIndex = 0
        Items.Strings = (
          'شمارش از ابتداي فهرست'
          'شمارش از انتهاي فهرست')
        TabOrder = 1
      end
    end
    object ts_JumpRel: TTabSheet
      Caption = 'پرش'
      object lbl_Jump: TLabel
        Left = 150
        Top = 12
        Width = 120
        Height = 16
        Caption = 'پرش به تعداد سطر'
      end
      object edt_Jump: TZfdNumEdit
        Left = 10
        Top = 8
        Width = 130
        Height = 24
        TabOrder = 0
      end
      object rg_JumpType: TRadioGroup
        Left = 10
        Top = 40
        Width = 260
        Height = 64
        Caption = 'نحوه پرش'
        ItemIndex = 0
        Items.Strings = (
          'پرش به سطرهاي بعدي'
          'پرش به سطرهاي قبلي')
        TabOrder = 1
      end
    end
  end
  object btn_OK: TBitBtn
    Left = 196
    Top = 178
    Width = 96
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 1
  end
  object btn_Cancel: TBitBtn
    Left = 92
    Top = 178
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 2
  end
end
