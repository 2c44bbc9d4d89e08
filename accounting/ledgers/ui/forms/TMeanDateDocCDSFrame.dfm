inherited ChildFrame: TMeanDateDocCDSFrame
  Width = 900
  Height = 520
  inherited tb_Master: TToolBar
    object btn_EditDoc: TToolButton
      Hint = 'تغيير نحوه كار با کاربرگ از ملاحظه به اصلاح و بالعكس (F9)'
      ImageIndex = 8
      Style = tbsCheck
    end
  end
  inherited DetJumpMenu: TPopupMenu
    object mi_MultiEdit: TMenuItem
      Caption = 'اصلاح يكباره تاريخ موثر'
    end
  end
  object pnl_Header: TPanel
    Left = 0
    Top = 50
    Width = 900
    Height = 120
    Align = alTop
    TabOrder = 3
    object edt_Code: TZfdDBEdit
      Left = 8
      Top = 6
      Width = 150
      Height = 21
      TabOrder = 0
      BoundLabel.Caption = 'کد كاربرگ'
      BoundLabel.Exists = True
      DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
      FieldName = 'mdd_Code'
    end
    object edt_Date: TZfdDBEdit
      Left = 8
      Top = 34
      Width = 150
      Height = 21
      TabOrder = 1
      BoundLabel.Caption = 'تاريخ كاربرگ'
      BoundLabel.Exists = True
      DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
      FieldName = 'mdd_Date'
    end
    object edt_MstDate: TZfdDBEdit
      Left = 8
      Top = 62
      Width = 150
      Height = 21
      TabOrder = 2
      BoundLabel.Caption = 'تاريخ مرجع محاسبه رأس'
      BoundLabel.Exists = True
      DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
      FieldName = 'mdd_MstDate'
    end
    object edt_EarlyMstDate: TZfdDBEdit
      Left = 308
      Top = 6
      Width = 150
      Height = 21
      TabOrder = 3
      BoundLabel.Caption = 'تاريخ مرجع'
      BoundLabel.Exists = True
      DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
      FieldName = 'mdd_EarlyMstDate'
    end
    object edt_Desc: TZfdDBEdit
      Left = 308
      Top = 34
      Width = 150
      Height = 21
      TabOrder = 4
      BoundLabel.Caption = 'شرح'
      BoundLabel.Exists = True
      DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
      FieldName = 'mdd_Desc'
    end
    object edt_DebDayCount: TZfdDBEdit
      Left = 8
      Top = 62
      Width = 100
      Height = 21
      TabOrder = 5
      BoundLabel.Caption = 'روز رأس بدهكار'
      BoundLabel.Exists = True
      DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
      FieldName = 'mdd_DebDayCount'
      ReadOnly = True
    end
    object edt_DebDate: TZfdDBEdit
      Left = 228
      Top = 62
      Width = 100
      Height = 21
      TabOrder = 6
      BoundLabel.Caption = 'تاريخ رأس بدهكار'
      BoundLabel.Exists = True
      DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
      FieldName = 'mdd_DebDate'
      ReadOnly = True
    end
    object edt_CreDayCount: TZfdDBEdit
      Left = 448
      Top = 62
      Width = 100
      Height = 21
      TabOrder = 7
      BoundLabel.Caption = 'روز رأس بستانكار'
      BoundLabel.Exists = True
      DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
      FieldName = 'mdd_CreDayCount'
      ReadOnly = True
    end
    object edt_CreDate: TZfdDBEdit
      Left = 668
      Top = 62
      Width = 100
      Height = 21
      TabOrder = 8
      BoundLabel.Caption = 'تاريخ رأس بستانكار'
      BoundLabel.Exists = True
      DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
      FieldName = 'mdd_CreDate'
      ReadOnly = True
    end
    object edt_RemDayCount: TZfdDBEdit
      Left = 8
      Top = 90
      Width = 100
      Height = 21
      TabOrder = 9
      BoundLabel.Caption = 'روز رأس مانده'
      BoundLabel.Exists = True
      DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
      FieldName = 'mdd_RemDayCount'
      ReadOnly = True
    end
    object edt_RemDate: TZfdDBEdit
      Left = 228
      Top = 90
      Width = 100
      Height = 21
      TabOrder = 10
      BoundLabel.Caption = 'تاريخ رأس مانده'
      BoundLabel.Exists = True
      DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
      FieldName = 'mdd_RemDate'
      ReadOnly = True
    end
    object edt_RemPerYear: TZfdDBEdit
      Left = 448
      Top = 90
      Width = 100
      Height = 21
      TabOrder = 11
      BoundLabel.Caption = 'مانده (ریال – سال)'
      BoundLabel.Exists = True
      DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
      FieldName = 'mdd_RemPerYear'
      ReadOnly = True
    end
  end
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 196
    Width = 900
    Height = 300
    Align = alClient
    DataSetDef = MeanDateDD_DM.dsd_MeanDateDocLines
    TabOrder = 4
    Columns = <
      item
        Width = 40
        _FieldName = 'mdl_DisplayOrder'
      end
      item
        Width = 90
        _FieldName = 'mdl_EffDateKind'
      end
      item
        Width = 90
        _FieldName = 'mdl_EffDate'
      end
      item
        Width = 90
        _FieldName = 'art_Date'
      end
      item
        Width = 90
        _FieldName = 'art_CalcNum'
      end
      item
        Width = 90
        _FieldName = 'acc_Code'
      end
      item
        Width = 90
        _FieldName = 'tr_Desc'
      end
      item
        Width = 90
        _FieldName = 'tr_Deb'
      end
      item
        Width = 90
        _FieldName = 'tr_Cre'
      end
      item
        Width = 90
        _FieldName = 'mdl_TillDeb'
      end
      item
        Width = 90
        _FieldName = 'mdl_TillDebDayCount'
      end
      item
        Width = 90
        _FieldName = 'mdl_TillDebDate'
      end
      item
        Width = 90
        _FieldName = 'mdl_TillCre'
      end
      item
        Width = 90
        _FieldName = 'mdl_TillCreDayCount'
      end
      item
        Width = 90
        _FieldName = 'mdl_TillCreDate'
      end
      item
        Width = 90
        _FieldName = 'mdl_TillRem'
      end
      item
        Width = 90
        _FieldName = 'mdl_TillRemDayCount'
      end
      item
        Width = 90
        _FieldName = 'mdl_TillRemDate'
      end>
  end
end
