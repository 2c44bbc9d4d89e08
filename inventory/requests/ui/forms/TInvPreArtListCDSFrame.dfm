inherited ChildFrame: TInvPreArtListCDSFrame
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
    DataSetDef = InvArtsDD_DM.dsd_InvPreArtList
    TabOrder = 3
    Columns = <
      item
        Width = 140
        _FieldName = 'ipart_InvPreArtKindName'
      end
      item
        Width = 70
        _FieldName = 'ipart_Series'
      end
      item
        Width = 70
        _FieldName = 'ipart_Num'
      end
      item
        Width = 90
        _FieldName = 'ipart_Date'
      end
      item
        Width = 170
        _FieldName = 'ipart_InvCenterName'
      end
      item
        Width = 200
        _FieldName = 'ipart_Desc'
      end>
  end
end
