// A list of 20,000 units (about 450 A4 pages: a two-column print form, one
// row a line) printed to a PDF file through a TSimpleTemplate over the
// in-process server, against the engine printing the same rows again from
// the already-open dataset in the same run. The template's share (reading
// the rows and the navigation hooks) is the goal: under 25% of its run.
// Then a TMDTemplate walking 1,000 master rows in one-row packets: its
// server round trips and time per page.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/print/Printers.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdMetaData.h"
#include "ui/framework/PrnTemplate.h"

#include <QApplication>
#include <QDir>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Times what the template adds to the engine's run.
template <class Base>
class TTimed : public Base {
 public:
  using Base::Base;
  // Both sums start at zero and grow over the object's whole life; run() reads them once printing
  // has returned.
  Clock::duration Fetch{}, Hooks{};
  void OpenData(bool inThread) override { timed(Fetch, [&] { Base::OpenData(inThread); }); }
  void DSFirst(TDataSet* d) override { timed(Hooks, [&] { Base::DSFirst(d); }); }
  void DSNext(TDataSet* d) override { timed(Hooks, [&] { Base::DSNext(d); }); }
  // timed() discards what its callable returns, so the result comes out through a captured local;
  // DSRecordCount does the same.
  bool DSEof(TDataSet* d) override {
    bool r = false;
    timed(Hooks, [&] { r = Base::DSEof(d); });
    return r;
  }
  int DSRecordCount(TDataSet* d) override {
    int r = 0;
    timed(Hooks, [&] { r = Base::DSRecordCount(d); });
    return r;
  }

 private:
  template <class F>
  static void timed(Clock::duration& sum, F&& f) {
    const auto t0 = Clock::now();
    f();
    sum += Clock::now() - t0;
  }
};

// Builds a one-row print form with two field cells in memory, writes it out as DFM text and frees
// it. The band name ties the row to a band of the template that will print it: "DetailBand" for
// the list, "MasterBnd" for the master-detail run. The band type is the same for both.
QString columnSet(TAccCltApp* app, const char* band) {
  RegisterZpdMetaDataClasses();
  auto* md = Create<TZpdMetaData>(nullptr, false);
  md->SetName(QStringLiteral("MD"));
  for (double w : {90.0, 60.0}) md->AppendColumn()->SetWidth(w);
  TZpdRow* r = md->Rows()->Add();
  r->Cells()->Add();
  r->Cells()->Add();
  r->SetBandName(QString::fromLatin1(band));
  r->SetBandType(btSubDet);
  r->SetHeight(5.5);
  const char* fields[] = {"ut_Name", "ut_Code"};
  for (int i = 0; i < 2; ++i) {
    r->Cell(i)->SetCellContentKind(ckField);
    r->Cell(i)->SetDataSetDef(app->dsd_Units);
    r->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
  }
  const QString text = TDfmWriter().WriteRoot(md, nullptr);
  md->Free();
  return text;
}

// Stores the form as a template row and a metadata row that refers to it. The key returned is the
// metadata row's, not the template's, and it is what the template constructors receive in run().
int storeColumnSet(DbConnection& conn, const QString& dfm) {
  DbCommand t(conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order) values ('b', 7, 1) returning pt_Num"));
  const int tpl = int(t.executeReturningKey());
  DbCommand c(conn, QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, pmd_Dfm) "
                                   "values (?, 'b', 7, 1, ?) returning pmd_Num"));
  c.bindAll({DbValue(tpl), DbValue(dfm)});
  return int(c.executeReturningKey());
}

