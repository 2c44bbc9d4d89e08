inherited ChildFrame: TSalesExpLineDlgFrame
  Width = 520
  Height = 300
  object edt_DstFieldName: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 300
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'فيلد مقصد'
    BoundLabel.Exists = True
    DataSetDef = SalesExportDD_DM.dsd_SalesExpLines
    FieldName = 'sel_DstFieldName'
  end
  object edt_ContentType: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 300
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نوع محتوا'
    BoundLabel.Exists = True
    DataSetDef = SalesExportDD_DM.dsd_SalesExpLines
    FieldName = 'sel_ContentType'
  end
  object edt_ContentFieldDesc: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 300
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'فيلد مبداء'
    BoundLabel.Exists = True
    DataSetDef = SalesExportDD_DM.dsd_SalesExpLines
    FieldName = 'sel_ContentFieldDesc'
  end
  object edt_ContentExpVar: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 300
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'متغير روش صدور'
    BoundLabel.Exists = True
    DataSetDef = SalesExportDD_DM.dsd_SalesExpLines
    FieldName = 'sel_ContentExpVar'
  end
  object edt_FixStr: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 300
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'عبارت ثابت'
    BoundLabel.Exists = True
    DataSetDef = SalesExportDD_DM.dsd_SalesExpLines
    FieldName = 'sel_FixStr'
  end
  object edt_DateTimeDurFormat: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 300
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'فرمت تاريخ، زمان، مدت'
    BoundLabel.Exists = True
    DataSetDef = SalesExportDD_DM.dsd_SalesExpLines
    FieldName = 'sel_DateTimeDurFormat'
  end
end
