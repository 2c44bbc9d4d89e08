inherited ChildFrame: TWOrgUnitTreeCDSFrame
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
      Hint = 'برگشت به واحد سرگروه (-)'
      ImageIndex = 3
      OnClick = btn_PrevLevelClick
    end
    object btn_NextLevel: TToolButton
      Hint = 'احضار واحدهاي زيرگروه (+)'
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
      Caption = 'چاپ درخت واحدهاي سازماني'
      ShortCut = 16464
      OnClick = mi_PrintClick
    end
    object mi_PrintList: TMenuItem
      Caption = 'چاپ فهرست واحدهاي سازماني'
      OnClick = mi_PrintClick
    end
  end
  object menu_TreeView: TPopupMenu
    OnPopup = menu_TreeViewPopup
    object mi_Drop: TMenuItem
      Caption = 'جابجايي يا كپي واحد(هاي) انتخاب شده به فهرست مقابل'
      OnClick = mi_DropClick
    end
    object mi_Delete: TMenuItem
      Caption = 'حذف واحد(هاي) انتخاب شده'
      OnClick = mi_DeleteClick
    end
    object mi_RenumChildren: TMenuItem
      Caption = 'شمارهگذاري مجدد واحدهاي سازماني زیرگروه'
      OnClick = mi_RenumChildrenClick
    end
  end
end
