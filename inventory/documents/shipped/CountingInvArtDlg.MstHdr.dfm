object MstHdr: TZfdFrame
  Width = 660
  Height = 350
  object edt_art_Date: TZfdDBEdit
    Left = 330
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 0
    BoundLabel.Caption = 'تاريخ سند'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Date'
  end
  object edt_iart_InvArtKindName: TZfdDBEdit
    Left = 20
    Top = 10
    Width = 160
    Height = 21
    TabOrder = 1
    BoundLabel.Caption = 'نام نوع برگه'
    BoundLabel.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_InvArts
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
    DataSetDef = CountingInvArtsDD_DM.dsd_InvArts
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
    DataSetDef = CountingInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_Num'
  end
  object edt_iart_StockCode: TZfdDBEdit
    Left = 330
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'كد انبار برگه'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_StockCode'
  end
  object edt_iart_StockName: TZfdDBEdit
    Left = 20
    Top = 64
    Width = 160
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'نام انبار برگه'
    BoundLabel.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_StockName'
  end
  object edt_art_Desc: TZfdDBEdit
    Left = 330
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'شرح سند'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_Desc'
  end
  object edt_art_OtherDesc: TZfdDBEdit
    Left = 20
    Top = 91
    Width = 160
    Height = 21
    TabOrder = 7
    BoundLabel.Caption = 'شرح ديگر (لاتين) سند'
    BoundLabel.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_OtherDesc'
  end
  object edt_art_RefNum: TZfdDBEdit
    Left = 330
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 8
    BoundLabel.Caption = 'شماره عطف سند'
    BoundLabel.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_InvArts
    FieldName = 'art_RefNum'
  end
  object edt_iart_RefNum: TZfdDBEdit
    Left = 20
    Top = 118
    Width = 160
    Height = 21
    TabOrder = 9
    BoundLabel.Caption = 'شماره ارجاع'
    BoundLabel.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_RefNum'
  end
  object edt_iart_OtherNum: TZfdDBEdit
    Left = 330
    Top = 145
    Width = 160
    Height = 21
    TabOrder = 10
    BoundLabel.Caption = 'شماره پيگيري'
    BoundLabel.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_InvArts
    FieldName = 'iart_OtherNum'
  end
  object edt_tr_AccCode: TZfdDBEdit
    Left = 330
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 11
    BoundLabel.Caption = 'كد طرف حساب عمومي'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_GenOppTrans
    FieldName = 'tr_AccCode'
  end
  object edt_tr_AccName: TZfdDBEdit
    Left = 20
    Top = 172
    Width = 160
    Height = 21
    TabOrder = 12
    BoundLabel.Caption = 'نام طرف حساب عمومي'
    BoundLabel.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_GenOppTrans
    FieldName = 'tr_AccName'
  end
  object edt_tr_Det1Code: TZfdDBEdit
    Left = 330
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 13
    BoundLabel.Caption = 'تفصيلي 1'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_GenOppTrans
    FieldName = 'tr_Det1Code'
  end
  object edt_tr_Det2Code: TZfdDBEdit
    Left = 20
    Top = 199
    Width = 160
    Height = 21
    TabOrder = 14
    BoundLabel.Caption = 'تفصيلي 2'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_GenOppTrans
    FieldName = 'tr_Det2Code'
  end
  object edt_tr_Det3Code: TZfdDBEdit
    Left = 330
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 15
    BoundLabel.Caption = 'تفصيلي 3'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_GenOppTrans
    FieldName = 'tr_Det3Code'
  end
  object edt_tr_Det4Code: TZfdDBEdit
    Left = 20
    Top = 226
    Width = 160
    Height = 21
    TabOrder = 16
    BoundLabel.Caption = 'تفصيلي 4'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_GenOppTrans
    FieldName = 'tr_Det4Code'
  end
  object edt_tr_Det5Code: TZfdDBEdit
    Left = 330
    Top = 253
    Width = 160
    Height = 21
    TabOrder = 17
    BoundLabel.Caption = 'تفصيلي 5'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_GenOppTrans
    FieldName = 'tr_Det5Code'
  end
  object edt_tr_Desc: TZfdDBEdit
    Left = 330
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 18
    BoundLabel.Caption = 'شرح طرف حساب عمومي'
    BoundLabel.Exists = True
    EllipsisBtn.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_GenOppTrans
    FieldName = 'tr_Desc'
  end
  object edt_tr_OtherDesc: TZfdDBEdit
    Left = 20
    Top = 280
    Width = 160
    Height = 21
    TabOrder = 19
    BoundLabel.Caption = 'شرح ديگر (لاتين) طرف حساب عمومي'
    BoundLabel.Exists = True
    DataSetDef = CountingInvArtsDD_DM.dsd_GenOppTrans
    FieldName = 'tr_OtherDesc'
  end
  object btn_OK: TZfdBitBtn
    Left = 100
    Top = 315
    Width = 80
    Height = 25
    Caption = 'تصويب'
    TabOrder = 20
    DataSetDef = CountingInvArtsDD_DM.dsd_GenOppTrans
    ZfdKeyActive = False
  end
  object btn_Cancel: TZfdBitBtn
    Left = 10
    Top = 315
    Width = 80
    Height = 25
    Caption = 'لغو'
    TabOrder = 21
    DataSetDef = CountingInvArtsDD_DM.dsd_InvArts
    ZfdCancel = True
  end
end
