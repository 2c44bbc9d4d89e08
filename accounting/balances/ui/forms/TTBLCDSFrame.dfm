inherited ChildFrame: TTBLCDSFrame
  Width = 760
  Height = 420
  object dbg_Rep: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 370
    Align = alClient
    DataSetDef = MLBalDD_DM.dsd_TBL
    TabOrder = 6
    Columns = <
      item
        Width = 80
        _FieldName = 'tbl_AccCode'
      end
      item
        Width = 200
        _FieldName = 'tbl_AccName'
      end
      item
        Width = 110
        _FieldName = 'tbl_Amnt'
        CommaSep = True
        XMLData = '<_VQXML Kind="4" Category="0"/>'
      end
      item
        Width = 110
        _FieldName = 'tbl_Amnt'
        CommaSep = True
        XMLData = '<_VQXML Kind="4" Category="1"/>'
      end
      item
        Width = 110
        _FieldName = 'tbl_Amnt'
        CommaSep = True
        XMLData = '<_VQXML Kind="4" Category="4"/>'
      end
      item
        Width = 110
        _FieldName = 'tbl_Amnt'
        CommaSep = True
        XMLData = '<_VQXML Kind="4" Category="5"/>'
      end>
  end
end
