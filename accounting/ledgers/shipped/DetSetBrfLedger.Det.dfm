object Det: TZfdFrame
  Width = 760
  Height = 360
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 360
    Align = alClient
    DataSetDef = DetSetBrfLedgerDD_DM.dsd_DetInf
    TabOrder = 0
    Columns = <
      item
        Width = 90
        _FieldName = 'det_Code'
      end
      item
        Width = 200
        _FieldName = 'det_Name'
      end
      item
        Width = 105
        _FieldName = 'tr_OpenRemDeb'
      end
      item
        Width = 105
        _FieldName = 'tr_OpenRemCre'
      end
      item
        Width = 105
        _FieldName = 'tr_RemDebST'
      end
      item
        Width = 105
        _FieldName = 'tr_RemCreST'
      end
      item
        Width = 105
        _FieldName = 'tr_SumRemDeb'
      end
      item
        Width = 105
        _FieldName = 'tr_SumRemCre'
      end>
  end
end
