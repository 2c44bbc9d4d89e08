object DfmViewForm: TDfmViewForm
  Left = 0
  Top = 0
  Caption = 'Dfm Form'
  ClientHeight = 420
  ClientWidth = 520
  Position = poScreenCenter
  OnClose = FormClose
  object mem_DFM: TMemo
    Left = 0
    Top = 0
    Width = 520
    Height = 420
    Align = alClient
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    ReadOnly = True
    ScrollBars = ssBoth
    TabOrder = 0
    WordWrap = False
  end
end
