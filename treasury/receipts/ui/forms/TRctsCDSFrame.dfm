inherited ChildFrame: TRctsCDSFrame
  Width = 900
  Height = 460
  inherited tb_Master: TToolBar
    inherited btn_Delete: TToolButton
      DropdownMenu = DeleteMenu
      Style = tbsDropDown
    end
    inherited btn_View: TToolButton
      DropdownMenu = ViewMenu
      Style = tbsDropDown
    end
    inherited btn_Print: TToolButton
      DropdownMenu = PrintMenu
      Style = tbsDropDown
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 900
    Height = 410
    Align = alClient
    DataSetDef = RctDD_DM.dsd_Rcts
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'rc_Order'
      end
      item
        Width = 60
        _FieldName = 'rcc_Code'
      end
      item
        Width = 140
        _FieldName = 'rcc_EdtName'
      end
      item
        Width = 70
        _FieldName = 'rcc_DDKind'
      end
      item
        Width = 50
        _FieldName = 'rc_Series'
      end
      item
        Width = 70
        _FieldName = 'rc_Num'
      end
      item
        Width = 90
        _FieldName = 'rc_Date'
      end
      item
        Width = 80
        _FieldName = 'art_CalcNum'
      end
      item
        Width = 90
        _FieldName = 'art_Date'
      end
      item
        Width = 200
        _FieldName = 'rc_Desc'
      end
      item
        Width = 120
        _FieldName = 'rc_DeliveredBy'
      end
      item
        Width = 120
        _FieldName = 'rc_ReceivedBy'
      end
      item
        Width = 90
        _FieldName = 'rc_RefStr'
      end
      item
        Width = 90
        _FieldName = 'rc_OtherStr'
      end>
  end
  object DeleteMenu: TPopupMenu
    OnPopup = DeleteMenuPopup
    object mi_Delete: TMenuItem
      Caption = 'حذف رسيد تحت مکان نما'
      ShortCut = 16430
      OnClick = btn_DeleteClick
    end
    object mi_Canceled: TMenuItem
      Caption = 'ابطال رسيد يا انصراف'
      ShortCut = 8238
      OnClick = mi_CanceledClick
    end
  end
  object ViewMenu: TPopupMenu
    object mi_ViewArt: TMenuItem
      Caption = 'ملاحظه سند'
      OnClick = btn_ViewClick
    end
    object mi_MissedRcts: TMenuItem
      Caption = 'فهرست شماره/سريهاي استفاده نشده'
      OnClick = mi_MissedRctsClick
    end
  end
  object PrintMenu: TPopupMenu
    object mi_PrintRct: TMenuItem
      Caption = 'چاپ رسيد تحت مكاننما'
      ShortCut = 16464
      OnClick = btn_PrintClick
    end
    object mi_PrintRcts: TMenuItem
      Caption = 'چاپ مجموعه دلخواهي از رسيدها'
      OnClick = btn_PrintClick
    end
    object mi_PrintList: TMenuItem
      Caption = 'چاپ فهرست رسيدها'
      OnClick = btn_PrintClick
    end
  end
end
