inherited PrnTemplate: TMDTemplate
  inherited Report: TBandReport
    object MasterHdrBnd: TBRBand
      Size.Values = (
        60
        1870)
      BandType = rbGroupHeader
      Desc = 'Master Header'
      LinkBand = MasterBnd
    end
    object MasterBnd: TBRSubDetail
      Size.Values = (
        60
        1870)
      Master = Report
      Desc = 'Master Information'
      HeaderBand = MasterHdrBnd
      FooterBand = MasterFtrBnd
      LinkBand = DetailHdrBnd
      PrintIfEmpty = False
      ZpdProgressOptions = [npoPrnGuage]
    end
    object DetailHdrBnd: TBRBand
      Size.Values = (
        60
        1870)
      BandType = rbGroupHeader
      Desc = 'Detail Header'
      LinkBand = DetailBnd
    end
    object DetailBnd: TBRSubDetail
      Size.Values = (
        60
        1870)
      Master = MasterBnd
      Desc = 'Detail Information'
      HeaderBand = DetailHdrBnd
      FooterBand = DetailFtrBnd
      LinkBand = DetailFtrBnd
      PrintIfEmpty = False
      ZpdProgressOptions = [npoPrnGuage, npoPreviewGuage]
    end
    object DetailFtrBnd: TBRBand
      Size.Values = (
        60
        1870)
      BandType = rbGroupFooter
      Desc = 'Detail Footer'
      LinkBand = MasterFtrBnd
    end
    object MasterFtrBnd: TBRBand
      Size.Values = (
        60
        1870)
      BandType = rbGroupFooter
      Desc = 'Master Footer'
    end
  end
end
