// The three-level classified balance print (kind 8, four columns) of 20,000
// masters, each over a group over a leaf, on the same books read in process
// and over HTTP through the endpoint vivur-server serves: the print to a
// PDF file on each road (goal: HTTP within 1.5 times of in process), and
// the first page of its preview against the first page of a 200-master
// print of the same books (a code range; goal: within 1.5 times), on both
// backends. The masters come in pages of 200 with the rows under them,
// each page computed as it is read; the figures say how many requests the
// print made, how long their answers took and how many statements the
// server read rows with. Each figure is the median of the runs after a
// warm-up.
#include "ui/framework/bench/BenchRoads.h"
#include "ui/framework/bench/ReportBench.h"

#include "accounting/balances/ui/Bal4BaseDD_DM.h"
#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/BalMDPrnTmpl.h"
#include "accounting/balances/ui/BalMD_DD_DM.h"
#include "accounting/balances/ui/tests/ColumnSetDfm.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/Settings.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ProviderStatements.h"
#include "platform/print/Printers.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/ArtParams.h"

#include <QPointer>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kMasters = 20000, kFewMasters = 200, kVouchers = 100;
constexpr int kWarmUps = 1, kRuns = 3;

QString masterCode(int i) { return QString::number(10000 + i); }

// Masters 10001 ... 30000 at level 1, each over one group (code + "1") over
// one leaf (code + "11"); every leaf debited and credited once in vouchers
// of 400 lines.
void seed(DbConnection& c, TDateTime start) {
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                           "SELECT 10000 + i, CAST(10000 + i AS VARCHAR(10)), 1, 'master ' || i, 1 FROM n"),
            {DbValue(kMasters)});
  for (int level : {2, 3})
    c.execute(QStringLiteral("INSERT INTO _Accs (acc_ParentKey, acc_Num, acc_Code, acc_Level, acc_Name, "
                             "acc_ChildrenDigitCount) SELECT acc_Key, 1, acc_Code || '1', ?, 'level ' || acc_Code, ? "
                             "FROM _Accs WHERE acc_Level = ?"),
              {DbValue(level), DbValue(level == 2 ? 1 : 0), DbValue(level - 1)});
  const int firstArt = SeedVouchers(c, start, kVouchers);
  // Line i pairs with i + 1: leaf i / 2 debited, the next leaf credited.
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                           "SELECT ? + n.i / 400, 1024 * (1 + n.i % 400), a.acc_Key, "
                           "CASE WHEN n.i % 2 = 0 THEN 10000 + (n.i / 2) % 97 ELSE 0 END, "
                           "CASE WHEN n.i % 2 = 1 THEN 10000 + (n.i / 2) % 97 ELSE 0 END FROM n "
                           "INNER JOIN _Accs a ON a.acc_Code = CAST(10001 + (n.i / 2 + n.i % 2) % ? AS VARCHAR(10)) || '11'"),
            {DbValue(2 * kMasters - 1), DbValue(firstArt), DbValue(kMasters)});
}

// The column set of the print: each level's code, name and amounts.
int storeColumnSet(DbConnection& c) {
  TDataDef* dd = BalanceMDDataDef(false, 0, 3);
  TComponent* m = dd->Owner();
  auto def = [m](const char* n) { return static_cast<TDataSetDef*>(m->FindComponent(QString::fromLatin1(n))); };
  const std::vector<const char*> cols = {"acc_Code", "acc_Name", "acc_SumSubRemCre", "acc_RemCre"};
  const std::vector<const char*> leafCols = {"acc_Code", "acc_Name", "acc_RemDeb", "acc_RemCre"};
  return StoreColumnSet(c, Bal4MDDPrnKind, "TMDTemplate",
                        balprint::ColumnSetDfm({25, 60, 30, 30}, {{"MasterHdrBnd", btHdr, def("dsd_AccBase"), {}, {107, 101}},
                                                                 {"MasterBnd", btSubDet, def("dsd_AccBase"), cols, {}},
                                                                 {"DetailBnd", btSubDet, def("dsd_AccDetail"), cols, {}},
                                                                 {"SubDetailBnd", btSubDet, def("dsd_AccSubDetail"), leafCols, {}}}));
}

struct TRun {
  double FirstPage = 0, Total = 0, Answer = 0;
  int Requests = 0, Masters = 0, Pages = 0;
  int64_t Statements = 0;
};

