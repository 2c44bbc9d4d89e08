inherited ChildFrame: TInvCntArtListSlvCDSFrame
  Width = 520
  Height = 320
  object edt_Code: TZfdDBEdit
    Left = 8
    Top = 56
    Width = 300
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'كد برگه'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArts
    FieldName = 'icart_Code'
  end
  object edt_StockCode: TZfdDBEdit
    Left = 8
    Top = 84
    Width = 300
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'كد انبار'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArts
    FieldName = 'icart_StockCode'
  end
  object edt_StockName: TZfdDBEdit
    Left = 8
    Top = 112
    Width = 300
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام انبار'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArts
    FieldName = 'icart_StockName'
  end
  object edt_Date: TZfdDBEdit
    Left = 8
    Top = 140
    Width = 300
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'تاريخ برگه'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArts
    FieldName = 'icart_Date'
  end
  object edt_Desc: TZfdDBEdit
    Left = 8
    Top = 168
    Width = 300
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'شرح برگه'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArts
    FieldName = 'icart_Desc'
  end
  object edt_ODesc: TZfdDBEdit
    Left = 8
    Top = 196
    Width = 300
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'شرح ديگر (لاتين) برگه'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArts
    FieldName = 'icart_ODesc'
  end
  object edt_Note: TZfdDBEdit
    Left = 8
    Top = 224
    Width = 300
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'يادداشت'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArts
    FieldName = 'icart_Note'
  end
end
