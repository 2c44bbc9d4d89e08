inherited ChildFrame: TInvQrtTransListCDSFrame
  Width = 760
  Height = 440
  inherited tb_Master: TToolBar
    object btn_Select: TToolButton
      Hint = 'انتخاب سطر تحت مكان نما (Enter)'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
    object btn_DuplicateList: TToolButton
      Hint = 'فهرست شماره سریالهای تکراری'
      ImageIndex = 34
      OnClick = mi_DuplicateListClick
    end
    object btn_InvArt: TToolButton
      Hint = 'ملاحظه برگه رسید انبار'
      ImageIndex = 10
      OnClick = mi_InvArtClick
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
    Width = 760
    Height = 390
    Align = alClient
    DataSetDef = InvQrtArtsDD_DM.dsd_InvQrtTransList
    TabOrder = 3
    Columns = <
      item
        Width = 70
        _FieldName = 'iqart_Series'
      end
      item
        Width = 70
        _FieldName = 'iqart_Num'
      end
      item
        Width = 90
        _FieldName = 'iqart_Date'
      end
      item
        Width = 100
        _FieldName = 'iqtr_MatCode'
      end
      item
        Width = 180
        _FieldName = 'iqtr_MatName'
      end
      item
        Width = 100
        _FieldName = 'iqtr_Amount'
      end
      item
        Width = 120
        _FieldName = 'iqtr_SerialNum'
      end>
  end
end
