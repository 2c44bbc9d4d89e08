inherited ChildFrame: TWEnumGroupsCDSFrame
  Width = 760
  Height = 420
  inherited tb_Master: TToolBar
    inherited sep_FilterBtn: TToolButton
      Visible = False
    end
    inherited btn_Filter: TToolButton
      Visible = False
    end
    object btn_EditMode: TToolButton
      Hint = 'ويرايش گروههاي معينکننده (F9)'
      ImageIndex = 8
      Style = tbsCheck
      OnClick = btn_EditModeClick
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
    DataSetDef = WEnumsDD_DM.dsd_WEnumGroups
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'eg_Order'
      end
      item
        Width = 60
        _FieldName = 'eg_Code'
      end
      item
        Width = 220
        _FieldName = 'eg_Name'
      end
      item
        Width = 160
        _FieldName = 'eg_OName'
      end
      item
        Width = 90
        _FieldName = 'eg_HasLookup'
      end
      item
        Width = 160
        _FieldName = 'eg_Note'
      end>
  end
end
