// The journal's tests: balanced vouchers in place of the books' one-sided
// lines (two vouchers before the range of 2024-04-01, three in it, every
// voucher's debit equal to its credit), and a journal frame opened on them
// by kind, level kind and till-sum state.
#pragma once

#include "LedgerReportFixture.h"
#include "accounting/ledgers/ui/Jrnl.h"
#include "core/ui/DynamicCDS.h"
#include "ui/framework/ArtParams.h"

#include <ostream>
#include <utility>
#include <vector>

// One row of the journal as shown: the account code (or the synthetic
// row's mark), debit and credit in ten-thousandths.
struct TJrnlRow {
  QString acc;
  qint64 deb, cre;
  bool operator==(const TJrnlRow&) const = default;
  friend void PrintTo(const TJrnlRow& r, std::ostream* os) {
    *os << "{" << r.acc.toStdString() << ", " << r.deb << ", " << r.cre << "}";
  }
};

class JrnlReportTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterJrnlDDModules();
    LedgerReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    // Balanced vouchers in place of the books' one-sided lines.
    conn->beginTransaction();
    conn->execute(QStringLiteral("update _Transes set tr_ParentKey = null"));
    conn->execute(QStringLiteral("delete from _Transes"));
    // Before the range (2024-04-01): A7 of 1402 and A1 of 1403.
    line("A7", "101", 5000, 0);
    line("A7", "2", 0, 5000);
    line("A1", "101", 100, 0);
    line("A1", "101", 200, 0);
    line("A1", "102", 0, 300);
    // In the range.
    line("A2", "102", 50, 0);
    line("A2", "2", 0, 50);
    line("A3", "102", 70, 0);
    line("A3", "101", 0, 30);
    line("A3", "101", 0, 40);
    line("A6", "101", 25, 0);
    line("A6", "2", 0, 25);
    conn->commit();
  }
  void TearDown() override {
    if (frame)
      frame->Free();
    LedgerReportTest::TearDown();
  }
  void line(const char* art, const char* acc, qint64 deb, qint64 cre) {
    order += 1024;
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_TotalState, tr_Order, "
                                 "tr_Deb, tr_Cre, tr_Desc) values (?, ?, 0, 0, ?, ?, ?, ?)"),
                  {Arts.at(art), Accs.at(QString::fromLatin1(acc)), order, DbValue(Currency::fromRaw(deb)),
                   DbValue(Currency::fromRaw(cre)), QString::fromLatin1(art)});
  }
  // Accounting vouchers of every department from 2024-04-01 to the end of
  // 1403.
  static void rangeParams(TArtParams& p, TDateTime from = EncodeDate(2024, 4, 1)) {
    p.SetupForSW(0, false, 15, 15, 0, true, from, FY1404() - 1, 0, 0);
  }
  TJrnlCDSFrame* open(int kind, int levelKind, int state, int packet = 0, TDateTime stDate = 0,
                      TDateTime from = EncodeDate(2024, 4, 1)) {
    frame = TJrnlCDSFrame::Make(kind, -1);
    TJrnlParams& p = frame->GetParams();
    p.Rec.LevelKind = levelKind;
    p.Rec.TillSumState = state;
    p.Rec.TillSumStDate = stDate;
    rangeParams(p.ArtParams(), from);
    if (packet > 0)
      frame->DynCDS->PacketRecords = packet;
    frame->RunReport(false, false);
    return frame;
  }
  std::vector<TJrnlRow> rows() {
    std::vector<TJrnlRow> out;
    TDynamicCDS* ds = frame->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int mark = ds->GetFieldInt(QStringLiteral("tr_AccKeyEx"));
      out.push_back({mark < 0 ? QString::number(mark) : ds->GetFieldStr(QStringLiteral("tr_AccCode")),
                     ds->GetFieldCurr(QStringLiteral("bal_Deb")).raw(),
                     ds->GetFieldCurr(QStringLiteral("bal_Cre")).raw()});
    }
    return out;
  }
  static std::pair<qint64, qint64> sums(const std::vector<TJrnlRow>& rs) {
    qint64 d = 0, c = 0;
    for (const TJrnlRow& r : rs) {
      d += r.deb;
      c += r.cre;
    }
    return {d, c};
  }

  int order = 0;
  TJrnlCDSFrame* frame = nullptr;
};
