inherited ChildFrame: TXferInvArtCDSFrame
  inherited DetJumpMenu: TPopupMenu
    object mi_InsertXOTrans: TMenuItem
      Caption = 'انتقال کالاي سطر تحت مکاننما به يک انبار ديگر'
    end
  end
  inherited DetInsertMenu: TPopupMenu
    object mi_GenXferCnvNormPrc: TMenuItem
      Caption = 'تبديل بهاي کالاها به "اقل بهاي تمام شده و بهاي نرمال"'
    end
  end
  object XOTJumpMenu: TPopupMenu
    object mi_XOTJump: TMenuItem
      Caption = '&پرش ...'
      ShortCut = 16455
    end
    object mi_XOTFind: TMenuItem
      Caption = '&جستجو و پرش'
      ShortCut = 16454
    end
    object mi_XOTFindNext: TMenuItem
      Caption = '&تكرار آخرين جستجو'
      ShortCut = 114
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
      DataSetDef = XferInvArtsDD_DM.dsd_InvArts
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
      DataSetDef = XferInvArtsDD_DM.dsd_InvArts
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
      DataSetDef = XferInvArtsDD_DM.dsd_InvArts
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
      DataSetDef = XferInvArtsDD_DM.dsd_InvArts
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
      DataSetDef = XferInvArtsDD_DM.dsd_InvArts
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
      DataSetDef = XferInvArtsDD_DM.dsd_InvArts
      FieldName = 'iart_StockName'
    end
    object edt_art_Desc: TZfdDBEdit
      Left = 8
      Top = 62
      Width = 810
      Height = 21
      TabOrder = 8
      BoundLabel.Caption = 'شرح'
      BoundLabel.Exists = True
      DataSetDef = XferInvArtsDD_DM.dsd_InvArts
      FieldName = 'art_Desc'
    end
  end
  object pc_Bottom: TPageControl
    Left = 0
    Top = 372
    Width = 900
    Height = 180
    Align = alBottom
    ActivePage = ts_XOTranses
    TabOrder = 5
    object ts_XOTranses: TTabSheet
      Caption = 'طرف(هاي) نقل و انتقال'
      object tb_XOTranses: TToolBar
        Align = alTop
        Height = 26
        object btn_XOTJump: TToolButton
          Hint = 'پرش به سطر دلخواه (Ctrl+G)'
          ImageIndex = 5
          DropdownMenu = XOTJumpMenu
          Style = tbsDropDown
        end
        object btn_XOTDelete: TToolButton
          Hint = 'حذف سطر تحت مكان نما (Delete)'
          ImageIndex = 3
        end
        object btn_XOTInsert: TToolButton
          Hint = 'افزودن سطر جديد (Insert)'
          ImageIndex = 2
        end
        object btn_XOTGridEdit: TToolButton
          Hint = 'تدوين سطرها در جدول'
          ImageIndex = 6
          Style = tbsCheck
        end
        object btn_XOTEditByDlg: TToolButton
          Hint = 'اصلاح سطر تحت مكان نما با محاوره (Shift+Enter)'
          ImageIndex = 7
        end
        object btn_XOTMoveUp: TToolButton
          Hint = 'انتقال سطر به بالا'
          ImageIndex = 15
        end
        object btn_XOTMoveDown: TToolButton
          Hint = 'انتقال سطر به پايين'
          ImageIndex = 16
        end
      end
      object dbg_XOTranses: TZfdDBGrid
        Left = 0
        Top = 26
        Width = 890
        Height = 130
        Align = alClient
        DataSetDef = XferInvArtsDD_DM.dsd_XOTranses
        TabOrder = 1
        Columns = <
          item
            Width = 70
            _FieldName = 'itr_Order'
          end
          item
            Width = 150
            _FieldName = 'itr_TransKind'
          end
          item
            Width = 70
            _FieldName = 'itr_StockCode'
          end
          item
            Width = 120
            _FieldName = 'itr_StockName'
          end
          item
            Width = 90
            _FieldName = 'itr_MatCode'
          end
          item
            Width = 70
            _FieldName = 'itr_InvBatchCode'
          end
          item
            Width = 80
            _FieldName = 'itr_Amount'
          end
          item
            Width = 100
            _FieldName = 'itr_Price'
          end
          item
            Width = 150
            _FieldName = 'tr_Desc'
          end>
      end
    end
    object ts_InvTrans: TTabSheet
      Caption = 'ساير اطلاعات رخداد نقل و انتقال'
    end
  end
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 142
    Width = 890
    Height = 230
    Align = alClient
    DataSetDef = XferInvArtsDD_DM.dsd_InHandTranses
    TabOrder = 4
    Columns = <
      item
        Width = 70
        _FieldName = 'itr_Order'
      end
      item
        Width = 150
        _FieldName = 'itr_TransKind'
      end
      item
        Width = 70
        _FieldName = 'itr_StockCode'
      end
      item
        Width = 90
        _FieldName = 'itr_MatCode'
      end
      item
        Width = 150
        _FieldName = 'itr_MatName'
      end
      item
        Width = 70
        _FieldName = 'itr_InvBatchCode'
      end
      item
        Width = 80
        _FieldName = 'itr_Amount'
      end
      item
        Width = 100
        _FieldName = 'itr_Price'
      end
      item
        Width = 90
        _FieldName = 'itr_OppKind'
      end
      item
        Width = 150
        _FieldName = 'tr_Desc'
      end>
  end
end
