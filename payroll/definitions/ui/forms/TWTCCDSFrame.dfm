inherited ChildFrame: TWTCCDSFrame
  Width = 760
  Height = 420
  inherited tb_Master: TToolBar
    inherited sep_FilterBtn: TToolButton
      Visible = False
    end
    inherited btn_Filter: TToolButton
      Visible = False
    end
    object btn_Save: TToolButton
      Hint = 'ذخيره جدول مقادير ثابت (F2)'
      ImageIndex = 3
      OnClick = btn_SaveClick
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 370
    Align = alClient
    DataSetDef = WPrgsDD_DM.dsd_WTC
    TabOrder = 3
    Columns = <
      item
        Width = 70
        _FieldName = 'tc_Num'
      end
      item
        Width = 200
        _FieldName = 'tc_Name'
      end
      item
        Width = 110
        _FieldName = 'tc_DataType'
      end
      item
        Width = 110
        _FieldName = 'tc_DataFloat'
        CommaSep = True
      end
      item
        Width = 90
        _FieldName = 'tc_DataInteger'
      end
      item
        Width = 90
        _FieldName = 'tc_DataDate'
      end
      item
        Width = 80
        _FieldName = 'tc_DataTime'
      end
      item
        Width = 130
        _FieldName = 'tc_DataDateTime'
      end
      item
        Width = 80
        _FieldName = 'tc_DataDuration'
      end>
  end
end
