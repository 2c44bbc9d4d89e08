inherited ChildFrame: TInvAutoBatchCDSFrame
  Width = 700
  Height = 340
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 700
    Height = 250
    Align = alClient
    DataSetDef = InvArtsDD_DM.dsd_AutoBatch
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'ib_Order'
      end
      item
        Width = 70
        _FieldName = 'ib_Code'
      end
      item
        Width = 150
        _FieldName = 'ib_Name'
      end
      item
        Width = 85
        _FieldName = 'ib_Date'
      end
      item
        Width = 85
        _FieldName = 'ib_ExpireDate'
      end
      item
        Width = 100
        _FieldName = 'ib_Rem'
      end
      item
        Width = 100
        _FieldName = 'ib_Amount'
      end>
  end
  object pnl_Buttons: TPanel
    Left = 0
    Top = 300
    Width = 700
    Height = 40
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 4
    object btn_Ok: TBitBtn
      Left = 588
      Top = 6
      Width = 100
      Height = 28
      Caption = 'تصويب'
      TabOrder = 0
      OnClick = btn_OkClick
    end
    object btn_Cancel: TBitBtn
      Left = 8
      Top = 6
      Width = 100
      Height = 28
      Caption = 'لغو'
      TabOrder = 1
      OnClick = btn_CancelClick
    end
  end
end
