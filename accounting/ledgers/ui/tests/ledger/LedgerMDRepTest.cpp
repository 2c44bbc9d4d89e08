// The ledger of an account and of a detail account on both backends, in
// process and over HTTP: where each till-sum state puts the computed rows
// and what the running columns start from, a group account's ledger, the
// per-voucher kind (a voucher's debit lines and its other lines as two
// rows, no drag), the pages of a long ledger with running columns equal to
// sums read straight from the tables, the main window's commands and the
// message past the last account.
#include "LedgerReportFixture.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/LedgerDD_DM.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "client/Settings.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/main/MainCommands.h"

namespace {

// Kind, debit, credit, running debit, running credit of a shown row.
struct TShown {
  int kind;
  qint64 deb, cre, floatDeb, floatCre;
  bool operator==(const TShown&) const = default;
  friend void PrintTo(const TShown& r, std::ostream* os) {
    *os << "{" << r.kind << ", " << r.deb << ", " << r.cre << ", " << r.floatDeb << ", " << r.floatCre << "}";
  }
};

std::vector<TShown> shownRows(TLedgerMDRepCDSFrame* f) {
  std::vector<TShown> rows;
  TOrvaCDS* l = f->LinesCDS();
  for (l->First(); !l->Eof(); l->Next())
    rows.push_back({l->GetFieldInt(QStringLiteral("tr_LineKind")), l->GetFieldCurr(QStringLiteral("bal_Deb")).raw(),
                    l->GetFieldCurr(QStringLiteral("bal_Cre")).raw(),
                    l->GetFieldCurr(QStringLiteral("tr_FloatDeb")).raw(),
                    l->GetFieldCurr(QStringLiteral("tr_FloatCre")).raw()});
  return rows;
}

}  // namespace

class LedgerTest : public LedgerReportTest {
 protected:
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    art = std::make_unique<TArtParams>();
    // Accounting vouchers of fiscal year 1403 from 1403/02/12 on: L1 of
    // account 101 lies before the range, L2 of 1_1 too.
    art->SetupForSW(0, true, 15, 15, D1, true, 0, 0, 0, 0);
    art->PeriodKind = 4;
    art->FromDate = EncodeDate(2024, 5, 1);
    // Before A6, the closing voucher.
    art->ToDate = EncodeDate(2025, 3, 1);
    // A credit line of 101 in the range, in A3.
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_TotalState, tr_Cre, "
                                 "tr_Desc) values (?, ?, 0, 0, ?, 'C3')"),
                  {Arts.at("A3"), Accs.at(QStringLiteral("101")), DbValue(Currency::fromRaw(30000))});
  }
  void TearDown() override {
    for (const char* c : {"mi_AccLedger", "mi_DetLedger", "mi_AccLedgerHot", "mi_DetLedgerHot"})
      UnregisterMainCommand(QString::fromLatin1(c));
    SetTransMDRepOpener(tmmAccLedger, nullptr);
    SetTransMDRepOpener(tmmDetLedger, nullptr);
    if (host)
      while (!host->Frames.empty())
        host->Frames.back()->Free();
    art.reset();
    LedgerReportTest::TearDown();
  }
  void settings(int kind, int tillSumState) {
    app->GetSettings()->LedgerKind = kind;
    app->GetSettings()->LedgerTillSumState = tillSumState;
  }
  std::unique_ptr<TArtParams> art;
};

