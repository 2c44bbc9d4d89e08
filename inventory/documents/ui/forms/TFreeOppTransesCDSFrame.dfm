inherited ChildFrame: TFreeOppTransesCDSFrame
  Width = 760
  Height = 420
  inherited tb_Master: TToolBar
    object btn_MoveUp: TToolButton
      Hint = 'انتقال سطر به بالا'
      ImageIndex = 15
    end
    object btn_MoveDown: TToolButton
      Hint = 'انتقال سطر به پايين'
      ImageIndex = 16
    end
    object btn_Order: TToolButton
      Hint = 'مرتب سازي سطرها'
      ImageIndex = 17
    end
  end
  object OrderMenu: TPopupMenu
    object mi_OrderByIsCre: TMenuItem
      Caption = 'به ترتيب نوع مبلغ (بدهكار و بستانكار)'
    end
    object mi_OrderByAcc: TMenuItem
      Caption = 'به ترتيب كد حساب و نوع مبلغ'
    end
    object mi_Order: TMenuItem
      Caption = 'به ترتيب دلخواه'
    end
    object mi_OrderSep: TMenuItem
      Caption = '-'
    end
    object mi_Reorder: TMenuItem
      Caption = 'بازسازي رديف سطرهاي سند'
    end
  end
end
