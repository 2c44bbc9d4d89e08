inherited ChildFrame: TInvArtDescRulesCDSFrame
  Width = 760
  Height = 420
  inherited tb_Master: TToolBar
    inherited sep_FilterBtn: TToolButton
      Visible = False
    end
    inherited btn_Filter: TToolButton
      Visible = False
    end
  end
  object dbg_InvArtDescRules: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 370
    Align = alClient
    DataSetDef = InvArtDescRulesDD_DM.dsd_InvArtDescRules
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'iadr_DisplayOrder'
      end
      item
        Width = 50
        _FieldName = 'iadr_Code'
      end
      item
        Width = 160
        _FieldName = 'iadr_Name'
      end
      item
        Width = 90
        _FieldName = 'iadr_InvArtClass'
      end
      item
        Width = 70
        _FieldName = 'iadr_StInvArtKindCode'
      end
      item
        Width = 70
        _FieldName = 'iadr_EndInvArtKindCode'
      end
      item
        Width = 70
        _FieldName = 'iadr_StStockCode'
      end
      item
        Width = 70
        _FieldName = 'iadr_EndStockCode'
      end
      item
        Width = 80
        _FieldName = 'iadr_CenterCodePat'
      end
      item
        Width = 80
        _FieldName = 'iadr_AccCode'
      end
      item
        Width = 140
        _FieldName = 'iadr_AccName'
      end
      item
        Width = 80
        _FieldName = 'iadr_Det1Code'
      end
      item
        Width = 120
        _FieldName = 'iadr_Det1Name'
      end
      item
        Width = 180
        _FieldName = 'iadr_TransDesc'
      end>
  end
end
