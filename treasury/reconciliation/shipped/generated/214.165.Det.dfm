object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_ExtBatches: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = ReconDD_DM.dsd_ExtBatches
    TabOrder = 0
    Columns = <
      item
        Width = 90
        _FieldName = 'eb_StDate'
      end
      item
        Width = 90
        _FieldName = 'eb_EndDate'
      end
      item
        Width = 70
        _FieldName = 'eb_Num'
      end
      item
        Width = 90
        _FieldName = 'eb_ImpDate'
      end
      item
        Width = 180
        _FieldName = 'eb_Desc'
      end>
  end
end
