inherited ChildFrame: TAccTreeCDSFrame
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
      Hint = 'برگشت به حساب سرگروه (-)'
      ImageIndex = 3
      OnClick = btn_PrevLevelClick
    end
    object btn_NextLevel: TToolButton
      Hint = 'احضار حسابهاي زيرگروه (+)'
      ImageIndex = 2
      OnClick = btn_NextLevelClick
    end
  end
  object pnl_Acc: TPanel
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
      Caption = 'چاپ درخت حسابها'
      OnClick = mi_PrintClick
    end
    object mi_PrintMain: TMenuItem
      Caption = 'چاپ فهرست حسابهاي کل'
      OnClick = mi_PrintClick
    end
    object mi_PrintLevel: TMenuItem
      Caption = 'چاپ فهرست حسابهاي يک سطح خاص'
      OnClick = mi_PrintClick
    end
    object mi_PrintLeaf: TMenuItem
      Caption = 'چاپ فهرست حسابهاي عملياتي (سطح آخر)'
      OnClick = mi_PrintClick
    end
    object mi_PrintG2: TMenuItem
      Caption = 'چاپ فهرست دو سطحي حسابها'
      OnClick = mi_PrintClick
    end
    object mi_PrintG3: TMenuItem
      Caption = 'چاپ فهرست سه سطحي حسابها'
      OnClick = mi_PrintClick
    end
  end
  object menu_TreeView: TPopupMenu
    OnPopup = menu_TreeViewPopup
    object mi_Drop: TMenuItem
      Caption = 'جابجايي يا كپي حساب(هاي) انتخاب شده به فهرست مقابل'
      OnClick = mi_DropClick
    end
    object mi_Delete: TMenuItem
      Caption = 'حذف حساب(هاي) انتخاب شده'
      OnClick = mi_DeleteClick
    end
    object mi_CopyInf: TMenuItem
      Caption = 'كپي مشخصات تكميلي حساب انتخاب شده به زيرگروه خود'
      OnClick = mi_CopyInfClick
    end
    object mi_SetDept: TMenuItem
      Caption = 'تعيين بخش (شعبه) حساب انتخاب شده و زيرگروه آن'
      Visible = False
      OnClick = mi_SetDeptClick
    end
    object mi_DetToAcc: TMenuItem
      Caption = 'كپي تفصيليهاي عملياتي به زيرگروه حساب انتخاب شده'
      Visible = False
      OnClick = mi_DetToAccClick
    end
    object mi_RenumChildren: TMenuItem
      Caption = 'شمارهگذاري مجدد حسابهای زیرگروه'
      OnClick = mi_RenumChildrenClick
    end
    object mi_SetTags: TMenuItem
      Caption = 'تعیین الگوی عملیات و برچسبها برای حساب(های) انتخاب شده'
      Visible = False
      OnClick = mi_SetTagsClick
    end
  end
end
