inherited ChildFrame: TInvTransDescRulesCDSFrame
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
  object dbg_InvTransDescRules: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 370
    Align = alClient
    DataSetDef = InvTransDescRulesDD_DM.dsd_InvTransDescRules
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'itdr_Order'
      end
      item
        Width = 50
        _FieldName = 'itdr_Code'
      end
      item
        Width = 180
        _FieldName = 'itdr_Name'
      end
      item
        Width = 120
        _FieldName = 'itdr_OName'
      end
      item
        Width = 200
        _FieldName = 'itdr_TransKinds'
      end
      item
        Width = 240
        _FieldName = 'itdr_TransDesc'
      end>
  end
end
