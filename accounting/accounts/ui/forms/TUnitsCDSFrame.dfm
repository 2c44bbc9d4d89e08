inherited ChildFrame: TUnitsCDSFrame
  Width = 600
  Height = 380
  inherited tb_Master: TToolBar
    inherited btn_GridEdit: TToolButton
      Down = True
      Visible = False
    end
    inherited btn_EditByDlg: TToolButton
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
  end
  inherited tb_Detail: TToolBar
    Visible = False
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 600
    Height = 330
    Align = alClient
    DataSetDef = OrvaCltApp.dsd_Units
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'ut_Order'
      end
      item
        Width = 60
        _FieldName = 'ut_Code'
      end
      item
        Width = 150
        _FieldName = 'ut_Name'
      end
      item
        Width = 130
        _FieldName = 'ut_OtherName'
      end
      item
        Width = 80
        _FieldName = 'ut_FracCount'
      end
      item
        Width = 100
        _FieldName = 'ut_Abbrev'
      end>
  end
  inherited FloatFormSpec: TFormSpec
  end
end
