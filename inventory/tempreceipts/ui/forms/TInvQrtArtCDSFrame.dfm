inherited ChildFrame: TInvQrtArtCDSFrame
  Width = 900
  Height = 560
  inherited tb_Master: TToolBar
    object btn_EditArt: TToolButton
      Hint = 'تغيير نحوه كار با برگه از ملاحظه به اصلاح و بالعكس (F9)'
      ImageIndex = 8
      Style = tbsCheck
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب برگه رسيد موقت'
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
    end
    object btn_Inspect: TToolButton
      Hint = 'اعلام نتیجه بازرسی سطر تحت مکاننما'
      ImageIndex = 12
    end
  end
  object SaveArtMenu: TPopupMenu
    object mi_Save: TMenuItem
      Caption = 'ذخيره برگه'
    end
    object mi_SaveAndNew: TMenuItem
      Caption = 'ذخيره برگه و تنظيم برگه جديد'
    end
    object mi_SaveEAR: TMenuItem
      Caption = 'ذخيره برگه در فايل "وارده VQ"'
    end
  end
  object DetInsertMenu: TPopupMenu
    object mi_Append: TMenuItem
      Caption = 'افزودن سطر جديد در انتهاي برگه'
    end
    object mi_DetCopyLine: TMenuItem
      Caption = 'افزودن سطر جديد با كپي از سطر قبلي'
    end
    object mi_CopyArt: TMenuItem
      Caption = 'فراخواني (كپي) يك برگه ديگر'
    end
    object mi_ImportMatSet: TMenuItem
      Caption = 'فراخواني يك مجموعه كالا'
    end
    object mi_AddMultiMat: TMenuItem
      Caption = 'افزودن يکباره تعدادي کالا'
    end
    object mi_ImportInvPreArt: TMenuItem
      Caption = 'فراخوانی یک برگه درخواست'
    end
    object mi_ImportInvPreTranses: TMenuItem
      Caption = 'فراخواني يکباره تعدادي رخداد درخواست'
    end
    object mi_ImportVQEInvQrtArt: TMenuItem
      Caption = 'فراخواني برگه رسيد موقت وارده VQ'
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
    object mi_ConfirmInvQrtTrans: TMenuItem
      Caption = 'اعلام تایید بازرسی'
    end
    object mi_RejectInvQrtTrans: TMenuItem
      Caption = 'اعلام رد بازرسي'
    end
    object mi_ReturnInvQrtTrans: TMenuItem
      Caption = 'اعلام برگشت'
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
