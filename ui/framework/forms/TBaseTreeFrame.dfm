object BaseTreeFrame: TBaseTreeFrame
  Left = 0
  Top = 0
  Width = 320
  Height = 400
  BiDiMode = bdRightToLeft
  Font.Name = 'Tahoma'
  ParentBiDiMode = False
  ParentFont = False
  object pnl_Top: TPanel
    Left = 0
    Top = 0
    Width = 320
    Height = 48
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
    object lbl_Caption: TLabel
      Left = 4
      Top = 2
      Width = 312
      Height = 18
      AutoSize = False
    end
    object tb_Tree: TToolBar
      Left = 0
      Top = 22
      Width = 320
      Height = 24
      Align = alBottom
      Flat = True
      Images = imgl_ToolBar
      ShowHint = True
      TabOrder = 0
      object btn_EditChildren: TToolButton
        Hint = 'زيرمجموعهها'
      end
      object btn_Edit: TToolButton
        Hint = 'اصلاح'
      end
      object btn_Sync: TToolButton
        Hint = 'همزماني'
      end
      object sep_1: TToolButton
        Width = 8
        Style = tbsSeparator
      end
      object btn_Delete: TToolButton
        Hint = 'حذف'
      end
      object sep_2: TToolButton
        Width = 8
        Style = tbsSeparator
      end
      object btn_SearchCode: TToolButton
        Hint = 'پرش به کد'
        OnClick = btn_SearchCodeClick
      end
      object btn_SearchName: TToolButton
        Hint = 'پرش به نام'
        OnClick = btn_SearchNameClick
      end
      object btn_SelectByName: TToolButton
        Visible = False
      end
      object btn_SelectByList: TToolButton
        Visible = False
      end
    end
  end
  object trv_Main: TTreeView
    Left = 0
    Top = 48
    Width = 320
    Height = 352
    Align = alClient
    HideSelection = False
    Images = imgl_Tree
    Indent = 19
    ReadOnly = True
    TabOrder = 1
    OnChange = trv_MainChange
    OnCompare = trv_MainCompare
    OnCreateNodeClass = trv_MainCreateNodeClass
    OnExpanding = trv_MainExpanding
  end
  object imgl_Tree: TOrvaImageList
  end
  object imgl_ToolBar: TOrvaImageList
  end
end
