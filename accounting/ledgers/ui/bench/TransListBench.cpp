// The voucher summary filtered on a level-2 detail: the first page of a
// detail with 1,000,000 lines against one with 10,000 in the same database,
// on both backends through the in-process server. Goal: the large within
// 1.5 times the small. Each figure is the median of several runs after a
// warm-up.
#include "ui/framework/bench/BenchApp.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {

constexpr int kVouchers = 10000;
constexpr int kWarmUps = 1, kRuns = 5;

// Details "S" (small: a line on each voucher) and "L" (large: a hundred on
// each) at level 2, on one account.
void seed(DbConnection& c, TDateTime start) {
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(
      QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                     "values (1, '1', 1, 'acc', 0)"));
  for (const char* code : {"S", "L"})
    c.execute(
        QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
                       "values (?, ?, 1, ?, 0)"),
        {DbValue(code[0] == 'S' ? 1 : 2), DbValue(QString::fromLatin1(code)), DbValue(QString::fromLatin1(code))});
  DbCommand art(c, QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                                  "values (?, ?, ?, (select min(dpt_Num) from _Depts), 1)"));
  for (int v = 0; v < kVouchers; ++v) {
    art.bindAll({DbValue(v + 1), DbValue(v + 1), DbValue::fromDateTime(start + v * 360 / kVouchers)});
    art.execute();
  }
  const int firstArt = c.scalar(QStringLiteral("select min(art_Key) from _Arts")).toInt();
  const QString insert = QStringLiteral(
      "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
      "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det2Key, tr_Deb, tr_Cre, tr_Desc) "
      "SELECT ? + i / ?, ? + 1024 * (1 + i % ?), (select min(acc_Key) from _Accs), "
      "(select det_Key from _Dets where det_Code = ?), 10000 + i % 97, 0, 'line' FROM n");
  for (const auto& [code, perVoucher, orderBase] : {std::tuple{"S", 1, 0}, std::tuple{"L", 100, 1}})
    c.execute(insert, {DbValue(kVouchers * perVoucher - 1), DbValue(firstArt), DbValue(perVoucher), DbValue(orderBase),
                       DbValue(perVoucher), DbValue(QString::fromLatin1(code))});
}

TTransListCDSFrame* openOn(const char* detCode, TDateTime start, TComponent* holder) {
  auto* filter = Create<TFilterDef>(holder);
  filter->Kind = TransFilterGroup;
  TFilterCond* c = filter->Conds()->Add();
  c->FieldName = QStringLiteral("tr_Det2Code");
  c->Operator = foEQ;
  c->CondStr = QString::fromLatin1(detCode);
  auto* f = Create<TTransListCDSFrame>(TransListBaseDD_DM->dd_TransList, 3, TransListKind);
  f->GetParams().Filter()->Assign(filter);
  // The columns of a summary's form.
  for (const char* name : {"art_Num", "art_Date", "tr_AccCode", "tr_Det2Code", "tr_Desc", "tr_Deb", "tr_Cre"})
    f->MainDSD->UseFieldByName(QString::fromLatin1(name), true);
  f->GetParams().ArtParams().SetupForSW(0, true, 15, 15, 0, true, start, start + 365, 0, 0);
  f->RunReport(false, false);
  QCoreApplication::processEvents();
  return f;
}

struct TFigures {
  double Open[2] = {};  // small, large
  int Shown = 0;
};

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  c.setCommandTimeout(0);
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  c.beginTransaction();
  seed(c, start);
  c.commit();
  if (backend == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("analyze"));
  bench.Login();
  auto* holder = Create<TComponent>(nullptr);
  TFigures out;
  std::vector<double> open[2];
  for (int i = 0; i < kWarmUps + kRuns; ++i)
    for (int big = 0; big < 2; ++big) {
      const auto t = std::chrono::steady_clock::now();
      TTransListCDSFrame* f = openOn(big ? "L" : "S", start, holder);
      const double o = MsSince(t);
      if (big)
        out.Shown = f->DynCDS->RecordCount();
      f->Free();
      if (i >= kWarmUps)
        open[big].push_back(o);
    }
  holder->Free();
  for (int k = 0; k < 2; ++k)
    out.Open[k] = Median(open[k]);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir::tempPath() + QStringLiteral("/vivur-bench-cfg")));
  QApplication qapp(argc, argv);
  RegisterVouchersDDModules();
  RegisterTransListDDModule();
  CreateDDModules(nullptr);
  auto* host = Create<TParentForm>(nullptr);
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  TReportParams::MainWindow = host;
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    const QString name = DbTesting::backendName(b);
    TFigures f;
    try {
      f = measure(*cfg, b);
    } catch (const Exception& e) {
      // A read the server stopped at its time limit is a result too.
      std::printf("%-10s first page not read: %s\n", qPrintable(name), qPrintable(e.message()));
      std::fflush(stdout);
      continue;
    }
    std::printf("%-10s first page       10,000 lines %8.2f ms  1,000,000 lines %8.2f ms  ratio %.2f (goal <= 1.5) %s\n",
                qPrintable(name), f.Open[0], f.Open[1], f.Open[1] / f.Open[0],
                f.Open[1] / f.Open[0] <= 1.5 ? "met" : "MISSED");
    std::printf("%-10s lines on the first page of the large detail: %d\n", qPrintable(name), f.Shown);
    std::fflush(stdout);
  }
  TReportParams::MainWindow = nullptr;
  host->Free();
  return 0;
}
