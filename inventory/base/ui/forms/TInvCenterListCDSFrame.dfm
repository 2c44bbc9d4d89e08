inherited ChildFrame: TInvCenterListCDSFrame
  Width = 720
  Height = 420
  inherited tb_Master: TToolBar
    inherited btn_EditByDlg: TToolButton
      Hint = 'اصلاح سطر تحت مكان نما'
      DropdownMenu = EditMenu
      Style = tbsDropDown
      OnClick = mi_EditInvCenterClick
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
    DataSetDef = InvCentersDD_DM.dsd_InvCenterList
    TabOrder = 3
    Columns = <
      item
        Width = 110
        _FieldName = 'ic_Code'
      end
      item
        Width = 220
        _FieldName = 'ic_Name'
      end
      item
        Width = 50
        _FieldName = 'ic_Level'
      end
      item
        Width = 110
        _FieldName = 'ic_DetCode'
      end
      item
        Width = 140
        _FieldName = 'ab_SurnameFirm'
      end>
  end
  object EditMenu: TPopupMenu
    object mi_EditInvCenter: TMenuItem
      Caption = 'اصلاح مرکز تحت مکاننما'
      OnClick = mi_EditInvCenterClick
    end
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
