inherited ChildFrame: TBaseInvArtDlgFrame
  Width = 640
  Height = 420
  inherited tb_Master: TToolBar
    object btn_GenOpp: TToolButton
      Hint = 'تعيين خودكار طرف حساب عمومي'
      ImageIndex = 10
    end
    object btn_EditArt: TToolButton
      Hint = 'تغيير نحوه كار با برگه از ملاحظه به اصلاح و بالعكس (F9)'
      ImageIndex = 8
      Style = tbsCheck
    end
  end
  object GenOppMenu: TPopupMenu
    object mi_AutoGenOpp: TMenuItem
      Caption = 'تعيين خودكار طرف حساب عمومي'
    end
    object mi_DelGenOpp: TMenuItem
      Caption = 'حذف طرف حساب عمومي'
    end
  end
end
