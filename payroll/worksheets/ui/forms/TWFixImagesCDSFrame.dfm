inherited ChildFrame: TWFixImagesCDSFrame
  Width = 900
  Height = 460
  inherited tb_Master: TToolBar
    inherited btn_Print: TToolButton
      DropdownMenu = PrintMenu
      Style = tbsDropDown
    end
  end
  inherited tb_Detail: TToolBar
    object btn_DetMoveUp: TToolButton
      Hint = 'انتقال تصوير به بالا (Ctrl+Up)'
      ImageIndex = 2
      OnClick = btn_DetMoveUpClick
    end
    object btn_DetMoveDown: TToolButton
      Hint = 'انتقال تصوير به پايين (Ctrl+Down)'
      ImageIndex = 1
      OnClick = btn_DetMoveDownClick
    end
  end
  object dbg_Images: TZfdDBGrid
    Left = 0
    Top = 74
    Width = 900
    Height = 340
    Align = alClient
    DataSetDef = WFixImagesDD_DM.dsd_WFI_Images
    TabOrder = 3
    Columns = <
      item
        Width = 40
        _FieldName = 'fimg_DisplayOrder'
      end
      item
        Width = 260
        _FieldName = 'fimg_Desc'
      end
      item
        Width = 160
        _FieldName = 'fimg_InserterName'
      end
      item
        Width = 130
        _FieldName = 'fimg_DateTime'
      end
      item
        Width = 160
        _FieldName = 'fimg_ModifierName'
      end
      item
        Width = 130
        _FieldName = 'fimg_ModifyDateTime'
      end>
  end
  object PrintMenu: TPopupMenu
    object mi_Print: TMenuItem
      Caption = 'چاپ تصوير تحت مکان نما (Ctrl+P)'
      ShortCut = 16464
      OnClick = mi_PrintClick
    end
    object mi_PrintAll: TMenuItem
      Caption = 'چاپ تمامی تصاویر'
      OnClick = mi_PrintAllClick
    end
  end
end
