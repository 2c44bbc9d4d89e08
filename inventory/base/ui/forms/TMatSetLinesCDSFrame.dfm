inherited ChildFrame: TMatSetLinesCDSFrame
  inherited tb_Master: TToolBar
    object btn_DelMenu: TToolButton
      Hint = 'حذف سطرها'
      ImageIndex = 8
      Style = tbsDropDown
      DropdownMenu = DeleteMenu
    end
  end
  inherited pnl_Set: TPanel
    inherited edt_Name: TZfdDBEdit
      DataSetDef = MatSetDD_DM.dsd_MatSets
      FieldName = 'ms_Name'
    end
    inherited edt_OtherName: TZfdDBEdit
      DataSetDef = MatSetDD_DM.dsd_MatSets
      FieldName = 'ms_OName'
    end
  end
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 114
    Width = 640
    Height = 346
    Align = alClient
    DataSetDef = MatSetDD_DM.dsd_MatSetLines
    TabOrder = 4
    Columns = <
      item
        Width = 40
        _FieldName = 'msl_DisplayOrder'
      end
      item
        Width = 110
        _FieldName = 'msl_MatCode'
      end
      item
        Width = 220
        _FieldName = 'msl_MatName'
      end
      item
        Width = 160
        _FieldName = 'msl_MatOName'
      end
      item
        Width = 40
        _FieldName = 'msl_MatLevel'
      end
      item
        Width = 60
        _FieldName = 'msl_IsService'
      end
      item
        Width = 80
        _FieldName = 'msl_Amount'
      end
      item
        Width = 70
        _FieldName = 'msl_MatUnitName'
      end
      item
        Width = 160
        _FieldName = 'msl_Desc'
      end>
  end
  inherited InsertMenu: TPopupMenu
    inherited mi_InsertAtCursor: TMenuItem
      Caption = 'افزودن سطر در محل مكان نما'
    end
    inherited mi_Append: TMenuItem
      Caption = 'افزودن سطر در انتهاي مجموعه'
    end
    inherited mi_MultiAppend: TMenuItem
      Caption = 'افزودن يكباره تعدادي سطر'
    end
  end
  inherited OrderMenu: TPopupMenu
    inherited mi_OrderByCode: TMenuItem
      Caption = 'مرتب كردن سطرهاي مجموعه بر حسب كد'
    end
    inherited mi_OrderByName: TMenuItem
      Caption = 'مرتب كردن بر حسب نام'
    end
    inherited mi_OrderByLevelAndName: TMenuItem
      Caption = 'مرتب كردن برحسب نام با حفظ سطح'
    end
    inherited mi_CheckDependancy: TMenuItem
      Caption = 'بررسي سطرهاي تكراري يا وابسته به هم'
    end
  end
  object DeleteMenu: TPopupMenu
    object mi_DetDelete: TMenuItem
      Caption = 'حذف سطر تحت مكان نما'
    end
    object mi_DelIsMat: TMenuItem
      Caption = 'حذف سطرهاي از نوع "كالا"'
    end
    object mi_DelIsService: TMenuItem
      Caption = 'حذف سطرهاي از نوع "خدمت"'
    end
    object mi_DelIsNotDefined: TMenuItem
      Caption = 'حذف سطرهاي از نوع "تعيين نشده"'
    end
  end
end
