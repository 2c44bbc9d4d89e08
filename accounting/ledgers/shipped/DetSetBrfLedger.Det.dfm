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
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'tr_OpenRemCre'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'tr_RemDebST'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'tr_RemCreST'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'tr_SumRemDeb'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'tr_SumRemCre'
        CommaSep = True
      end>
  end
end
