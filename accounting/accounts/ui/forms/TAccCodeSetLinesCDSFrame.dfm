inherited ChildFrame: TAccCodeSetLinesCDSFrame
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
    Visible = False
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
      DataSetDef = CodeSetDD_DM.dsd_AccCodeSets
      FieldName = 'acs_Name'
    end
    object edt_OName: TZfdDBEdit
      Left = 8
      Top = 36
      Width = 400
      Height = 21
      TabOrder = 1
      BoundLabel.Caption = 'نام ديگر (لاتين) مجموعه'
      BoundLabel.Exists = True
      DataSetDef = CodeSetDD_DM.dsd_AccCodeSets
      FieldName = 'acs_OName'
    end
  end
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 114
    Width = 640
    Height = 346
    Align = alClient
    DataSetDef = CodeSetDD_DM.dsd_AccCodeSetLines
    TabOrder = 4
    Columns = <
      item
        Width = 40
        _FieldName = 'acsl_DisplayOrder'
      end
      item
        Width = 150
        _FieldName = 'acsl_SrchStr'
      end
      item
        Width = 250
        _FieldName = 'acsl_Desc'
      end
      item
        Width = 180
        _FieldName = 'acsl_ODesc'
      end>
  end
  object InsertMenu: TPopupMenu
    object mi_InsertAtCursor: TMenuItem
      Caption = 'افزودن سطر در محل مكان نما'
    end
    object mi_AppendAtEnd: TMenuItem
      Caption = 'افزودن سطر در انتهاي مجموعه'
    end
    object mi_AppendOtherSet: TMenuItem
      Caption = 'افزودن محتويات يك مجموعه ديگر'
    end
    object mi_CopyPrevLine: TMenuItem
      Caption = 'افزودن سطر جديد با كپي از سطر قبلي'
    end
  end
  object OrderMenu: TPopupMenu
    object mi_OrderByPattern: TMenuItem
      Caption = 'مرتب كردن سطرهاي مجموعه بر حسب الگوى كد'
    end
    object mi_OrderByDesc: TMenuItem
      Caption = 'مرتب كردن بر حسب شرح'
    end
    object mi_Rebuild: TMenuItem
      Caption = 'بازسازي رديف سطرهاي مجموعه'
    end
  end
  inherited FloatFormSpec: TFormSpec
  end
end
