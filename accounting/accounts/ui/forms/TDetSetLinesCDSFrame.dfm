inherited ChildFrame: TDetSetLinesCDSFrame
  inherited pnl_Set: TPanel
    inherited edt_Name: TZfdDBEdit
      DataSetDef = DetSetDD_DM.dsd_DetSets
      FieldName = 'ds_Name'
    end
    inherited edt_OtherName: TZfdDBEdit
      DataSetDef = DetSetDD_DM.dsd_DetSets
      FieldName = 'ds_OtherName'
    end
  end
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 114
    Width = 640
    Height = 346
    Align = alClient
    DataSetDef = DetSetDD_DM.dsd_DetSetLines
    TabOrder = 4
    Columns = <
      item
        Width = 40
        _FieldName = 'dsl_DisplayOrder'
      end
      item
        Width = 120
        _FieldName = 'det_Code'
      end
      item
        Width = 240
        _FieldName = 'det_Name'
      end
      item
        Width = 160
        _FieldName = 'det_OtherName'
      end>
  end
  inherited InsertMenu: TPopupMenu
    inherited mi_InsertAtCursor: TMenuItem
      Caption = 'افزودن تفصيلي در محل مكان نما'
    end
    inherited mi_Append: TMenuItem
      Caption = 'افزودن تفصيلي در انتهاي مجموعه'
    end
    inherited mi_MultiAppend: TMenuItem
      Caption = 'افزودن يكباره تعدادي تفصيلي'
    end
  end
  inherited OrderMenu: TPopupMenu
    inherited mi_OrderByCode: TMenuItem
      Caption = 'مرتب كردن سطرهاي مجموعه بر حسب كد تفصيلي'
    end
    inherited mi_OrderByName: TMenuItem
      Caption = 'مرتب كردن بر حسب نام تفصيلي'
    end
    inherited mi_OrderByLevelAndName: TMenuItem
      Caption = 'مرتب كردن برحسب نام با حفظ سطوح تفصيليها'
    end
    inherited mi_CheckDependancy: TMenuItem
      Caption = 'بررسي تفصيليهاي تكراري يا وابسته به هم'
    end
  end
end
