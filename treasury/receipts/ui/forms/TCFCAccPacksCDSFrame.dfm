inherited ChildFrame: TCFCAccPacksCDSFrame
  Width = 800
  Height = 440
  inherited tb_Master: TToolBar
    inherited btn_Insert: TToolButton
      DropdownMenu = InsertMenu
      Style = tbsDropDown
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 800
    Height = 390
    Align = alClient
    DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'cfcac_Order'
      end
      item
        Width = 90
        _FieldName = 'cfcap_Code'
      end
      item
        Width = 200
        _FieldName = 'cfcap_Name'
      end
      item
        Width = 70
        _FieldName = 'op_Code'
      end
      item
        Width = 150
        _FieldName = 'op_Name'
      end
      item
        Width = 90
        _FieldName = 'acc_Code'
      end
      item
        Width = 150
        _FieldName = 'acc_Name'
      end
      item
        Width = 80
        _FieldName = 'cfcap_Det1Code'
      end
      item
        Width = 130
        _FieldName = 'cfcap_Det1Name'
      end
      item
        Width = 80
        _FieldName = 'cfcap_Type'
      end
      item
        Width = 120
        _FieldName = 'cfcap_DocStates'
      end
      item
        Width = 70
        _FieldName = 'cfcap_IsUnfin'
      end>
  end
  object InsertMenu: TPopupMenu
    object mi_Insert: TMenuItem
      Caption = 'افزودن نهاد جديد'
      OnClick = btn_InsertClick
    end
    object mi_Copy: TMenuItem
      Caption = 'کپي نهاد قبلي'
      OnClick = mi_CopyClick
    end
  end
end
