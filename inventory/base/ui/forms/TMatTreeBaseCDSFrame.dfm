inherited ChildFrame: TMatTreeBaseCDSFrame
  Width = 600
  Height = 360
  inherited tb_Master: TToolBar
    inherited btn_Insert: TToolButton
      Hint = 'تعريف كالاي جديد (Ins)'
    end
    inherited btn_Delete: TToolButton
      Hint = 'حذف كالاي تحت مكان نما (Ctrl+Del)'
    end
    inherited btn_EditByDlg: TToolButton
      Hint = 'اصلاح كالاي تحت مكان نما با محاوره (Shift+Enter)'
    end
    object btn_MatStockRel: TToolButton
      Hint = 'ارتباط كالا با انبارها (Ctrl+R)'
      ImageIndex = 10
      OnClick = btn_MatStockRelClick
    end
    object btn_MatStdPrices: TToolButton
      Hint = 'بهاي استاندارد كالا'
      ImageIndex = 10
      OnClick = btn_MatStdPricesClick
    end
    object btn_MatMinorUnits: TToolButton
      Hint = 'واحدهاي فرعي كالا (Ctrl+U)'
      ImageIndex = 10
      OnClick = btn_MatMinorUnitsClick
    end
  end
  object dbg_Mats: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 600
    Height = 310
    Align = alClient
    DataSetDef = MatsDD_DM.dsd_Mats
    TabOrder = 3
    Columns = <
      item
        Width = 60
        _FieldName = 'mat_Num'
      end
      item
        Width = 90
        _FieldName = 'mat_Code'
      end
      item
        Width = 220
        _FieldName = 'mat_Name'
      end
      item
        Width = 110
        _FieldName = 'mat_CDC'
      end
      item
        Width = 80
        _FieldName = 'mat_Unit'
      end>
  end
end