TEST_P(LedgerTest, EachTillSumStatePutsTheSumBeforeTheRangeInItsPlace) {
  // 101 in the range: L3 (debit 1), C3 (credit 3), L10 of another module
  // is not counted; before it: L1 (debit 1).
  struct Case {
    int state;
    std::vector<TShown> rows;
  } cases[] = {
      {0, {{-2, 10000, 0, 10000, 0}, {-4, 0, 0, 10000, 0}, {0, 10000, 0, 20000, 0}, {0, 0, 30000, 20000, 30000}}},
      {1,
       {{0, 10000, 0, 10000, 0},
        {0, 0, 30000, 10000, 30000},
        {-4, -10000, -30000, 10000, 30000},
        {-2, 10000, 0, 10000, 0},
        {-3, 10000, 30000, 10000, 30000}}},
      {2, {{0, 10000, 0, 10000, 0}, {0, 0, 30000, 10000, 30000}}},
  };
  for (const Case& k : cases) {
    settings(0, k.state);
    TLedgerMDRepCDSFrame* f = ShowAccLedger(Accs.at(QStringLiteral("101")), art.get(), false, 0);
    EXPECT_EQ(shownRows(f), k.rows) << "state " << k.state;
    EXPECT_EQ(f->LedgerParams().TillSumState, k.state);
    if (k.state == 2) {
      EXPECT_EQ(f->LedgerParams().TillSumStDate, 0);
    }
    // The footers over every row: opening plus range in states 0 and 1.
    qint64 deb = 0;
    for (const TShown& r : shownRows(f))
      deb += r.deb;
    EXPECT_EQ(deb, k.state == 2 ? 10000 : 20000) << "state " << k.state;
    f->Free();
  }
}

TEST_P(LedgerTest, AnAccountWithoutOperationsBeforeTheRangeHasNoComputedRows) {
  // 102's only accounting line in the year, in the range.
  addTrans("L3c", Arts.at("A3"), QStringLiteral("102"), 0);
  for (int state : {0, 1, 2}) {
    settings(0, state);
    TLedgerMDRepCDSFrame* f = ShowAccLedger(Accs.at(QStringLiteral("102")), art.get(), false, 0);
    EXPECT_EQ(f->ClassName(), QStringLiteral("TAccLedgerMDRepCDSFrame"));
    EXPECT_EQ(shownRows(f).size(), 1u) << "state " << state;
    for (const TShown& r : shownRows(f))
      EXPECT_EQ(r.kind, 0) << "state " << state;
    f->Free();
  }
}

TEST_P(LedgerTest, AGeneralAccountTakesEveryAccountUnderItsCode) {
  settings(0, 2);
  TLedgerMDRepCDSFrame* f = ShowAccLedger(Accs.at(QStringLiteral("1")), art.get(), false, 0);
  // L3 and C3 of 101 (L2 of 1_1 lies before the range, L8 in another year).
  EXPECT_EQ(shownRows(f).size(), 2u);
  f->Free();
  // The group "1_" reaches 1_1 only, never 101 or 102 through its "_".
  art->FromDate = FY1403();
  f = ShowAccLedger(Accs.at(QStringLiteral("1_")), art.get(), false, 0);
  EXPECT_EQ(shownRows(f).size(), 1u);
  f->Free();
}

TEST_P(LedgerTest, ThePerVoucherKindSumsAVouchersDebitLinesAndItsOtherLines) {
  // A3 on 101: L3 (debit 1) and C3 (credit 3); add a second debit line.
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_TotalState, tr_Deb, "
                               "tr_Desc) values (?, ?, 0, 0, ?, 'L3b')"),
                {Arts.at("A3"), Accs.at(QStringLiteral("101")), DbValue(Currency::fromRaw(20000))});
  settings(1, 2);
  TLedgerMDRepCDSFrame* f = ShowAccLedger(Accs.at(QStringLiteral("101")), art.get(), false, 0);
  EXPECT_EQ(f->LedgerParams().LedgerKind, 1);
  EXPECT_EQ(f->GetParams().FormIndex, AccArtLedgerKind);
  EXPECT_EQ(shownRows(f), (std::vector<TShown>{{0, 30000, 0, 30000, 0}, {0, 0, 30000, 30000, 30000}}));
  // Rows that are groups of lines are read whole, not paged by lines.
  EXPECT_FALSE(f->Paged);
  f->Free();
}

