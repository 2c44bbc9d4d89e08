object DBStatDlg: TDBStatDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'مشخصات يك پايگاه اطلاعاتي'
  ClientHeight = 392
  ClientWidth = 608
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poScreenCenter
  object msg_CompanyName: TLabel
    Left = 420
    Top = 8
    Width = 180
    Height = 16
    AutoSize = False
    Alignment = taRightJustify
    Caption = 'نام سيستم اطلاعاتي: '
  end
  object lbl_CompanyName: TLabel
    Left = 108
    Top = 8
    Width = 308
    Height = 16
    AutoSize = False
  end
  object msg_DBName: TLabel
    Left = 420
    Top = 28
    Width = 180
    Height = 16
    AutoSize = False
    Alignment = taRightJustify
    Caption = 'نام پايگاه اطلاعاتي: '
  end
  object lbl_DBName: TLabel
    Left = 108
    Top = 28
    Width = 308
    Height = 16
    AutoSize = False
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
  end
  object msg_Files: TLabel
    Left = 420
    Top = 48
    Width = 180
    Height = 16
    AutoSize = False
    Alignment = taRightJustify
    Caption = 'فايلها: '
  end
  object lbl_Files: TLabel
    Left = 108
    Top = 48
    Width = 308
    Height = 64
    AutoSize = False
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    WordWrap = True
  end
  object pc_Main: TPageControl
    Left = 0
    Top = 122
    Width = 608
    Height = 270
    Align = alBottom
    ActivePage = ts_Acc
    TabOrder = 0
    object ts_Acc: TTabSheet
      Caption = 'حسابداري'
      object msg_StartDate: TLabel
        Left = 424
        Top = 8
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تاريخ شروع عمليات مالي: '
      end
      object lbl_StartDate: TLabel
        Left = 304
        Top = 8
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_PostedDate: TLabel
        Left = 424
        Top = 32
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تاريخ ثبت قطعي: '
      end
      object lbl_PostedDate: TLabel
        Left = 304
        Top = 32
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_LockedDate: TLabel
        Left = 424
        Top = 56
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تاريخ حفاظت اسناد: '
      end
      object lbl_LockedDate: TLabel
        Left = 304
        Top = 56
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_LastArtDate: TLabel
        Left = 424
        Top = 80
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تاريخ آخرين سند: '
      end
      object lbl_LastArtDate: TLabel
        Left = 304
        Top = 80
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_LastBackupDate: TLabel
        Left = 424
        Top = 104
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تاريخ آخرين پشتيبان: '
      end
      object lbl_LastBackupDate: TLabel
        Left = 304
        Top = 104
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_ArtCount: TLabel
        Left = 424
        Top = 128
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد اسناد: '
      end
      object lbl_ArtCount: TLabel
        Left = 304
        Top = 128
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_TransCount: TLabel
        Left = 424
        Top = 152
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد رخدادهاي مالي: '
      end
      object lbl_TransCount: TLabel
        Left = 304
        Top = 152
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_AccCount: TLabel
        Left = 124
        Top = 8
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد حسابها: '
      end
      object lbl_AccCount: TLabel
        Left = 4
        Top = 8
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_DetCount: TLabel
        Left = 124
        Top = 32
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد تفصيليها: '
      end
      object lbl_DetCount: TLabel
        Left = 4
        Top = 32
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_CostArtCount: TLabel
        Left = 124
        Top = 56
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد برگههای هزینه: '
      end
      object lbl_CostArtCount: TLabel
        Left = 4
        Top = 56
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_CostTransCount: TLabel
        Left = 124
        Top = 80
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد رخدادهاي هزینه: '
      end
      object lbl_CostTransCount: TLabel
        Left = 4
        Top = 80
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_CostOppCount: TLabel
        Left = 124
        Top = 104
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'طرف حسابهای برگههای هزینه: '
      end
      object lbl_CostOppCount: TLabel
        Left = 4
        Top = 104
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_CostContractCount: TLabel
        Left = 124
        Top = 128
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد قراردادهای خرید (هزینه): '
      end
      object lbl_CostContractCount: TLabel
        Left = 4
        Top = 128
        Width = 116
        Height = 16
        AutoSize = False
      end
    end
    object ts_Inv: TTabSheet
      Caption = 'انبار'
      object msg_InvPreArtCount: TLabel
        Left = 424
        Top = 8
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد برگههاي درخواست: '
      end
      object lbl_InvPreArtCount: TLabel
        Left = 304
        Top = 8
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_InvPreTransCount: TLabel
        Left = 424
        Top = 32
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد رخدادهاي درخواست: '
      end
      object lbl_InvPreTransCount: TLabel
        Left = 304
        Top = 32
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_InvQrtArtCount: TLabel
        Left = 424
        Top = 56
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد برگههاي رسید موقت: '
      end
      object lbl_InvQrtArtCount: TLabel
        Left = 304
        Top = 56
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_InvQrtTransCount: TLabel
        Left = 424
        Top = 80
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد رخدادهاي رسید موقت: '
      end
      object lbl_InvQrtTransCount: TLabel
        Left = 304
        Top = 80
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_InvArtCount: TLabel
        Left = 424
        Top = 104
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد برگههاي انبار: '
      end
      object lbl_InvArtCount: TLabel
        Left = 304
        Top = 104
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_InvTransCount: TLabel
        Left = 124
        Top = 8
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد رخدادهاي انبار: '
      end
      object lbl_InvTransCount: TLabel
        Left = 4
        Top = 8
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_MatCount: TLabel
        Left = 124
        Top = 32
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد كالاها و خدمات: '
      end
      object lbl_MatCount: TLabel
        Left = 4
        Top = 32
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_ICCount: TLabel
        Left = 124
        Top = 56
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد مراكز مصرف يا تامين كالا: '
      end
      object lbl_ICCount: TLabel
        Left = 4
        Top = 56
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_StockCount: TLabel
        Left = 124
        Top = 80
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد انبارها: '
      end
      object lbl_StockCount: TLabel
        Left = 4
        Top = 80
        Width = 116
        Height = 16
        AutoSize = False
      end
    end
    object ts_Sales: TTabSheet
      Caption = 'فروش'
      object msg_SrvPreArtCount: TLabel
        Left = 424
        Top = 8
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد برگههاي درخواست خدمات: '
      end
      object lbl_SrvPreArtCount: TLabel
        Left = 304
        Top = 8
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_SrvPreTransCount: TLabel
        Left = 424
        Top = 32
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد رخدادهاي درخواست خدمات: '
      end
      object lbl_SrvPreTransCount: TLabel
        Left = 304
        Top = 32
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_SrvArtCount: TLabel
        Left = 424
        Top = 56
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد برگههاي انجام خدمات: '
      end
      object lbl_SrvArtCount: TLabel
        Left = 304
        Top = 56
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_SrvTransCount: TLabel
        Left = 424
        Top = 80
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد رخدادهاي انجام خدمات: '
      end
      object lbl_SrvTransCount: TLabel
        Left = 304
        Top = 80
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_ProformaCount: TLabel
        Left = 124
        Top = 8
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد پيشفاكتورها و قراردادها: '
      end
      object lbl_ProformaCount: TLabel
        Left = 4
        Top = 8
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_ProformaTransCount: TLabel
        Left = 124
        Top = 32
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد سطرهاي پيشفاكتور و قرارداد: '
      end
      object lbl_ProformaTransCount: TLabel
        Left = 4
        Top = 32
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_SalesArtCount: TLabel
        Left = 124
        Top = 56
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد برگههاي فروش: '
      end
      object lbl_SalesArtCount: TLabel
        Left = 4
        Top = 56
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_SalesTransCount: TLabel
        Left = 124
        Top = 80
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد رخدادهاي فروش: '
      end
      object lbl_SalesTransCount: TLabel
        Left = 4
        Top = 80
        Width = 116
        Height = 16
        AutoSize = False
      end
    end
    object ts_Wage: TTabSheet
      Caption = 'دستمزد'
      object msg_WStart: TLabel
        Left = 424
        Top = 8
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'شروع سیستم دستمزد: '
      end
      object lbl_WStart: TLabel
        Left = 304
        Top = 8
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_WLastMonth: TLabel
        Left = 424
        Top = 32
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'آخرین حقوق ثبت شده: '
      end
      object lbl_WLastMonth: TLabel
        Left = 304
        Top = 32
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_WFixInf: TLabel
        Left = 424
        Top = 56
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد پرسنل: '
      end
      object lbl_WFixInf: TLabel
        Left = 304
        Top = 56
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_WFixImage: TLabel
        Left = 424
        Top = 80
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد تصاویر پرسنل: '
      end
      object lbl_WFixImage: TLabel
        Left = 304
        Top = 80
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_WMainInf: TLabel
        Left = 424
        Top = 104
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد رکوردهای اصلی حقوق: '
      end
      object lbl_WMainInf: TLabel
        Left = 304
        Top = 104
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_WBPInf: TLabel
        Left = 424
        Top = 128
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد رکوردهای تفاوت معوقه: '
      end
      object lbl_WBPInf: TLabel
        Left = 304
        Top = 128
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_WBPWRInf: TLabel
        Left = 424
        Top = 152
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد سطرهای کاربرگهای معوقه: '
      end
      object lbl_WBPWRInf: TLabel
        Left = 304
        Top = 152
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_WTransInf: TLabel
        Left = 124
        Top = 8
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد رخدادها: '
      end
      object lbl_WTransInf: TLabel
        Left = 4
        Top = 8
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_WOrgUnit: TLabel
        Left = 124
        Top = 32
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد واحدهای سازمانی: '
      end
      object lbl_WOrgUnit: TLabel
        Left = 4
        Top = 32
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_WEnum: TLabel
        Left = 124
        Top = 56
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد اعضای معینکنندهها: '
      end
      object lbl_WEnum: TLabel
        Left = 4
        Top = 56
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_WFixDef: TLabel
        Left = 124
        Top = 80
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد فیلدهای پایه پرسنلی: '
      end
      object lbl_WFixDef: TLabel
        Left = 4
        Top = 80
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_WWRDef: TLabel
        Left = 124
        Top = 104
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد فیلدهای متغیر ماهانه: '
      end
      object lbl_WWRDef: TLabel
        Left = 4
        Top = 104
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_WMainDef: TLabel
        Left = 124
        Top = 128
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد فیلدهای اصلی حقوق: '
      end
      object lbl_WMainDef: TLabel
        Left = 4
        Top = 128
        Width = 116
        Height = 16
        AutoSize = False
      end
      object msg_WTransDef: TLabel
        Left = 124
        Top = 152
        Width = 176
        Height = 16
        AutoSize = False
        Alignment = taRightJustify
        Caption = 'تعداد فیلدهای رخدادها: '
      end
      object lbl_WTransDef: TLabel
        Left = 4
        Top = 152
        Width = 116
        Height = 16
        AutoSize = False
      end
    end
  end
  object btn_Close: TButton
    Left = 8
    Top = 8
    Width = 92
    Height = 28
    Cancel = True
    Caption = 'خروج'
    ModalResult = 2
    TabOrder = 1
  end
end
