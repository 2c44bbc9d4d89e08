inherited ChildFrame: TInvArtListCDSFrame
  Width = 760
  Height = 440
  inherited tb_Master: TToolBar
    inherited btn_View: TToolButton
      Hint = 'ملاحظه برگه تحت مكان نما (Enter)'
      DropdownMenu = menu_View
      Style = tbsDropDown
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب سطر تحت مكان نما (Enter)'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
    object btn_EditDate: TToolButton
      Hint = 'اصلاح تاريخ برگه تحت مكاننما'
      DropdownMenu = menu_Edit
      ImageIndex = 33
      Style = tbsDropDown
      OnClick = btn_EditDateClick
    end
    object btn_MissingList: TToolButton
      Hint = 'فهرست شماره/سريهاي استفاده نشده'
      ImageIndex = 34
      OnClick = mi_MissingListClick
    end
    object btn_MoveInvArtUp: TToolButton
      Hint = 'انتقال برگه (سند) به بالا (Ctrl+Up)'
      ImageIndex = 2
      OnClick = btn_MoveInvArtUpClick
    end
    object btn_MoveInvArtDown: TToolButton
      Hint = 'انتقال برگه (سند) به پايين (Ctrl+Down)'
      ImageIndex = 1
      OnClick = btn_MoveInvArtDownClick
    end
    object btn_Operationalize: TToolButton
      Hint = 'تبديل برگه تحت مكاننما به عملياتي'
      ImageIndex = 12
      OnClick = btn_OperationalizeClick
    end
    object btn_Deoperationalize: TToolButton
      Hint = 'تبديل برگه تحت مكاننما به پيش نويس'
      ImageIndex = 14
      OnClick = btn_DeoperationalizeClick
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 390
    Align = alClient
    DataSetDef = InvArtsDD_DM.dsd_InvArtList
    TabOrder = 3
    Columns = <
      item
        Width = 140
        _FieldName = 'iart_InvArtKindName'
      end
      item
        Width = 60
        _FieldName = 'iart_Series'
      end
      item
        Width = 60
        _FieldName = 'iart_Num'
      end
      item
        Width = 90
        _FieldName = 'art_Date'
      end
      item
        Width = 70
        _FieldName = 'art_CalcNum'
      end
      item
        Width = 160
        _FieldName = 'iart_InvCenterName'
      end
      item
        Width = 120
        _FieldName = 'iart_StockName'
      end
      item
        Width = 200
        _FieldName = 'art_Desc'
      end>
  end
  object menu_View: TPopupMenu
    object mi_View: TMenuItem
      Caption = 'ملاحظه برگه تحت مكان نما'
      OnClick = btn_ViewClick
    end
    object mi_ViewArt: TMenuItem
      Caption = 'ملاحظه سند انبار تحت مكان نما'
      OnClick = mi_ViewArtClick
    end
    object mi_ViewMstArt: TMenuItem
      Caption = 'ملاحظه سند حسابداري مربوط'
      OnClick = mi_ViewMstArtClick
    end
    object mi_MissingList: TMenuItem
      Caption = 'فهرست شماره/سريهاي استفاده نشده'
      OnClick = mi_MissingListClick
    end
  end
  object menu_Edit: TPopupMenu
    object mi_EditDate: TMenuItem
      Caption = 'اصلاح تاريخ برگه تحت مكاننما'
      OnClick = btn_EditDateClick
    end
    object mi_Renumber: TMenuItem
      Caption = 'شمارهگذاري مجدد برگههاي علامتگذاري شده'
      OnClick = mi_RenumberClick
    end
  end
end
