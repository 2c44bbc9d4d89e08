inherited ChildFrame: TMatFinPatsCDSFrame
  Width = 760
  Height = 520
  inherited tb_Master: TToolBar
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
    Width = 760
    Height = 200
    Align = alTop
    DataSetDef = MatFinPatsDD_DM.dsd_MatFinPats
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'mfp_DisplayOrder'
      end
      item
        Width = 60
        _FieldName = 'mfp_Code'
      end
      item
        Width = 220
        _FieldName = 'mfp_Name'
      end
      item
        Width = 140
        _FieldName = 'mfp_PriceMethod'
      end
      item
        Width = 80
        _FieldName = 'mfp_HasStd'
      end>
  end
  object pc_Details: TPageControl
    Left = 0
    Top = 250
    Width = 760
    Height = 270
    Align = alClient
    ActivePage = ts_Stock
    TabOrder = 4
    object ts_Stock: TTabSheet
      Caption = 'حساب و تفصيليهاي اصلي'
      object dbg_Stock: TZfdDBGrid
        Left = 0
        Top = 0
        Width = 752
        Height = 240
        Align = alClient
        DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatStock
        TabOrder = 0
        Columns = <
          item
            Width = 40
            _FieldName = 'mfpdt_DisplayOrder'
          end
          item
            Width = 100
            _FieldName = 'mfpst_Kind'
          end
          item
            Width = 60
            _FieldName = 'mfpst_StockCode'
          end
          item
            Width = 120
            _FieldName = 'mfpst_StockName'
          end
          item
            Width = 90
            _FieldName = 'mfpst_AccCode'
          end
          item
            Width = 150
            _FieldName = 'mfpst_AccName'
          end
          item
            Width = 90
            _FieldName = 'mfpst_Det1Code'
          end
          item
            Width = 80
            _FieldName = 'mfpst_UseStockDet'
          end
          item
            Width = 80
            _FieldName = 'mfpst_StockDetNum'
          end>
      end
    end
    object ts_Rules: TTabSheet
      Caption = 'قوانين طرف حساب'
      object tb_Rules: TToolBar
        Left = 0
        Top = 0
        Width = 752
        Height = 26
        object btn_ORLast: TToolButton
          Hint = 'آخرين سطر'
          ImageIndex = 0
          OnClick = btn_ORLastClick
        end
        object btn_ORNext: TToolButton
          Hint = 'سطر بعدي (Ctrl+Down)'
          ImageIndex = 1
          OnClick = btn_ORNextClick
        end
        object btn_ORPrev: TToolButton
          Hint = 'سطر قبلي (Ctrl+Up)'
          ImageIndex = 2
          OnClick = btn_ORPrevClick
        end
        object btn_ORFirst: TToolButton
          Hint = 'اولين سطر'
          ImageIndex = 3
          OnClick = btn_ORFirstClick
        end
        object btn_ORJump: TToolButton
          Hint = 'پرش به سطر دلخواه (Ctrl+G)'
          ImageIndex = 4
          OnClick = btn_ORJumpClick
        end
        object btn_ORDelete: TToolButton
          Hint = 'حذف قانون تحت مكان نما (Ctrl+Del)'
          ImageIndex = 6
          OnClick = btn_ORDeleteClick
        end
        object btn_ORInsert: TToolButton
          Hint = 'افزودن قانون جديد (Ins)'
          ImageIndex = 7
          OnClick = btn_ORInsertClick
        end
        object btn_ORGridEdit: TToolButton
          Hint = 'تدوين سطرها در جدول'
          ImageIndex = 8
          Style = tbsCheck
          OnClick = btn_ORGridEditClick
        end
        object btn_OREditByDlg: TToolButton
          Hint = 'اصلاح سطر تحت مكان نما با محاوره'
          ImageIndex = 9
          OnClick = btn_OREditByDlgClick
        end
        object btn_ORMoveUp: TToolButton
          Hint = 'انتقال به بالا'
          ImageIndex = 14
          OnClick = btn_ORMoveUpClick
        end
        object btn_ORMoveDown: TToolButton
          Hint = 'انتقال به پايين'
          ImageIndex = 15
          OnClick = btn_ORMoveDownClick
        end
      end
      object dbg_Rules: TZfdDBGrid
        Left = 0
        Top = 26
        Width = 752
        Height = 214
        Align = alClient
        DataSetDef = MatFinPatsDD_DM.dsd_MatFinPatOppRules
        TabOrder = 1
        Columns = <
          item
            Width = 40
            _FieldName = 'mfpor_DisplayOrder'
          end
          item
            Width = 180
            _FieldName = 'mfpor_TransKinds'
          end
          item
            Width = 80
            _FieldName = 'mfpor_CenterCodePat'
          end
          item
            Width = 60
            _FieldName = 'mfpor_StStockCode'
          end
          item
            Width = 60
            _FieldName = 'mfpor_EndStockCode'
          end
          item
            Width = 70
            _FieldName = 'mfpor_Estimated'
          end
          item
            Width = 90
            _FieldName = 'mfpor_AccCode'
          end
          item
            Width = 150
            _FieldName = 'mfpor_AccName'
          end>
      end
    end
  end
end
