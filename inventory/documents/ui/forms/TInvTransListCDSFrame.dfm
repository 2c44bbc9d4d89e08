inherited ChildFrame: TInvTransListCDSFrame
  Width = 800
  Height = 460
  inherited tb_Master: TToolBar
    inherited btn_View: TToolButton
      Hint = 'ملاحظه برگه تحت مكان نما'
      DropdownMenu = ViewMenu
      Style = tbsDropDown
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب سطر تحت مكان نما (Enter)'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
    object btn_DuplicateList: TToolButton
      Hint = 'فهرست شماره سریالهای تکراری'
      ImageIndex = 34
      OnClick = mi_DuplicateListClick
    end
    object btn_MultiPrice: TToolButton
      Hint = 'تعیین یکباره بهای رخدادهای ورود کالا'
      ImageIndex = 33
      Visible = False
      OnClick = btn_MultiPriceClick
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 800
    Height = 410
    Align = alClient
    DataSetDef = InvArtsDD_DM.dsd_InvTransList
    TabOrder = 3
    Columns = <
      item
        Width = 130
        _FieldName = 'iart_InvArtKindName'
      end
      item
        Width = 50
        _FieldName = 'iart_Series'
      end
      item
        Width = 60
        _FieldName = 'iart_Num'
      end
      item
        Width = 85
        _FieldName = 'art_Date'
      end
      item
        Width = 65
        _FieldName = 'art_CalcNum'
      end
      item
        Width = 110
        _FieldName = 'itr_TransKind'
      end
      item
        Width = 90
        _FieldName = 'itr_MatCode'
      end
      item
        Width = 160
        _FieldName = 'itr_MatName'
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
        Width = 110
        _FieldName = 'itr_StockName'
      end
      item
        Width = 100
        _FieldName = 'itr_SerialNum'
      end>
  end
  object ViewMenu: TPopupMenu
    object mi_View: TMenuItem
      Caption = 'ملاحظه برگه تحت مكان نما'
      OnClick = btn_ViewClick
    end
    object mi_ViewArt: TMenuItem
      Caption = 'ملاحظه سند تحت مكاننما'
      OnClick = mi_ViewArtClick
    end
  end
end
