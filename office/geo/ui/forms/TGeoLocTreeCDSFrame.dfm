inherited ChildFrame: TGeoLocTreeCDSFrame
  Width = 820
  Height = 480
  inherited tb_Master: TToolBar
    inherited btn_Print: TToolButton
      DropdownMenu = menu_Print
      Style = tbsDropDown
    end
    inherited btn_EditByDlg: TToolButton
      Hint = 'اصلاح محل تحت مكان نما با محاوره (Shift+Enter)'
    end
    object sep_ChangeLevel: TToolButton
      Style = tbsSeparator
    end
    object btn_PrevLevel: TToolButton
      Hint = 'برگشت به محل سرگروه (-)'
      ImageIndex = 3
      OnClick = btn_PrevLevelClick
    end
    object btn_NextLevel: TToolButton
      Hint = 'احضار محلهاي زيرگروه (+)'
      ImageIndex = 2
      OnClick = btn_NextLevelClick
    end
    object btn_Map: TToolButton
      Hint = 'انتخاب مختصات (عرض و طول) جغرافیایی از نقشه گوگل'
      ImageIndex = 4
      OnClick = btn_MapClick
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
      Caption = 'چاپ درخت محلهاي جغرافيايي'
      ShortCut = 16464
      OnClick = mi_PrintClick
    end
    object mi_PrintList: TMenuItem
      Caption = 'چاپ فهرست محلهاي جغرافيايي'
      OnClick = mi_PrintClick
    end
  end
  object menu_TreeView: TPopupMenu
    OnPopup = menu_TreeViewPopup
    object mi_Drop: TMenuItem
      Caption = 'جابجايي يا كپي محل(هاي) انتخاب شده به فهرست مقابل'
      OnClick = mi_DropClick
    end
    object mi_Delete: TMenuItem
      Caption = 'حذف محل(هاي) انتخاب شده'
      OnClick = mi_DeleteClick
    end
    object mi_SetStateCat: TMenuItem
      Caption = 'تعيين تقسيمات كشوري براي محلهاي جغرافيايي زيرگروه'
      OnClick = mi_SetStateCatClick
    end
    object mi_RenumChildren: TMenuItem
      Caption = 'شمارهگذاري مجدد محلهاي جغرافيايي زیرگروه'
      OnClick = mi_RenumChildrenClick
    end
  end
end
