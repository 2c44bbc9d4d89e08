inherited ChildFrame: TInvPreArtCDSFrame
  Width = 900
  Height = 560
  inherited tb_Master: TToolBar
    object btn_EditArt: TToolButton
      Hint = 'تغيير نحوه كار با برگه درخواست از ملاحظه به اصلاح و بالعكس (F9)'
      ImageIndex = 8
      Style = tbsCheck
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب برگه درخواست (Enter)'
      ImageIndex = 9
    end
  end
  inherited tb_Detail: TToolBar
    inherited btn_DetView: TToolButton
      Hint = 'ملاحظه درخت رخداد (از ديد فروش)'
    end
    object btn_MoveUp: TToolButton
      Hint = 'انتقال سطر به بالا'
      ImageIndex = 15
    end
    object btn_MoveDown: TToolButton
      Hint = 'انتقال سطر به پايين'
      ImageIndex = 16
    end
    object btn_Order: TToolButton
      Hint = 'مرتب كردن سطرهاي برگه'
      ImageIndex = 17
      DropdownMenu = OrderMenu
      Style = tbsDropDown
    end
  end
  inherited DetJumpMenu: TPopupMenu
    inherited mi_DetReplace: TMenuItem
      Caption = 'جستجو و جايگزيني در شرح'
      ShortCut = 16456
      Visible = True
    end
    object mi_ReplaceOtherDesc: TMenuItem
      Caption = 'جستجو و جايگزيني در شرح ديگر (لاتين)'
    end
    object mi_MultiEdit: TMenuItem
      Caption = 'اصلاح يكباره سطرهاي علامتگذاري شده'
    end
  end
  object SaveMenu: TPopupMenu
    object mi_Save: TMenuItem
      Caption = 'ذخيره برگه (F2)'
    end
    object mi_SaveAndNew: TMenuItem
      Caption = 'ذخيره و تنظيم برگه جديد (Shift+F2)'
    end
    object mi_SaveEAR: TMenuItem
      Caption = 'ذخيره برگه در فايل "وارده VQ"'
    end
  end
  object DetInsertMenu: TPopupMenu
    object mi_Append: TMenuItem
      Caption = 'افزودن سطر به انتهاي برگه (Ctrl+Ins)'
    end
    object mi_DetCopyLine: TMenuItem
      Caption = 'افزودن سطر جديد با كپي از سطر قبلي'
    end
    object mi_AutoPreTrans: TMenuItem
      Caption = 'تنظيم خودکار رخدادهاي درخواست خريد'
    end
    object mi_CopyArt: TMenuItem
      Caption = 'فراخواني (كپي) يك برگه ديگر (Ctrl+I)'
    end
    object mi_ImportMatSet: TMenuItem
      Caption = 'فراخواني يك مجموعه كالا (Alt+Ins)'
    end
    object mi_AddMultiMat: TMenuItem
      Caption = 'افزودن يکباره تعدادي کالا (Ctrl+Alt+I)'
    end
    object mi_ImportProformaTrans: TMenuItem
      Caption = 'فراخواني سطرهاي يک پيشفاکتور يا قرارداد'
    end
    object mi_ImportVQEInvPreArt: TMenuItem
      Caption = 'فراخواني برگه درخواست وارده VQ'
    end
  end
  object OrderMenu: TPopupMenu
    object mi_OrderByTransKind: TMenuItem
      Caption = 'به ترتيب نوع رخداد'
    end
    object mi_OrderByMat: TMenuItem
      Caption = 'به ترتيب نوع رخداد و كد كالا'
    end
    object mi_Order: TMenuItem
      Caption = 'به ترتيب دلخواه'
    end
    object mi_Reorder: TMenuItem
      Caption = 'بازسازي رديف سطرهاي برگه'
    end
  end
end
