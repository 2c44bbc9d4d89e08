object PrnForm: TForm
  Left = 0
  Top = 0
  Width = 320
  Height = 240
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  Scaled = False
  PixelsPerInch = 96
  TextHeight = 13
  object Report: TBandReport
    Left = 0
    Top = 0
    Width = 794
    Height = 1123
    BevelOuter = bvNone
    Color = clWhite
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Functions.Strings = (
      'PAGENUMBER'
      'COLUMNNUMBER'
      'REPORTTITLE')
    Functions.DATA = (
      '0'
      '0'
      #39#39)
    Options = [FirstPageHeader, LastPageFooter]
    Page.PaperSize = A4
    Page.Values = (
      100
      -1
      100
      -1
      100
      100
      0)
    Units = MM
    ZpdFontSize = 10
    object TitleBand1: TBRBand
      Left = 38
      Top = 38
      Width = 718
      Height = 38
      BevelOuter = bvNone
      Size.Values = (
        100
        1900)
      BandType = rbTitle
      object DrawBox1: TZpdDrawBox
        Left = 0
        Top = 0
        Width = 65
        Height = 65
        Size.Values = (
          171.979166666667
          0
          0
          171.979166666667)
        DrawElements = <
          item
            Shape = zdsBox
            BrushStyle = bsSolid
            BrushColor = clYellow
            LeftMM = 2.11666666666667
            TopMM = 2.11666666666667
            RightMM = 14.8166666666667
            BottomMM = 10.5833333333333
            TopDeltaMM = 0.529166666666667
          end>
        DefPenWidth = 2
      end
      object FieldGrid1: TZpdFieldGrid
        Left = 0
        Top = 0
        Width = 65
        Height = 65
        Size.Values = (
          171.979166666667
          0
          0
          171.979166666667)
        Fields = <
          item
            Caption = #1606#1575#1605'|'#1605#1588#1578#1585#1610
            Color = clSilver
            Transparent = False
            FieldName = 'm_Name'
            FieldDesc = #1606#1575#1605
            WordWrap = True
            FormatDef.CommaSep = True
            UserLineSpacing = True
            LineSpacing = 45
          end>
        AutoStretch = True
        DrawMidLines = True
        CaptionColWidth = 25
      end
    end
  end
end
