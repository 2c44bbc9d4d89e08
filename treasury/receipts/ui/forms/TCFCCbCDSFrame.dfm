inherited ChildFrame: TCFCCbCDSFrame
  Width = 760
  Height = 420
  inherited tb_Master: TToolBar
    inherited btn_Insert: TToolButton
      DropdownMenu = InsertMenu
      Style = tbsDropDown
    end
    inherited btn_View: TToolButton
      DropdownMenu = ViewMenu
      Style = tbsDropDown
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
    Width = 760
    Height = 370
    Align = alClient
    DataSetDef = CFCCbsDD_DM.dsd_ChequeBooks
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'cfccb_Order'
      end
      item
        Width = 80
        _FieldName = 'op_Code'
      end
      item
        Width = 160
        _FieldName = 'op_Name'
      end
      item
        Width = 60
        _FieldName = 'cfccb_Series'
      end
      item
        Width = 80
        _FieldName = 'cfccb_StNum'
      end
      item
        Width = 70
        _FieldName = 'cfccb_Count'
      end
      item
        Width = 80
        _FieldName = 'cfcdc_Count'
      end
      item
        Width = 80
        _FieldName = 'cfccb_RemainedCount'
      end
      item
        Width = 140
        _FieldName = 'pt_Desc'
      end
      item
        Width = 70
        _FieldName = 'cfccb_Disabled'
      end
      item
        Width = 200
        _FieldName = 'cfccb_Desc'
      end>
  end
  object InsertMenu: TPopupMenu
    object mi_Insert: TMenuItem
      Caption = 'افزودن دسته چك جديد'
      OnClick = btn_InsertClick
    end
    object mi_Copy: TMenuItem
      Caption = 'کپي دسته چک قبلي'
      OnClick = mi_CopyClick
    end
  end
  object ViewMenu: TPopupMenu
    object mi_IssuedCheques: TMenuItem
      Caption = 'فهرست چكهاي صادره'
      OnClick = mi_IssuedChequesClick
    end
    object mi_Status: TMenuItem
      Caption = 'خلاصه وضعيت دسته چك'
      OnClick = mi_StatusClick
    end
  end
end
