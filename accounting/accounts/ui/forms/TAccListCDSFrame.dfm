inherited ChildFrame: TAccListCDSFrame
  Width = 720
  Height = 420
  inherited tb_Master: TToolBar
    inherited btn_EditByDlg: TToolButton
      Hint = 'اصلاح حساب تحت مکاننما (Enter)'
      OnClick = btn_EditByDlgClick
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 720
    Height = 370
    Align = alClient
    DataSetDef = AccBaseDD_DM.dsd_AccList
    TabOrder = 3
    Columns = <
      item
        Width = 110
        _FieldName = 'acc_Code'
      end
      item
        Width = 240
        _FieldName = 'acc_Name'
      end
      item
        Width = 50
        _FieldName = 'acc_Level'
      end>
  end
end
