inherited PrnTemplate: TMatStdPricesPrnTmpl
  inherited Report: TBandReport
    inherited MasterHdrBnd: TBRBand
      Desc = 'سرنويس اطلاعات کالا'
    end
    inherited MasterBnd: TBRSubDetail
      Desc = 'اطلاعات عمومي کالا'
    end
    inherited DetailHdrBnd: TBRBand
      Desc = 'سرنويس بهاي استاندارد'
    end
    inherited DetailBnd: TBRSubDetail
      Desc = 'بهاي استاندارد'
    end
    inherited DetailFtrBnd: TBRBand
      Desc = 'پانويس بهاي استاندارد'
    end
    inherited MasterFtrBnd: TBRBand
      Desc = 'پانويس اطلاعات کالا'
    end
  end
end
