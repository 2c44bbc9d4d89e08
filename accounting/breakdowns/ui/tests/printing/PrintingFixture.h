// Two accounts broken down by detail 2 and one without lines, for the
// prints and the grouped screen: "3" (credits 100 and 50 to 1001 and 1002,
// a debit of 30 to 1001 and one of 25 without detail 2; remainder 95
// credit) and "4" (a credit of 80 to 1002, a debit of 20 to 20; remainder
// 60 credit), both operational, and "5" without lines.
#pragma once

#include "LedgerReportFixture.h"
#include "accounting/breakdowns/ui/AccDet_nRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "platform/data/Field.h"
#include "ui/framework/ArtParams.h"

#include <memory>

class BreakdownPrintingTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterAccDetNDDModules();
    LedgerReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    RegisterAccDetNReports();
    acc3 = addAcc(QStringLiteral("3"), 1, 0, QString::fromUtf8("حساب تفكيك"));
    acc4 = addAcc(QStringLiteral("4"), 1, 0, QString::fromUtf8("حساب دوم تفكيك"));
    acc5 = addAcc(QStringLiteral("5"), 1, 0, QString::fromUtf8("حساب بي عمليات"));
    const int art = addArt("B1", 20, 20, EncodeDate(2024, 8, 1), D1, 0, 1, 0);
    const struct {
      int acc;
      qint64 deb, cre;
      const char* det2;
    } lines[] = {{acc3, 0, 100, "1001"}, {acc3, 30, 0, "1001"}, {acc3, 0, 50, "1002"},
                 {acc3, 25, 0, ""},      {acc4, 0, 80, "1002"}, {acc4, 20, 0, "20"}};
    int order = 0;
    for (const auto& l : lines) {
      const QString code = QString::fromUtf8(l.det2);
      lineKeys.push_back(
          insertKey(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det2Key, "
                                   "tr_Desc) values (?, ?, ?, ?, ?, ?, 'x')"),
                    {art, ++order * 1024, l.acc, DbValue(Currency::fromRaw(l.deb * 10000)),
                     DbValue(Currency::fromRaw(l.cre * 10000)), code.isEmpty() ? DbValue() : DbValue(Dets.at(code))},
                    "tr_Key", "_Transes"));
    }
    art_ = std::make_unique<TArtParams>();
    art_->SetupForSW(0, true, 15, ArtKindAll, D1, true, 0, 0, 0, 0);
    art_->PeriodKind = 4;
    art_->FromDate = FY1403();
    art_->ToDate = FY1404() - 1;
    for (int n = 1; n < ArtSWSlotCount; ++n)
      art_->SWParams(n).StateSet = 0;
  }
  void TearDown() override {
    art_.reset();
    LedgerReportTest::TearDown();
  }

  int acc3 = 0, acc4 = 0, acc5 = 0;
  std::vector<int> lineKeys;
  std::unique_ptr<TArtParams> art_;
};
