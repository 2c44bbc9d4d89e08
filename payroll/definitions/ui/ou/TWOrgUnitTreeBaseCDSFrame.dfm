inherited ChildFrame: TWOrgUnitTreeBaseCDSFrame
  Width = 560
  Height = 360
  inherited tb_Master: TToolBar
    inherited btn_Insert: TToolButton
      Hint = 'تعريف واحد سازماني جديد (Ins)'
    end
    inherited btn_Delete: TToolButton
      Hint = 'حذف واحد سازماني تحت مكان نما (Ctrl+Del)'
    end
  end
  object dbg_OrgUnits: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 560
    Height = 310
    Align = alClient
    DataSetDef = WOrgUnitsDD_DM.dsd_WOrgUnits
    TabOrder = 3
    Columns = <
      item
        Width = 60
        _FieldName = 'ou_Num'
      end
      item
        Width = 90
        _FieldName = 'ou_Code'
      end
      item
        Width = 220
        _FieldName = 'ou_Name'
      end
      item
        Width = 110
        _FieldName = 'ou_CDC'
      end
      item
        Width = 60
        _FieldName = 'ou_DCC'
      end
      item
        Width = 140
        _FieldName = 'ou_DefDeptLUName'
      end>
  end
end
