// The account tree printed to PDF for a chart of 1,000 and of 10,000
// accounts, on both backends through the in-process server: one query reads
// the rows, each row prints with its indentation. Goal: the larger within 12
// times the smaller. Each figure is the lower of the rounds, the sizes
// measured in turns.
#include "ui/framework/bench/BenchApp.h"

#include "accounting/accounts/bench/AccountChartSeed.h"

#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/accounts/ui/TreePrnTmpl.h"
#include "client/Settings.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kChildren = 99;
constexpr int kRounds = 2;

// `tops` top-level accounts of kChildren leaves each.
void seed(DbConnection& conn, int tops) { SeedAccountChart(conn, tops, kChildren); }

// A column set of the account tree's kind: each row's code and name.
int columnSet(DbConnection& conn) {
  RegisterZpdMetaDataClasses();
  auto* md = Create<TZpdMetaData>(nullptr, false);
  md->SetName(QStringLiteral("MD"));
  md->AppendColumn()->SetWidth(40);
  md->AppendColumn()->SetWidth(90);
  TZpdRow* r = md->Rows()->Add();
  r->Cells()->Add();
  r->Cells()->Add();
  r->SetBandName(QStringLiteral("DetailBand"));
  r->SetBandType(btSubDet);
  r->SetHeight(6);
  const char* fields[] = {"acc_Code", "acc_Name"};
  for (int i = 0; i < 2; ++i) {
    r->Cell(i)->SetCellContentKind(ckField);
    r->Cell(i)->SetDataSetDef(AccBaseDD_DM->dsd_AccBase);
    r->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
  }
  const QString dfm = TDfmWriter().WriteRoot(md, nullptr);
  md->Free();
  DbCommand tmpl(conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm) "
                                      "values ('tree', ?, 1, ?) returning pt_Num"));
  tmpl.bindAll({DbValue(AccTreePrnKind), DbValue(QStringLiteral("inherited PrnTemplate: TSimpleTemplate\nend\n"))});
  const int templateNum = int(tmpl.executeReturningKey());
  DbCommand cmd(conn, QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                                     "pmd_Dfm) values (?, 'tree', ?, 1, ?) returning pmd_Num"));
  cmd.bindAll({DbValue(templateNum), DbValue(AccTreePrnKind), DbValue(dfm)});
  return int(cmd.executeReturningKey());
}

// Milliseconds of one print of the whole tree to a PDF file; 0 when the
// server is missing.
double printTime(DbBackend backend, int tops) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return 0;
  TBenchApp bench(*cfg);
  seed(bench.Conn(), tops);
  const int mdNum = columnSet(bench.Conn());
  TAccCltApp* app = bench.Login();
  app->GetSettings()->SetUserMDDef(AccTreePrnKind, mdNum, false);
  auto* t = static_cast<TAccTreePrnTmpl*>(CreateTreeListPrnTmpl(true, 0, mdNum));
  t->SetOptions(0, 0, QString(), QString(), true, 1, false, 3);
  const QString pdf = QDir::tempPath() + QStringLiteral("/vivur-tree-bench.pdf");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  const auto t0 = std::chrono::steady_clock::now();
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  const double ms = MsSince(t0);
  if (run)
    run->Free();
  if (!QFile::exists(pdf))
    std::printf("no PDF written\n");
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir::tempPath() + QStringLiteral("/vivur-bench-cfg")));
  QApplication qapp(argc, argv);
  RegisterAccountsDDModules();
  CreateDDModules(nullptr);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    const QString name = DbTesting::backendName(b);
    if (!DbTesting::serverConfig(b)) {
      BenchServer(b);
      continue;
    }
    double small = 1e300, large = 1e300;
    for (int round = 0; round < kRounds; ++round) {
      small = std::min(small, printTime(b, 10));
      large = std::min(large, printTime(b, 100));
    }
    std::printf(
        "%-10s account tree to PDF (lower of %d rounds): 1,000 accounts %8.1f ms, 10,000 accounts %8.1f ms; "
        "ratio %.2f (goal: at most 12)\n",
        qPrintable(name), kRounds, small, large, large / small);
    std::fflush(stdout);
  }
  return 0;
}
