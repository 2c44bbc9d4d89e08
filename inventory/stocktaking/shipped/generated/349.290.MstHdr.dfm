object MstHdr: TZfdFrame
  Width = 640
  Height = 236
  object edt_icart_Code: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'كد برگه'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArt
    FieldName = 'icart_Code'
  end
  object edt_icart_StockCode: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'كد انبار'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArt
    FieldName = 'icart_StockCode'
  end
  object lkc_icart_StockLUName: TZfdDBLookupComboBox
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'نام انبار (قابل انتخاب)'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArt
    FieldName = 'icart_StockLUName'
  end
  object edt_icart_StockName: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'نام انبار'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArt
    FieldName = 'icart_StockName'
  end
  object edt_icart_StockOName: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نام ديگر (لاتين) انبار'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArt
    FieldName = 'icart_StockOName'
  end
  object edt_icart_Date: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'تاريخ برگه'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArt
    FieldName = 'icart_Date'
  end
  object edt_icart_Desc: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'شرح برگه'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArt
    FieldName = 'icart_Desc'
  end
  object edt_icart_ODesc: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'شرح ديگر (لاتين) برگه'
    BoundLabel.Exists = True
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArt
    FieldName = 'icart_ODesc'
  end
end
