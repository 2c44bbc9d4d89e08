inherited ChildFrame: TInvPreTransListCDSFrame
  Width = 800
  Height = 460
  inherited tb_Master: TToolBar
    inherited btn_View: TToolButton
      Hint = 'ملاحظه برگه تحت مكان نما (Enter)'
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب سطر تحت مكان نما (Enter)'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
    object btn_SalesTransTree: TToolButton
      Hint = 'ملاحظه درخت رخداد (از ديد فروش)'
      ImageIndex = 10
      OnClick = mi_SalesTransTreeClick
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 800
    Height = 410
    Align = alClient
    DataSetDef = InvArtsDD_DM.dsd_InvPreTransList
    TabOrder = 3
    Columns = <
      item
        Width = 130
        _FieldName = 'ipart_InvPreArtKindName'
      end
      item
        Width = 50
        _FieldName = 'ipart_Series'
      end
      item
        Width = 60
        _FieldName = 'ipart_Num'
      end
      item
        Width = 85
        _FieldName = 'ipart_Date'
      end
      item
        Width = 110
        _FieldName = 'iptr_TransKind'
      end
      item
        Width = 90
        _FieldName = 'iptr_MatCode'
      end
      item
        Width = 160
        _FieldName = 'iptr_MatName'
      end
      item
        Width = 80
        _FieldName = 'iptr_Amount'
      end
      item
        Width = 80
        _FieldName = 'iptr_Remain'
      end
      item
        Width = 110
        _FieldName = 'iptr_StockName'
      end
      item
        Width = 150
        _FieldName = 'iptr_Desc'
      end>
  end
end
