object Det: TZfdFrame
  Width = 760
  Height = 360
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 360
    Align = alClient
    DataSetDef = AccSetBrfLedgerDD_DM.dsd_AccInf
    TabOrder = 0
    Columns = <
      item
        Width = 90
        _FieldName = 'acc_Code'
      end
      item
        Width = 200
        _FieldName = 'acc_Name'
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
