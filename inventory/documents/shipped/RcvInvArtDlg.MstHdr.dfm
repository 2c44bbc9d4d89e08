object MstHdr: TZfdFrame
  Width = 640
  Height = 232
  object edt_art_Date: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'تاريخ'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Date'
  end
  object edt_iart_InvArtKindName: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'نوع برگه'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_InvArtKindName'
  end
  object edt_iart_Series: TZfdDBEdit
    Left = 330
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 2
    BoundLabel.Caption = 'سري'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_Series'
  end
  object edt_iart_Num: TZfdDBEdit
    Left = 20
    Top = 37
    Width = 160
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'شماره'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_Num'
  end
  object edt_iart_StockCode: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'كد انبار'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_StockCode'
  end
  object edt_iart_StockName: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام انبار'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_StockName'
  end
  object edt_iart_InvCenterCode: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'كد مركز'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_InvCenterCode'
  end
  object edt_iart_InvCenterName: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'نام مركز'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_InvCenterName'
  end
  object edt_iart_ICDelivCode: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'كد مركز تحویل'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_ICDelivCode'
  end
  object edt_iart_ICDelivName: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'نام مركز تحویل'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_ICDelivName'
  end
  object edt_iart_RefNum: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'شماره ارجاع'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_RefNum'
  end
  object edt_iart_OtherNum: TZfdDBEdit
    Left = 20
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'شماره پيگيري'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_OtherNum'
  end
  object edt_art_Num: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'شماره سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Num'
  end
  object cb_art_State: TZfdDBComboBox
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'وضعيت سند'
    BoundLabel.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_State'
  end
  object edt_art_Desc: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 470
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'شرح'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Desc'
  end
end
