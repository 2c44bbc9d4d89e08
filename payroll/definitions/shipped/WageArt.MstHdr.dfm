object MstHdr: TZfdFrame
  Width = 760
  Height = 72
  object edt_Num: TZfdDBEdit
    Left = 560
    Top = 8
    Width = 90
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'شماره سند'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_WageArt
    FieldName = 'art_Num'
  end
  object edt_Date: TZfdDBEdit
    Left = 330
    Top = 8
    Width = 110
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'تاريخ سند'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_WageArt
    FieldName = 'art_Date'
  end
  object edt_Desc: TZfdDBEdit
    Left = 8
    Top = 40
    Width = 642
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'شرح سند'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_WageArt
    FieldName = 'art_Desc'
  end
end
