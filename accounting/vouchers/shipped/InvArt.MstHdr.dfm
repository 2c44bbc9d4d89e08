object MstHdr: TZfdFrame
  Width = 760
  Height = 104
  object edt_Num: TZfdDBEdit
    Left = 560
    Top = 8
    Width = 90
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'شماره سند'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_InvArt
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
    DataSetDef = ArtMD_DD_DM.dsd_InvArt
    FieldName = 'art_Date'
  end
  object edt_KindName: TZfdDBEdit
    Left = 430
    Top = 40
    Width = 220
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نوع برگه'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_InvArt
    FieldName = 'iart_InvArtKindName'
  end
  object edt_SheetNum: TZfdDBEdit
    Left = 230
    Top = 40
    Width = 90
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'شماره برگه'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_InvArt
    FieldName = 'iart_Num'
  end
  object edt_StockName: TZfdDBEdit
    Left = 8
    Top = 40
    Width = 150
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'انبار'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_InvArt
    FieldName = 'iart_StockName'
  end
  object edt_Desc: TZfdDBEdit
    Left = 8
    Top = 72
    Width = 642
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'شرح سند'
    BoundLabel.Exists = True
    DataSetDef = ArtMD_DD_DM.dsd_InvArt
    FieldName = 'art_Desc'
  end
end
