object ParentForm: TParentForm
  Left = 0
  Top = 0
  Caption = 'VivUR'
  ClientHeight = 560
  ClientWidth = 860
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poDesigned
  OnActivate = FormActivate
  OnDeactivate = FormDeactivate
  object pnl_Left: TPanel
    Left = 660
    Top = 0
    Width = 200
    Height = 560
    Align = alLeft
    BevelOuter = bvNone
    TabOrder = 0
    object pnl_Orva: TNoScalePanel
      Left = 0
      Top = 0
      Width = 200
      Height = 48
      Align = alTop
      BevelOuter = bvNone
      Caption = 'ويو'
      Color = clTeal
      Font.Color = clYellow
      Font.Height = -27
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 0
    end
    object MainPageCtrl: TPageControl
      Left = 0
      Top = 48
      Width = 200
      Height = 512
      ActivePage = ts_Pages
      Align = alClient
      TabOrder = 1
      object ts_Pages: TTabSheet
        Caption = 'پنجرهها'
        object pnl_FrameList: TPanel
          Left = 0
          Top = 0
          Width = 192
          Height = 340
          Align = alClient
          BevelOuter = bvNone
          TabOrder = 0
          object FramesTreeView: TTreeView
            Left = 0
            Top = 0
            Width = 192
            Height = 340
            Align = alClient
            HideSelection = False
            Indent = 20
            ReadOnly = True
            TabOrder = 0
            TabStop = False
            OnChange = FramesTreeViewChange
            OnCollapsed = FramesTreeViewCollapsed
            OnExpanded = FramesTreeViewExpanded
          end
        end
        object spl_Windows: TSplitter
          Left = 0
          Top = 340
          Width = 192
          Height = 3
          Align = alBottom
        end
        object pnl_WindowList: TPanel
          Left = 0
          Top = 343
          Width = 192
          Height = 131
          Align = alBottom
          BevelOuter = bvNone
          Constraints.MinHeight = 20
          TabOrder = 1
          object FormsTreeView: TTreeView
            Left = 0
            Top = 0
            Width = 192
            Height = 131
            Align = alClient
            HideSelection = False
            ReadOnly = True
            TabOrder = 0
            OnDblClick = FormsTreeViewDblClick
            OnKeyPress = FormsTreeViewKeyPress
          end
        end
      end
    end
  end
  object MainSplitter: TSplitter
    Left = 657
    Top = 0
    Width = 3
    Height = 560
    Align = alLeft
  end
  object pnl_Client: TPanel
    Left = 0
    Top = 0
    Width = 657
    Height = 560
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 1
    object TheMainToolBar: TToolBar
      Left = 0
      Top = 0
      Width = 657
      Height = 26
      Images = imgl_TreeViews
      TabOrder = 0
      object btn_Back: TToolButton
        Left = 0
        Top = 0
        Caption = 'قبلي'
        Enabled = False
        ImageIndex = 8
        OnClick = btn_BackClick
      end
      object btn_Forward: TToolButton
        Left = 23
        Top = 0
        Caption = 'بعدي'
        Enabled = False
        ImageIndex = 9
        OnClick = btn_ForwardClick
      end
    end
  end
  object imgl_TreeViews: TImageList
  end
end
