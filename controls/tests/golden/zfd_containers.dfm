object ZfdPart: TZfdFrame
  Left = 0
  Top = 0
  Width = 600
  Height = 400
  TabStop = True
  XMLData = '<F/>'
  DesignDPI = 96
  ZfdActiveControl = grd_Lines
  ZfdAutoScroll = True
  object pnl_Top: TZfdPanel
    Left = 10
    Top = 0
    Width = 200
    Height = 60
    Caption = ' '
    TabOrder = 0
    Style = psFrame
    HideOnNoMS = True
    object bvl_Line: TZfdBevel
      Left = 10
      Top = 5
      Width = 200
      Height = 60
      XMLData = '<B/>'
    end
    object img_Logo: TZfdImage
      Left = 10
      Top = 5
      Width = 200
      Height = 60
      UseCompanyLogo = True
    end
    object pnl_Fixed: TNoScalePanel
      Left = 10
      Top = 5
      Width = 200
      Height = 60
      TabOrder = 0
    end
  end
  object sbx_Body: TZfdScrollBox
    Left = 10
    Top = 70
    Width = 200
    Height = 60
    TabOrder = 1
    Style = psLowered
    object grp_Info: TZfdGroupBox
      Left = 10
      Top = 0
      Width = 200
      Height = 60
      Caption = #1605#1581#1604' '#1583#1585#1580' '#1593#1606#1608#1575#1606
      TabOrder = 0
    end
  end
  object pgc_Main: TZfdPageControl
    Left = 10
    Top = 140
    Width = 200
    Height = 60
    TabOrder = 2
    ZfdThemed = True
    object tsh_One: TZfdTabSheet
      Caption = #1575#1608#1604
    end
  end
  object spl_Mid: TZfdSplitter
    Left = 0
    Top = 0
    Width = 200
    Height = 374
    ResizeStyle = rsLine
  end
  object cgr_Lines: TZfdDBCtrlGrid
    Left = 10
    Top = 280
    Width = 200
    Height = 60
    PanelHeight = 72
    PanelWidth = 200
    TabOrder = 3
    TabStop = True
    DataSetDef = dsd_Lines
  end
  object grd_Lines: TZfdDBGrid
    Left = 200
    Top = 0
    Width = 400
    Height = 374
    Align = alNone
    Columns = <
      item
        Title.Caption = #1605#1576#1604#1594
        Title.FontToUse = ctfColumn
        Width = 90
        _FieldName = 'Amount'
        FieldDesc = #1605#1576#1604#1594
        DigitCount = 2
        CommaSep = True
        Panel.DBText.FixCap = #1580#1605#1593': $ '#1575#1586' $'
        Panel.DBText.AggOp = aoSum
        Panel.DBText.HasAuxContent = True
        Panel.DBText.AuxContent.DataSetDef = dsd_Head
        Panel.DBText.AuxContent.FieldName = 'Total'
        Panel.DBText.AuxContent.AggOp = aoMax
        Panel.DBText.AuxContent.DigitShape = dsLatin
        EnterHandling = nehPostAppend
      end
      item
        Color = clYellow
        _FieldName = 'Name'
        Panel.Style = psRaised
        Panel.DBText.DataSetDef = dsd_Head
        Panel.DBText.FieldName = 'Title'
        Panel.DBText.FieldDesc = #1593#1606#1608#1575#1606
        Panel.DBText.HasFreeContent = True
        UseGridColor = False
        ParentBiDiMode = False
        BiDiMode = bdLeftToRight
      end>
    FixedColor = clAqua
    TabOrder = 4
    Footer.Left = 0
    Footer.Top = 374
    Footer.Width = 600
    Footer.Height = 26
    Footer.Align = alBottom
    Footer.Font.Charset = DEFAULT_CHARSET
    Footer.Font.Color = clWindowText
    Footer.Font.Height = -11
    Footer.Font.Name = 'Tahoma'
    Footer.Font.Style = []
    Footer.ParentColor = False
    Footer.ParentFont = False
    Footer.TabOrder = 5
    DataSetDef = dsd_Lines
    ZfdTitleFont.Charset = DEFAULT_CHARSET
    ZfdTitleFont.Color = clWindowText
    ZfdTitleFont.Height = -11
    ZfdTitleFont.Name = 'DejaVu Serif'
    ZfdTitleFont.Style = []
    ZfdTitleUseGridFont = False
  end
  object fgr_Info: TZfdFieldGrid
    Left = 10
    Top = 320
    Width = 200
    Height = 60
    TabOrder = 6
    Fields = <
      item
        Caption = #1580#1605#1593'='#1603#1604
        FieldName = 'Amount'
        FieldDesc = #1605#1576#1604#1594
        CommaSep = True
        OrvAppCtrl = nacHideContentIfEmpty
        Height = 30
        UseDefaultHeight = False
      end>
    DataSetDef = dsd_Lines
  end
  object dsd_Lines: TDataSetDef
    JoinTables = <>
    Fields = <>
  end
  object dsd_Head: TDataSetDef
    JoinTables = <>
    Fields = <>
  end
end
