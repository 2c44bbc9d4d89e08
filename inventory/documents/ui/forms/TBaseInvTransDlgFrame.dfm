inherited ChildFrame: TBaseInvTransDlgFrame
  Width = 640
  Height = 420
  inherited tb_Detail: TToolBar
    object btn_DedOpp: TToolButton
      Hint = 'تعيين خودكار طرف حساب اختصاصي'
      ImageIndex = 10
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
