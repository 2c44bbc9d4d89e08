object ZfdAll: TForm
  Left = 0
  Top = 0
  Width = 600
  Height = 400
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object edt_Amount: TZfdDBEdit
    Left = 200
    Top = 10
    Width = 120
    Height = 21
    TabOrder = 0
    BoundLabel.Width = 22
    BoundLabel.Height = 13
    BoundLabel.Caption = #1605#1576#1604#1594':'
    BoundLabel.Exists = True
    BoundLabel.LabelPos = lpFree
    BoundLabel.Spacing = 5
    BoundLabel.ZfdTop = 10
    BoundLabel.ZfdLeft = 323
    EllipsisBtn.Width = 16
    EllipsisBtn.Height = 21
    CalculatorBtn.Width = 16
    CalculatorBtn.Height = 21
    CalculatorBtn.Exists = True
    CalculatorBtn.BtnPos = bpRight
    CalenderBtn.Width = 16
    CalenderBtn.Height = 21
    DataSetDef = dsd_Main
    FieldName = 'Amount'
    FieldDesc = #1605#1576#1604#1594
    XMLData = '<X/>'
    DigitCount = 2
    CommaSep = True
    OmitDecZeros = True
    DateFormat = 'yy/mm'
    LatinDate = True
    NumToText = ntFarsi
    DigitShape = dsFarsi
    ZeroValue = '-'
    NegativeNum = nnMinusSign
    CurrFormat = cfRight
    EnterHandling = nehPostAppend
  end
  object mem_Desc: TZfdDBMemo
    Left = 200
    Top = 40
    Width = 120
    Height = 21
    TabOrder = 1
    BoundLabel.Width = 65
    BoundLabel.Height = 21
    BoundLabel.FollowBoundedSize = True
    EllipsisBtn.Width = 16
    EllipsisBtn.Height = 21
    EllipsisBtn.Exists = True
    FieldName = 'Desc'
    FieldDesc = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
  end
  object lbl_Company: TZfdLabel
    Left = 200
    Top = 70
    Width = 120
    Height = 21
    BoundLabel.Width = 65
    BoundLabel.Height = 13
    FixCap = #1588#1585#1603#1578': '
    ContentId = 3
    ContentName = #1606#1575#1605' '#1588#1585#1603#1578
    CommaSep = True
    OrvAppCtrl = nacHideIfEmpty
    HideBoundLabelIfEmpty = True
  end
  object txt_Sum: TZfdDBText
    Left = 200
    Top = 100
    Width = 120
    Height = 21
    BoundLabel.Width = 65
    BoundLabel.Height = 13
    FieldName = 'Amount'
    FieldDesc = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
    AggOp = aoSum
    DigitShape = dsLatin
  end
  object lst_Kind: TZfdDBListBox
    Left = 200
    Top = 130
    Width = 120
    Height = 21
    TabOrder = 2
    BoundLabel.Width = 65
    BoundLabel.Height = 13
    FieldName = 'Kind'
    FieldDesc = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
  end
  object cb_Kind: TZfdDBComboBox
    Left = 200
    Top = 160
    Width = 120
    Height = 21
    TabOrder = 3
    BoundLabel.Width = 65
    BoundLabel.Height = 13
    FieldName = 'Kind'
    FieldDesc = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
    AutoComplete = False
  end
  object rg_Active: TZfdDBRadioGroup
    Left = 200
    Top = 190
    Width = 120
    Height = 21
    Caption = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
    TabOrder = 4
    FieldName = 'Active'
    FieldDesc = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
  end
  object chk_Active: TZfdDBCheckBox
    Left = 200
    Top = 220
    Width = 120
    Height = 21
    Caption = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
    TabOrder = 5
    FieldName = 'Active'
    FieldDesc = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
  end
  object lkl_Acc: TZfdDBLookupListBox
    Left = 200
    Top = 250
    Width = 120
    Height = 21
    TabOrder = 6
    BoundLabel.Width = 65
    BoundLabel.Height = 13
    FieldName = 'Acc'
    FieldDesc = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
  end
  object lkc_Acc: TZfdDBLookupComboBox
    Left = 200
    Top = 280
    Width = 120
    Height = 21
    Style = csDropDownList
    TabOrder = 7
    BoundLabel.Width = 65
    BoundLabel.Height = 13
    FieldName = 'Acc'
    FieldDesc = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
  end
  object edt_Count: TZfdNumEdit
    Left = 200
    Top = 310
    Width = 120
    Height = 21
    TabOrder = 8
    RangeState = nrsStart
    AllowNegative = True
    CommaSep = True
    DigitShape = dsLatin
    FracCount = 3
    MainCurrBased = True
    CalculatorBtn.Width = 16
    CalculatorBtn.Height = 21
    EllipsisBtn.Width = 16
    EllipsisBtn.Height = 21
    EllipsisBtn.Hint = #1575#1606#1578#1582#1575#1576' '#1581#1587#1575#1576
    EllipsisBtn.Exists = True
  end
  object edt_Date: TZfdDateEdit
    Left = 200
    Top = 340
    Width = 120
    Height = 21
    TabOrder = 9
    LatinDate = True
    AllowTime = True
    CalenderBtn.Width = 16
    CalenderBtn.Height = 21
    CalenderBtn.Exists = True
  end
  object edt_Code: TZfdCodeEdit
    Left = 200
    Top = 370
    Width = 120
    Height = 21
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    TabOrder = 10
    DigitShape = dsFarsi
    AllowPattern = True
    EllipsisBtn.Width = 16
    EllipsisBtn.Height = 21
  end
  object dsd_Main: TDataSetDef
    JoinTables = <>
    Fields = <>
  end
end
