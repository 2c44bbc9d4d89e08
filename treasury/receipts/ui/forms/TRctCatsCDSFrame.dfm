inherited ChildFrame: TRctCatsCDSFrame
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
    DataSetDef = RctDD_DM.dsd_RctCats
    TabOrder = 3
    Columns = <
      item
        Width = 60
        _FieldName = 'rcc_Code'
      end
      item
        Width = 180
        _FieldName = 'rcc_Name'
      end
      item
        Width = 140
        _FieldName = 'rcc_OName'
      end
      item
        Width = 90
        _FieldName = 'rcc_DDKind'
      end
      item
        Width = 170
        _FieldName = 'pmd_Desc'
      end
      item
        Width = 90
        _FieldName = 'rcc_Series'
      end
      item
        Width = 160
        _FieldName = 'rcc_Note'
      end>
  end
end
