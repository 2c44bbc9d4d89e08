inherited ChildFrame: TCFCDocsCDSFrame
  Width = 900
  Height = 460
  inherited tb_Master: TToolBar
    inherited btn_Insert: TToolButton
      DropdownMenu = InsertMenu
      Style = tbsDropDown
    end
    inherited btn_View: TToolButton
      DropdownMenu = ViewMenu
      Style = tbsDropDown
    end
    object btn_Events: TToolButton
      Hint = 'ريز عمليات مدرك تحت مكاننما'
      ImageIndex = 20
      OnClick = mi_EventsClick
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب مدرك'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 900
    Height = 410
    Align = alClient
    DataSetDef = CFCDocsDD_DM.dsd_CFCDocs
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'cfcd_Order'
      end
      item
        Width = 70
        _FieldName = 'cfcd_Kind'
      end
      item
        Width = 80
        _FieldName = 'cfcd_Type'
      end
      item
        Width = 80
        _FieldName = 'cfcd_Num'
      end
      item
        Width = 80
        _FieldName = 'cfcd_Date'
      end
      item
        Width = 100
        _FieldName = 'cfcd_Amount'
      end
      item
        Width = 70
        _FieldName = 'cfcd_State'
      end
      item
        Width = 100
        _FieldName = 'cfcdr_Rem'
      end
      item
        Width = 120
        _FieldName = 'cfccb_Desc'
      end
      item
        Width = 100
        _FieldName = 'cfcd_BankName'
      end
      item
        Width = 120
        _FieldName = 'cfcd_DueTo'
      end
      item
        Width = 120
        _FieldName = 'cfcd_About'
      end
      item
        Width = 80
        _FieldName = 'cfcd_DetCode'
      end
      item
        Width = 120
        _FieldName = 'cfcd_DetName'
      end
      item
        Width = 50
        _FieldName = 'cfcd_Void'
      end>
  end
  object InsertMenu: TPopupMenu
    object mi_Insert: TMenuItem
      Caption = 'افزودن مدرك جديد'
      OnClick = btn_InsertClick
    end
    object mi_Copy: TMenuItem
      Caption = 'تكرار (كپي) مدرك قبلي'
      OnClick = mi_CopyClick
    end
  end
  object PrintMenu: TPopupMenu
    object mi_PrintList: TMenuItem
      Caption = 'چاپ فهرست مدارک'
      OnClick = mi_PrintListClick
    end
    object mi_PrintCheque: TMenuItem
      Caption = 'چاپ چک تحت مکان نما'
      Enabled = False
      OnClick = mi_PrintChequeClick
    end
    object mi_PrintMarked: TMenuItem
      Caption = 'چاپ مدارك انتخاب شده'
      OnClick = mi_PrintMarkedClick
    end
  end
  object FilterMenu: TPopupMenu
    object mi_AllFYs: TMenuItem
      Caption = 'كنترل وجود مدارك در تمام سالهاي مالي'
      GroupIndex = 1
      RadioItem = True
    end
    object mi_OneFY: TMenuItem
      Caption = 'كنترل وجود مدارك در سال مالي'
      GroupIndex = 1
      RadioItem = True
    end
    object mi_AllDepts: TMenuItem
      Caption = 'كنترل وجود مدارك در تمام بخشها'
      GroupIndex = 2
      RadioItem = True
    end
    object mi_OneDept: TMenuItem
      Caption = 'كنترل وجود مدارك در بخش'
      GroupIndex = 2
      RadioItem = True
    end
    object mi_ChangeParams: TMenuItem
      Caption = 'تغيير شرايط فهرست مدارك'
      GroupIndex = 3
    end
  end
  object ViewMenu: TPopupMenu
    object mi_Events: TMenuItem
      Caption = 'ريز عمليات مدرك تحت مكاننما'
      OnClick = mi_EventsClick
    end
    object mi_Duplicates: TMenuItem
      Caption = 'فهرست مدارک دارای شماره تکراری'
      OnClick = mi_DuplicatesClick
    end
  end
end
