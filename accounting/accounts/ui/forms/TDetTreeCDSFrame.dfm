inherited ChildFrame: TDetTreeCDSFrame
  Width = 820
  Height = 480
  inherited tb_Master: TToolBar
    inherited btn_Print: TToolButton
      DropdownMenu = menu_Print
      Style = tbsDropDown
    end
    object sep_ChangeLevel: TToolButton
      Style = tbsSeparator
    end
    object btn_PrevLevel: TToolButton
      Hint = 'برگشت به تفصيلي سرگروه (-)'
      ImageIndex = 3
      OnClick = btn_PrevLevelClick
    end
    object btn_NextLevel: TToolButton
      Hint = 'احضار تفصيليهاي زيرگروه (+)'
      ImageIndex = 2
      OnClick = btn_NextLevelClick
    end
  end
  object pnl_Det: TPanel
    Left = 264
    Top = 0
    Width = 556
    Height = 480
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 4
  end
  object menu_Print: TPopupMenu
    object mi_PrintTree: TMenuItem
      Caption = 'چاپ درخت تفصيليها'
      OnClick = mi_PrintClick
    end
    object mi_PrintLevel: TMenuItem
      Caption = 'چاپ فهرست تفصيليهاي يک سطح خاص'
      OnClick = mi_PrintClick
    end
    object mi_PrintLeaf: TMenuItem
      Caption = 'چاپ فهرست تفصيليهاي عملياتي (سطح آخر)'
      OnClick = mi_PrintClick
    end
    object mi_PrintG2: TMenuItem
      Caption = 'چاپ فهرست دو سطحي تفصيليها'
      OnClick = mi_PrintClick
    end
    object mi_PrintG3: TMenuItem
      Caption = 'چاپ فهرست سه سطحي تفصيليها'
      OnClick = mi_PrintClick
    end
  end
  object menu_TreeView: TPopupMenu
    OnPopup = menu_TreeViewPopup
    object mi_Drop: TMenuItem
      Caption = 'جابجايي يا كپي تفصيلي(هاي) انتخاب شده به فهرست مقابل'
      OnClick = mi_DropClick
    end
    object mi_Delete: TMenuItem
      Caption = 'حذف تفصيلي(هاي) انتخاب شده'
      OnClick = mi_DeleteClick
    end
    object mi_CopyInf: TMenuItem
      Caption = 'كپي مشخصات تكميلي تفصيلي انتخاب شده به زيرگروه خود'
      OnClick = mi_CopyInfClick
    end
    object mi_SetDept: TMenuItem
      Caption = 'تعيين بخش (شعبه) تفصيلي انتخاب شده و زيرگروه آن'
      OnClick = mi_SetDeptClick
    end
    object mi_AccToDet: TMenuItem
      Caption = 'كپي حسابهاي عملياتي به زيرگروه تفصيلي انتخاب شده'
      OnClick = mi_AccToDetClick
    end
    object mi_RenumChildren: TMenuItem
      Caption = 'شمارهگذاري مجدد تفصيليهاي زیرگروه'
      OnClick = mi_RenumChildrenClick
    end
  end
end
