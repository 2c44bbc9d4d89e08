inherited PrnTemplate: TBalMDPrnTmplBase
  inherited Report: TBandReport
    inherited DetailBnd: TBRSubDetail
      LinkBand = SubDetailHdrBnd
    end
    object SubDetailHdrBnd: TBRBand
      Size.Values = (
        60
        1870)
      BandType = rbGroupHeader
      Desc = 'Sub Detail Header'
      LinkBand = SubDetailBnd
    end
    object SubDetailBnd: TBRSubDetail
      Size.Values = (
        60
        1870)
      Master = DetailBnd
      Desc = 'Sub Detail Information'
      HeaderBand = SubDetailHdrBnd
      FooterBand = SubDetailtFtrBnd
      LinkBand = SubDetailtFtrBnd
      PrintIfEmpty = False
      ZpdProgressOptions = [npoPrnGuage]
    end
    object SubDetailtFtrBnd: TBRBand
      Size.Values = (
        60
        1870)
      BandType = rbGroupFooter
      Desc = 'Sub Detail Footer'
      LinkBand = DetailFtrBnd
    end
  end
end
