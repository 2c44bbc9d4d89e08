inherited ChildFrame: TAccCodeSetListCDSFrame
  Width = 520
  Height = 400
  inherited tb_Master: TToolBar
    inherited btn_GridEdit: TToolButton
      Visible = False
    end
    inherited btn_View: TToolButton
      Visible = False
    end
    inherited btn_CancelUpdates: TToolButton
      Visible = False
    end
    inherited btn_ApplyUpdates: TToolButton
      Visible = False
    end
    inherited btn_SaveAndNew: TToolButton
      Visible = False
    end
    inherited btn_Print: TToolButton
      Visible = False
    end
    inherited btn_Options: TToolButton
      Visible = False
    end
    inherited sep_Options: TToolButton
      Visible = False
    end
    inherited btn_LastPage: TToolButton
      Visible = False
    end
    inherited btn_NextPage: TToolButton
      Visible = False
    end
    inherited btn_PrevPage: TToolButton
      Visible = False
    end
    inherited btn_FirstPage: TToolButton
      Visible = False
    end
    inherited sep_Page: TToolButton
      Visible = False
    end
    inherited pnl_PageNum: TPanel
      Visible = False
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب مجموعه تحت مكان نما (Enter)'
      ImageIndex = 11
    end
    object btn_Up: TToolButton
      Hint = 'انتقال مجموعه به بالا (Ctrl+Up)'
      ImageIndex = 2
    end
    object btn_Down: TToolButton
      Hint = 'انتقال مجموعه به پايين (Ctrl+Down)'
      ImageIndex = 1
    end
  end
  inherited tb_Detail: TToolBar
    Visible = False
  end
  object dbg_SetList: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 520
    Height = 350
    Align = alClient
    DataSetDef = CodeSetDD_DM.dsd_SimpleAccCodeSets
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'acs_DisplayOrder'
      end
      item
        Width = 250
        _FieldName = 'acs_Name'
      end
      item
        Width = 180
        _FieldName = 'acs_OName'
      end>
  end
  inherited FloatFormSpec: TFormSpec
  end
end
