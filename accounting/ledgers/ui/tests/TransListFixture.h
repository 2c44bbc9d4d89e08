// The voucher summary's and the description search's tests: the ledgers'
// report books with both definition modules made, the year's accounting
// voucher choice and the books' lines by label.
// Frames left docked in the main window are freed before it.
#pragma once

#include "LedgerReportFixture.h"
#include "accounting/ledgers/ui/TransSrch.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/PrnTemplate.h"

class TransListReportTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterVouchersDDModules();
    RegisterLedgersDDModules();
    RegisterTransSrchDDModule();
    CreateDDModules(nullptr);
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    while (host && !host->Frames.empty())
      host->Frames.back()->Free();
    LedgerReportTest::TearDown();
  }
  // Accounting vouchers of the fiscal year 1403 in every department.
  std::unique_ptr<TArtParams> yearParams() {
    auto p = std::make_unique<TArtParams>();
    p->SetupForSW(0, true, 15, 15, 0, true, FY1403(), FY1404() - 1, 0, 0);
    return p;
  }
  int key(const char* label) const {
    for (const auto& [k, l] : Labels)
      if (l == QLatin1String(label))
        return k;
    return 0;
  }
};
