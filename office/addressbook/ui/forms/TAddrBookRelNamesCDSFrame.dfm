inherited ChildFrame: TAddrBookRelNamesCDSFrame
  Width = 520
  Height = 420
  inherited pnl_Top: TNoScalePanel
    Visible = False
  end
  inherited tb_Master: TToolBar
    Visible = False
    inherited btn_GridEdit: TToolButton
      Down = True
    end
  end
  inherited tb_Detail: TToolBar
    Visible = False
  end
  object dbg_RelNames: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 520
    Height = 420
    Align = alClient
    DataSetDef = OrvaCltApp.dsd_AddrBookRelNames
    TabOrder = 3
    Columns = <
      item
        Width = 60
        _FieldName = 'cm_Order'
      end
      item
        Width = 200
        _FieldName = 'cm_Name'
      end
      item
        Width = 200
        _FieldName = 'cm_RevName'
      end>
  end
  inherited FloatFormSpec: TFormSpec
  end
end
