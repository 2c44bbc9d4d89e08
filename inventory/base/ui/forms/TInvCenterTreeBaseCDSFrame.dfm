inherited ChildFrame: TInvCenterTreeBaseCDSFrame
  Width = 560
  Height = 360
  inherited tb_Master: TToolBar
    inherited btn_Insert: TToolButton
      Hint = 'تعريف مركز جديد (Ins)'
    end
    inherited btn_Delete: TToolButton
      Hint = 'حذف مركز تحت مكان نما (Ctrl+Del)'
    end
  end
  object dbg_Centers: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 560
    Height = 310
    Align = alClient
    DataSetDef = InvCentersDD_DM.dsd_InvCenters
    TabOrder = 3
    Columns = <
      item
        Width = 60
        _FieldName = 'ic_Num'
      end
      item
        Width = 90
        _FieldName = 'ic_Code'
      end
      item
        Width = 220
        _FieldName = 'ic_Name'
      end
      item
        Width = 110
        _FieldName = 'ic_CDC'
      end
      item
        Width = 60
        _FieldName = 'ic_DCC'
      end
      item
        Width = 160
        _FieldName = 'ic_Roles'
      end>
  end
end
