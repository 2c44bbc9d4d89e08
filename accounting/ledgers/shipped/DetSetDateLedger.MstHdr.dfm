object MstHdr: TZfdFrame
  Width = 760
  Height = 64
  object edt_Name: TZfdDBEdit
    Left = 402
    Top = 8
    Width = 260
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'مجموعه تفصيلي'
    BoundLabel.Exists = True
    DataSetDef = DetSetDateLedgerDD_DM.dsd_DetSet
    FieldName = 'ds_Name'
  end
  object lbl_Period: TZfdLabel
    Left = 8
    Top = 38
    Width = 662
    Height = 17
    DataSetDef = DetSetDateLedgerDD_DM.dsd_DetSet
    FixCap = 'دوره: '
    ContentId = 101
  end
end
