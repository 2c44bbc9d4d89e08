inherited ChildFrame: TInvCenterTreeCDSFrame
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
      Hint = 'برگشت به مركز سرگروه (-)'
      ImageIndex = 3
      OnClick = btn_PrevLevelClick
    end
    object btn_NextLevel: TToolButton
      Hint = 'احضار مراكز زيرگروه (+)'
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
  object menu_Print: TPopupMenu
    object mi_PrintTree: TMenuItem
      Caption = 'چاپ درخت مراكز'
      ShortCut = 16464
      OnClick = mi_PrintClick
    end
    object mi_PrintList: TMenuItem
      Caption = 'چاپ فهرست مراكز'
      OnClick = mi_PrintClick
    end
  end
  object menu_TreeView: TPopupMenu
    OnPopup = menu_TreeViewPopup
    object mi_Drop: TMenuItem
      Caption = 'جابجايي يا كپي مركز(هاي) انتخاب شده به فهرست مقابل'
      OnClick = mi_DropClick
    end
    object mi_Delete: TMenuItem
      Caption = 'حذف مركز(هاي) انتخاب شده'
      OnClick = mi_DeleteClick
    end
    object mi_SetDet: TMenuItem
      Caption = 'تعيين تفصيلي براي مركز انتخاب شده و زيرگروه آن'
      OnClick = mi_SetDetClick
    end
    object mi_SetSCGs: TMenuItem
      Caption = 'تعيين گروه محاسباتي فروش براي مركز انتخاب شده و زيرگروه آن'
      OnClick = mi_SetSCGsClick
    end
    object mi_SetRoles: TMenuItem
      Caption = 'تعيين نقش براي مركز انتخاب شده و زيرگروه آن'
      OnClick = mi_SetRolesClick
    end
    object mi_DetToIC: TMenuItem
      Caption = 'كپي تفصيليهاي عملياتي به زيرگروه مركز انتخاب شده'
      OnClick = mi_DetToICClick
    end
    object mi_RenumChildren: TMenuItem
      Caption = 'شمارهگذاري مجدد مراکز زیرگروه'
      OnClick = mi_RenumChildrenClick
    end
  end
end
