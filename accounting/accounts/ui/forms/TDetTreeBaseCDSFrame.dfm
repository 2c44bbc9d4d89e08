inherited ChildFrame: TDetTreeBaseCDSFrame
  Width = 520
  Height = 360
  inherited tb_Master: TToolBar
    object btn_AddedInf: TToolButton
      Hint = 'تدوين اطلاعات تکميلي تفصيلي تحت مکان نما (Ctrl+R)'
      ImageIndex = 10
      OnClick = btn_AddedInfClick
    end
  end
  object dbg_Dets: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 520
    Height = 310
    Align = alClient
    DataSetDef = DetTreeDD_DM.dsd_DetTree
    TabOrder = 3
    Columns = <
      item
        Width = 60
        _FieldName = 'det_Num'
      end
      item
        Width = 90
        _FieldName = 'det_Code'
      end
      item
        Width = 220
        _FieldName = 'det_Name'
      end
      item
        Width = 110
        _FieldName = 'det_ChildrenDigitCount'
      end
      item
        Width = 60
        _FieldName = 'det_DashChildrenCode'
      end
      item
        Width = 100
        _FieldName = 'det_Kind'
      end
      item
        Width = 60
        _FieldName = 'det_DeptFree'
      end
      item
        Width = 120
        _FieldName = 'det_DeptName'
      end>
  end
end
