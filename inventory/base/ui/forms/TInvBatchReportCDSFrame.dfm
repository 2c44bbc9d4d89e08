inherited ChildFrame: TInvBatchReportCDSFrame
  Width = 720
  Height = 400
  inherited tb_Master: TToolBar
    object btn_Select: TToolButton
      Hint = 'انتخاب بچ تحت مكاننما'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
  end
  object dbg_Batches: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 720
    Height = 350
    Align = alClient
    DataSetDef = InvBatchesDD_DM.dsd_InvBatches
    TabOrder = 3
    Columns = <
      item
        Width = 60
        _FieldName = 'ib_Code'
      end
      item
        Width = 80
        _FieldName = 'ib_Date'
      end
      item
        Width = 160
        _FieldName = 'ib_Name'
      end
      item
        Width = 80
        _FieldName = 'ib_ExpireDate'
      end
      item
        Width = 80
        _FieldName = 'ib_State'
      end
      item
        Width = 90
        _FieldName = 'ib_Rem'
      end
      item
        Width = 90
        _FieldName = 'ib_Res'
      end>
  end
end
