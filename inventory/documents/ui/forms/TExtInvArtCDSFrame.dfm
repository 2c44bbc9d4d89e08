inherited ChildFrame: TExtInvArtCDSFrame
  inherited tb_Master: TToolBar
    object btn_ConvertToCostRetArt: TToolButton
      Hint = 'تبديل به برگه برگشت هزينه'
      ImageIndex = 18
    end
  end
  inherited DetInsertMenu: TPopupMenu
    object mi_ImportInvPreArt: TMenuItem
      Caption = 'فراخواني از برگه درخواست'
    end
    object mi_ImportInvPreTranses: TMenuItem
      Caption = 'فراخواني از سطرهاي درخواست'
    end
  end
  object pnl_Header: TPanel
    Left = 0
    Top = 50
    Width = 900
    Height = 92
    Align = alTop
    TabOrder = 3
    object edt_art_Date: TZfdDBEdit
      Left = 8
      Top = 6
      Width = 150
      Height = 21
      TabOrder = 0
      BoundLabel.Caption = 'تاريخ'
      BoundLabel.Exists = True
      DataSetDef = ExtInvArtsDD_DM.dsd_InvArts
      FieldName = 'art_Date'
    end
    object edt_iart_InvArtKindName: TZfdDBEdit
      Left = 228
      Top = 6
      Width = 150
      Height = 21
      TabOrder = 1
      BoundLabel.Caption = 'نوع برگه'
      BoundLabel.Exists = True
      DataSetDef = ExtInvArtsDD_DM.dsd_InvArts
      FieldName = 'iart_InvArtKindName'
    end
    object edt_iart_Series: TZfdDBEdit
      Left = 448
      Top = 6
      Width = 150
      Height = 21
      TabOrder = 2
      BoundLabel.Caption = 'سري'
      BoundLabel.Exists = True
      DataSetDef = ExtInvArtsDD_DM.dsd_InvArts
      FieldName = 'iart_Series'
    end
    object edt_iart_Num: TZfdDBEdit
      Left = 668
      Top = 6
      Width = 150
      Height = 21
      TabOrder = 3
      BoundLabel.Caption = 'شماره'
      BoundLabel.Exists = True
      DataSetDef = ExtInvArtsDD_DM.dsd_InvArts
      FieldName = 'iart_Num'
    end
    object edt_iart_StockCode: TZfdDBEdit
      Left = 8
      Top = 34
      Width = 150
      Height = 21
      TabOrder = 4
      BoundLabel.Caption = 'كد انبار'
      BoundLabel.Exists = True
      DataSetDef = ExtInvArtsDD_DM.dsd_InvArts
      FieldName = 'iart_StockCode'
    end
    object edt_iart_StockName: TZfdDBEdit
      Left = 228
      Top = 34
      Width = 150
      Height = 21
      TabOrder = 5
      BoundLabel.Caption = 'نام انبار'
      BoundLabel.Exists = True
      DataSetDef = ExtInvArtsDD_DM.dsd_InvArts
      FieldName = 'iart_StockName'
    end
    object edt_iart_InvCenterCode: TZfdDBEdit
      Left = 448
      Top = 34
      Width = 150
      Height = 21
      TabOrder = 6
      BoundLabel.Caption = 'كد مركز'
      BoundLabel.Exists = True
      DataSetDef = ExtInvArtsDD_DM.dsd_InvArts
      FieldName = 'iart_InvCenterCode'
    end
    object edt_iart_InvCenterName: TZfdDBEdit
      Left = 668
      Top = 34
      Width = 150
      Height = 21
      TabOrder = 7
      BoundLabel.Caption = 'نام مركز'
      BoundLabel.Exists = True
      DataSetDef = ExtInvArtsDD_DM.dsd_InvArts
      FieldName = 'iart_InvCenterName'
    end
    object edt_art_Desc: TZfdDBEdit
      Left = 8
      Top = 62
      Width = 810
      Height = 21
      TabOrder = 8
      BoundLabel.Caption = 'شرح'
      BoundLabel.Exists = True
      DataSetDef = ExtInvArtsDD_DM.dsd_InvArts
      FieldName = 'art_Desc'
    end
  end
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 170
    Width = 900
    Height = 360
    Align = alClient
    DataSetDef = ExtInvArtsDD_DM.dsd_InHandTranses
    TabOrder = 4
    Columns = <
      item
        Width = 90
        _FieldName = 'itr_Order'
      end
      item
        Width = 90
        _FieldName = 'itr_TransKind'
      end
      item
        Width = 90
        _FieldName = 'itr_StockCode'
      end
      item
        Width = 90
        _FieldName = 'itr_InvPreTransSeriesNum'
      end
      item
        Width = 90
        _FieldName = 'itr_MatCode'
      end
      item
        Width = 90
        _FieldName = 'itr_MatName'
      end
      item
        Width = 90
        _FieldName = 'itr_InvBatchCode'
      end
      item
        Width = 90
        _FieldName = 'itr_Amount'
      end
      item
        Width = 90
        _FieldName = 'itr_MatUnitName'
      end
      item
        Width = 90
        _FieldName = 'itr_Price'
      end
      item
        Width = 90
        _FieldName = 'itr_Fee'
      end
      item
        Width = 90
        _FieldName = 'tr_Desc'
      end>
  end
end
