inherited ChildFrame: TSalesExpDefsCDSFrame
  Width = 720
  Height = 400
  inherited tb_Master: TToolBar
    inherited sep_FilterBtn: TToolButton
      Visible = False
    end
    inherited btn_Filter: TToolButton
      Visible = False
    end
    object btn_SalesExpVars: TToolButton
      Hint = 'ويرايش متغيرهاي روش صدور'
      ImageIndex = 10
      OnClick = btn_SalesExpVarsClick
    end
    object btn_SalesExpLines: TToolButton
      Hint = 'ویرایش سطرهای روش صدور تحت مکان نما'
      ImageIndex = 9
      OnClick = btn_SalesExpLinesClick
    end
    object btn_Copy: TToolButton
      Hint = 'کپی (تکرار) روش صدور تحت مکاننما'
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
    DataSetDef = SalesExportDD_DM.dsd_SalesExpDefs
    TabOrder = 4
    Columns = <
      item
        Width = 40
        _FieldName = 'sed_DisplayOrder'
      end
      item
        Width = 50
        _FieldName = 'sed_Code'
      end
      item
        Width = 200
        _FieldName = 'sed_Name'
      end
      item
        Width = 120
        _FieldName = 'sed_OName'
      end
      item
        Width = 200
        _FieldName = 'sed_FileName'
      end
      item
        Width = 120
        _FieldName = 'sed_TableName'
      end
      item
        Width = 60
        _FieldName = 'sed_IsTotal'
      end>
  end
end
