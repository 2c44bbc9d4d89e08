inherited ChildFrame: TSetListCDSFrame
  Width = 520
  Height = 380
  inherited tb_Master: TToolBar
    inherited btn_EditByDlg: TToolButton
      Hint = 'اصلاح مجموعه تحت مكان نما (Shift+Enter)'
    end
    inherited btn_View: TToolButton
      Visible = False
    end
    inherited btn_CancelUpdates: TToolButton
      Visible = False
    end
    inherited btn_ApplyUpdates: TToolButton
      Visible = False
    end
    inherited btn_Print: TToolButton
      Visible = False
    end
    inherited btn_Options: TToolButton
      Visible = False
    end
    object btn_Up: TToolButton
      Hint = 'انتقال مجموعه به بالا (Ctrl+Up)'
      OnClick = btn_UpClick
    end
    object btn_Down: TToolButton
      Hint = 'انتقال مجموعه به پايين (Ctrl+Down)'
      OnClick = btn_DownClick
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب مجموعه تحت مكان نما (Enter)'
      ImageIndex = 9
      Visible = False
      OnClick = btn_SelectClick
    end
  end
end
