// The reports of one receipt and payment entity over the ledgers' bench
// books, entities over accounts "1" (10,000 lines) and "2" (1,000,000), on
// both backends through the in-process server: the entity ledger's first
// page with its running columns and the sum before the range at its
// start, large against small (goal: within 1.5 times), and the entity
// summary by solar months of the large entity against the bare grouped
// statement (date and line kind) of its lines (goal: within 1.3 times),
// with the floor beside it: the same grouped statement over the key list
// the report binds (the entity's prefix read as account keys first).
// Each figure is the median of several runs after a warm-up.
#include "ui/framework/bench/ReportBench.h"

#include "accounting/ledgers/ui/bench/LedgerBooksSeed.h"

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/LedgerDD_DM.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "treasury/receipts/ui/CFCAPDateLedger.h"
#include "treasury/receipts/ui/CFCAPLedger.h"
#include "treasury/receipts/ui/ReceiptsModules.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"

#include <cstdio>

namespace {

constexpr int kWarmUps = 1, kRuns = 5;

struct TFigures {
  double Ledger[2] = {};  // small, large
  double Summary = 0, Bare = 0, Floor = 0;
  int Shown = 0, Periods = 0;
};

void onRange(TArtParams& a, TDateTime from, TDateTime to) {
  a.SetupForSW(0, true, 15, 15, 0, true, 0, 0, 0, 0);
  a.PeriodKind = 4;
  a.FromDate = from;
  a.ToDate = to;
}

TCFCAPLedgerCDSFrame* ledgerOn(int packKey, TDateTime start) {
  auto* f = Create<TCFCAPLedgerCDSFrame>();
  for (QString name : {"tr_Desc", "art_Num", "art_Date", "bal_Deb", "bal_Cre", "tr_FloatDeb", "tr_FloatCre",
                       "tr_RemDebPos", "tr_RemCrePos"})
    f->DetDSD->UseField(name, nullptr, QString());
  TLedgerMDRepParams& p = f->LedgerParams();
  onRange(p.ArtParams(), start + 90, start + 364);
  p.SetTillSum(lomAtStart, 0);
  SetCFCAPMaster(p, packKey);
  f->RunReport(false, false);
  QCoreApplication::processEvents();
  return f;
}

TCFCAPDateLedgerCDSFrame* summaryOn(int packKey, TDateTime start) {
  auto* f = Create<TCFCAPDateLedgerCDSFrame>();
  TDateLedgerMDRepParams& p = f->DateParams();
  p.DateLedgerKind = dlkSolarMonths;
  p.DateLedgerAppCtrl = dlaAll;
  onRange(p.ArtParams(), start, start + 364);
  SetCFCAPMaster(p, packKey);
  f->RunReport(false, false);
  QCoreApplication::processEvents();
  return f;
}

// The day totals of the account's lines read straight from the tables.
int bare(DbConnection& c, int accKey, TDateTime start) {
  auto rows = c.query(c.dialect().translate(QStringLiteral(
                          "select art_Date, (case art_Kind when 1 then 0 else 1 end), sum(tr_Deb), sum(tr_Cre) "
                          "from _Transes inner join _Arts on tr_ArtKey = art_Key where tr_AccKey = ? and "
                          "art_Date >= ? and art_Date <= ? group by art_Date, (case art_Kind when 1 then 0 else 1 end) "
                          "order by art_Date")),
                      {DbValue(accKey), DbValue::fromDateTime(start), DbValue::fromDateTime(start + 364)});
  int n = 0;
  while (rows->next())
    ++n;
  return n;
}

// The same day totals over the accounts whose codes begin with the
// prefix, read first as a key list as the report's condition does.
int floorOf(DbConnection& c, const QString& prefix, TDateTime start) {
  QStringList keys;
  auto accs = c.query(QStringLiteral("select acc_Key from _Accs where acc_Code >= ? and acc_Code < ? order by acc_Key"),
                      {DbValue(prefix), DbValue(prefix + QString::fromUcs4(U"\U0010FFFF", 1))});
  while (accs->next())
    keys << QString::number(accs->value(0).toInt());
  auto rows = c.query(
      c.dialect().translate(
          QStringLiteral("select art_Date, (case art_Kind when 1 then 0 else 1 end), sum(tr_Deb), sum(tr_Cre) "
                         "from _Transes inner join _Arts on tr_ArtKey = art_Key where tr_AccKey in (%1) and "
                         "art_Date >= ? and art_Date <= ? group by art_Date, (case art_Kind when 1 then 0 else 1 end) "
                         "order by art_Date")
              .arg(keys.isEmpty() ? QStringLiteral("0") : keys.join(','))),
      {DbValue::fromDateTime(start), DbValue::fromDateTime(start + 364)});
  int n = 0;
  while (rows->next())
    ++n;
  return n;
}

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  SeedInOneGo(c, backend, [&] {
    SeedLedgerBooks(c, start);
    c.execute(QStringLiteral("insert into _OpCenters (op_Code, op_Kind, op_Name) values ('9', 2, 'c')"));
    for (int n = 1; n <= 2; ++n)
      c.execute(QStringLiteral("insert into _CFCAccPacks (cfcap_Code, cfcap_Name, cfcap_CenterKey, cfcap_AccKey, "
                               "cfcap_Type, cfcap_DocStates) values (?, ?, (select max(op_Key) from _OpCenters), "
                               "(select acc_Key from _Accs where acc_Code = ?), 0, 1)"),
                {DbValue(QStringLiteral("90%1").arg(n)), DbValue(QStringLiteral("pack %1").arg(n)),
                 DbValue(QString::number(n))});
  });
  int packs[2];
  for (int n = 0; n < 2; ++n)
    packs[n] = c.scalar(QStringLiteral("select cfcap_Key from _CFCAccPacks where cfcap_Code = ?"),
                        {DbValue(QStringLiteral("90%1").arg(n + 1))})
                   .toInt();
  const int bigAcc = c.scalar(QStringLiteral("select acc_Key from _Accs where acc_Code = '2'")).toInt();
  bench.Login();
  TFigures out;
  std::vector<double> ledger[2], summary, plain, floors;
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    for (int big = 0; big < 2; ++big) {
      const auto t = std::chrono::steady_clock::now();
      TCFCAPLedgerCDSFrame* f = ledgerOn(packs[big], start);
      const double o = MsSince(t);
      if (big)
        out.Shown = f->LinesCDS()->RecordCount();
      f->Free();
      if (i >= kWarmUps)
        ledger[big].push_back(o);
    }
    auto t = std::chrono::steady_clock::now();
    TCFCAPDateLedgerCDSFrame* s = summaryOn(packs[1], start);
    const double r = MsSince(t);
    out.Periods = s->LinesCDS()->RecordCount();
    s->Free();
    t = std::chrono::steady_clock::now();
    bare(c, bigAcc, start);
    const double b = MsSince(t);
    t = std::chrono::steady_clock::now();
    floorOf(c, QStringLiteral("2"), start);
    const double fl = MsSince(t);
    if (i >= kWarmUps) {
      summary.push_back(r);
      plain.push_back(b);
      floors.push_back(fl);
    }
  }
  for (int k = 0; k < 2; ++k)
    out.Ledger[k] = Median(ledger[k]);
  out.Summary = Median(summary);
  out.Bare = Median(plain);
  out.Floor = Median(floors);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterVouchersDDModules();
        RegisterLedgersDDModules();
        RegisterLedgerDDModules();
        RegisterTransListDDModule();
        RegisterDateLedgerDDModules();
        RegisterReceiptsDDModules();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        const double lr = f.Ledger[1] / f.Ledger[0], sr = f.Summary / f.Bare;
        std::printf(
            "%-10s entity ledger first page 10,000 lines %8.2f ms  1,000,000 lines %8.2f ms  ratio %.2f "
            "(goal <= 1.5) %s\n",
            qPrintable(name), f.Ledger[0], f.Ledger[1], lr, lr <= 1.5 ? "met" : "MISSED");
        std::printf(
            "%-10s entity summary by months of 1,000,000 lines %8.2f ms  bare grouped statement %8.2f ms  "
            "ratio %.2f (goal <= 1.3) %s\n",
            qPrintable(name), f.Summary, f.Bare, sr, sr <= 1.3 ? "met" : "MISSED");
        std::printf("%-10s floor: the grouped statement over the entity's key list %8.2f ms  ratio to it %.2f\n",
                    qPrintable(name), f.Floor, f.Summary / f.Floor);
        std::printf("%-10s lines on the large entity's first page: %d, periods: %d\n", qPrintable(name), f.Shown,
                    f.Periods);
      });
}
