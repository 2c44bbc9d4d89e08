object MstHdr: TZfdFrame
  Width = 520
  Height = 30
  object lbl_Title: TZfdLabel
    Left = 8
    Top = 6
    Width = 504
    Height = 17
    FixCap = 'روش تشکيل سند دستمزد'
  end
end
