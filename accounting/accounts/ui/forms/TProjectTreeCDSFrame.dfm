inherited ChildFrame: TProjectTreeCDSFrame
  Width = 820
  Height = 480
  inherited tb_Master: TToolBar
    inherited btn_View: TToolButton
      Visible = False
    end
  end
  inherited tb_Detail: TToolBar
    Visible = False
  end
  object pnl_Det: TPanel
    Left = 264
    Top = 0
    Width = 556
    Height = 480
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 4
    object dbg_Projects: TZfdDBGrid
      Left = 0
      Top = 30
      Width = 556
      Height = 450
      Align = alClient
      DataSetDef = OrvaCltApp.dsd_ProjectTree
      TabOrder = 1
      Columns = <
        item
          Width = 60
          _FieldName = 'det_Num'
        end
        item
          Width = 180
          _FieldName = 'det_Name'
        end
        item
          Width = 100
          _FieldName = 'det_Code'
        end
        item
          Width = 80
          _FieldName = 'prj_Num'
        end
        item
          Width = 160
          _FieldName = 'prj_Subject'
        end
        item
          Width = 80
          _FieldName = 'prj_StDate'
        end
        item
          Width = 80
          _FieldName = 'prj_EndDate'
        end>
    end
  end
  inherited FloatFormSpec: TFormSpec
  end
end
