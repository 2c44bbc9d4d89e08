inherited PrnTemplate: TMatStocksPrnTempl
  inherited Report: TBandReport
    inherited MasterHdrBnd: TBRBand
      Desc = 'سرنويس كالاها'
    end
    inherited MasterBnd: TBRSubDetail
      Desc = 'اطلاعات عمومي كالاها'
    end
    inherited DetailHdrBnd: TBRBand
      Desc = 'سرنويس انبارها'
    end
    inherited DetailBnd: TBRSubDetail
      Desc = 'انبارها'
    end
    inherited DetailFtrBnd: TBRBand
      Desc = 'پانويس انبارها'
    end
    inherited MasterFtrBnd: TBRBand
      Desc = 'پانويس كالاها'
    end
  end
end
