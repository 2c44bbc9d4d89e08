object Det: TZfdFrame
  Width = 640
  Height = 360
  object dbg_dsd_EmailList: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 640
    Height = 360
    Align = alClient
    DataSetDef = EmailDD_DM.dsd_EmailList
    TabOrder = 0
    Columns = <
      item
        Width = 70
        _FieldName = 'el_Order'
      end
      item
        Width = 180
        _FieldName = 'el_Id'
      end
      item
        Width = 180
        _FieldName = 'el_To'
      end
      item
        Width = 180
        _FieldName = 'el_Subject'
      end
      item
        Width = 180
        _FieldName = 'el_FileName'
      end
      item
        Width = 180
        _FieldName = 'el_PdfSize'
      end
      item
        Width = 120
        _FieldName = 'el_Status'
      end
      item
        Width = 180
        _FieldName = 'el_ErrorMsg'
      end
      item
        Width = 60
        _FieldName = 'el_Sending'
      end>
  end
end
