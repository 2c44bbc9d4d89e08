inherited ChildFrame: TMatReplCDSFrame
  Width = 560
  Height = 360
  inherited tb_Master: TToolBar
    inherited sep_FilterBtn: TToolButton
      Visible = False
    end
    inherited btn_Filter: TToolButton
      Visible = False
    end
  end
  object dbg_Repl: TZfdDBGrid
    Left = 0
    Top = 26
    Width = 560
    Height = 334
    Align = alClient
    DataSetDef = MatsDD_DM.dsd_MatRepl
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'nmtrp_DisplayOrder'
      end
      item
        Width = 110
        _FieldName = 'nmtrp_MatCode'
      end
      item
        Width = 220
        _FieldName = 'nmtrp_MatName'
      end
      item
        Width = 90
        _FieldName = 'nmtrp_MatPartNum'
      end
      item
        Width = 120
        _FieldName = 'nmtrp_MatOName'
      end>
  end
end
