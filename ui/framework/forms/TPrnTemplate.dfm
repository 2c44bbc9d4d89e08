object PrnTemplate: TPrnTemplate
  Left = 0
  Top = 0
  Width = 820
  Height = 600
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Scaled = False
  OnCreate = FormCreate
  object Report: TBandReport
    Left = 0
    Top = 0
    Width = 794
    Height = 1123
    Font.Height = -13
    Font.Name = 'Arial'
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
      200
      -1
      130
      100
      0)
    Units = MM
    ZpdFontSize = 10
    object PageHdrBnd: TBRBand
      Size.Values = (
        80
        1870)
      BandType = rbPageHeader
      Desc = 'سرصفحه اصلي گزارش'
      BandEditMode = bemTemplate
    end
    object TitleBnd: TBRBand
      Size.Values = (
        100
        1870)
      BandType = rbTitle
      Desc = 'عنوان اصلي گزارش'
      BandEditMode = bemTemplate
    end
    object SummaryBnd: TBRBand
      Size.Values = (
        80
        1870)
      BandType = rbSummary
      Desc = 'پانويس كلي گزارش'
      BandEditMode = bemTemplate
    end
    object PageFtrBnd: TBRBand
      Size.Values = (
        80
        1870)
      BandType = rbPageFooter
      Desc = 'پاصفحه اصلي گزارش'
      BandEditMode = bemTemplate
    end
  end
end
