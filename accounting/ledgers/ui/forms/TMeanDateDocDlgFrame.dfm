inherited ChildFrame: TMeanDateDocDlgFrame
  Width = 520
  Height = 260
  inherited tb_Master: TToolBar
    object btn_EditDoc: TToolButton
      Hint = 'تغيير نحوه كار با کاربرگ از ملاحظه به اصلاح و بالعكس (F9)'
      ImageIndex = 8
      Style = tbsCheck
    end
  end
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 300
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'کد كاربرگ'
    BoundLabel.Exists = True
    DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
    FieldName = 'mdd_Code'
  end
  object edt_Date: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 300
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'تاريخ كاربرگ'
    BoundLabel.Exists = True
    DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
    FieldName = 'mdd_Date'
  end
  object edt_MstDate: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 300
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'تاريخ مرجع محاسبه رأس'
    BoundLabel.Exists = True
    DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
    FieldName = 'mdd_MstDate'
  end
  object edt_EarlyMstDate: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 300
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'تاريخ مرجع'
    BoundLabel.Exists = True
    DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
    FieldName = 'mdd_EarlyMstDate'
  end
  object edt_Desc: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 300
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'شرح'
    BoundLabel.Exists = True
    DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
    FieldName = 'mdd_Desc'
  end
  object edt_ODesc: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 300
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'شرح ديگر (لاتين)'
    BoundLabel.Exists = True
    DataSetDef = MeanDateDD_DM.dsd_SingleMeanDateDoc
    FieldName = 'mdd_ODesc'
  end
end
