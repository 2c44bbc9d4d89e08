object MstHdr: TZfdFrame
  Width = 560
  Height = 30
  object lbl_Title: TZfdLabel
    Left = 8
    Top = 6
    Width = 544
    Height = 17
    FixCap = 'فیلدهای رخدادها'
  end
end
