inherited ChildFrame: TAddrBookDlgFrame
  Width = 520
  Height = 676
  inherited pnl_Top: TNoScalePanel
    Visible = False
  end
  inherited tb_Master: TToolBar
    inherited btn_Delete: TToolButton
      Hint = 'حذف سطر (Ctrl+Del)'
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
  object edt_ab_IsFirm: TZfdDBEdit
    Left = 8
    Top = 40
    Width = 360
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نوع (حقيقي يا حقوقي)'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_IsFirm'
  end
  object edt_ab_SurnameFirm: TZfdDBEdit
    Left = 8
    Top = 68
    Width = 360
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام خانوادگي يا نام شركت'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_SurnameFirm'
  end
  object edt_ab_Name: TZfdDBEdit
    Left = 8
    Top = 96
    Width = 360
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_Name'
  end
  object edt_ab_OSurnameFirm: TZfdDBEdit
    Left = 8
    Top = 124
    Width = 360
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نام خانوادگي يا نام شركت ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_OSurnameFirm'
  end
  object edt_ab_OName: TZfdDBEdit
    Left = 8
    Top = 152
    Width = 360
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_OName'
  end
  object edt_ab_GeoLocCode: TZfdDBEdit
    Left = 8
    Top = 180
    Width = 360
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'كد محل جغرافيايي'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_GeoLocCode'
  end
  object edt_ab_GeoLocName: TZfdDBEdit
    Left = 8
    Top = 208
    Width = 360
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نام محل جغرافيايي'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_GeoLocName'
  end
  object edt_ab_Address: TZfdDBEdit
    Left = 8
    Top = 236
    Width = 360
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'نشاني'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_Address'
  end
  object edt_ab_PostalCode: TZfdDBEdit
    Left = 8
    Top = 264
    Width = 360
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'كد پستي'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_PostalCode'
  end
  object edt_ab_DocAddress: TZfdDBEdit
    Left = 8
    Top = 292
    Width = 360
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'نشاني براي درج در مستندات'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_DocAddress'
  end
  object edt_ab_AreaCode: TZfdDBEdit
    Left = 8
    Top = 320
    Width = 360
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'پیششماره تلفن اصلي'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_AreaCode'
  end
  object edt_ab_MainPhoneNum: TZfdDBEdit
    Left = 8
    Top = 348
    Width = 360
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'شماره تلفن اصلي'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_MainPhoneNum'
  end
  object edt_ab_CellPhoneNum: TZfdDBEdit
    Left = 8
    Top = 376
    Width = 360
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'شماره تلفن همراه'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_CellPhoneNum'
  end
  object edt_ab_MainFaxNum: TZfdDBEdit
    Left = 8
    Top = 404
    Width = 360
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'شماره فكس اصلي'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_MainFaxNum'
  end
  object edt_ab_MainEmail: TZfdDBEdit
    Left = 8
    Top = 432
    Width = 360
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'نشاني الكترونيكي اصلي'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_MainEmail'
  end
  object edt_ab_BusinessField: TZfdDBEdit
    Left = 8
    Top = 460
    Width = 360
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'زمينه فعاليت'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_BusinessField'
  end
  object edt_ab_FirmKind: TZfdDBEdit
    Left = 8
    Top = 488
    Width = 360
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'نوع  شركت (سازمان)'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_FirmKind'
  end
  object edt_ab_Gender: TZfdDBEdit
    Left = 8
    Top = 516
    Width = 360
    Height = 21
    TabOrder = 20
    BoundLabel.Caption = 'جنسيت'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_Gender'
  end
  object edt_ab_RelStDate: TZfdDBEdit
    Left = 8
    Top = 544
    Width = 360
    Height = 21
    TabOrder = 21
    BoundLabel.Caption = 'تاريخ شروع ارتباط'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_RelStDate'
  end
  object edt_ab_RelEndDate: TZfdDBEdit
    Left = 8
    Top = 572
    Width = 360
    Height = 21
    TabOrder = 22
    BoundLabel.Caption = 'تاريخ خاتمه ارتباط'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_RelEndDate'
  end
  object edt_ab_LastCallDate: TZfdDBEdit
    Left = 8
    Top = 600
    Width = 360
    Height = 21
    TabOrder = 23
    BoundLabel.Caption = 'تاريخ آخرين تماس'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_LastCallDate'
  end
  object edt_ab_Coord: TZfdDBEdit
    Left = 8
    Top = 628
    Width = 360
    Height = 21
    TabOrder = 24
    BoundLabel.Caption = 'عرض و طول جغرافیایی'
    BoundLabel.Exists = True
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    FieldName = 'ab_Coord'
  end
end
