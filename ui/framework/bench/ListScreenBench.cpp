// A list screen of units (page size 100) opened over 10,000 and 1,000,000
// rows on both backends through the in-process server, timed until its
// first page is painted; the page text with the server's record count is
// printed apart, with the time until the count is shown (it follows the
// page). The goal: the large list's first page within 1.5 times the small
// one's.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Screenshot.h"
#include "ui/framework/MasterCDSFrame.h"

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

class TUnitsList : public TMasterCDSFrame {
 public:
  using TMasterCDSFrame::TMasterCDSFrame;
  TStatusBar* Status = nullptr;
  void DoCreate() override {
    Status = Create<TStatusBar>(this);
    Status->SetParent(this);
    Status->SetAlign(alBottom);
    Status->Panels()->Add();
    Status->Panels()->Add();
    auto* grid = Create<TZfdDBGrid>(this);
    grid->SetDataSetDef(OrvaCltApp()->dsd_Units);
    for (const char* name : {"ut_Num", "ut_Code", "ut_Name"})
      grid->ZfdColumns(grid->Columns()->Add()->Index())->SetDesignFieldName(QString::fromLatin1(name));
    grid->SetParent(this);
    grid->SetAlign(alClient);
    DynCDS->RegisterFrame(this);
    TMasterCDSFrame::DoCreate();
  }
  void AttachConsumer() override {
    TMasterCDSFrame::AttachConsumer();
    Consumer->RecCountPanel = Status->Panels()->Items(0);
    Consumer->PageNoPanel = Status->Panels()->Items(1);
  }
};

void run(DbBackend backend, const std::vector<int>& sizes) {
  auto cfg = BenchServer(backend);
  if (!cfg) return;
  TBenchApp bench(*cfg);
  DbConnection& conn = bench.Conn();
  TAccCltApp* app = bench.Login();
  int have = 0;
  std::vector<double> firstPage;
  for (int rows : sizes) {
    conn.execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) with recursive c(x) as "
                                "(select cast(? as integer) union all select x + 1 from c where x < cast(? as integer)) select x, 'u' from c"),
                 {DbValue(have + 1), DbValue(rows)});
    have = rows;
    auto t0 = std::chrono::steady_clock::now();
    auto* f = Create<TUnitsList>(nullptr, app->dd_Units, static_cast<IAppServer*>(app->DCOMConn()), nullptr, 0,
                                 nullptr, nullptr, 3, 100, 500, 1000, nullptr, false, false);
    const double opened = MsSince(t0);
    f->SetBounds(0, 0, 640, 480);
    // Painted as the event loop paints: posted events (layout, paint) go
    // before timers, so the page shows before a deferred count is read.
    QCoreApplication::sendPostedEvents();
    GrabControl(f);
    const double painted = MsSince(t0);
    firstPage.push_back(painted);
    // The record count of a large list follows the painted page.
    while (f->Status->Panels()->Items(0)->Text().isEmpty() && MsSince(t0) < 60000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const double counted = MsSince(t0);
    std::printf("%-10s %8d rows: first page painted %8.1f ms (read %8.1f ms), count shown %8.1f ms; %s, %s\n",
                qPrintable(DbTesting::backendName(backend)), rows, painted, opened, counted,
                qPrintable(f->Status->Panels()->Items(1)->Text()), qPrintable(f->Status->Panels()->Items(0)->Text()));
    std::fflush(stdout);
    f->Free();
  }
  if (firstPage.size() == 2)
    std::printf("%-10s ratio %.2f (goal: at most 1.5)\n", qPrintable(DbTesting::backendName(backend)),
                firstPage[1] / firstPage[0]);
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    run(b, {10000, 1000000});
  return 0;
}
