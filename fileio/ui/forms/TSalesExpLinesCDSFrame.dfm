inherited ChildFrame: TSalesExpLinesCDSFrame
  Width = 760
  Height = 460
  inherited tb_Master: TToolBar
    Visible = False
  end
  inherited tb_Detail: TToolBar
    object btn_DetMoveUp: TToolButton
      Hint = 'انتقال سطر به بالا (Ctrl+Up)'
      ImageIndex = 2
      OnClick = btn_DetMoveUpClick
    end
    object btn_DetMoveDown: TToolButton
      Hint = 'انتقال سطر به پايين (Ctrl+Down)'
      ImageIndex = 1
      OnClick = btn_DetMoveDownClick
    end
  end
  object pnl_Header: TPanel
    Left = 0
    Top = 74
    Width = 760
    Height = 64
    Align = alTop
    TabOrder = 3
    object edt_Code: TZfdDBEdit
      Left = 8
      Top = 6
      Width = 300
      Height = 21
      TabOrder = 0
      BoundLabel.Caption = 'كد'
      BoundLabel.Exists = True
      DataSetDef = SalesExportDD_DM.dsd_SingleSalesExpDefs
      FieldName = 'sed_Code'
    end
    object edt_Name: TZfdDBEdit
      Left = 8
      Top = 34
      Width = 300
      Height = 21
      TabOrder = 1
      BoundLabel.Caption = 'نام'
      BoundLabel.Exists = True
      DataSetDef = SalesExportDD_DM.dsd_SingleSalesExpDefs
      FieldName = 'sed_Name'
    end
  end
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 138
    Width = 640
    Height = 300
    Align = alClient
    DataSetDef = SalesExportDD_DM.dsd_SalesExpLines
    TabOrder = 4
    Columns = <
      item
        Width = 40
        _FieldName = 'sel_DisplayOrder'
      end
      item
        Width = 160
        _FieldName = 'sel_DstFieldName'
      end
      item
        Width = 160
        _FieldName = 'sel_ContentType'
      end
      item
        Width = 160
        _FieldName = 'sel_ContentFieldDesc'
      end
      item
        Width = 120
        _FieldName = 'sel_ContentExpVar'
      end
      item
        Width = 100
        _FieldName = 'sel_FixStr'
      end
      item
        Width = 100
        _FieldName = 'sel_DateTimeDurFormat'
      end>
  end
end
