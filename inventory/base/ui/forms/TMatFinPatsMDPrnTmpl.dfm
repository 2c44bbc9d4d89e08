inherited PrnTemplate: TMatFinPatsMDPrnTmpl
  inherited Report: TBandReport
    inherited MasterHdrBnd: TBRBand
      Desc = 'سرنويس الگوهاي عمليات مالي کالا'
    end
    inherited MasterBnd: TBRSubDetail
      Desc = 'الگوهاي عمليات مالي کالا'
    end
    inherited DetailHdrBnd: TBRBand
      Desc = 'سرنويس حساب و تفصيليهاي اصلي'
    end
    inherited DetailBnd: TBRSubDetail
      Desc = 'حساب و تفصيليهاي اصلي'
    end
    inherited DetailFtrBnd: TBRBand
      Desc = 'پانويس حساب و تفصيليهاي اصلي'
      LinkBand = RulesHdrBnd
    end
    inherited MasterFtrBnd: TBRBand
      Desc = 'پانويس الگوهاي عمليات مالي'
    end
    object RulesHdrBnd: TBRBand
      Size.Values = (
        60
        1870)
      BandType = rbGroupHeader
      Desc = 'سرنويس سطرهاي فرعي (قوانين طرف حسابها)'
      LinkBand = RulesBnd
    end
    object RulesBnd: TBRSubDetail
      Size.Values = (
        60
        1870)
      Master = MasterBnd
      Desc = 'سطرهاي فرعي (قوانين طرف حسابها)'
      HeaderBand = RulesHdrBnd
      FooterBand = RulesFtrBnd
      LinkBand = RulesFtrBnd
      PrintIfEmpty = False
      ZpdProgressOptions = [npoPrnGuage, npoPreviewGuage]
    end
    object RulesFtrBnd: TBRBand
      Size.Values = (
        60
        1870)
      BandType = rbGroupFooter
      Desc = 'پانويس سطرهاي فرعي (قوانين طرف حسابها)'
      LinkBand = MasterFtrBnd
    end
  end
end
