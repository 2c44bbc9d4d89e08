inherited ChildFrame: TWFieldDefDlgFrame
  Width = 520
  Height = 300
  inherited tb_Master: TToolBar
    object btn_EditMode: TToolButton
      Hint = 'تغيير نحوه كار از ملاحظه به ویرایش و بالعكس (F9)'
      ImageIndex = 8
      Style = tbsCheck
      OnClick = btn_EditModeClick
    end
  end
end
