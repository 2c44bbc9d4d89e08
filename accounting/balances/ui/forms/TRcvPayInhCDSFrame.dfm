inherited ChildFrame: TRcvPayInhCDSFrame
  Width = 640
  Height = 420
  inherited tb_Master: TToolBar
    inherited btn_View: TToolButton
      Hint = 'ملاحظه اطلاعات زيرگروه حساب دريافتي تحت مكاننما (Ctrl+Enter)'
      Style = tbsDropDown
      OnClick = btn_ViewClick
    end
    object btn_PayView: TToolButton
      Hint = 'ملاحظه اطلاعات زيرگروه حساب پرداختي تحت مكاننما'
      ImageIndex = 10
      Style = tbsDropDown
      OnClick = btn_PayViewClick
    end
    object btn_InhView: TToolButton
      Hint = 'ملاحظه اطلاعات زيرگروه حساب موجودي تحت مكاننما'
      ImageIndex = 10
      Style = tbsDropDown
      OnClick = btn_InhViewClick
    end
  end
  object dbg_Rep: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 640
    Height = 370
    Align = alClient
    DataSetDef = Bal8BaseDD_DM.dsd_RcvPayInh
    TabOrder = 6
    Columns = <
      item
        Width = 40
        _FieldName = 'rcv_Order'
      end
      item
        Width = 80
        _FieldName = 'rcv_AccCode'
      end
      item
        Width = 180
        _FieldName = 'rcv_AccName'
      end
      item
        Width = 100
        _FieldName = 'rcv_RemCrePositive4'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'rcv_RemCrePositive2'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'rcv_RemCrePositive6'
        CommaSep = True
      end
      item
        Width = 80
        _FieldName = 'pay_AccCode'
      end
      item
        Width = 180
        _FieldName = 'pay_AccName'
      end
      item
        Width = 100
        _FieldName = 'pay_RemDebPositive4'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'pay_RemDebPositive3'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'pay_RemDebPositive5'
        CommaSep = True
      end
      item
        Width = 80
        _FieldName = 'inh_AccCode'
      end
      item
        Width = 180
        _FieldName = 'inh_AccName'
      end
      item
        Width = 100
        _FieldName = 'inh_RemDebPositive5'
        CommaSep = True
      end>
  end
end
