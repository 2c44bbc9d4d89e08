inherited ChildFrame: TAccGovPatsCDSFrame
  Width = 640
  Height = 400
  inherited tb_Master: TToolBar
    inherited btn_Insert: TToolButton
      DropdownMenu = InsertMenu
      Style = tbsDropDown
    end
    inherited sep_FilterBtn: TToolButton
      Visible = False
    end
    inherited btn_Filter: TToolButton
      Visible = False
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب سطر تحت مكان نما (Enter)'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
  end
  object dbg_Pats: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 640
    Height = 350
    Align = alClient
    DataSetDef = AccTreeDD_DM.dsd_AccGovPats
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'ap_DisplayOrder'
      end
      item
        Width = 50
        _FieldName = 'ap_Code'
      end
      item
        Width = 200
        _FieldName = 'ap_Name'
      end
      item
        Width = 120
        _FieldName = 'ap_OName'
      end
      item
        Width = 100
        _FieldName = 'ap_ManDets'
      end
      item
        Width = 80
        _FieldName = 'ap_RemCtrl'
      end>
  end
  object InsertMenu: TPopupMenu
    object mi_Insert: TMenuItem
      Caption = 'تعريف الگوی جديد'
      OnClick = btn_InsertClick
    end
    object mi_CopyPrevLine: TMenuItem
      Caption = 'تكرار (كپي) سطر قبلي'
      OnClick = mi_CopyPrevLineClick
    end
  end
end
