object Det: TZfdFrame
  Width = 760
  Height = 360
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 360
    Align = alClient
    DataSetDef = DateJrnlDD_DM.dsd_DateJrnl
    TabOrder = 0
    Columns = <
      item
        Width = 80
        _FieldName = 'art_Date'
      end
      item
        Width = 90
        _FieldName = 'tr_AccCode'
      end
      item
        Width = 180
        _FieldName = 'tr_AccName'
      end
      item
        Width = 105
        _FieldName = 'bal_Deb'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'bal_Cre'
        CommaSep = True
      end>
  end
end
