inherited PrnTemplate: TMatMinorUnitsPrnTmpl
  inherited Report: TBandReport
    inherited MasterHdrBnd: TBRBand
      Desc = 'سرنويس اطلاعات کالا'
    end
    inherited MasterBnd: TBRSubDetail
      Desc = 'اطلاعات عمومي کالا'
    end
    inherited DetailHdrBnd: TBRBand
      Desc = 'سرنويس واحدهاي فرعي'
    end
    inherited DetailBnd: TBRSubDetail
      Desc = 'واحدهاي فرعي'
    end
    inherited DetailFtrBnd: TBRBand
      Desc = 'پانويس واحدهاي فرعي'
    end
    inherited MasterFtrBnd: TBRBand
      Desc = 'پانويس اطلاعات کالا'
    end
  end
end
