// The four ledger print templates as the print designer makes them: over
// the given data definition and the lines of their own, with neither the
// rights of a print nor its parameters; a print asks for both. Both
// backends, in process and over HTTP.
#include "LedgerReportFixture.h"
#include "ModalSteps.h"
#include "accounting/ledgers/ui/LedgerDD_DM.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/ledgers/ui/LedgerMDRepPrn.h"
#include "platform/rtl/Exception.h"

#include <functional>

class LedgerDesignTest : public LedgerReportTest {};

TEST_P(LedgerDesignTest, TheDesignersTemplatesAskForNoRightsAndHoldNoParameters) {
  struct Case {
    const char* name;
    bool detail;
    int ledgerKind;
    std::function<TLedgerMDRepPrnTmpl*(TDataDef*)> design;
    std::function<TLedgerMDRepPrnTmpl*()> print;
  };
  const Case cases[] = {
      {"account", false, 0, [](TDataDef* d) { return Create<TAccLedgerMDRepPrnTmpl>(nullptr, d); },
       [] { return Create<TAccLedgerMDRepPrnTmpl>(nullptr); }},
      {"account per voucher", false, 1, [](TDataDef* d) { return Create<TAccArtLedgerMDRepPrnTmpl>(nullptr, d); },
       [] { return Create<TAccArtLedgerMDRepPrnTmpl>(nullptr); }},
      {"detail", true, 0, [](TDataDef* d) { return Create<TDetLedgerMDRepPrnTmpl>(nullptr, d); },
       [] { return Create<TDetLedgerMDRepPrnTmpl>(nullptr); }},
      {"detail per voucher", true, 1, [](TDataDef* d) { return Create<TDetArtLedgerMDRepPrnTmpl>(nullptr, d); },
       [] { return Create<TDetArtLedgerMDRepPrnTmpl>(nullptr); }},
  };
  // Without the ledgers' facilities and the print's.
  withoutFacilities({FacAccLedger, FacDetLedger, 224});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLedgerDD_DM& dd = LedgerDD(c.detail, c.ledgerKind);
    TLedgerMDRepPrnTmpl* t = c.design(dd.DataDef);
    EXPECT_EQ(t->LinesDataSetDef, dd.dsd_Transes);
    EXPECT_EQ(t->Params, nullptr);
    t->Free();
    if (holdsEveryRight())
      continue;  // in process the tests run as root, who holds every right
    ModalSteps modal;
    modal.Answer(mrOk);
    EXPECT_THROW(c.print(), EAbort);
    EXPECT_EQ(modal.Messages.size(), 1);
  }
}

VIVUR_CDSFRAME_ROADS(LedgerDesignTest);
