inherited PrnTemplate: TSimpleTemplate
  inherited Report: TBandReport
    object HdrBand: TBRBand
      Size.Values = (
        60
        1870)
      BandType = rbGroupHeader
      Desc = 'سرنويس سطرهاي گزارش'
      LinkBand = DetailBand
    end
    object DetailBand: TBRSubDetail
      Size.Values = (
        60
        1870)
      Master = Report
      Desc = 'سطرهاي گزارش'
      HeaderBand = HdrBand
      FooterBand = FtrBand
      PrintIfEmpty = False
      ZpdProgressOptions = [npoPrnGuage, npoPreviewGuage]
    end
    object FtrBand: TBRBand
      Size.Values = (
        60
        1870)
      BandType = rbGroupFooter
      Desc = 'پانويس سطرهاي گزارش'
    end
  end
end
