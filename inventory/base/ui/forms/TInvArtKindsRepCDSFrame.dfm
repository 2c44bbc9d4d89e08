inherited ChildFrame: TInvArtKindsRepCDSFrame
  Width = 720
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
  object dbg_Kinds: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 720
    Height = 350
    Align = alClient
    DataSetDef = InvArtKindsDD_DM.dsd_RcvInvArtKinds
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'iak_Order'
      end
      item
        Width = 60
        _FieldName = 'iak_Code'
      end
      item
        Width = 200
        _FieldName = 'iak_Name'
      end
      item
        Width = 160
        _FieldName = 'iak_TransKinds'
      end
      item
        Width = 140
        _FieldName = 'iak_DefaultTransKind'
      end
      item
        Width = 120
        _FieldName = 'iak_OppKinds'
      end
      item
        Width = 80
        _FieldName = 'iak_PositionInMenu'
      end>
  end
end
