inherited ChildFrame: TWOtherPrgsCDSFrame
  Width = 760
  Height = 420
  inherited tb_Master: TToolBar
    inherited sep_FilterBtn: TToolButton
      Visible = False
    end
    inherited btn_Filter: TToolButton
      Visible = False
    end
    object btn_EditPrg: TToolButton
      ImageIndex = 27
      Visible = False
      OnClick = btn_EditPrgClick
    end
    object btn_Symbols: TToolButton
      ImageIndex = 10
      OnClick = btn_SymbolsClick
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
    DataSetDef = WPrgsDD_DM.dsd_WOtherPrgs
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'op_Order'
      end
      item
        Width = 60
        _FieldName = 'op_Code'
      end
      item
        Width = 200
        _FieldName = 'op_Name'
      end
      item
        Width = 140
        _FieldName = 'op_OName'
      end
      item
        Width = 120
        _FieldName = 'op_InserterName'
      end
      item
        Width = 120
        _FieldName = 'op_DateTime'
      end
      item
        Width = 120
        _FieldName = 'op_ModifierName'
      end
      item
        Width = 120
        _FieldName = 'op_ModifyDateTime'
      end
      item
        Width = 90
        _FieldName = 'op_SrcSize'
      end
      item
        Width = 90
        _FieldName = 'op_ZexSize'
      end
      item
        Width = 160
        _FieldName = 'op_Note'
      end>
  end
end
