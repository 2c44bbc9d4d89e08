inherited ChildFrame: TGeoLocTreeBaseCDSFrame
  Width = 560
  Height = 360
  inherited tb_Detail: TToolBar
    Visible = False
  end
  object dbg_GeoLocs: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 560
    Height = 310
    Align = alClient
    DataSetDef = GeoLocsDD_DM.dsd_GeoLocs
    TabOrder = 3
    Columns = <
      item
        Width = 60
        _FieldName = 'gl_Num'
      end
      item
        Width = 90
        _FieldName = 'gl_Code'
      end
      item
        Width = 200
        _FieldName = 'gl_Name'
      end
      item
        Width = 110
        _FieldName = 'gl_CDC'
      end
      item
        Width = 60
        _FieldName = 'gl_DCC'
      end
      item
        Width = 80
        _FieldName = 'gl_StateCat'
      end>
  end
end
