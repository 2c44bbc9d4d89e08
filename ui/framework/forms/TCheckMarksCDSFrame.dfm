inherited ChildFrame: TCheckMarksCDSFrame
  Width = 410
  Height = 360
  inherited pnl_Top: TNoScalePanel
    Visible = False
  end
  inherited tb_Master: TToolBar
    Visible = False
    inherited btn_GridEdit: TToolButton
      Down = True
    end
  end
  inherited tb_Detail: TToolBar
    Visible = False
  end
  object dbg_CheckMarks: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 410
    Height = 360
    Align = alClient
    DataSetDef = OrvaCltApp.dsd_CheckMarks
    TabOrder = 3
    Columns = <
      item
        Width = 60
        _FieldName = 'cm_Num'
      end
      item
        Width = 300
        _FieldName = 'cm_Name'
      end>
  end
  inherited FloatFormSpec: TFormSpec
  end
end
