// The voucher condition of the date ledgers over the books, on both
// backends: across fiscal years the closing vouchers and the later years'
// opening vouchers are left out, opening vouchers set apart are taken
// whatever kinds were ticked, and the choice the condition was built from
// (and so a dialog reopened over the report) stays as the user made it.
#include "LedgerReportFixture.h"
#include "ui/framework/ArtParams.h"

namespace {

// The kind sets of every slot, to compare before and after.
std::vector<int> kindSets(const TArtParams& p) {
  std::vector<int> out;
  for (int n = 0; n < ArtSWSlotCount; ++n)
    out.push_back(p.SWParams(n).KindSet);
  return out;
}

}  // namespace

class DateLedgerWhereTest : public LedgerReportTest {
 protected:
  // Accounting vouchers (L4 .. L5 and L10 belong to other modules) of every state, of the kinds given, from fiscal
  // year 1403 into 1404.
  std::unique_ptr<TArtParams> params(int kinds, bool singleFY, bool openingApart) {
    auto p = std::make_unique<TArtParams>();
    p->SetupForSW(0, singleFY, 15, kinds, D1, true, FY1403(), EncodeDate(2025, 6, 1), 0, 0);
    if (singleFY) {
      p->PeriodKind = 4;
      p->FromDate = FY1403();
      p->ToDate = FY1404() - 1;
    }
    p->OpeningSpecial = openingApart;
    for (int n = 1; n < ArtSWSlotCount; ++n)
      p->SWParams(n).StateSet = 0;
    return p;
  }
  QStringList dateLedgerLines(const TArtParams& p) {
    QString where;
    p.AddDateLedgerWhere(where);
    return select(where);
  }
};

TEST_P(DateLedgerWhereTest, AcrossYearsOnlyTheFirstYearsOpeningAndNoClosingVouchersCount) {
  auto p = params(ArtKindAll, false, false);
  // A1 opens 1403 and A9 opens 1404; A6 closes 1403.
  EXPECT_EQ(dateLedgerLines(*p), (QStringList{"L1", "L2", "L3"}));
  // Within one fiscal year the kinds ticked hold.
  auto single = params(ArtKindAll, true, false);
  EXPECT_EQ(dateLedgerLines(*single), (QStringList{"L1", "L2", "L3", "L6"}));
}

TEST_P(DateLedgerWhereTest, OpeningVouchersApartAreTakenWhateverWasTicked) {
  // Only ordinary vouchers ticked.
  auto p = params(1 << 0, true, true);
  EXPECT_EQ(dateLedgerLines(*p), (QStringList{"L1", "L2", "L3"}));
  auto plain = params(1 << 0, true, false);
  EXPECT_EQ(dateLedgerLines(*plain), (QStringList{"L2", "L3"}));
}

TEST_P(DateLedgerWhereTest, TheChoiceBuiltFromStaysAsChosen) {
  for (bool singleFY : {true, false})
    for (bool apart : {true, false}) {
      auto p = params(1 << 0 | 1 << 2, singleFY, apart);
      const std::vector<int> before = kindSets(*p);
      QString first, second, trans1, trans2;
      p->AddDateLedgerWhere(first);
      p->AddTransWhere(trans1);
      EXPECT_EQ(kindSets(*p), before) << singleFY << apart;
      // Built again from the same choice, the same text.
      p->AddDateLedgerWhere(second);
      p->AddTransWhere(trans2);
      EXPECT_EQ(first, second) << singleFY << apart;
      EXPECT_EQ(trans1, trans2) << singleFY << apart;
      EXPECT_EQ(p->GetSWKindsText(), params(1 << 0 | 1 << 2, singleFY, apart)->GetSWKindsText());
    }
}

VIVUR_BOOKS_BACKENDS(DateLedgerWhereTest);
