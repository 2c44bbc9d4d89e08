inherited ChildFrame: TInvCntArtCDSFrame
  Width = 900
  Height = 560
  inherited tb_Master: TToolBar
    object btn_NoFilter: TToolButton
      Hint = 'بازگشت به تدوين شمارش نهايي'
      ImageIndex = 19
      Visible = False
    end
    object btn_SaveCntInvArt: TToolButton
      Hint = 'ثبت برگه انبارگرداني'
      ImageIndex = 11
    end
    object btn_Tools: TToolButton
      Hint = 'امکانات'
      ImageIndex = 17
    end
  end
  object pnl_ErrorDesc: TPanel
    Left = 0
    Top = 480
    Width = 900
    Height = 80
    Align = alBottom
    Visible = False
  end
  object InsertMenu: TPopupMenu
    object mi_Insert: TMenuItem
      Caption = 'افزودن سطر جديد'
    end
    object mi_CopyInvCntTr: TMenuItem
      Caption = 'تكرار (كپي) سطر قبلي'
    end
    object mi_InsertMultiMat: TMenuItem
      Caption = 'افزودن يکباره تعدادي کالا'
    end
    object mi_InsertSetMats: TMenuItem
      Caption = 'افزودن کالاهاي يک مجموعه'
    end
    object mi_SplitToBatch: TMenuItem
      Caption = 'افزودن بچهاي داراي مانده کالاي تحت مکاننما'
    end
  end
  object ToolsMenu: TPopupMenu
    object mi_CopyCnt: TMenuItem
      Caption = 'پر کردن يک سري شمارش'
    end
    object mi_NullCnts: TMenuItem
      Caption = 'پاک کردن مقادير شمارش'
    end
    object mi_FCNullToZero: TMenuItem
      Caption = 'صفر کردن مقادیر شمارش نهایی خالی (وارد نشده)'
    end
    object mi_SelectDiffCnts: TMenuItem
      Caption = 'انتخاب (علامتگذاري) سطرهاي متناقض در شمارش'
    end
  end
  object PrintMenu: TPopupMenu
    object mi_PrintInvCntArt: TMenuItem
      Caption = 'چاپ سطرهاي برگه'
    end
    object mi_PrintInvCntTags: TMenuItem
      Caption = 'چاپ تگهاي انبارگرداني'
    end
  end
end
