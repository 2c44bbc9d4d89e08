inherited ChildFrame: TAddrBookCDSFrame
  Width = 760
  Height = 440
  inherited tb_Master: TToolBar
    inherited btn_Print: TToolButton
      DropdownMenu = PrintMenu
      Style = tbsDropDown
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب سطر تحت مكان نما (Enter)'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
    object btn_RelList: TToolButton
      Hint = 'احضار تمامي روابط سطرهاي علامتگذاري شده'
      ImageIndex = 12
      OnClick = btn_RelListClick
    end
    object btn_EditRels: TToolButton
      Hint = 'تدوين روابط سطر تحت مكاننما'
      ImageIndex = 13
      OnClick = btn_EditRelsClick
    end
    object btn_Map: TToolButton
      Hint = 'انتخاب مختصات (عرض و طول) جغرافیایی از نقشه گوگل'
      ImageIndex = 4
      OnClick = btn_MapClick
    end
    object btn_Usage: TToolButton
      Hint = 'كاربردهاي سطر تحت مكان نما'
      ImageIndex = 14
      Visible = False
      OnClick = btn_UsageClick
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 390
    Align = alClient
    DataSetDef = AddrBookDD_DM.dsd_AddrBook
    TabOrder = 3
    Columns = <
      item
        Width = 60
        _FieldName = 'ab_IsFirm'
      end
      item
        Width = 180
        _FieldName = 'ab_SurnameFirm'
      end
      item
        Width = 120
        _FieldName = 'ab_Name'
      end
      item
        Width = 140
        _FieldName = 'ab_BusinessField'
      end
      item
        Width = 110
        _FieldName = 'ab_MainPhoneNum'
      end
      item
        Width = 110
        _FieldName = 'ab_CellPhoneNum'
      end
      item
        Width = 90
        _FieldName = 'ab_GeoLocCode'
      end
      item
        Width = 140
        _FieldName = 'ab_GeoLocName'
      end>
  end
  object SelMenu: TPopupMenu
    OnPopup = SelMenuPopup
    object mi_SelDocAddr: TMenuItem
      Caption = 'انتخاب نشاني براي درج در مستندات'
      OnClick = mi_SelClick
    end
    object mi_SelAddr: TMenuItem
      Caption = 'انتخاب نشاني'
      OnClick = mi_SelClick
    end
    object mi_SelODocAddr: TMenuItem
      Caption = 'انتخاب نشاني براي درج در مستندات لاتين'
      OnClick = mi_SelClick
    end
    object mi_SelOAddr: TMenuItem
      Caption = 'انتخاب نشاني لاتين'
      OnClick = mi_SelClick
    end
  end
  object PrintMenu: TPopupMenu
    object mi_PrintAll: TMenuItem
      Caption = 'چاپ تمامي سطرها'
      ShortCut = 16464
      OnClick = mi_PrintAllClick
    end
    object mi_PrintMarked: TMenuItem
      Caption = 'چاپ سطرهاي علامتگذاري شده'
      ShortCut = 16465
      OnClick = mi_PrintMarkedClick
    end
  end
end
