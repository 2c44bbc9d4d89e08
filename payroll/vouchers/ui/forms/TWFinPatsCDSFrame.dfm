inherited ChildFrame: TWFinPatsCDSFrame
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
    DataSetDef = WPrgsDD_DM.dsd_WFinPats
    TabOrder = 4
    Columns = <
      item
        Width = 40
        _FieldName = 'fp_DisplayOrder'
      end
      item
        Width = 50
        _FieldName = 'fp_Code'
      end
      item
        Width = 200
        _FieldName = 'fp_Name'
      end
      item
        Width = 120
        _FieldName = 'fp_OName'
      end
      item
        Width = 90
        _FieldName = 'fp_Kind'
      end
      item
        Width = 110
        _FieldName = 'fp_PrgInserterName'
      end
      item
        Width = 110
        _FieldName = 'fp_PrgDateTime'
      end
      item
        Width = 110
        _FieldName = 'fp_PrgModifierName'
      end
      item
        Width = 110
        _FieldName = 'fp_PrgModifyDateTime'
      end
      item
        Width = 60
        _FieldName = 'fp_PrgSrcSize'
      end
      item
        Width = 60
        _FieldName = 'fp_PrgZexSize'
      end>
  end
end
