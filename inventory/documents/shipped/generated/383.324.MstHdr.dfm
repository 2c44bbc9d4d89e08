object MstHdr: TZfdFrame
  Width = 640
  Height = 30
  object lbl_Title: TZfdLabel
    Left = 8
    Top = 6
    Width = 624
    Height = 17
    FixCap = 'برگه اصلاح بهاي وارده'
  end
end
