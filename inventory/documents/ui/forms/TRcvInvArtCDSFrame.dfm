inherited ChildFrame: TRcvInvArtCDSFrame
  inherited tb_Master: TToolBar
    object btn_ConvertToCostArt: TToolButton
      Hint = 'تبديل به برگه هزينه'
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
    object mi_ImportInvQrtArt: TMenuItem
      Caption = 'فراخواني از رسيد موقت'
    end
    object mi_ImportInvQrtTranses: TMenuItem
      Caption = 'فراخواني از سطرهاي رسيد موقت'
    end
  end
  inherited DedOppMenu: TPopupMenu
    object mi_FreeOpp: TMenuItem
      Caption = 'تبدیل به طرف حساب آزاد'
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
      DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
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
      DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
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
      DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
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
      DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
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
      DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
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
      DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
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
      DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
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
      DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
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
      DataSetDef = RcvInvArtsDD_DM.dsd_InvArts
      FieldName = 'art_Desc'
    end
  end
  object pc_Details: TPageControl
    Left = 0
    Top = 142
    Width = 900
    Height = 390
    Align = alClient
    ActivePage = ts_InvTranses
    TabOrder = 4
    object ts_InvTranses: TTabSheet
      Caption = 'سطرهاي برگه'
      object dbg_Lines: TZfdDBGrid
        Left = 0
        Top = 26
        Width = 890
        Height = 330
        Align = alClient
        DataSetDef = RcvInvArtsDD_DM.dsd_InHandTranses
        TabOrder = 1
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
            _FieldName = 'itr_PriceRefSeriesNum'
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
            _FieldName = 'itr_OppKind'
          end
          item
            Width = 90
            _FieldName = 'tr_Desc'
          end>
      end
    end
    object ts_FreeTranses: TTabSheet
      Caption = 'طرف حسابهاي آزاد'
      object tb_FreeTranses: TToolBar
        Align = alTop
        Height = 26
        object btn_FTJump: TToolButton
          Hint = 'پرش به سطر دلخواه (Ctrl+G)'
          ImageIndex = 5
        end
        object btn_FTDelete: TToolButton
          Hint = 'حذف سطر تحت مكان نما'
          ImageIndex = 3
        end
        object btn_FTInsert: TToolButton
          Hint = 'افزودن سطر جديد'
          ImageIndex = 2
        end
        object btn_FTGridEdit: TToolButton
          Hint = 'تدوين سطرها در جدول'
          ImageIndex = 6
          Style = tbsCheck
        end
        object btn_FTEditByDlg: TToolButton
          Hint = 'اصلاح سطر تحت مكان نما با محاوره'
          ImageIndex = 7
        end
        object btn_FTOrder: TToolButton
          Hint = 'مرتب كردن سطرها'
          ImageIndex = 17
        end
        object btn_FTMoveUp: TToolButton
          Hint = 'انتقال سطر به بالا'
          ImageIndex = 15
        end
        object btn_FTMoveDown: TToolButton
          Hint = 'انتقال سطر به پايين'
          ImageIndex = 16
        end
      end
      object dbg_FreeTranses: TZfdDBGrid
        Left = 0
        Top = 26
        Width = 890
        Height = 330
        Align = alClient
        DataSetDef = RcvInvArtsDD_DM.dsd_FreeOppTranses
        TabOrder = 1
        Columns = <
          item
            Width = 90
            _FieldName = 'tr_AccCode'
          end
          item
            Width = 150
            _FieldName = 'tr_AccName'
          end
          item
            Width = 100
            _FieldName = 'tr_Deb'
          end
          item
            Width = 100
            _FieldName = 'tr_Cre'
          end
          item
            Width = 150
            _FieldName = 'tr_Desc'
          end>
      end
    end
  end
end
