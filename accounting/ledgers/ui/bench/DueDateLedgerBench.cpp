// The account due-date status of an account with 1,000,000 lines over a
// year (nine in ten with the voucher's date as due date, the rest without),
// solar months over the middle eight months of the year with the lines due
// before and after them summed apart, through the in-process server, the
// data packet, the datasets, the calculator and the grid, against the bare
// grouped statement (line kind and effective due date, the report's voucher
// conditions) on the same database, on both backends. Goal: the report within 1.3 times the bare
// statement. Each figure is the median of several runs after a warm-up.
//
// Then, on books of their own, the print of 1,000 accounts over 1,000,000
// lines (a thousand each, due as above) to PDF: its time, pages and the
// read statements the server ran. Goal: the sums of all accounts in one
// statement, none per account (the statements far fewer than accounts).
// Then the same lines under 100 group accounts of ten accounts each
// (codes 500 to 599 over 5000 to 5999): the print of the groups, its time,
// pages and statements, again none per group (a statement for each batch
// of the members' keys).
#include "LedgerBooksSeed.h"

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DueDateLedger.h"
#include "accounting/ledgers/ui/DueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/Settings.h"
#include "core/SolarDate.h"
#include "platform/data/ProviderStatements.h"
#include "platform/print/Printers.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "server/TransesBySW.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PrnTemplate.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

constexpr int kWarmUps = 1, kRuns = 5, kPrintRuns = 3;
constexpr int kPrintAccounts = 1000, kPrintLines = 1000000;

struct TFigures {
  double Report = 0, Bare = 0;
  int Rows = 0, Groups = 0;
};

void choose(TDueDateLedgerParams& p, TDateTime start) {
  p.DateLedgerKind = dlkSolarMonths;
  p.DateLedgerAppCtrl = dlaWithMovement;
  p.HideNoDue = p.HideOldDue = p.HideWillDue = false;
  p.StDueDate = start + 62;
  p.EndDueDate = start + 304;
  // Every fiscal year of the books: the year's dates alone bound the lines.
  p.ArtParams().SetupForSW(0, false, 15, 15, 0, true, 0, 0, 0, 0);
  p.ArtParams().PeriodKind = 4;
  p.ArtParams().FromDate = start;
  p.ArtParams().ToDate = start + 364;
}

TAccDueDateLedgerCDSFrame* openOn(int accKey, TDateTime start) {
  auto* f = Create<TAccDueDateLedgerCDSFrame>();
  choose(f->DueParams(), start);
  static_cast<TMstAccParams&>(f->DueParams().MasterParams()).SetAccKey(accKey);
  f->RunReport(false, false);
  QCoreApplication::processEvents();
  return f;
}

// The same sums read straight from the tables, under the report's own
// voucher conditions.
int bare(DbConnection& c, int accKey, TDateTime start) {
  TAccDueDateLedgerParams p;
  choose(p, start);
  QString art;
  p.ArtCondition(art);
  const QString kind = p.LineKindSQL(), due = p.EffDueDateSQL();
  auto rows = c.query(c.dialect().translate(QStringLiteral("select %1, %2, sum(tr_Deb), sum(tr_Cre) from _Transes "
                                                           "inner join _Arts on tr_ArtKey = art_Key where tr_AccKey = ? "
                                                           "and %3 group by %1, %2 order by 1, 2")
                                                .arg(kind, due, art)),
                      {DbValue(accKey)});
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
    c.execute(QStringLiteral("update _Transes set tr_DueDate = (select art_Date from _Arts where art_Key = "
                             "tr_ArtKey) where tr_Key % 10 <> 0"));
  });
  const int key = c.scalar(QStringLiteral("select acc_Key from _Accs where acc_Code = '2'")).toInt();
  bench.Login();
  TFigures out;
  std::vector<double> report, plain;
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    auto t = std::chrono::steady_clock::now();
    TAccDueDateLedgerCDSFrame* f = openOn(key, start);
    const double r = MsSince(t);
    out.Rows = f->LinesCDS()->RecordCount();
    f->Free();
    t = std::chrono::steady_clock::now();
    out.Groups = bare(c, key, start);
    const double b = MsSince(t);
    if (i >= kWarmUps) {
      report.push_back(r);
      plain.push_back(b);
    }
  }
  out.Report = Median(report);
  out.Bare = Median(plain);
  return out;
}

