inherited ChildFrame: TInvQrtArtListCDSFrame
  Width = 760
  Height = 440
  inherited tb_Master: TToolBar
    object btn_Select: TToolButton
      Hint = 'انتخاب سطر تحت مكان نما (Enter)'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
    object btn_Renumber: TToolButton
      Hint = 'شمارهگذاري مجدد برگههاي علامتگذاري شده'
      ImageIndex = 33
      OnClick = btn_RenumberClick
    end
    object btn_MissingList: TToolButton
      Hint = 'فهرست شماره/سريهاي استفاده نشده'
      ImageIndex = 34
      OnClick = mi_MissingListClick
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 390
    Align = alClient
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtArtList
    TabOrder = 3
    Columns = <
      item
        Width = 80
        _FieldName = 'iqart_Series'
      end
      item
        Width = 80
        _FieldName = 'iqart_Num'
      end
      item
        Width = 90
        _FieldName = 'iqart_Date'
      end
      item
        Width = 180
        _FieldName = 'iqart_InvCenterName'
      end
      item
        Width = 140
        _FieldName = 'iqart_StockName'
      end
      item
        Width = 200
        _FieldName = 'iqart_Desc'
      end>
  end
end
