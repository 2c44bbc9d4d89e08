// The totals of an account's lines by receipt and payment instrument: an
// account with 1,000,000 lines that refer to 50,000 instruments with due
// dates over the year, through the in-process server, the data packet, the
// datasets and the grid, against the bare nested aggregate on the same
// database, on both backends. Goal: the report within 1.3 times the bare
// statement. Each figure is the median of several runs after a warm-up; the
// plan of the inner query is printed for PostgreSQL.
#include "LedgerBooksSeed.h"

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/CFCDocAnalysisDD_DM.h"
#include "accounting/ledgers/ui/DocAnalysisFrames.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/Exception.h"
#include "server/TransesBySW.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"

#include <cstdio>

namespace {

constexpr int kWarmUps = 1, kRuns = 5, kDocs = 50000;

class TBenchDocParams : public TDocAnalysisParams {
 public:
  TBenchDocParams()
      : TDocAnalysisParams(CFCDocAnalysisDD().dd_CFCAccDoc, CFCDocAnalysisDD().dsd_AccDocs, false, 0, 0) {}
  std::unique_ptr<TBaseMstParams> CreateMasterParams() override { return std::make_unique<TMstAccParams>(); }
  void AdjustJoinMask(int&) override {}
};

class TBenchDocRep : public TDocAnalysisCDSFrame {
 public:
  TBenchDocRep() : TDocAnalysisCDSFrame(std::make_unique<TBenchDocParams>()) {}
  void DoCreate() override {
    DynCDS->RegisterFrame(this);
    TDocAnalysisCDSFrame::DoCreate();
  }
  TReportDlg* CreateReportDlg() override { throw Exception(QStringLiteral("no dialog in this benchmark")); }
  std::unique_ptr<TTransDocAnalysisParams> CreateDocParams() override { return nullptr; }
  void ShowDocTrans(TTransDocAnalysisParams&) override {}
};

struct TFigures {
  double Report = 0, Bare = 0;
  int Rows = 0, BareRows = 0;
};

void setUp(TDocAnalysisParams& p, int accKey, TDateTime start) {
  p.ArtParams().SetupForSW(0, true, 15, 15, 0, true, 0, 0, 0, 0);
  p.ArtParams().PeriodKind = 4;
  p.ArtParams().FromDate = start;
  p.ArtParams().ToDate = start + 364;
  // The instruments due within the range one by one, the others summed.
  p.NoRemState = p.NoDueState = p.OldDueState = p.WillDueState = dtSummed;
  p.StDate = start + 120;
  p.EndDate = start + 240;
  static_cast<TMstAccParams&>(p.MasterParams()).MstKey = accKey;
}

TBenchDocRep* openOn(int accKey, TDateTime start) {
  auto* f = Create<TBenchDocRep>();
  for (QString name : {"cfcd_Num", "cfcd_Date", "cfcd_Deb", "cfcd_Cre", "cfcd_RemDeb", "cfcd_RemCre"})
    f->DetDSD->UseField(name, nullptr, QString());
  setUp(f->DocParams(), accKey, start);
  f->RunReport(false, false);
  QCoreApplication::processEvents();
  return f;
}

// The statement the report's rows come from, run straight on the tables.
QString bareSql(DbConnection& c, int accKey, TDateTime start) {
  TBenchDocParams p;
  setUp(p, accKey, start);
  auto* holder = Create<TComponent>(nullptr);
  auto* def = Create<TDataSetDef>(holder);
  p.SetDetailTableSQL(def);
  QString sql = QStringLiteral("select tr_EffDocKey, cfcd_DueState, cfcd_Deb, cfcd_Cre from ") + def->TableSQL;
  holder->Free();
  sql.replace(QStringLiteral(":acc_Key"), QString::number(accKey));
  return c.dialect().translate(sql, {}, TransesBySWFunctions(c));
}

int bare(DbConnection& c, const QString& sql) {
  auto rows = c.query(sql);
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
    // Each instrument falls due on one day of the year.
    DbCommand doc(c, QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_WaitDays) "
                                    "values (?, ?, ?, ?, ?)"));
    for (int i = 0; i < kDocs; ++i) {
      // An issued cheque would need a cheque book: those rows are of kind 0.
      const int kind = i % 7 == 1 && i % 4 % 2 == 1 ? 0 : i % 7;
      doc.bindAll({DbValue(i % 4), DbValue(kind), DbValue(i + 1), DbValue::fromDateTime(start + i % 360),
                   DbValue(i % 5 == 0 ? 0 : i % 30)});
      doc.execute();
    }
    const int firstDoc = c.scalar(QStringLiteral("select min(cfcd_Key) from _CFCDocs")).toInt();
    // Account "2": every line of an instrument but one in ten.
    c.execute(QStringLiteral("update _Transes set tr_CFCDocKey = (case when tr_Key % 10 = 0 then null else ? + "
                             "tr_Key % ? end) where tr_AccKey = (select acc_Key from _Accs where acc_Code = '2')"),
              {DbValue(firstDoc), DbValue(kDocs)});
    c.execute(QStringLiteral("update _Transes set tr_DueDate = (select cfcd_Date from _CFCDocs where cfcd_Key = "
                             "tr_CFCDocKey) where tr_CFCDocKey is not null"));
  });
  const int key = c.scalar(QStringLiteral("select acc_Key from _Accs where acc_Code = '2'")).toInt();
  bench.Login();
  const QString sql = bareSql(c, key, start);
  if (backend == DbBackend::PostgreSQL) {
    auto plan = c.query(QStringLiteral("explain ") + sql);
    while (plan->next())
      std::printf("  %s\n", qPrintable(plan->value(0).toString()));
  }
  TFigures out;
  std::vector<double> report, plain;
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    auto t = std::chrono::steady_clock::now();
    TBenchDocRep* f = openOn(key, start);
    const double r = MsSince(t);
    out.Rows = f->LinesCDS()->RecordCount();
    f->Free();
    t = std::chrono::steady_clock::now();
    out.BareRows = bare(c, sql);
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

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterVouchersDDModules();
        RegisterLedgersDDModules();
        RegisterTransListDDModule();
        RegisterCFCDocAnalysisDDModule();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        const double ratio = f.Report / f.Bare;
        std::printf("%-10s instrument totals of 1,000,000 lines, 50,000 instruments %8.2f ms  bare nested aggregate "
                    "%8.2f ms  ratio %.2f (goal <= 1.3) %s\n",
                    qPrintable(name), f.Report, f.Bare, ratio, ratio <= 1.3 ? "met" : "MISSED");
        std::printf("%-10s rows shown: %d, rows of the bare statement: %d\n", qPrintable(name), f.Rows, f.BareRows);
      });
}
