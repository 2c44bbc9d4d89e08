object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_Stocks: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = InvUsersDD_DM.dsd_Stocks
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'us_Order'
      end
      item
        Width = 70
        _FieldName = 'us_StockCode'
      end
      item
        Width = 180
        _FieldName = 'us_StockName'
      end
      item
        Width = 180
        _FieldName = 'us_StockOName'
      end
      item
        Width = 60
        _FieldName = 'us_StockIsSellable'
      end
      item
        Width = 60
        _FieldName = 'us_Deny'
      end>
  end
end
