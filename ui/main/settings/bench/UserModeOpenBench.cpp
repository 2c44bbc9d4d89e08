// Opening the settings dialog in user mode (the items read, the pages of the
// mode created and loaded, the tree built with its definition choices) with
// 2,000 form definitions and 2,000 column sets stored, against none, on
// each backend in one run. Goal: within 1.5 times. The stored definitions
// are read when a definition node is first selected; that selection is
// timed beside.
// Usage: ui_main_settings_bench_UserModeOpenBench [count] (default 2000).
// PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start).
#include "platform/db/DbError.h"
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"
#include "ui/main/settings/AccSettingsDlg.h"
#include "ui/main/settings/usfAccPrn.h"
#include "ui/main/settings/usfSysMandatoryDets.h"

#include <QApplication>

namespace {

// Definitions spread over the kinds of screens and reports.
void seed(DbConnection& c, int count) {
  c.execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind) values ('t', 0)"));
  const int tmpl = c.scalar(QStringLiteral("select max(pt_Num) from _PrnTemplate")).toInt();
  DbTransaction tx(c);
  for (int i = 0; i < count; ++i) {
    const int kind = 100 + i % 850;
    c.execute(QStringLiteral("insert into _FormDef (fd_Kind, fd_Name, fd_Order) values (?, ?, ?)"),
              {DbValue(kind), DbValue(QStringLiteral("form %1").arg(i)), DbValue(i)});
    c.execute(
        QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order) values (?, ?, ?, ?)"),
        {DbValue(tmpl), DbValue(QStringLiteral("columns %1").arg(i)), DbValue(kind), DbValue(i)});
  }
  tx.commit();
}

// The payroll event kinds' code, name and restriction, where the schema
// has only their keys yet.
void completeWTransKinds(DbConnection& c) {
  try {
    c.query(QStringLiteral("select trk_Name from _WTransKinds"));
  } catch (const EDbError&) {
    for (const char* column : {"trk_Code INTEGER", "trk_Name VARCHAR(255)", "trk_Restricted SMALLINT"})
      c.execute(QStringLiteral("alter table _WTransKinds add %1").arg(QLatin1String(column)));
  }
}

struct TOpening {
  double Open;   // median of five openings of user mode, milliseconds
  double Items;  // then the first selection of a definition node, which reads them
};

TOpening openUserMode(const DbServerConfig& cfg, int count) {
  TBenchApp b(cfg);
  completeWTransKinds(b.Conn());
  if (count > 0)
    seed(b.Conn(), count);
  b.Login();
  std::vector<double> runs, items;
  for (int r = 0; r < 5; ++r) {
    auto start = std::chrono::steady_clock::now();
    auto* dlg = Create<TAccSettingsDlg>(nullptr);
    dlg->SetUserMode(true);
    runs.push_back(MsSince(start));
    start = std::chrono::steady_clock::now();
    dlg->trv_Settings->SetSelected(dlg->FindNode(1, 107, 0));
    items.push_back(MsSince(start));
    dlg->Free();
  }
  return {Median(runs), Median(items)};
}

void run(DbBackend backend, int count) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return;
  const TOpening none = openUserMode(*cfg, 0);
  const TOpening many = openUserMode(*cfg, count);
  std::printf(
      "%-10s user mode: none %.1f ms, %d definitions and column sets %.1f ms, ratio %.2f (goal 1.5); "
      "first definition node %.1f ms against %.1f ms\n",
      qPrintable(DbTesting::backendName(backend)), none.Open, count, many.Open, many.Open / none.Open, many.Items,
      none.Items);
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
  RegisterAccReportSettingsPages();
  RegisterMandatoryDetsSettingsPages();
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    run(b, count);
  return 0;
}
