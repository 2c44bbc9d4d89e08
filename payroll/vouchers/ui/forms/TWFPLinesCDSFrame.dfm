inherited ChildFrame: TWFPLinesCDSFrame
  Width = 900
  Height = 460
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
    Width = 900
    Height = 36
    Align = alTop
    TabOrder = 3
    object edt_Code: TZfdDBEdit
      Left = 8
      Top = 6
      Width = 300
      Height = 21
      TabOrder = 0
      DataSetDef = WPrgsDD_DM.dsd_SingleWFinPat
      FieldName = 'fp_Code'
    end
    object edt_Name: TZfdDBEdit
      Left = 320
      Top = 6
      Width = 300
      Height = 21
      TabOrder = 1
      DataSetDef = WPrgsDD_DM.dsd_SingleWFinPat
      FieldName = 'fp_Name'
    end
  end
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 110
    Width = 640
    Height = 300
    Align = alClient
    DataSetDef = WPrgsDD_DM.dsd_WFinPatLines
    TabOrder = 4
    Columns = <
      item
        Width = 40
        _FieldName = 'fpl_DisplayOrder'
      end
      item
        Width = 160
        _FieldName = 'fpl_ContentType'
      end
      item
        Width = 160
        _FieldName = 'fpl_ContentDesc'
      end
      item
        Width = 60
        _FieldName = 'fpl_IsCredit'
      end
      item
        Width = 100
        _FieldName = 'fpl_TransWageKind'
      end
      item
        Width = 150
        _FieldName = 'fpl_TotalState'
      end
      item
        Width = 80
        _FieldName = 'fpl_AccCode'
      end
      item
        Width = 140
        _FieldName = 'fpl_AccName'
      end
      item
        Width = 120
        _FieldName = 'fpl_CurrContentType'
      end
      item
        Width = 120
        _FieldName = 'fpl_CurrContentDesc'
      end
      item
        Width = 120
        _FieldName = 'fpl_AmntContentType'
      end
      item
        Width = 120
        _FieldName = 'fpl_AmntContentDesc'
      end
      item
        Width = 120
        _FieldName = 'fpl_UseEnum1'
      end
      item
        Width = 120
        _FieldName = 'fpl_Enum1FixFieldNumName'
      end
      item
        Width = 120
        _FieldName = 'fpl_UseEnum2'
      end
      item
        Width = 120
        _FieldName = 'fpl_Enum2FixFieldNumName'
      end
      item
        Width = 60
        _FieldName = 'fpl_UseDTR'
      end
      item
        Width = 140
        _FieldName = 'fpl_DTRFieldsNumName'
      end
      item
        Width = 200
        _FieldName = 'fpl_TransDesc'
      end>
  end
end
