inherited ChildFrame: TWSysPrgsCDSFrame
  Width = 760
  Height = 420
  inherited tb_Master: TToolBar
    inherited sep_FilterBtn: TToolButton
      Visible = False
    end
    inherited btn_Filter: TToolButton
      Visible = False
    end
    object btn_Copy: TToolButton
      Hint = 'کپی (تکرار) روش محاسبه حقوق تحت مکاننما'
      ImageIndex = 16
      OnClick = btn_CopyClick
    end
    object btn_ViewPrg: TToolButton
      Hint = 'ملاحظه فیلدها و متغیرهای بکار رفته در برنامه'
      ImageIndex = 10
      DropdownMenu = pm_ViewPrg
      Style = tbsDropDown
    end
    object btn_EditMenu: TToolButton
      Hint = 'ویرایش برنامهها یا جدول مقادیر ثابت'
      ImageIndex = 27
      DropdownMenu = pm_Edit
      Style = tbsDropDown
    end
    object btn_EditPrg: TToolButton
      ImageIndex = 27
      Visible = False
    end
    object btn_Symbols: TToolButton
      ImageIndex = 10
      Visible = False
    end
    object btn_Select: TToolButton
      ImageIndex = 9
      Visible = False
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 370
    Align = alClient
    DataSetDef = WPrgsDD_DM.dsd_WSysPrgs
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'sp_Order'
      end
      item
        Width = 110
        _FieldName = 'sp_MonthStr'
      end
      item
        Width = 90
        _FieldName = 'sp_PostSrcSize'
      end
      item
        Width = 120
        _FieldName = 'sp_PostModifyDateTime'
      end
      item
        Width = 90
        _FieldName = 'sp_DepostSrcSize'
      end
      item
        Width = 120
        _FieldName = 'sp_DepostModifyDateTime'
      end
      item
        Width = 70
        _FieldName = 'sp_TCExists'
      end
      item
        Width = 120
        _FieldName = 'sp_TCModifyDateTime'
      end
      item
        Width = 160
        _FieldName = 'sp_Note'
      end>
  end
  object pm_ViewPrg: TPopupMenu
    OnPopup = pm_ViewPrgPopup
    object mi_PostSymbols: TMenuItem
      Caption = 'فیلدها و متغیرهای بکار رفته در برنامه ثبت حقوق'
      OnClick = mi_PostSymbolsClick
    end
    object mi_DepostSymbols: TMenuItem
      Caption = 'فیلدها و متغیرهای بکار رفته در برنامه حذف حقوق'
      OnClick = mi_DepostSymbolsClick
    end
  end
  object pm_Edit: TPopupMenu
    OnPopup = pm_EditPopup
    object mi_EditPost: TMenuItem
      Caption = 'ویرایش برنامه ثبت حقوق'
      OnClick = mi_EditPostClick
    end
    object mi_EditDepost: TMenuItem
      Caption = 'ویرایش برنامه حذف حقوق'
      OnClick = mi_EditDepostClick
    end
    object mi_EditTC: TMenuItem
      Caption = 'ویرایش جدول مقادیر ثابت'
      OnClick = mi_EditTCClick
    end
  end
end