// One run of the print of the first `masters` masters: to a PDF file, or
// into the preview, closed once its first page is there.
TRun runPrint(TBalCenterFrame* w, int masters, int mode, const QString& pdf) {
  TBalMDPrnTmplBase* t = CreateBalMDPrnTmpl(w, brkThreeLevelPrint);
  TBalMDConds c = t->Conds();
  c.MasterLevel = 1;
  c.AppCtrl = 0;
  c.KeepZeroedSum = false;
  if (masters < kMasters) {
    c.StartCode = masterCode(1);
    c.EndCode = masterCode(masters);
  }
  t->SetConditions(c);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TRun r;
  std::chrono::steady_clock::time_point asked;
  t->DynCDS->OrvaBeforeGetRecords = [&](TOrvaCDS*, TDOMDocument&) {
    ++r.Requests;
    asked = std::chrono::steady_clock::now();
  };
  t->DynCDS->OrvaAfterGetRecords = [&](TOrvaCDS*, TDOMDocument&) { r.Answer += MsSince(asked); };
  // The engine lets the event loop run once per record: the first page is
  // seen there as soon as it is closed.
  TBandReport* report = t->Report;
  QPointer<QWidget> alive(t);
  const int64_t statementsBefore = ProviderReadStatements();
  const auto start = std::chrono::steady_clock::now();
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (r.FirstPage > 0 || !alive)
      return;
    TBRPrinter* p = report->BRPrinter();
    if (!p || p->PageCount() < 1)
      return;
    r.FirstPage = MsSince(start);
    r.Masters = t->DynCDS->GetTotalRecCount();
    if (mode == PrnModePreview)
      report->Cancel();
  });
  poll.start();
  TPrnTemplate* run = t;
  RunPrnTemplate(run, mode);
  if (mode == PrnModePreview) {
    // The preview runs from the event loop and frees the template when
    // cancelled.
    while (alive && MsSince(start) < 600000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  } else {
    r.Total = MsSince(start);
    r.Pages = report->PageCount;
    r.Masters = t->DynCDS->GetTotalRecCount();
    r.Statements = ProviderReadStatements() - statementsBefore;
    t->Free();
  }
  return r;
}

// The medians of the runs after the warm-ups.
TRun medianRun(const std::function<TRun()>& once) {
  return MedianRunOf<TRun>(kWarmUps, kRuns, once, {&TRun::FirstPage, &TRun::Total, &TRun::Answer});
}

struct TRoadFigures {
  TRun Print, Preview, FewPreview;
};

TRoadFigures measureRoad(TBenchRoads& roads, TBenchRoad road, int columnSet, TDateTime start) {
  TAccCltApp* app = roads.Login(road);
  app->GetSettings()->SetUserMDDef(Bal4MDDPrnKind, columnSet, false);
  auto* w = Create<TBalCenterFrame>(nullptr, nullptr, nullptr, 0);
  w->ArtParams().SetupForSW(0, true, 15, 15, 0, true, start, start + 365, 0, 0);
  w->LoadBalances();
  QCoreApplication::processEvents();
  const QString pdf = QDir::tempPath() + QStringLiteral("/vivur-bench-mdd.pdf");
  TRoadFigures f;
  f.Print = medianRun([&] { return runPrint(w, kMasters, PrnModePrint, pdf); });
  f.Preview = medianRun([&] { return runPrint(w, kMasters, PrnModePreview, pdf); });
  f.FewPreview = medianRun([&] { return runPrint(w, kFewMasters, PrnModePreview, pdf); });
  w->Free();
  roads.Logout();
  return f;
}

const char* verdict(double ratio) { return ratio <= 1.5 ? "met" : "MISSED"; }

void measure(const DbServerConfig& cfg, DbBackend backend, const QString& name) {
  if (!PrintersPresent()) {
    std::printf("%-10s skipped (no printer: scripts/test-services.sh)\n", qPrintable(name));
    return;
  }
  TBenchRoads roads(cfg);
  DbConnection& c = roads.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  SeedInOneGo(c, backend, [&] { seed(c, start); });
  const int columnSet = storeColumnSet(c);
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  TRoadFigures by[2];
  for (TBenchRoad road : {TBenchRoad::Local, TBenchRoad::Http}) {
    TRoadFigures& f = by[road == TBenchRoad::Http];
    f = measureRoad(roads, road, columnSet, start);
    std::printf("%-10s %-10s %d masters: print %8.0f ms (%d pages, %d masters read in %d request(s), %lld "
                "statement(s), answer %.0f ms); preview's first page %7.0f ms; %d masters: first page %6.0f ms, ratio "
                "%.2f (goal <= 1.5) %s\n",
                qPrintable(name), BenchRoadName(road), kMasters, f.Print.Total, f.Print.Pages, f.Print.Masters,
                f.Print.Requests, static_cast<long long>(f.Print.Statements), f.Print.Answer, f.Preview.FirstPage, kFewMasters, f.FewPreview.FirstPage,
                f.Preview.FirstPage / f.FewPreview.FirstPage, verdict(f.Preview.FirstPage / f.FewPreview.FirstPage));
    std::fflush(stdout);
  }
  const double ratio = by[1].Print.Total / by[0].Print.Total;
  std::printf("%-10s print of %d masters, HTTP against in process: %.0f ms against %.0f ms, ratio %.2f (goal <= 1.5) "
              "%s\n",
              qPrintable(name), kMasters, by[1].Print.Total, by[0].Print.Total, ratio, verdict(ratio));
  SetPrnPageAnalyzer(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterVouchersDDModules();
        RegisterTransListDDModule();
        RegisterBalanceDDModules();
        RegisterBalanceMDModules();
        RegisterBalanceMDPrints();
      },
      measure);
}
