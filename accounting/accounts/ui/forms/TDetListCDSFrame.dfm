inherited ChildFrame: TDetListCDSFrame
  Width = 720
  Height = 420
  inherited tb_Master: TToolBar
    inherited btn_EditByDlg: TToolButton
      Hint = 'اصلاح تفصيلي تحت مکاننما'
      DropdownMenu = EditMenu
      Style = tbsDropDown
      OnClick = mi_EditDetClick
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب سطر تحت مكان نما (Enter)'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 720
    Height = 370
    Align = alClient
    DataSetDef = DetBaseDD_DM.dsd_DetList
    TabOrder = 3
    Columns = <
      item
        Width = 110
        _FieldName = 'det_Code'
      end
      item
        Width = 220
        _FieldName = 'det_Name'
      end
      item
        Width = 50
        _FieldName = 'det_Level'
      end
      item
        Width = 140
        _FieldName = 'ab_SurnameFirm'
      end>
  end
  object EditMenu: TPopupMenu
    object mi_EditDet: TMenuItem
      Caption = 'اصلاح تفصيلي تحت مکاننما'
      OnClick = mi_EditDetClick
    end
    object mi_EditAddrBook: TMenuItem
      Caption = 'اصلاح اطلاعات تلفن و نشاني تحت مکاننما'
      OnClick = mi_EditAddrBookClick
    end
  end
end
