// From a row of the trial balance to the account broken down by detail 2,
// on both backends, in process and over HTTP: the display menu's item of
// the four-column report opens the totals of that account with the
// window's voucher choice; the eight-column report's with a copy made
// cumulative (the year's start to the period's end).
#include "accounting/balances/ui/tests/BalanceBooks.h"
#include "accounting/breakdowns/ui/AccDet_nRep.h"

#include <map>

class BalanceDrillTest : public BalanceBooksTest {
 protected:
  static void SetUpTestSuite() {
    RegisterAccDetNDDModules();
    BalanceBooksTest::SetUpTestSuite();
  }
  void SetUp() override {
    BalanceBooksTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    RegisterAccDetNReports();
    ali = detail({{"det_num", 1}, {"det_name", "علي"}});
    // Cash: 12500 debit with Ali in detail 2, 25000 debit without.
    conn->execute(QStringLiteral("update _Transes set tr_Det2Key = ? where tr_AccKey = ? and tr_Deb = 1250000"),
                  {DbValue(ali), DbValue(cash)});
  }
  // The breakdown frame the drill docked in the main window.
  TAccDet_n_CDSFrame* opened() {
    for (int i = 0; i < host->ComponentCount(); ++i)
      if (auto* f = dynamic_cast<TAccDet_n_CDSFrame*>(host->Components(i)))
        return f;
    return nullptr;
  }
  int ali = 0;
};

TEST_P(BalanceDrillTest, TheBalanceRowOpensItsAccountsBreakdownWithTheWindowsRange) {
  for (int cols8 : {0, 1}) {
    SCOPED_TRACE(cols8);
    open(cols8);
    TAccBalRepFrame* f = cols8 ? static_cast<TAccBalRepFrame*>(report<TRep8CDSFrame>(brkOperational, conds(2)))
                               : static_cast<TAccBalRepFrame*>(report<TRep4CDSFrame>(brkOperational, conds(2)));
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("acc_Key"), cash));
    auto* item = dynamic_cast<TMenuItem*>(f->FindComponent(QStringLiteral("mi_AccDet_2")));
    ASSERT_NE(item, nullptr);
    f->menu_Display->DoPopup();
    EXPECT_TRUE(item->Visible());
    item->Click();
    TAccDet_n_CDSFrame* b = opened();
    ASSERT_NE(b, nullptr);
    struct Free {
      TAccDet_n_CDSFrame* f;
      ~Free() { f->Free(); }
    } guard{b};
    TAccDetNParams& p = b->GetParams();
    EXPECT_EQ(p.Mst.Key, cash);
    EXPECT_EQ(p.Lvl.DetNum, 2);
    TArtParams want;
    if (cols8)
      want.AssignCumulative(window->ArtParams());
    else
      want.Assign(window->ArtParams());
    EXPECT_EQ(p.Art().GetStartDate(), want.GetStartDate());
    EXPECT_EQ(p.Art().GetEndDate(), want.GetEndDate());
    EXPECT_EQ(p.Art().PeriodKind, want.PeriodKind);
    // The rows: Ali's debit and the lines without detail 2.
    std::map<int, int64_t> debits;
    TOrvaCDS* rows = b->GetDetCDS();
    for (rows->First(); !rows->Eof(); rows->Next()) {
      TField* key = rows->FieldByName(QStringLiteral("ad_DetKey"));
      debits[key->IsNull() ? 0 : key->AsInteger()] = rows->FieldByName(QStringLiteral("ad_Deb"))->AsCurrency().raw();
    }
    EXPECT_EQ(debits, (std::map<int, int64_t>{{0, 2500000}, {ali, 1250000}}));
    EXPECT_EQ(b->DynCDS->FieldByName(QStringLiteral("acc_RemDebPositive"))->AsCurrency().raw(), 3750000);
    for (TAccBalRepFrame* r : frames)
      r->Free();
    frames.clear();
    window->Free();
    window = nullptr;
  }
}

VIVUR_ACC_ROADS(BalanceDrillTest);
