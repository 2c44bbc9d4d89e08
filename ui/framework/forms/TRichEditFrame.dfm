inherited BaseRichEditFrame: TRichEditFrame
  object rch_Main: TRichEdit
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
