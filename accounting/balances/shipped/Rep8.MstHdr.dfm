object MstHdr: TZfdFrame
  Width = 1080
  Height = 76
  object lbl_Period: TZfdLabel
    Left = 8
    Top = 8
    Width = 1064
    Height = 17
    DataSetDef = Bal8BaseDD_DM.dsd_AccBase
    FixCap = 'دوره: '
    ContentId = 101
  end
  object lbl_ArtStates: TZfdLabel
    Left = 8
    Top = 30
    Width = 1064
    Height = 17
    DataSetDef = Bal8BaseDD_DM.dsd_AccBase
    FixCap = 'وضعيت اسناد: '
    ContentId = 103
  end
  object lbl_MadeAt: TZfdLabel
    Left = 8
    Top = 52
    Width = 1064
    Height = 17
    DataSetDef = Bal8BaseDD_DM.dsd_AccBase
    FixCap = 'تاريخ تهيه: '
    ContentId = 106
  end
end
