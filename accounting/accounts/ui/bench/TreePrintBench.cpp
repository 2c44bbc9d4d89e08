// The account tree printed to PDF for a chart of 1,000 and of 10,000
// accounts, on both backends through the in-process server: one query reads
// the rows, each row prints with its indentation. Then the three-level
// print of the same charts: the top accounts as heads, their children and
// the children's children read with them in one packet. Goal: the larger
// within 12 times the smaller for each print. Each figure is the lower of
// the rounds, the sizes measured in turns.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/accounts/ui/bench/AccountChartSeed.h"

#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/AccMD_DD_DM.h"
#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/accounts/ui/TreeMDPrnTmpl.h"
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
#include <vector>

namespace {

constexpr int kChildren = 99;
constexpr int kRounds = 2;

// `tops` top-level accounts of kChildren leaves each.
void seed(DbConnection& conn, int tops) { SeedAccountChart(conn, tops, kChildren); }

// A column set of a print kind: each row's code and name in the band of
// its level (the bands' names beside their definitions).
int columnSet(DbConnection& conn, int kind, const char* templateClass,
              const std::vector<std::pair<const char*, TDataSetDef*>>& bands) {
  RegisterZpdMetaDataClasses();
  auto* md = Create<TZpdMetaData>(nullptr, false);
  md->SetName(QStringLiteral("MD"));
  md->AppendColumn()->SetWidth(40);
  md->AppendColumn()->SetWidth(90);
  for (const auto& [band, dsd] : bands) {
    TZpdRow* r = md->Rows()->Add();
    r->Cells()->Add();
    r->Cells()->Add();
    r->SetBandName(QString::fromLatin1(band));
    r->SetBandType(btSubDet);
    r->SetHeight(6);
    const char* fields[] = {"acc_Code", "acc_Name"};
    for (int i = 0; i < 2; ++i) {
      r->Cell(i)->SetCellContentKind(ckField);
      r->Cell(i)->SetDataSetDef(dsd);
      r->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
    }
  }
  const QString dfm = TDfmWriter().WriteRoot(md, nullptr);
  md->Free();
  DbCommand tmpl(conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm) "
                                      "values ('tree', ?, 1, ?) returning pt_Num"));
  tmpl.bindAll(
      {DbValue(kind), DbValue(QStringLiteral("inherited PrnTemplate: %1\nend\n").arg(QLatin1String(templateClass)))});
  const int templateNum = int(tmpl.executeReturningKey());
  DbCommand cmd(conn, QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                                     "pmd_Dfm) values (?, 'tree', ?, 1, ?) returning pmd_Num"));
  cmd.bindAll({DbValue(templateNum), DbValue(kind), DbValue(dfm)});
  return int(cmd.executeReturningKey());
}

// Prints the template to a PDF file: milliseconds of the run.
double printToPdf(TPrnTemplate* t) {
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

// Milliseconds of one print of the whole tree to a PDF file; 0 when the
// server is missing.
double printTime(DbBackend backend, int tops) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return 0;
  TBenchApp bench(*cfg);
  seed(bench.Conn(), tops);
  const int mdNum =
      columnSet(bench.Conn(), AccTreePrnKind, "TSimpleTemplate", {{"DetailBand", AccBaseDD_DM->dsd_AccBase}});
  TAccCltApp* app = bench.Login();
  app->GetSettings()->SetUserMDDef(AccTreePrnKind, mdNum, false);
  auto* t = static_cast<TAccTreePrnTmpl*>(CreateTreeListPrnTmpl(true, 0, mdNum));
  t->SetOptions(0, 0, QString(), QString(), true, 1, false, 3);
  return printToPdf(t);
}

// Milliseconds of one three-level print from the top accounts.
double threeLevelTime(DbBackend backend, int tops) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return 0;
  TBenchApp bench(*cfg);
  seed(bench.Conn(), tops);
  TAccMDD_DD_DM* m = AccMDD_DD_DM;
  const int mdNum = columnSet(
      bench.Conn(), AccMDDPrnKind, "TMDTemplate",
      {{"MasterBnd", m->dsd_AccBase}, {"DetailBnd", m->dsd_AccDetail}, {"SubDetailBnd", m->dsd_AccSubDetail}});
  TAccCltApp* app = bench.Login();
  app->GetSettings()->SetUserMDDef(AccMDDPrnKind, mdNum, false);
  TTreeMDPrnTmpl* t = CreateTreeMDPrnTmpl(true, 3, mdNum);
  t->SetOptions(1, true, QString(), QString(), false, 1, QString());
  return printToPdf(t);
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  RegisterAccountsDDModules();
  CreateDDModules(nullptr);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    const QString name = DbTesting::backendName(b);
    if (!DbTesting::serverConfig(b)) {
      BenchServer(b);
      continue;
    }
    const struct {
      const char* what;
      double (*run)(DbBackend, int);
    } prints[] = {{"account tree", printTime}, {"three-level print", threeLevelTime}};
    for (const auto& p : prints) {
      double small = 1e300, large = 1e300;
      for (int round = 0; round < kRounds; ++round) {
        small = std::min(small, p.run(b, 10));
        large = std::min(large, p.run(b, 100));
      }
      std::printf(
          "%-10s %s to PDF (lower of %d rounds): 1,000 accounts %8.1f ms, 10,000 accounts %8.1f ms; "
          "ratio %.2f (goal: at most 12)\n",
          qPrintable(name), p.what, kRounds, small, large, large / small);
      std::fflush(stdout);
    }
  }
  return 0;
}
