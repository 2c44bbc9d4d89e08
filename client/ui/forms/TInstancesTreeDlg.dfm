inherited InstancesTreeDlg: TInstancesTreeDlg
  object tb_OrvaDef: TToolBar
    Left = 0
    Top = 0
    Width = 340
    Height = 26
    Align = alTop
    ShowHint = True
    TabOrder = 1
    object btn_Add: TToolButton
      Left = 0
      Top = 0
      ImageIndex = 0
      OnClick = btn_AddClick
    end
    object btn_AddChild: TToolButton
      Left = 23
      Top = 0
      ImageIndex = 1
      OnClick = btn_AddClick
    end
    object btn_ModifyName: TToolButton
      Left = 46
      Top = 0
      ImageIndex = 2
      OnClick = btn_ModifyNameClick
    end
    object btn_Modify: TToolButton
      Left = 69
      Top = 0
      ImageIndex = 3
      OnClick = btn_ModifyClick
    end
    object btn_Delete: TToolButton
      Left = 92
      Top = 0
      ImageIndex = 4
      OnClick = btn_DeleteClick
    end
    object sep_1: TToolButton
      Left = 115
      Top = 0
      Style = tbsSeparator
    end
    object btn_Copy: TToolButton
      Left = 123
      Top = 0
      ImageIndex = 5
      OnClick = btn_CopyClick
    end
    object sep_2: TToolButton
      Left = 146
      Top = 0
      Style = tbsSeparator
    end
    object btn_MoveUp: TToolButton
      Left = 154
      Top = 0
      ImageIndex = 6
      OnClick = btn_MoveClick
    end
    object btn_MoveDown: TToolButton
      Left = 177
      Top = 0
      ImageIndex = 7
      OnClick = btn_MoveClick
    end
    object sep_3: TToolButton
      Left = 200
      Top = 0
      Style = tbsSeparator
    end
    object btn_SaveXML: TToolButton
      Left = 208
      Top = 0
      ImageIndex = 8
      OnClick = btn_SaveXMLClick
    end
    object btn_LoadXML: TToolButton
      Left = 231
      Top = 0
      ImageIndex = 9
      OnClick = btn_LoadXMLClick
    end
    object sep_4: TToolButton
      Left = 254
      Top = 0
      Style = tbsSeparator
      Visible = False
    end
    object btn_Preview: TToolButton
      Left = 262
      Top = 0
      ImageIndex = 10
      Visible = False
    end
    object sep_5: TToolButton
      Left = 285
      Top = 0
      Style = tbsSeparator
    end
    object btn_Select: TToolButton
      Left = 293
      Top = 0
      ImageIndex = 11
      OnClick = btn_SelectClick
      Visible = False
    end
    object btn_Exit: TToolButton
      Left = 316
      Top = 0
      ImageIndex = 12
      OnClick = btn_ExitClick
    end
  end
  inherited TheTreeView: TTreeView
    Top = 26
    Height = 334
    DragMode = dmAutomatic
    ReadOnly = False
    OnChange = TheTreeViewChange
    OnDblClick = TheTreeViewDblClick
    OnDragDrop = TheTreeViewDragDrop
    OnDragOver = TheTreeViewDragOver
    OnEdited = TheTreeViewEdited
    OnEditing = TheTreeViewEditing
    OnEndDrag = TheTreeViewEndDrag
    OnKeyDown = TheTreeViewKeyDown
    OnStartDrag = TheTreeViewStartDrag
  end
end
