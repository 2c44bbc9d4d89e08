inherited ChildFrame: TMatListCDSFrame
  Width = 760
  Height = 440
  inherited tb_Master: TToolBar
    object btn_Select: TToolButton
      Hint = 'انتخاب سطر تحت مكان نما (Enter)'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
    object btn_MatTrans: TToolButton
      Hint = 'ريز عمليات كالا (Ctrl+F11)'
      ImageIndex = 30
      Visible = False
      OnClick = btn_MatTransClick
    end
    object btn_MatDL: TToolButton
      Hint = 'خلاصه عمليات كالا (Shift+F11)'
      ImageIndex = 31
      Visible = False
      OnClick = btn_MatDLClick
    end
    object btn_MatInfo: TToolButton
      Hint = 'خلاصه اطلاعات كالا (Alt+F11)'
      ImageIndex = 32
      Visible = False
      OnClick = btn_MatInfoClick
    end
    inherited btn_View: TToolButton
      Hint = 'فهرست کدهاي ميلهاي تکراري'
      Visible = True
      OnClick = btn_ViewClick
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 390
    Align = alClient
    DataSetDef = MatListDD_DM.dsd_MatList
    TabOrder = 3
    Columns = <
      item
        Width = 110
        _FieldName = 'mat_Code'
      end
      item
        Width = 220
        _FieldName = 'mat_Name'
      end
      item
        Width = 70
        _FieldName = 'mat_UnitName'
      end
      item
        Width = 110
        _FieldName = 'mat_NormalUnitPrice'
      end
      item
        Width = 140
        _FieldName = 'mst_Location'
      end>
  end
end
