inherited ChildFrame: TAccSetLinesCDSFrame
  inherited pnl_Set: TPanel
    inherited edt_Name: TZfdDBEdit
      DataSetDef = AccSetDD_DM.dsd_AccSets
      FieldName = 'as_Name'
    end
    inherited edt_OtherName: TZfdDBEdit
      DataSetDef = AccSetDD_DM.dsd_AccSets
      FieldName = 'as_OtherName'
    end
  end
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 114
    Width = 640
    Height = 346
    Align = alClient
    DataSetDef = AccSetDD_DM.dsd_AccSetLines
    TabOrder = 4
    Columns = <
      item
        Width = 40
        _FieldName = 'asl_DisplayOrder'
      end
      item
        Width = 120
        _FieldName = 'acc_Code'
      end
      item
        Width = 240
        _FieldName = 'acc_Name'
      end
      item
        Width = 160
        _FieldName = 'acc_OtherName'
      end>
  end
  inherited InsertMenu: TPopupMenu
    inherited mi_InsertAtCursor: TMenuItem
      Caption = 'افزودن حساب در محل مكان نما'
    end
    inherited mi_Append: TMenuItem
      Caption = 'افزودن حساب در انتهاي مجموعه'
    end
    inherited mi_MultiAppend: TMenuItem
      Caption = 'افزودن يكباره تعدادي حساب'
    end
  end
  inherited OrderMenu: TPopupMenu
    inherited mi_OrderByCode: TMenuItem
      Caption = 'مرتب كردن سطرهاي مجموعه بر حسب كد حساب'
    end
    inherited mi_OrderByName: TMenuItem
      Caption = 'مرتب كردن بر حسب نام حساب'
    end
    inherited mi_OrderByLevelAndName: TMenuItem
      Caption = 'مرتب كردن برحسب نام با حفظ سطوح حسابها'
    end
    inherited mi_CheckDependancy: TMenuItem
      Caption = 'بررسي حسابهاي تكراري يا وابسته به هم'
    end
  end
end
