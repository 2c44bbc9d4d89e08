inherited ChildFrame: TDeptsCDSFrame
  Width = 540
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
    Width = 540
    Height = 330
    Align = alClient
    DataSetDef = OrvaCltApp.dsd_Depts
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'dpt_Order'
      end
      item
        Width = 60
        _FieldName = 'dpt_Code'
      end
      item
        Width = 220
        _FieldName = 'dpt_Name'
      end
      item
        Width = 200
        _FieldName = 'dpt_OtherName'
      end>
  end
  inherited FloatFormSpec: TFormSpec
  end
end
