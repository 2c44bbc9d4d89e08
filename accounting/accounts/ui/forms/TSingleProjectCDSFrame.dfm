inherited ChildFrame: TSingleProjectCDSFrame
  Width = 420
  Height = 240
  inherited pnl_Top: TNoScalePanel
    Visible = False
  end
  inherited tb_Master: TToolBar
    inherited btn_Last: TToolButton
      Visible = False
    end
    inherited btn_Next: TToolButton
      Visible = False
    end
    inherited btn_Prev: TToolButton
      Visible = False
    end
    inherited btn_First: TToolButton
      Visible = False
    end
    inherited sep_Jump: TToolButton
      Visible = False
    end
    inherited btn_Jump: TToolButton
      Visible = False
    end
    inherited sep_RecNav: TToolButton
      Visible = False
    end
    inherited btn_Insert: TToolButton
      Visible = False
    end
    inherited btn_GridEdit: TToolButton
      Visible = False
    end
    inherited btn_EditByDlg: TToolButton
      Visible = False
    end
    inherited btn_View: TToolButton
      Visible = False
    end
    inherited btn_Refresh: TToolButton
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
  end
  inherited tb_Detail: TToolBar
    Visible = False
  end
  object edt_det_Code: TZfdDBEdit
    Left = 8
    Top = 40
    Width = 300
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'کد تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = OrvaCltApp.dsd_Projects
    FieldName = 'det_Code'
  end
  object edt_det_Name: TZfdDBEdit
    Left = 8
    Top = 68
    Width = 300
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = OrvaCltApp.dsd_Projects
    FieldName = 'det_Name'
  end
  object edt_prj_Num: TZfdDBEdit
    Left = 8
    Top = 96
    Width = 300
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'شماره پروژه'
    BoundLabel.Exists = True
    DataSetDef = OrvaCltApp.dsd_Projects
    FieldName = 'prj_Num'
  end
  object edt_prj_Subject: TZfdDBEdit
    Left = 8
    Top = 124
    Width = 300
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'موضوع پروژه'
    BoundLabel.Exists = True
    DataSetDef = OrvaCltApp.dsd_Projects
    FieldName = 'prj_Subject'
  end
  object edt_prj_StDate: TZfdDBEdit
    Left = 8
    Top = 152
    Width = 300
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'تاريخ شروع'
    BoundLabel.Exists = True
    DataSetDef = OrvaCltApp.dsd_Projects
    FieldName = 'prj_StDate'
  end
  object edt_prj_EndDate: TZfdDBEdit
    Left = 8
    Top = 180
    Width = 300
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'تاريخ خاتمه'
    BoundLabel.Exists = True
    DataSetDef = OrvaCltApp.dsd_Projects
    FieldName = 'prj_EndDate'
  end
  object edt_prj_Desc: TZfdDBEdit
    Left = 8
    Top = 208
    Width = 300
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = OrvaCltApp.dsd_Projects
    FieldName = 'prj_Desc'
  end
end
