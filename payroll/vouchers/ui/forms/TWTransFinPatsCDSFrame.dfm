inherited ChildFrame: TWTransFinPatsCDSFrame
  Width = 760
  Height = 420
  inherited tb_Master: TToolBar
    inherited sep_FilterBtn: TToolButton
      Visible = False
    end
    inherited btn_Filter: TToolButton
      Visible = False
    end
    object btn_WEditor: TToolButton
      Hint = 'ویرایش برنامه'
      ImageIndex = 10
      OnClick = btn_WEditorClick
    end
    inherited btn_View: TToolButton
      Hint = 'ملاحظه فیلدها و متغیرهای بکار رفته در برنامه'
      OnClick = btn_ViewClick
    end
    object btn_FinPatLines: TToolButton
      Hint = 'ویرایش سطرهاي روش تشکيل سند تحت مکاننما'
      ImageIndex = 9
      OnClick = btn_FinPatLinesClick
    end
    object btn_Copy: TToolButton
      Hint = 'کپی (تکرار) روش تشکيل سند تحت مکاننما'
      ImageIndex = 7
      OnClick = btn_CopyClick
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب روش تشکيل سند تحت مكان نما (Enter)'
      Caption = 'انتخاب روش تشکيل سند'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
  end
  object dbg_FinPats: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 640
    Height = 300
    Align = alClient
    DataSetDef = WPrgsDD_DM.dsd_WTransFinPats
    TabOrder = 4
    Columns = <
      item
        Width = 40
        _FieldName = 'fp_DisplayOrder'
      end
      item
        Width = 50
        _FieldName = 'trfp_Code'
      end
      item
        Width = 200
        _FieldName = 'trfp_Name'
      end
      item
        Width = 120
        _FieldName = 'trfp_OName'
      end
      item
        Width = 50
        _FieldName = 'trfp_TRKindCode'
      end
      item
        Width = 120
        _FieldName = 'trfp_TRKindName'
      end
      item
        Width = 110
        _FieldName = 'trfp_PrgInserterName'
      end
      item
        Width = 110
        _FieldName = 'trfp_PrgDateTime'
      end
      item
        Width = 110
        _FieldName = 'trfp_PrgModifierName'
      end
      item
        Width = 110
        _FieldName = 'trfp_PrgModifyDateTime'
      end
      item
        Width = 60
        _FieldName = 'trfp_PrgSrcSize'
      end
      item
        Width = 60
        _FieldName = 'trfp_PrgZexSize'
      end>
  end
end
