inherited ChildFrame: TMatTreeCDSFrame
  Width = 820
  Height = 480
  inherited tb_Master: TToolBar
    inherited btn_Print: TToolButton
      DropdownMenu = menu_Print
      Style = tbsDropDown
      OnClick = mi_PrintClick
    end
    object sep_ChangeLevel: TToolButton
      Style = tbsSeparator
    end
    object btn_PrevLevel: TToolButton
      Hint = 'برگشت به كالاي سرگروه (-)'
      ImageIndex = 3
      OnClick = btn_PrevLevelClick
    end
    object btn_NextLevel: TToolButton
      Hint = 'احضار كالاهاي زيرگروه (+)'
      ImageIndex = 2
      OnClick = btn_NextLevelClick
    end
  end
  object pnl_Clt: TPanel
    Left = 264
    Top = 0
    Width = 556
    Height = 480
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 4
  end
  inherited JumpMenu: TPopupMenu
    object mi_ReplaceUnit: TMenuItem
      Caption = 'جستجو و جايگزيني در واحد كالا'
      OnClick = mi_ReplaceUnitClick
    end
  end
  object menu_Print: TPopupMenu
    object mi_PrintTree: TMenuItem
      Caption = 'چاپ درخت كالاها'
      ShortCut = 16464
      OnClick = mi_PrintClick
    end
    object mi_PrintList: TMenuItem
      Caption = 'چاپ فهرست كالاها'
      OnClick = mi_PrintClick
    end
  end
  object menu_TreeView: TPopupMenu
    OnPopup = menu_TreeViewPopup
    object mi_Drop: TMenuItem
      Caption = 'جابجايي يا كپي كالا(هاي) انتخاب شده به فهرست مقابل'
      OnClick = mi_DropClick
    end
    object mi_Delete: TMenuItem
      Caption = 'حذف كالا(ها)ي انتخاب شده'
      OnClick = mi_DeleteClick
    end
    object mi_MatStockRel: TMenuItem
      Caption = 'ارتباط دادن كالا(ها)ي انتخاب شده با يك انبار'
      OnClick = mi_MatStockRelClick
    end
    object mi_MatMinorUnit: TMenuItem
      Caption = 'تعریف واحد فرعی برای كالا(ها)ي انتخاب شده'
      OnClick = mi_MatMinorUnitClick
    end
    object mi_SetFinPat: TMenuItem
      Caption = 'تعيين الگوي عمليات مالي انبار براي كالاي انتخاب شده و زيرگروه آن'
      OnClick = mi_SetFinPatClick
    end
    object mi_SetSalesFinPat: TMenuItem
      Caption = 'تعيين الگوي عمليات مالي فروش براي كالاي انتخاب شده و زيرگروه آن'
      OnClick = mi_SetSalesFinPatClick
    end
    object mi_SetSalesDet: TMenuItem
      Caption = 'تعيين تفصيلي فروش براي كالاي انتخاب شده و زيرگروه آن'
      OnClick = mi_SetSalesDetClick
    end
    object mi_SetIsServiceCond: TMenuItem
      Caption = 'تعيين نوع (کالا يا خدمت) براي كالاي انتخاب شده و زيرگروه آن'
      object mi_SetISNotDefined: TMenuItem
        Caption = 'تعيين نشده'
        OnClick = mi_SetIsServiceClick
      end
      object mi_SetISMat: TMenuItem
        Caption = 'كالا'
        OnClick = mi_SetIsServiceClick
      end
      object mi_SetISService: TMenuItem
        Caption = 'خدمت'
        OnClick = mi_SetIsServiceClick
      end
    end
    object mi_SetIsSellableCond: TMenuItem
      Caption = 'تعيين قابليت فروش براي كالاي انتخاب شده و زيرگروه آن'
      object mi_SetIsSellable: TMenuItem
        Caption = 'قابل فروش'
        OnClick = mi_SetIsSellableClick
      end
      object mi_SetIsNotSellable: TMenuItem
        Caption = 'غيرقابل فروش'
        OnClick = mi_SetIsSellableClick
      end
    end
    object mi_DetToMat: TMenuItem
      Caption = 'كپي تفصيليهاي عملياتي به زيرگروه كالاي انتخاب شده'
      OnClick = mi_DetToMatClick
    end
    object mi_RenumChildren: TMenuItem
      Caption = 'شمارهگذاري مجدد کالاهاي زیرگروه'
      OnClick = mi_RenumChildrenClick
    end
  end
end
