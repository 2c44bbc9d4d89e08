inherited ChildFrame: TMatStdPricesCDSFrame
  Width = 700
  Height = 420
  inherited tb_Master: TToolBar
    object sep_Mat: TToolButton
      Style = tbsSeparator
    end
    object btn_PrevMat: TToolButton
      Hint = 'کالاي قبلي (Ctrl+PgUp)'
      ImageIndex = 2
      OnClick = btn_NextPrevClick
    end
    object btn_NextMat: TToolButton
      Hint = 'کالاي بعدي (Ctrl+PgDn)'
      ImageIndex = 1
      OnClick = btn_NextPrevClick
    end
    object btn_Copy: TToolButton
      Hint = 'كپي از يك كالاي ديگر (Ctrl+I)'
      ImageIndex = 10
      OnClick = btn_CopyClick
    end
  end
  inherited tb_Detail: TToolBar
    Top = 92
  end
  object pnl_Mat: TPanel
    Left = 0
    Top = 26
    Width = 700
    Height = 64
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 2
    object edt_MatCode: TZfdDBEdit
      Left = 420
      Top = 8
      Width = 150
      Height = 21
      TabOrder = 0
      BoundLabel.Caption = 'كد كالا'
      BoundLabel.Exists = True
      DataSetDef = MatsDD_DM.dsd_MatStdPrices
      FieldName = 'mat_Code'
    end
    object edt_MatName: TZfdDBEdit
      Left = 8
      Top = 36
      Width = 562
      Height = 21
      TabOrder = 1
      BoundLabel.Caption = 'نام كالا'
      BoundLabel.Exists = True
      DataSetDef = MatsDD_DM.dsd_MatStdPrices
      FieldName = 'mat_Name'
    end
  end
  object dbg_Detail: TZfdDBGrid
    Left = 0
    Top = 116
    Width = 700
    Height = 304
    Align = alClient
    DataSetDef = MatsDD_DM.dsd_StdPrices
    TabOrder = 4
    Columns = <
      item
        Width = 110
        _FieldName = 'msp_Date'
      end
      item
        Width = 140
        _FieldName = 'msp_UnitPrice'
      end>
  end
end
