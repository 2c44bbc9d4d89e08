inherited ChildFrame: TOpCentersCDSFrame
  Width = 760
  Height = 420
  inherited tb_Master: TToolBar
    inherited btn_Insert: TToolButton
      DropdownMenu = InsertMenu
      Style = tbsDropDown
    end
    inherited btn_View: TToolButton
      DropdownMenu = ViewMenu
      Style = tbsDropDown
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب سطر تحت مكان نما (Enter)'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 370
    Align = alClient
    DataSetDef = OpCentersDD_DM.dsd_OpCenters
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'op_Order'
      end
      item
        Width = 80
        _FieldName = 'op_Code'
      end
      item
        Width = 200
        _FieldName = 'op_Name'
      end
      item
        Width = 90
        _FieldName = 'op_Kind'
      end
      item
        Width = 140
        _FieldName = 'op_OName'
      end
      item
        Width = 120
        _FieldName = 'op_BankName'
      end
      item
        Width = 100
        _FieldName = 'op_BankBranch'
      end
      item
        Width = 110
        _FieldName = 'op_BankAccKind'
      end
      item
        Width = 120
        _FieldName = 'op_BankAccNum'
      end
      item
        Width = 160
        _FieldName = 'op_PersonInCharge'
      end
      item
        Width = 160
        _FieldName = 'op_RefStr'
      end>
  end
  object InsertMenu: TPopupMenu
    object mi_Insert: TMenuItem
      Caption = 'افزودن مرکز عمليات جديد'
      OnClick = btn_InsertClick
    end
    object mi_Copy: TMenuItem
      Caption = 'کپي مرکز عمليات قبلي'
      OnClick = mi_CopyClick
    end
  end
  object ViewMenu: TPopupMenu
    object mi_AccPacks: TMenuItem
      Caption = 'فهرست نهادهاي مرکز تحت مکاننما'
      OnClick = btn_ViewClick
    end
    object mi_ChequeBooks: TMenuItem
      Caption = 'فهرست دسته چکهاي مرکز تحت مکاننما'
      OnClick = mi_ChequeBooksClick
    end
  end
end
