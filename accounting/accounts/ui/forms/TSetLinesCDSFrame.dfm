inherited ChildFrame: TSetLinesCDSFrame
  Width = 640
  Height = 460
  inherited tb_Master: TToolBar
    inherited btn_Delete: TToolButton
      Visible = False
    end
    inherited btn_Insert: TToolButton
      Visible = False
    end
    inherited btn_GridEdit: TToolButton
      Visible = False
    end
    inherited btn_EditByDlg: TToolButton
      Visible = False
    end
    inherited btn_View: TToolButton
      Visible = False
    end
    inherited btn_SaveAndNew: TToolButton
      Visible = False
    end
    inherited btn_Print: TToolButton
      Visible = False
    end
    inherited btn_Options: TToolButton
      Visible = False
    end
    inherited sep_Options: TToolButton
      Visible = False
    end
    inherited btn_LastPage: TToolButton
      Visible = False
    end
    inherited btn_NextPage: TToolButton
      Visible = False
    end
    inherited btn_PrevPage: TToolButton
      Visible = False
    end
    inherited btn_FirstPage: TToolButton
      Visible = False
    end
    inherited sep_Page: TToolButton
      Visible = False
    end
    inherited pnl_PageNum: TPanel
      Visible = False
    end
    object btn_InsertMenu: TToolButton
      Hint = 'افزودن سطر'
      ImageIndex = 7
      Style = tbsDropDown
      DropdownMenu = InsertMenu
    end
    object btn_OrderMenu: TToolButton
      Hint = 'مرتبسازي'
      ImageIndex = 10
      Style = tbsDropDown
      DropdownMenu = OrderMenu
    end
    object btn_LineUp: TToolButton
      Hint = 'انتقال سطر به بالا (Ctrl+Up)'
      ImageIndex = 2
    end
    object btn_LineDown: TToolButton
      Hint = 'انتقال سطر به پايين (Ctrl+Down)'
      ImageIndex = 1
    end
  end
  inherited tb_Detail: TToolBar
    inherited btn_DetDelete: TToolButton
      Hint = 'حذف سطر تحت مكان نما (Ctrl+Del)'
    end
    inherited btn_DetInsert: TToolButton
      Hint = 'افزودن سطر در محل مكان نما (Ins)'
    end
    inherited btn_DetEditByDlg: TToolButton
      Hint = 'اصلاح سطر تحت مكان نما (Enter)'
      Visible = True
    end
  end
  object pnl_Set: TPanel
    Left = 0
    Top = 50
    Width = 640
    Height = 64
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 3
    object edt_Name: TZfdDBEdit
      Left = 8
      Top = 8
      Width = 400
      Height = 21
      TabOrder = 0
      BoundLabel.Caption = 'نام مجموعه'
      BoundLabel.Exists = True
    end
    object edt_OtherName: TZfdDBEdit
      Left = 8
      Top = 36
      Width = 400
      Height = 21
      TabOrder = 1
      BoundLabel.Caption = 'نام ديگر (لاتين) مجموعه'
      BoundLabel.Exists = True
    end
  end
  object InsertMenu: TPopupMenu
    object mi_InsertAtCursor: TMenuItem
    end
    object mi_Append: TMenuItem
    end
    object mi_MultiAppend: TMenuItem
    end
    object mi_AppendAnotherSet: TMenuItem
      Caption = 'افزودن محتويات يك مجموعه ديگر'
    end
  end
  object OrderMenu: TPopupMenu
    object mi_OrderByCode: TMenuItem
    end
    object mi_OrderByName: TMenuItem
    end
    object mi_OrderByLevelAndName: TMenuItem
    end
    object mi_CheckDependancy: TMenuItem
    end
    object mi_Rebuild: TMenuItem
      Caption = 'بازسازي رديف سطرهاي مجموعه'
    end
  end
  inherited FloatFormSpec: TFormSpec
  end
end
