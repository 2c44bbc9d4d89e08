inherited ChildFrame: TDispatchInvPreDlg
  Width = 760
  Height = 320
  inherited tb_Master: TToolBar
    inherited btn_View: TToolButton
      Hint = 'ملاحظه'
      DropdownMenu = ViewMenu
      Style = tbsDropDown
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب سطر تحت مكاننما (Enter)'
      ImageIndex = 9
      OnClick = btn_SelectClick
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 270
    Align = alClient
    DataSetDef = InvArtsDD_DM.dsd_DispatchInvPre
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'itr_DisplayOrder'
      end
      item
        Width = 80
        _FieldName = 'itr_DispatchSrc'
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
        Width = 80
        _FieldName = 'itr_PreSeriesNum'
      end
      item
        Width = 80
        _FieldName = 'itr_PreDate'
      end
      item
        Width = 80
        _FieldName = 'itr_QrtSeriesNum'
      end
      item
        Width = 80
        _FieldName = 'itr_QrtDate'
      end
      item
        Width = 80
        _FieldName = 'itr_Amount'
      end
      item
        Width = 80
        _FieldName = 'itr_MinorUnitName'
      end
      item
        Width = 80
        _FieldName = 'itr_MinorAmount'
      end>
  end
  object ViewMenu: TPopupMenu
    object mi_ViewPreArt: TMenuItem
      Caption = 'ملاحظه برگه درخواست'
      OnClick = mi_ViewPreArtClick
    end
    object mi_ViewQrtArt: TMenuItem
      Caption = 'ملاحظه برگه رسید موقت'
      OnClick = mi_ViewQrtArtClick
    end
  end
end