// Accounts 5000 to 5999 with a thousand lines each over the year's
// vouchers, nine in ten due on their voucher's date.
void seedPrintBooks(DbConnection& c, TDateTime start) {
  const int firstArt = SeedVouchers(c, start, kBookVouchers);
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                           "SELECT 5000 + i, CAST(5000 + i AS VARCHAR(10)), 1, 'acc', 0 FROM n"),
            {DbValue(kPrintAccounts - 1)});
  const int firstAcc = c.scalar(QStringLiteral("select min(acc_Key) from _Accs")).toInt();
  const int perVoucher = kPrintLines / kBookVouchers;
  c.execute(QStringLiteral(
                "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                "SELECT ? + i / ?, 1024 * (1 + i % ?), ? + i % ?, "
                "CASE WHEN i % 3 = 0 THEN 0 ELSE 10000 + i % 97 END, CASE WHEN i % 3 = 0 THEN 7000 ELSE 0 END FROM n"),
            {DbValue(kPrintLines - 1), DbValue(firstArt), DbValue(perVoucher), DbValue(perVoucher), DbValue(firstAcc),
             DbValue(kPrintAccounts)});
  c.execute(
      QStringLiteral("update _Transes set tr_DueDate = (select art_Date from _Arts where art_Key = "
                     "tr_ArtKey) where tr_Key % 10 <> 0"));
}

struct TPrintRun {
  double Total = 0;
  int Pages = 0, Masters = 0;
  int64_t Statements = 0;
};

// The print of accounts 5000 to 5999 (or of groups 500 to 599, level 1),
// its query prepared.
TAccDueDateLedgerPrnTmpl* preparedPrint(TDateTime start, bool groups = false) {
  auto* t = Create<TAccDueDateLedgerPrnTmpl>(nullptr);
  TDueDateLedgerParams& p = t->DueParams();
  choose(p, start);
  auto& m = static_cast<TMstAccParams&>(p.MasterParams());
  m.FromCode = groups ? QStringLiteral("500") : QStringLiteral("5000");
  m.ToCode = groups ? QStringLiteral("599") : QStringLiteral("5999");
  if (groups) {
    m.LevelMode = 2;
    m.Level = 1;
    m.IncludeUpperLeaves = false;
  }
  p.SetPrintEmptyMasters(false);
  t->PrepareQuery();
  return t;
}

// The print's sums of all 1,000 accounts in one statement, run straight on
// the database: its time and rows.
std::pair<double, int> groupedSums(DbConnection& c, TDateTime start) {
  std::vector<int> keys;
  auto read = c.query(QStringLiteral("select acc_Key from _Accs where acc_Code >= '5000' and acc_Code <= '5999'"));
  while (read->next())
    keys.push_back(read->value(0).toInt());
  TAccDueDateLedgerPrnTmpl* t = preparedPrint(start);
  TDueDateLedgerParams& p = t->DueParams();
  const QString sql = p.GroupedDaySumsSQL(t->DynCDS->GetDataSetDef(p.LedgerDataSetDef()), keys);
  t->Free();
  const auto started = std::chrono::steady_clock::now();
  auto rows = c.query(c.dialect().translate(sql, DbSqlTypes(), TransesBySWFunctions(c)));
  int n = 0;
  while (rows->next())
    ++n;
  return {MsSince(started), n};
}

TPrintRun printOnce(TDateTime start, const QString& pdf, bool groups = false) {
  TAccDueDateLedgerPrnTmpl* t = preparedPrint(start, groups);
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TPrintRun r;
  const int64_t before = ProviderReadStatements();
  const auto started = std::chrono::steady_clock::now();
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  r.Total = MsSince(started);
  r.Statements = ProviderReadStatements() - before;
  r.Pages = t->Report->PageCount;
  r.Masters = t->DynCDS->Active() ? t->DynCDS->GetTotalRecCount() : 0;
  t->Free();
  return r;
}

