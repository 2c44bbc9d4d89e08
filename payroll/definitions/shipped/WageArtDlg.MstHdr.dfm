object MstHdr: TZfdFrame
  Width = 660
  Height = 112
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
  object btn_OK: TZfdBitBtn
    Left = 100
    Top = 78
    Width = 80
    Height = 25
    Caption = 'تصويب'
    TabOrder = 3
    DataSetDef = ArtMD_DD_DM.dsd_WageArt
    ZfdKeyActive = False
  end
  object btn_Cancel: TZfdBitBtn
    Left = 10
    Top = 78
    Width = 80
    Height = 25
    Caption = 'لغو'
    TabOrder = 4
    DataSetDef = ArtMD_DD_DM.dsd_WageArt
    ZfdCancel = True
  end
end
