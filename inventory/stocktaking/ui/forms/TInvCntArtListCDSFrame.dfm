inherited ChildFrame: TInvCntArtListCDSFrame
  Width = 640
  Height = 400
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 640
    Height = 350
    Align = alClient
    DataSetDef = InvCntArtsDD_DM.dsd_InvCntArts
    TabOrder = 3
    Columns = <
      item
        Width = 70
        _FieldName = 'icart_Code'
      end
      item
        Width = 90
        _FieldName = 'icart_Date'
      end
      item
        Width = 60
        _FieldName = 'icart_StockCode'
      end
      item
        Width = 160
        _FieldName = 'icart_StockName'
      end
      item
        Width = 220
        _FieldName = 'icart_Desc'
      end>
  end
end
