object Det: TZfdFrame
  Width = 760
  Height = 360
  object dbg_Lines: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 760
    Height = 360
    Align = alClient
    DataSetDef = CFCDocAnalysisDD_DM.dsd_DetDocs
    TabOrder = 0
    Columns = <
      item
        Width = 90
        _FieldName = 'cfcd_Num'
      end
      item
        Width = 80
        _FieldName = 'cfcd_Date'
      end
      item
        Width = 80
        _FieldName = 'cfcd_DueDate'
      end
      item
        Width = 150
        _FieldName = 'cfcd_BankName'
      end
      item
        Width = 160
        _FieldName = 'cfcd_DetName'
      end
      item
        Width = 105
        _FieldName = 'cfcd_Deb'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'cfcd_Cre'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'cfcd_RemDebPos'
        CommaSep = True
      end
      item
        Width = 105
        _FieldName = 'cfcd_RemCrePos'
        CommaSep = True
      end>
  end
end
