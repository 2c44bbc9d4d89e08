inherited ChildFrame: TStocksCDSFrame
  Width = 640
  Height = 400
  inherited tb_Master: TToolBar
    inherited sep_FilterBtn: TToolButton
      Visible = False
    end
    inherited btn_Filter: TToolButton
      Visible = False
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب سطر تحت مكان نما (Enter)'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
  end
  object dbg_Stocks: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 640
    Height = 350
    Align = alClient
    DataSetDef = StocksDD_DM.dsd_Stocks
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'st_DisplayOrder'
      end
      item
        Width = 60
        _FieldName = 'st_Code'
      end
      item
        Width = 200
        _FieldName = 'st_Name'
      end
      item
        Width = 120
        _FieldName = 'st_OName'
      end
      item
        Width = 80
        _FieldName = 'st_Restricted'
      end
      item
        Width = 80
        _FieldName = 'st_IsSellable'
      end
      item
        Width = 90
        _FieldName = 'st_DetCode'
      end
      item
        Width = 160
        _FieldName = 'st_DetName'
      end>
  end
end
