inherited ChildFrame: TWMainFieldDefCDSFrame
  inherited tb_Master: TToolBar
    object btn_ImportRefs: TToolButton
      Hint = 'فراخوانی فیلدهای ارجاعی از مشخصات پایه پرسنلی یا اطلاعات متغیر ماهانه'
      ImageIndex = 28
      OnClick = btn_ImportRefsClick
    end
  end
  object dbg_List: TZfdDBGrid
    Left = 0
    Top = 50
    Width = 760
    Height = 370
    Align = alClient
    DataSetDef = WFieldDefDD_DM.dsd_WMainDef
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'md_DisplayOrder'
      end
      item
        Width = 50
        _FieldName = 'md_Num'
      end
      item
        Width = 200
        _FieldName = 'md_Name'
      end
      item
        Width = 110
        _FieldName = 'md_DataType'
      end
      item
        Width = 80
        _FieldName = 'md_Kind'
      end
      item
        Width = 90
        _FieldName = 'md_RefKind'
      end
      item
        Width = 140
        _FieldName = 'md_RefFixFieldNumName'
      end
      item
        Width = 140
        _FieldName = 'md_RefWRFieldNumName'
      end
      item
        Width = 120
        _FieldName = 'md_EnumGroupName'
      end
      item
        Width = 120
        _FieldName = 'md_CurrUnitFieldNumName'
      end
      item
        Width = 60
        _FieldName = 'md_RemainInBP'
      end
      item
        Width = 140
        _FieldName = 'md_Note'
      end>
  end
end
