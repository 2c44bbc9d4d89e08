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
    object btn_MoveUp: TToolButton
      Hint = 'انتقال سطر به بالا'
      ImageIndex = 15
    end
    object btn_MoveDown: TToolButton
      Hint = 'انتقال سطر به پايين'
      ImageIndex = 16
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
    object mi_ImportVQEInvPreArt: TMenuItem
      Caption = 'فراخواني برگه درخواست وارده VQ'
    end
  end
end
