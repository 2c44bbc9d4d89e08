inherited ChildFrame: TDRep4CDSFrame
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
    DataSetDef = DBal4BaseDD_DM.dsd_DetTree
    TabOrder = 6
    Columns = <
      item
        Width = 90
        _FieldName = 'det_Code'
      end
      item
        Width = 220
        _FieldName = 'det_Name'
      end
      item
        Width = 110
        _FieldName = 'det_Deb'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'det_Cre'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'det_RemDeb'
        CommaSep = True
      end
      item
        Width = 110
        _FieldName = 'det_RemCre'
        CommaSep = True
      end>
  end
end
