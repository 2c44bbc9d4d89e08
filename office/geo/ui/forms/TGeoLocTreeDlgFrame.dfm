inherited ChildFrame: TGeoLocTreeDlgFrame
  Width = 420
  Height = 300
  inherited pnl_Top: TNoScalePanel
    Visible = False
  end
  inherited tb_Master: TToolBar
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
    inherited btn_Print: TToolButton
      Visible = False
    end
    inherited btn_Options: TToolButton
      Visible = False
    end
  end
  inherited tb_Detail: TToolBar
    Visible = False
  end
  object edt_gl_Num: TZfdDBEdit
    Left = 8
    Top = 40
    Width = 300
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'شماره محل (در گروه)'
    BoundLabel.Exists = True
    DataSetDef = GeoLocsDD_DM.dsd_GeoLocs
    FieldName = 'gl_Num'
  end
  object edt_gl_Name: TZfdDBEdit
    Left = 8
    Top = 68
    Width = 300
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام محل'
    BoundLabel.Exists = True
    DataSetDef = GeoLocsDD_DM.dsd_GeoLocs
    FieldName = 'gl_Name'
  end
  object edt_gl_OName: TZfdDBEdit
    Left = 8
    Top = 96
    Width = 300
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام ديگر (لاتين) محل'
    BoundLabel.Exists = True
    DataSetDef = GeoLocsDD_DM.dsd_GeoLocs
    FieldName = 'gl_OName'
  end
  object edt_gl_CDC: TZfdDBEdit
    Left = 8
    Top = 124
    Width = 300
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'وضعيت زيرگروه'
    BoundLabel.Exists = True
    DataSetDef = GeoLocsDD_DM.dsd_GeoLocs
    FieldName = 'gl_CDC'
  end
  object edt_gl_DCC: TZfdDBEdit
    Left = 8
    Top = 152
    Width = 300
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'درج ''/'' در كد محلهاي زيرگروه'
    BoundLabel.Exists = True
    DataSetDef = GeoLocsDD_DM.dsd_GeoLocs
    FieldName = 'gl_DCC'
  end
  object edt_gl_StateCat: TZfdDBEdit
    Left = 8
    Top = 180
    Width = 300
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'تقسيمات كشوري'
    BoundLabel.Exists = True
    DataSetDef = GeoLocsDD_DM.dsd_GeoLocs
    FieldName = 'gl_StateCat'
  end
  object edt_gl_Coord: TZfdDBEdit
    Left = 8
    Top = 208
    Width = 300
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'عرض و طول جغرافیایی'
    BoundLabel.Exists = True
    DataSetDef = GeoLocsDD_DM.dsd_GeoLocs
    FieldName = 'gl_Coord'
  end
  object edt_gl_Note: TZfdDBEdit
    Left = 8
    Top = 236
    Width = 300
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = GeoLocsDD_DM.dsd_GeoLocs
    FieldName = 'gl_Note'
  end
end
