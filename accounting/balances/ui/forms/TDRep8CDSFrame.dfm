inherited ChildFrame: TDRep8CDSFrame
  inherited tb_Master: TToolBar
    inherited btn_View: TToolButton
      Hint = 'ملاحظه اطلاعات زيرگروه تفصيلي تحت مكان نما (Ctrl+Enter)'
    end
  end
  object dbg_Rep: TZfdDBGrid
    Left = 0
    Top = 94
    Width = 640
    Height = 326
    Align = alClient
    DataSetDef = DBal8BaseDD_DM.dsd_DetTree
    TabOrder = 6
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
        Width = 100
        _FieldName = 'det_Deb1'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'det_Cre1'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'det_Deb2'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'det_Cre2'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'det_Deb4'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'det_Cre4'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'det_Deb5'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'det_Cre5'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'det_RemDeb5'
        CommaSep = True
      end
      item
        Width = 100
        _FieldName = 'det_RemCre5'
        CommaSep = True
      end>
  end
end