void run(DbBackend backend) {
  auto cfg = BenchServer(backend);
  if (!cfg) return;
  // The output goes to a PDF file, yet the run still requires a printer to be present and
  // otherwise skips the backend.
  if (!PrintersPresent()) {
    std::printf("%-10s skipped (no printer: scripts/test-services.sh)\n", qPrintable(DbTesting::backendName(backend)));
    return;
  }
  TBenchApp bench(*cfg);
  DbConnection& conn = bench.Conn();
  conn.execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) with recursive c(x) as "
                              "(select 1 union all select x + 1 from c where x < 20000) select x, 'unit ' || x from c"));
  TAccCltApp* app = bench.Login();
  const QString name = DbTesting::backendName(backend);
  const QString pdf = QDir::tempPath() + QStringLiteral("/vivur-bench-list.pdf");
  // A generic lambda, because the two templates have different types; it returns the pointer with
  // its own type, so it can wrap the Create call.
  auto make = [&](auto* t) {
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    return t;
  };
  // An analyzer that does nothing stands in during the measured runs, so no page analysis is
  // timed; it is cleared again at the end of run().
  SetPrnPageAnalyzer([](TCustomBandReport*) {});

  // The list.
  const int list = storeColumnSet(conn, columnSet(app, "DetailBand"));
  TPrnTemplate* t = make(Create<TTimed<TSimpleTemplate>>(nullptr, false, 7, list, app->SingleMDCDS(), app->SingleZpdCDS(),
                                                         static_cast<IAppServer*>(app->DCOMConn()), app->dd_Units));
  // The object was created as this type above, so the cast holds; it is needed to reach the two
  // sums, which the base class does not have.
  auto* timed = static_cast<TTimed<TSimpleTemplate>*>(t);
  auto t0 = Clock::now();
  RunPrnTemplate(t, PrnModePrint);
  const double total = ms(Clock::now() - t0);
  // Page count and share are taken before the report prints a second time, so they belong to the
  // template's run. For example, 150 ms of fetching and 50 ms of hooks in a run of 1000 ms print
  // as 20.0%.
  const int pages = t->Report->PageCount;
  const double share = ms(timed->Fetch + timed->Hooks);
  // The engine alone on the same open rows.
  TBandReport* r = t->Report;
  // With the hooks cleared, the report moves through the dataset without calling the template.
  // This also keeps the Hooks sum from growing during the second print, which matters because the
  // printf below reads it again.
  r->DSFirstHook = nullptr;
  r->DSNextHook = nullptr;
  r->DSPriorHook = nullptr;
  r->DSEofHook = nullptr;
  r->DSRecordCountHook = nullptr;
  t0 = Clock::now();
  // Prints with the same printer settings, so both sides pay for writing the PDF, to the same file
  // name.
  r->Print();
  const double engine = ms(Clock::now() - t0);
  std::printf("%-10s list of %d rows, %d pages: template run %.0f ms (fetch %.0f ms, hooks %.0f ms: %.1f%%, goal "
              "under 25%%); engine alone on the open rows %.0f ms\n",
              qPrintable(name), t->DynCDS->RecordCount(), pages, total, ms(timed->Fetch), ms(timed->Hooks),
              100 * share / total, engine);
  std::fflush(stdout);
  t->Free();

  // 1,000 masters in one-row packets.
  conn.execute(QStringLiteral("delete from _Units where ut_Code > 1000"));
  // The codes ran from 1 to 20000, so the delete above leaves exactly 1,000 units as masters.
  const int masters = storeColumnSet(conn, columnSet(app, "MasterBnd"));
  auto* md = Create<TTimed<TMDTemplate>>(nullptr, false, 7, masters, app->SingleMDCDS(), app->SingleZpdCDS(),
                                         static_cast<IAppServer*>(app->DCOMConn()), app->dd_Units);
  md->MasterBnd->SetDataSetDef(app->dsd_Units);
  make(md);
  int trips = 0;
  // The handler runs before each request for records and only counts it. It holds trips by
  // reference, so md must be freed before that local goes out of scope.
  md->DynCDS->OrvaBeforeGetRecords = [&](TOrvaCDS*, TDOMDocument&) { ++trips; };
  // The run is given a base-class pointer, while md keeps the derived type for reading the sums
  // afterwards.
  TPrnTemplate* mt = md;
  t0 = Clock::now();
  RunPrnTemplate(mt, PrnModePrint);
  const double mdTotal = ms(Clock::now() - t0);
  // At least one page is assumed, so that a run reporting no pages does not divide by zero below.
  const int mdPages = std::max(1, md->Report->PageCount);
  std::printf("%-10s master-detail, 1000 masters in one-row packets: %d round trips, %d pages, %.1f ms a page "
              "(%.0f ms; fetch and hooks %.0f ms)\n",
              qPrintable(name), trips, mdPages, mdTotal / mdPages, mdTotal, ms(md->Fetch + md->Hooks));
  std::fflush(stdout);
  md->Free();
  SetPrnPageAnalyzer({});
  // Both backends use this one file name in the temporary folder, so each run removes its file
  // before the next starts.
  QFile::remove(pdf);
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  // A backend that is skipped returns early from run(), so the other is still measured and the
  // exit code stays 0.
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) run(b);
  return 0;
}
