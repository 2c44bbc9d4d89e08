inherited BaseRichEditFrame: TDBRichEditFrame
  object dbrch_Main: TZfdDBRichEdit
    Left = 0
    Top = 72
    Width = 480
    Height = 188
    Align = alClient
    ScrollBars = ssBoth
    TabOrder = 3
    WantTabs = True
  end
end