void measurePrint(const DbServerConfig& cfg, DbBackend backend, const QString& name) {
  if (!PrintersPresent()) {
    std::printf("%-10s print not measured (no printer: scripts/test-services.sh)\n", qPrintable(name));
    return;
  }
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  SeedInOneGo(c, backend, [&] { seedPrintBooks(c, start); });
  const QString dfm = MasterDetailColumnSetDfm(
      {90, 40}, AccDueDateLedgerDD_DM->dsd_AccDueDateLedger, {QStringLiteral("acc_Name"), QStringLiteral("acc_Code")},
      AccDueDateLedgerDD_DM->dsd_Ledger, {QStringLiteral("tr_Desc"), QStringLiteral("bal_Deb")});
  const int columnSet = StoreColumnSet(c, AccDueDateLedgerKind, "TMDTemplate", dfm);
  TAccCltApp* app = bench.Login();
  app->GetSettings()->SetUserMDDef(AccDueDateLedgerKind, columnSet, false);
  const auto [sumsMs, sumsRows] = groupedSums(c, start);
  std::printf("%-10s the print's sums of all accounts, one statement straight on the database: %8.1f ms (%d rows)\n",
              qPrintable(name), sumsMs, sumsRows);
  std::fflush(stdout);
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  const QString pdf = QDir::tempPath() + QStringLiteral("/vivur-bench-dueledger.pdf");
  std::vector<double> totals;
  TPrintRun last;
  for (int i = 0; i < 1 + kPrintRuns; ++i) {
    last = printOnce(start, pdf);
    if (i > 0)
      totals.push_back(last.Total);
  }
  const bool met = last.Masters == kPrintAccounts && last.Statements < last.Masters / 10;
  std::printf("%-10s print of %d accounts over 1,000,000 lines to PDF %9.1f ms  (%d pages)\n", qPrintable(name),
              last.Masters, Median(totals), last.Pages);
  std::printf("%-10s print's read statements: %lld for %d accounts (goal: none per account) %s\n", qPrintable(name),
              static_cast<long long>(last.Statements), last.Masters, met ? "met" : "MISSED");
  std::fflush(stdout);
  // The accounts become the ten members of each of 100 groups.
  c.execute(QStringLiteral("update _Accs set acc_Level = 2 where acc_Code >= '5000' and acc_Code <= '5999'"));
  c.execute(
      QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99) "
                     "INSERT INTO _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                     "SELECT 500 + i, CAST(500 + i AS VARCHAR(10)), 1, 'group', 1 FROM n"));
  totals.clear();
  for (int i = 0; i < 1 + kPrintRuns; ++i) {
    last = printOnce(start, pdf, true);
    if (i > 0)
      totals.push_back(last.Total);
  }
  SetPrnPageAnalyzer({});
  QFile::remove(pdf);
  // The sums take a statement for each batch of member accounts, whatever
  // the number of groups.
  const bool groupsMet = last.Masters == kPrintAccounts / 10 && last.Statements < last.Masters;
  std::printf("%-10s print of %d group accounts over the same lines to PDF %9.1f ms  (%d pages)\n", qPrintable(name),
              last.Masters, Median(totals), last.Pages);
  std::printf("%-10s group print's read statements: %lld for %d groups (goal: none per group) %s\n", qPrintable(name),
              static_cast<long long>(last.Statements), last.Masters, groupsMet ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterVouchersDDModules();
        RegisterLedgersDDModules();
        RegisterTransListDDModule();
        RegisterDateLedgerDDModules();
        RegisterDueDateLedgerDDModules();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        const double ratio = f.Report / f.Bare;
        std::printf("%-10s due-date status of 1,000,000 lines %8.2f ms  bare grouped statement %8.2f ms  ratio %.2f "
                    "(goal <= 1.3) %s\n",
                    qPrintable(name), f.Report, f.Bare, ratio, ratio <= 1.3 ? "met" : "MISSED");
        std::printf("%-10s report rows shown: %d, grouped sums: %d\n", qPrintable(name), f.Rows, f.Groups);
        std::fflush(stdout);
        measurePrint(cfg, b, name);
      });
}
