inherited ChildFrame: TAddrBookRelsCDSFrame
  Width = 700
  Height = 380
  inherited tb_Master: TToolBar
    inherited btn_Insert: TToolButton
      Hint = 'افزودن رابطه جديد (Ins)'
    end
    inherited btn_Delete: TToolButton
      Hint = 'حذف رابطه تحت مكان نما (Ctrl+Del)'
    end
    inherited btn_GridEdit: TToolButton
      Down = True
    end
  end
  inherited tb_Detail: TToolBar
    Visible = False
  end
  object dbg_Rels: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 700
    Height = 330
    Align = alClient
    DataSetDef = AddrBookDD_DM.dsd_AddrBookRels
    TabOrder = 3
    Columns = <
      item
        Width = 180
        _FieldName = 'nabr_RelKind'
      end
      item
        Width = 180
        _FieldName = 'ab_SurnameFirm'
      end
      item
        Width = 120
        _FieldName = 'ab_Name'
      end
      item
        Width = 140
        _FieldName = 'ab_BusinessField'
      end
      item
        Width = 160
        _FieldName = 'nabr_Desc'
      end>
  end
end
