inherited PrnTemplate: TPrnTemplate
  inherited Report: TBandReport
    Font.Name = 'Nazli'
    inherited PageHdrBnd: TBRBand
      object lbl_CompanyName: TZpdLabel
        Left = 476
        Top = 4
        Width = 227
        Height = 30
        Size.Values = (
          80
          1260
          10
          600)
        Alignment = taRightJustify
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -15
        Font.Name = 'Titr'
        Font.Style = []
        ParentFont = False
        WordWrap = True
        ContentId = 60008
        ContentName = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
        BoundLabel.Left = 707
        BoundLabel.Top = 4
        BoundLabel.Width = 100
        BoundLabel.Height = 10
        BoundLabel.Color = clWhite
        BoundLabel.Spacing = 1
        FontSize = 11
      end
      object lbl_PrintDate: TZpdLabel
        Left = 0
        Top = 4
        Width = 189
        Height = 23
        Size.Values = (
          60
          0
          10
          500)
        Color = clWhite
        WordWrap = True
        FixCap = #1578#1575#1585#1610#1582' '#1670#1575#1662': $'
        ContentId = 60004
        ContentName = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
        BoundLabel.Left = 193
        BoundLabel.Top = 4
        BoundLabel.Width = 100
        BoundLabel.Height = 10
        BoundLabel.Color = clWhite
        BoundLabel.Spacing = 1
      end
    end
    inherited TitleBnd: TBRBand
      object lbl_ReportTitle: TZpdLabel
        Left = 0
        Top = 4
        Width = 703
        Height = 30
        Size.Values = (
          80
          0
          10
          1860)
        Alignment = taCenter
        Color = clWhite
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -19
        Font.Name = 'Titr'
        Font.Style = []
        ParentFont = False
        WordWrap = True
        ContentId = 60104
        ContentName = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
        BoundLabel.Left = 707
        BoundLabel.Top = 4
        BoundLabel.Width = 100
        BoundLabel.Height = 10
        BoundLabel.Color = clWhite
        BoundLabel.Spacing = 1
        FontSize = 14
      end
    end
    inherited SummaryBnd: TBRBand
    end
    inherited PageFtrBnd: TBRBand
      object lbl_PageNumber: TZpdLabel
        Left = 257
        Top = 4
        Width = 189
        Height = 23
        Size.Values = (
          60
          680
          10
          500)
        Alignment = taCenter
        Color = clWhite
        WordWrap = True
        FixCap = #1589#1601#1581#1607' $'
        ContentId = 60100
        ContentName = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
        BoundLabel.Left = 450
        BoundLabel.Top = 4
        BoundLabel.Width = 100
        BoundLabel.Height = 10
        BoundLabel.Color = clWhite
        BoundLabel.Spacing = 1
      end
    end
  end
end
