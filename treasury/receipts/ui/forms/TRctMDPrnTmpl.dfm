inherited PrnTemplate: TRctMDPrnTmpl
  inherited Report: TBandReport
    inherited MasterHdrBnd: TBRBand
      Enabled = False
      BandEditMode = bemNone
    end
    inherited MasterBnd: TBRSubDetail
      Desc = 'اطلاعات عمومي رسيد'
    end
    inherited DetailHdrBnd: TBRBand
      Desc = 'سرنويس سطرهاي اصلي رسيد'
    end
    inherited DetailBnd: TBRSubDetail
      Desc = 'سطرهاي اصلي رسيد'
    end
    inherited DetailFtrBnd: TBRBand
      Desc = 'پانويس سطرهاي اصلي رسيد'
      LinkBand = MinorHdrBnd
    end
    inherited MasterFtrBnd: TBRBand
      Enabled = False
      BandEditMode = bemNone
    end
    object MinorHdrBnd: TBRBand
      Size.Values = (
        60
        1870)
      BandType = rbGroupHeader
      Desc = 'سرنويس سطرهاي فرعي (طرف حسابها)'
      LinkBand = MinorDetBnd
    end
    object MinorDetBnd: TBRSubDetail
      Size.Values = (
        60
        1870)
      Master = MasterBnd
      Desc = 'سطرهاي فرعي (طرف حسابها)'
      HeaderBand = MinorHdrBnd
      FooterBand = MinorFtrBnd
      LinkBand = MinorFtrBnd
      PrintIfEmpty = False
      ZpdProgressOptions = [npoPrnGuage, npoPreviewGuage]
    end
    object MinorFtrBnd: TBRBand
      Size.Values = (
        60
        1870)
      BandType = rbGroupFooter
      Desc = 'پانويس سطرهاي فرعي (طرف حسابها)'
      LinkBand = MasterFtrBnd
    end
  end
end
