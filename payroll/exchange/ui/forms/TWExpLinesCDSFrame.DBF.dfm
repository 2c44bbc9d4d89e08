inherited ChildFrame: TWExpLinesCDSFrame
  Width = 900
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
    Width = 900
    Height = 64
    Align = alTop
    TabOrder = 3
    object edt_Code: TZfdDBEdit
      Left = 8
      Top = 6
      Width = 300
      Height = 21
      TabOrder = 0
      DataSetDef = WExportDD_DM.dsd_SingleWDBFExpDefs
      FieldName = 'ded_Code'
    end
    object edt_Name: TZfdDBEdit
      Left = 8
      Top = 34
      Width = 300
      Height = 21
      TabOrder = 1
      DataSetDef = WExportDD_DM.dsd_SingleWDBFExpDefs
      FieldName = 'ded_Name'
    end
  end
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 138
    Width = 640
    Height = 300
    Align = alClient
    DataSetDef = WExportDD_DM.dsd_WDBFExpLines
    TabOrder = 4
    Columns = <
      item
        Width = 40
        _FieldName = 'del_DisplayOrder'
      end
      item
        Width = 120
        _FieldName = 'del_DstFieldNum'
      end
      item
        Width = 180
        _FieldName = 'del_ContentType'
      end
      item
        Width = 160
        _FieldName = 'del_ContentDesc'
      end
      item
        Width = 140
        _FieldName = 'del_ContentFixFieldNumName'
      end
      item
        Width = 140
        _FieldName = 'del_ContentWRFieldNumName'
      end
      item
        Width = 140
        _FieldName = 'del_ContentMainFieldNumName'
      end
      item
        Width = 120
        _FieldName = 'del_ContentProgVar'
      end
      item
        Width = 120
        _FieldName = 'del_ContentExpVar'
      end
      item
        Width = 100
        _FieldName = 'del_FixStr'
      end
      item
        Width = 50
        _FieldName = 'del_Invert'
      end
      item
        Width = 50
        _FieldName = 'del_LatinDigits'
      end
      item
        Width = 50
        _FieldName = 'del_Enum_UnitCode'
      end
      item
        Width = 50
        _FieldName = 'del_DecDigits'
      end
      item
        Width = 100
        _FieldName = 'del_DateTimeDurFormat'
      end>
  end
end