TEST_P(LedgerTest, EveryPageRunsOnFromTheLinesBeforeIt) {
  // Twelve more lines of 101 in the range, one voucher each.
  for (int i = 0; i < 12; ++i) {
    const int a = addArt(("P" + std::to_string(i)).c_str(), 100 + i, 100 + i, EncodeDate(2024, 8, 1) + i, D1, 0, 1, 0);
    addTrans(("PL" + std::to_string(i)).c_str(), a, QStringLiteral("101"), 0, 0, 0, 0, 0, 10000 * (i + 1));
  }
  for (int state : {0, 1}) {
    settings(0, state);
    TLedgerMDRepCDSFrame* f = ShowAccLedger(Accs.at(QStringLiteral("101")), art.get(), false, 0);
    f->LinesPageSize = 5;
    f->ApplyParams();
    f->DynCDS->MarkXMLStale();
    f->RefreshData(false);
    ASSERT_EQ(f->LinesPageCount(), 3);  // 14 lines
    // The lines in ledger order, summed independently.
    auto rows = conn->query(conn->dialect().translate(
        QStringLiteral("select tr_Deb, tr_Cre from _Transes inner join _Arts on tr_ArtKey = art_Key where tr_AccKey "
                       "= %1 and art_OwnerSW = 0 and art_Date >= '2024-05-01' and art_Date < '2025-03-02' order by "
                       "art_Date, art_OwnerSW, art_Num, tr_Order, tr_Key")
            .arg(Accs.at(QStringLiteral("101")))));
    std::vector<std::pair<qint64, qint64>> running;
    qint64 deb = state == 0 ? 10000 : 0, cre = 0;
    while (rows->next()) {
      deb += rows->value(0).toInt64();
      cre += rows->value(1).toInt64();
      running.emplace_back(deb, cre);
    }
    ASSERT_EQ(running.size(), 14u);
    for (int page = 1; page <= 3; ++page) {
      f->GotoLinesPage(page);
      std::vector<TShown> shown = shownRows(f);
      std::vector<std::pair<qint64, qint64>> lines;
      int computed = 0;
      for (const TShown& r : shown) {
        if (r.kind == 0)
          lines.emplace_back(r.floatDeb, r.floatCre);
        else
          ++computed;
      }
      const size_t from = size_t(page - 1) * 5;
      const std::vector<std::pair<qint64, qint64>> expected(running.begin() + from,
                                                            running.begin() + std::min<size_t>(from + 5, 14));
      EXPECT_EQ(lines, expected) << "state " << state << " page " << page;
      // The computed rows: before the first line, after the last.
      const bool holds = state == 0 ? page == 1 : page == 3;
      EXPECT_EQ(computed, holds ? (state == 0 ? 2 : 3) : 0) << "state " << state << " page " << page;
    }
    // The footers come from the server's sums over every line.
    EXPECT_EQ(f->TotalDeb().raw(), running.back().first - (state == 0 ? 10000 : 0));
    EXPECT_EQ(f->TotalCre().raw(), running.back().second);
    f->Free();
  }
}

TEST_P(LedgerTest, TheOpenersCheckTheMasterAndTheMainCommandsAreServed) {
  settings(0, 0);
  EXPECT_THROW(
      {
        try {
          ShowAccLedger(999999, art.get(), false, 0);
        } catch (const Exception& e) {
          EXPECT_EQ(e.Message, u(SAccNotFoundByKey));
          throw;
        }
      },
      Exception);
  EXPECT_THROW(ShowDetLedger(999999, art.get(), false, 0), Exception);
  RegisterLedgerReports();
  for (const char* c : {"mi_AccLedger", "mi_DetLedger", "mi_AccLedgerHot", "mi_DetLedgerHot"})
    EXPECT_TRUE(FindMainCommand(QString::fromLatin1(c)) != nullptr) << c;
  ASSERT_NE(FindTransMDRepOpener(tmmAccLedger), nullptr);
  // A detail ledger: L1 names 1001 on level 1.
  TLedgerMDRepCDSFrame* f = ShowDetLedger(Dets.at(QStringLiteral("1001")), art.get(), false, 0);
  EXPECT_NE(dynamic_cast<TDetLedgerMDRepCDSFrame*>(f), nullptr) << f->ClassName().toStdString();
  EXPECT_EQ(f->GetCurrentDetKey(), Dets.at(QStringLiteral("1001")));
  EXPECT_EQ(shownRows(f).size(), 2u);  // the -2 and -4 rows: L1 lies before the range
  f->Free();
}

VIVUR_CDSFRAME_ROADS(LedgerTest);
