inherited ChildFrame: TWSymbolsCDSFrame
  Width = 640
  Height = 460
  object pnl_Prg: TPanel
    Left = 0
    Top = 24
    Width = 640
    Height = 64
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 3
    object edt_Desc: TZfdDBEdit
      Left = 8
      Top = 8
      Width = 460
      Height = 21
      TabOrder = 0
      ReadOnly = True
      BoundLabel.Caption = 'توصيف برنامه'
      BoundLabel.Exists = True
      DataSetDef = WPrgsDD_DM.dsd_WSymPrg
      FieldName = 'ws_Desc'
    end
    object edt_HasRef: TZfdDBEdit
      Left = 8
      Top = 36
      Width = 460
      Height = 21
      TabOrder = 1
      ReadOnly = True
      DataSetDef = WPrgsDD_DM.dsd_WSymPrg
      FieldName = 'ws_HasRef'
    end
  end
  inherited tb_Detail: TToolBar
    Top = 88
    object btn_DetPrint: TToolButton
      Hint = 'چاپ (Ctrl+P)'
      ImageIndex = 20
    end
  end
  object dbg_Symbols: TZfdDBGrid
    Left = 0
    Top = 112
    Width = 640
    Height = 348
    Align = alClient
    DataSetDef = WPrgsDD_DM.dsd_WSymbols
    TabOrder = 4
    Columns = <
      item
        Width = 40
        _FieldName = 'wsl_DisplayOrder'
      end
      item
        Width = 170
        _FieldName = 'wsl_Kind'
      end
      item
        Width = 70
        _FieldName = 'wsl_Symbol'
      end
      item
        Width = 230
        _FieldName = 'wsl_Desc'
      end
      item
        Width = 80
        _FieldName = 'wsl_Changed'
      end>
  end
end
