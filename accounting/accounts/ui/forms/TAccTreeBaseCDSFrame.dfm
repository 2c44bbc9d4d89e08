inherited ChildFrame: TAccTreeBaseCDSFrame
  Width = 520
  Height = 360
  inherited tb_Master: TToolBar
    object btn_DetRel: TToolButton
      Hint = 'ارتباط حساب با تفصيليها (Ctrl+R)'
      ImageIndex = 10
      OnClick = btn_DetRelClick
    end
  end
  object dbg_Accs: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 520
    Height = 310
    Align = alClient
    DataSetDef = AccTreeDD_DM.dsd_AccBase
    TabOrder = 3
    Columns = <
      item
        Width = 60
        _FieldName = 'acc_Num'
      end
      item
        Width = 90
        _FieldName = 'acc_Code'
      end
      item
        Width = 220
        _FieldName = 'acc_Name'
      end
      item
        Width = 110
        _FieldName = 'acc_ChildrenDigitCount'
      end
      item
        Width = 60
        _FieldName = 'acc_DashChildrenCode'
      end
      item
        Width = 60
        _FieldName = 'acc_DeptFree'
      end
      item
        Width = 120
        _FieldName = 'acc_DeptName'
      end>
  end
end
