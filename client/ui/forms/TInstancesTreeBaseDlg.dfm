object InstancesTreeBaseDlg: TInstancesTreeBaseDlg
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  ClientHeight = 360
  ClientWidth = 340
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  Constraints.MinHeight = 150
  Constraints.MinWidth = 310
  OnClose = FormClose
  object TheTreeView: TTreeView
    Left = 0
    Top = 0
    Width = 340
    Height = 360
    Align = alClient
    HideSelection = False
    ReadOnly = True
    TabOrder = 0
    OnCreateNodeClass = TheTreeViewCreateNodeClass
    OnDeletion = TheTreeViewDeletion
  end
end
