object CalcForm: TCalcForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'ماشين حساب'
  ClientHeight = 330
  ClientWidth = 430
  BiDiMode = bdRightToLeft
  KeyPreview = True
  ParentBiDiMode = False
  ShowHint = True
  OnCreate = FormCreate
  OnKeyDown = FormKeyDown
  OnKeyPress = FormKeyPress
  object VisorPanel: TPanel
    Left = 8
    Top = 8
    Width = 240
    Height = 34
    TabOrder = 0
    object VisorLabel: TLabel
      Left = 4
      Top = 6
      Width = 232
      Height = 22
      Alignment = taRightJustify
      AutoSize = False
      BiDiMode = bdLeftToRight
      ParentBiDiMode = False
      Caption = '0'
    end
  end
  object ZeroBtn: TSpeedButton
    Left = 8
    Top = 186
    Width = 36
    Height = 28
    Caption = '0'
    Tag = 0
    OnClick = DigitBtnClick
  end
  object OneBtn: TSpeedButton
    Left = 8
    Top = 152
    Width = 36
    Height = 28
    Caption = '1'
    Tag = 1
    OnClick = DigitBtnClick
  end
  object TwoBtn: TSpeedButton
    Left = 56
    Top = 152
    Width = 36
    Height = 28
    Caption = '2'
    Tag = 2
    OnClick = DigitBtnClick
  end
  object ThreeBtn: TSpeedButton
    Left = 104
    Top = 152
    Width = 36
    Height = 28
    Caption = '3'
    Tag = 3
    OnClick = DigitBtnClick
  end
  object FourBtn: TSpeedButton
    Left = 8
    Top = 118
    Width = 36
    Height = 28
    Caption = '4'
    Tag = 4
    OnClick = DigitBtnClick
  end
  object FiveBtn: TSpeedButton
    Left = 56
    Top = 118
    Width = 36
    Height = 28
    Caption = '5'
    Tag = 5
    OnClick = DigitBtnClick
  end
  object SixBtn: TSpeedButton
    Left = 104
    Top = 118
    Width = 36
    Height = 28
    Caption = '6'
    Tag = 6
    OnClick = DigitBtnClick
  end
  object SevenBtn: TSpeedButton
    Left = 8
    Top = 84
    Width = 36
    Height = 28
    Caption = '7'
    Tag = 7
    OnClick = DigitBtnClick
  end
  object EightBtn: TSpeedButton
    Left = 56
    Top = 84
    Width = 36
    Height = 28
    Caption = '8'
    Tag = 8
    OnClick = DigitBtnClick
  end
  object NineBtn: TSpeedButton
    Left = 104
    Top = 84
    Width = 36
    Height = 28
    Caption = '9'
    Tag = 9
    OnClick = DigitBtnClick
  end
  object DotBtn: TSpeedButton
    Left = 56
    Top = 186
    Width = 36
    Height = 28
    Caption = '.'
    Hint = 'علامت اعشار (مميز)'
    OnClick = OpBtnClick
  end
  object SignBtn: TSpeedButton
    Left = 104
    Top = 186
    Width = 36
    Height = 28
    Caption = '+/-'
    Hint = 'تغيير علامت عدد مندرج در دريچه ماشين حساب'
    OnClick = OpBtnClick
  end
  object BackSpaceBtn: TSpeedButton
    Left = 8
    Top = 50
    Width = 36
    Height = 28
    Caption = '->'
    Hint = 'آخرين رقم وارد شده را پاك ميكند'
    OnClick = OpBtnClick
  end
  object ClearBtn: TSpeedButton
    Left = 56
    Top = 50
    Width = 36
    Height = 28
    Caption = 'C'
    Hint = 'منجر به پاك شدن دريچه ماشين حساب ميگردد'
    OnClick = FuncBtnClick
  end
  object XBtn: TSpeedButton
    Left = 104
    Top = 50
    Width = 36
    Height = 28
    Caption = 'X'
    Hint = 'آخرين عدد وارد شده را دوباره ظاهر ميكند'
    OnClick = FuncBtnClick
  end
  object PlusBtn: TSpeedButton
    Left = 152
    Top = 152
    Width = 36
    Height = 62
    Caption = '+'
    Hint = 'عمل جمع'
    OnClick = OpBtnClick
  end
  object MinusBtn: TSpeedButton
    Left = 152
    Top = 118
    Width = 36
    Height = 28
    Caption = '-'
    Hint = 'عمل تفريق'
    OnClick = OpBtnClick
  end
  object StarBtn: TSpeedButton
    Left = 152
    Top = 84
    Width = 36
    Height = 28
    Caption = '*'
    Hint = 'عمل ضرب'
    OnClick = OpBtnClick
  end
  object SlashBtn: TSpeedButton
    Left = 152
    Top = 50
    Width = 36
    Height = 28
    Caption = '/'
    Hint = 'عمل تقسيم'
    OnClick = OpBtnClick
  end
  object PercentBtn: TSpeedButton
    Left = 200
    Top = 50
    Width = 36
    Height = 28
    Caption = '%'
    Hint = 'حاصل آخرين عمل ضرب يا تقسيم را به صورت "درصد" نمايش ميدهد'
    OnClick = OpBtnClick
  end
  object MBtn: TSpeedButton
    Left = 200
    Top = 84
    Width = 36
    Height = 28
    Caption = 'M'
    Hint = 'افزودن عدد به حافظه'
    OnClick = FuncBtnClick
  end
  object NBtn: TSpeedButton
    Left = 200
    Top = 118
    Width = 36
    Height = 28
    Caption = 'N'
    Hint = 'كاستن عدد از حافظه'
    OnClick = FuncBtnClick
  end
  object SBtn: TSpeedButton
    Left = 200
    Top = 152
    Width = 36
    Height = 28
    Caption = 'S'
    Hint = 'انتقال محتواي حافظه به دريچه ماشين حساب'
    OnClick = FuncBtnClick
  end
  object LBtn: TSpeedButton
    Left = 200
    Top = 186
    Width = 36
    Height = 28
    Caption = 'L'
    Hint = 'پاك كردن حافظه و انتقال محتواي آن به دريچه ماشين حساب'
    OnClick = FuncBtnClick
  end
  object TBtn: TSpeedButton
    Left = 200
    Top = 220
    Width = 36
    Height = 28
    Caption = 'T'
    Hint = 'انتقال محتواي حافظه T به دريچه ماشين حساب'
    OnClick = FuncBtnClick
  end
  object ZBtn: TSpeedButton
    Left = 8
    Top = 220
    Width = 36
    Height = 28
    Caption = 'Z'
    Hint = 'محاسبه حاصل جمع ضرايب در حافظه M'
    AllowAllUp = True
    GroupIndex = 1
    OnClick = ModeBtnClick
  end
  object GBtn: TSpeedButton
    Left = 56
    Top = 220
    Width = 36
    Height = 28
    Caption = 'G'
    Hint = 'محاسبه حاصل جمع يك رشته حاصل ضرب در حافظه T'
    AllowAllUp = True
    GroupIndex = 2
    OnClick = ModeBtnClick
  end
  object KBtn: TSpeedButton
    Left = 104
    Top = 220
    Width = 36
    Height = 28
    Caption = 'K'
    Hint = 'استفاده از مضروب يا مقسوم عليه ثابت'
    AllowAllUp = True
    GroupIndex = 3
    OnClick = ModeBtnClick
  end
  object QPlusBtn: TSpeedButton
    Left = 8
    Top = 254
    Width = 36
    Height = 28
    Caption = 'Q+'
    Hint = 'شمارش تعداد اعداد در حين جمع يا تفريق'
    AllowAllUp = True
    GroupIndex = 4
    OnClick = ModeBtnClick
  end
  object QMinusBtn: TSpeedButton
    Left = 56
    Top = 254
    Width = 36
    Height = 28
    Caption = 'Q-'
    Hint = 'شمارش تعداد اعداد در حين جمع يا تفريق'
    AllowAllUp = True
    GroupIndex = 4
    OnClick = ModeBtnClick
  end
  object ABtn: TSpeedButton
    Left = 104
    Top = 254
    Width = 36
    Height = 28
    Caption = 'A'
    Hint = 'محاسبه ميانگين اعداد جمع يا تفريق شده در حالت +Q يا -Q'
    OnClick = FuncBtnClick
  end
  object RBtn: TSpeedButton
    Left = 152
    Top = 254
    Width = 36
    Height = 28
    Caption = 'R'
    Hint = 'تعيين نحوه گرد كردن اعداد اعشاري (بالا يا پاِين)'
    OnClick = FuncBtnClick
  end
  object DummyUpBtn: TSpeedButton
    Left = 0
    Top = 0
    Width = 36
    Height = 28
    Visible = False
  end
  object DummyDownBtn: TSpeedButton
    Left = 0
    Top = 0
    Width = 36
    Height = 28
    Visible = False
  end
  object FracLabel: TLabel
    Left = 196
    Top = 292
    Width = 52
    Height = 16
    Caption = 'ارقام اعشار'
  end
  object FracCombo: TComboBox
    Left = 140
    Top = 288
    Width = 50
    Height = 24
    Hint = 'تعيين تعداد ارقام اعشاري'
    Style = csDropDownList
    TabOrder = 1
    OnChange = FracComboChange
    Items.Strings = (
      '0'
      '1'
      '2'
      '3'
      '4'
      '5'
      '6'
      '7'
      '8'
      '9')
  end
  object memo_PaperRoll: TMemo
    Left = 258
    Top = 8
    Width = 164
    Height = 270
    Alignment = taRightJustify
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    ReadOnly = True
    ScrollBars = ssVertical
    WordWrap = False
    TabOrder = 2
  end
  object PaperRollBtn: TSpeedButton
    Left = 8
    Top = 288
    Width = 28
    Height = 28
    Caption = '...'
    Hint = 'آشكار يا مخفي كردن فهرست عمليات'
    AllowAllUp = True
    GroupIndex = 5
    OnClick = PaperRollBtnClick
  end
  object ClearRollerBtn: TSpeedButton
    Left = 258
    Top = 284
    Width = 28
    Height = 28
    Caption = 'x'
    Hint = 'پاك كردن فهرست عمليات'
    OnClick = ClearRollerBtnClick
  end
  object ResultBtn: TSpeedButton
    Left = 292
    Top = 284
    Width = 28
    Height = 28
    Caption = '='
    Hint = 'انتقال نتيجه به فهرست عمليات'
    OnClick = OpBtnClick
  end
  object XferBtn: TSpeedButton
    Left = 40
    Top = 288
    Width = 96
    Height = 28
    Caption = 'Enter - انتقال نتيجه'
    Visible = False
    OnClick = XferBtnClick
  end
  object btn_StayOnTop: TSpeedButton
    Left = 200
    Top = 254
    Width = 36
    Height = 28
    Caption = '^'
    Hint = 'همواره برروي ساير پنجرهها ديده شود'
    AllowAllUp = True
    GroupIndex = 6
    OnClick = btn_StayOnTopClick
  end
  object btn_Home: TSpeedButton
    Left = 200
    Top = 220
    Width = 36
    Height = 28
    Caption = 'H'
    Hint = 'رجوع به پنجره اصلي سيستم'
    OnClick = btn_HomeClick
  end
  object pnl_Footer: TPanel
    Left = 0
    Top = 312
    Width = 430
    Height = 18
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 3
    object ItemCountLbl: TLabel
      Left = 300
      Top = 1
      Width = 126
      Height = 16
      Visible = False
    end
    object MLbl: TLabel
      Left = 150
      Top = 1
      Width = 146
      Height = 16
      Caption = 'حافظه M = '
    end
    object TLbl: TLabel
      Left = 4
      Top = 1
      Width = 142
      Height = 16
      Caption = 'حافظه T = '
    end
  end
end
