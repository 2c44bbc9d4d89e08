inherited ChildFrame: TWBaseFieldDefCDSFrame
  Width = 760
  Height = 420
  inherited tb_Master: TToolBar
    inherited sep_FilterBtn: TToolButton
      Visible = False
    end
    inherited btn_Filter: TToolButton
      Visible = False
    end
    object btn_MoveUp: TToolButton
      Hint = 'انتقال فیلد به بالا (Ctrl+Up)'
      ImageIndex = 15
      OnClick = btn_MoveUpClick
    end
    object btn_MoveDown: TToolButton
      Hint = 'انتقال فیلد به پایین (Ctrl+Down)'
      ImageIndex = 16
      OnClick = btn_MoveDownClick
    end
    object btn_EditMode: TToolButton
      Hint = 'تغيير نحوه كار از ملاحظه به ویرایش و بالعكس (F9)'
      ImageIndex = 8
      Style = tbsCheck
      OnClick = btn_EditModeClick
    end
  end
end
