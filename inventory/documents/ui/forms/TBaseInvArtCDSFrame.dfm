inherited ChildFrame: TBaseInvArtCDSFrame
  Width = 900
  Height = 560
  inherited tb_Master: TToolBar
    object btn_EditArt: TToolButton
      Hint = 'تغيير نحوه كار با برگه انبار از ملاحظه به اصلاح و بالعكس (F9)'
      ImageIndex = 8
      Style = tbsCheck
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب برگه انبار (Enter)'
      ImageIndex = 9
    end
    object btn_GenOpp: TToolButton
      Hint = 'طرف حساب عمومي برگه'
      ImageIndex = 10
    end
    object btn_FreeOpp: TToolButton
      Hint = 'طرف حسابهاي آزاد برگه'
      ImageIndex = 11
    end
    object sep_InvArtStates: TToolButton
      Style = tbsSeparator
    end
    object btn_Operationalize: TToolButton
      Hint = 'تبديل برگه به وضعيت عملياتي (Ctrl+F9)'
      ImageIndex = 12
    end
    object btn_Deoperationalize: TToolButton
      Hint = 'تبديل برگه به وضعيت پيش نويس (Ctrl+F9)'
      ImageIndex = 14
    end
  end
  inherited tb_Detail: TToolBar
    object btn_DedOpp: TToolButton
      Hint = 'طرف حساب اختصاصي سطر'
      ImageIndex = 10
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
      Hint = 'مرتب كردن سطرها'
      ImageIndex = 17
    end
  end
  inherited DetJumpMenu: TPopupMenu
    object mi_ReplaceOtherDesc: TMenuItem
      Caption = 'جايگزيني شرح طرف حسابها'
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
      Caption = 'تكرار سطر قبلي (Alt+Enter)'
    end
    object mi_ImportMatSet: TMenuItem
      Caption = 'افزودن كالاهاي يك مجموعه (Alt+Ins)'
    end
    object mi_AddMultiMat: TMenuItem
      Caption = 'افزودن چند كالا (Ctrl+Alt+I)'
    end
    object mi_AddMultiRetCFY: TMenuItem
      Caption = 'افزودن يکباره تعدادي برگشت دوره جاري'
    end
    object mi_AddMultiRetPFY: TMenuItem
      Caption = 'افزودن يکباره تعدادي برگشت دوره قبل'
    end
    object mi_ImportVQEInvArt: TMenuItem
      Caption = 'فراخواني برگه انبار وارده VQ'
    end
    object mi_ImportProformaInvPreTrans: TMenuItem
      Caption = 'فراخواني از درخواستهاي پيش فاكتور'
    end
  end
  object ArtOpsMenu: TPopupMenu
    object mi_CopyArt: TMenuItem
      Caption = 'كپي برگه (Ctrl+I)'
    end
    object mi_MultiEdit: TMenuItem
      Caption = 'اصلاح يكباره سطرها'
    end
    object mi_AutoBatch: TMenuItem
      Caption = 'تعيين خودكار بچ'
    end
    object mi_AutoSpDetPRK: TMenuItem
      Caption = 'تعيين خودکار مرجع شناسايي ويژه'
    end
    object mi_InvCostCross: TMenuItem
      Caption = 'كنترل متقابل بهاي سطرها'
    end
  end
  object OrderMenu: TPopupMenu
    object mi_OrderByTransKind: TMenuItem
      Caption = 'مرتبسازي سطرها بر اساس نوع رخداد'
    end
    object mi_OrderByMat: TMenuItem
      Caption = 'مرتبسازي سطرها بر اساس نوع رخداد و كد كالا'
    end
    object mi_Order: TMenuItem
      Caption = 'مرتبسازي دلخواه سطرها'
    end
    object mi_Reorder: TMenuItem
      Caption = 'بازسازي رديف سطرهاي برگه'
    end
  end
  object DedOppMenu: TPopupMenu
    object mi_AutoDedOpp: TMenuItem
      Caption = 'تعيين خودكار طرف حساب اختصاصي'
    end
    object mi_DelDedOpp: TMenuItem
      Caption = 'حذف طرف حساب اختصاصي'
    end
  end
end
