inherited ChildFrame: TWExpDefsCDSFrame
  Width = 760
  Height = 420
  inherited tb_Master: TToolBar
    inherited sep_FilterBtn: TToolButton
      Visible = False
    end
    inherited btn_Filter: TToolButton
      Visible = False
    end
    object btn_WExpVars: TToolButton
      Hint = 'ويرايش متغيرهاي روش صدور'
      ImageIndex = 10
      OnClick = btn_WExpVarsClick
    end
    inherited btn_View: TToolButton
      Hint = 'ملاحظه فیلدها و متغیرهای بکار رفته در برنامه'
      OnClick = btn_ViewClick
    end
    object btn_WExpLines: TToolButton
      Hint = 'ویرایش سطرهای روش صدور تحت مکان نما'
      ImageIndex = 9
      OnClick = btn_WExpLinesClick
    end
    object btn_Copy: TToolButton
      Hint = 'کپی (تکرار) روش صدور فايل تحت مکاننما'
      ImageIndex = 7
      OnClick = btn_CopyClick
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب شيوه صدور تحت مكان نما (Enter)'
      Caption = 'انتخاب شيوه روش صدور'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
  end
  object dbg_Defs: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 640
    Height = 300
    Align = alClient
    DataSetDef = WExportDD_DM.dsd_WTxtExpDefs
    TabOrder = 4
    Columns = <
      item
        Width = 40
        _FieldName = 'ted_DisplayOrder'
      end
      item
        Width = 50
        _FieldName = 'ted_Code'
      end
      item
        Width = 200
        _FieldName = 'ted_Name'
      end
      item
        Width = 120
        _FieldName = 'ted_OName'
      end
      item
        Width = 50
        _FieldName = 'ted_TRKindCode'
      end
      item
        Width = 120
        _FieldName = 'ted_TRKindName'
      end
      item
        Width = 140
        _FieldName = 'ted_PrgDesc'
      end
      item
        Width = 120
        _FieldName = 'ted_SeparatorDesc'
      end
      item
        Width = 90
        _FieldName = 'ted_CodePage'
      end
      item
        Width = 120
        _FieldName = 'ted_IsTotal'
      end>
  end
end
