inherited ChildFrame: TWTransKindsCDSFrame
  Width = 760
  Height = 420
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
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 370
    Align = alClient
    DataSetDef = WPrgsDD_DM.dsd_WTransKinds
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'trk_DisplayOrder'
      end
      item
        Width = 60
        _FieldName = 'trk_Code'
      end
      item
        Width = 200
        _FieldName = 'trk_Name'
      end
      item
        Width = 140
        _FieldName = 'trk_OName'
      end
      item
        Width = 70
        _FieldName = 'trk_DefSeries'
      end
      item
        Width = 90
        _FieldName = 'trk_IsContract'
      end
      item
        Width = 90
        _FieldName = 'trk_Restricted'
      end
      item
        Width = 160
        _FieldName = 'trk_Note'
      end>
  end
end
