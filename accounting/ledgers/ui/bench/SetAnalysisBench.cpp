// The account-set analysis of a set of 200 members (groups of four digits,
// nine leaves each; the lines are on the leaves, each with one of 20 level-1
// details) over 1,000,000 lines, with a screen design of 20 placed columns,
// five on each component field, each choosing one detail: through the
// in-process server, the data packet, the datasets and the grid, against the
// bare statement (the same members, sums and conditional column sums,
// written by hand) on the same database, and against the same report with a
// design without columns, on both backends. Goals: the report within 1.3
// times the bare statement, and with 20 columns within 1.5 times the report
// without any. Each figure is the median of several runs after a warm-up.
#include "ui/framework/bench/ReportBench.h"

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/SetAnalysisDD_DM.h"
#include "accounting/ledgers/ui/SetAnalysisMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/SolarDate.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"

#include <cstdio>

namespace {

constexpr int kWarmUps = 1, kRuns = 3;
constexpr int kGroups = 200, kLeavesPerGroup = 9, kDets = 20, kLines = 1000000, kVouchers = 10000;
const char* const kFields[4] = {"bal_Deb_D", "bal_Cre_D", "bal_DebRemPos_D", "bal_CreRemPos_D"};

struct TFigures {
  double Report = 0, NoColumns = 0, Bare = 0;
  int Members = 0, BareRows = 0, NoColumnRows = 0;
};

// The detail code of column n (0 .. 19): "D" and two digits.
QString detCode(int n) { return QStringLiteral("D%1").arg(n, 2, 10, QLatin1Char('0')); }

// The groups, their leaves, the details, the set of the groups and the
// lines; returns the set's key.
int seed(DbConnection& c, TDateTime start) {
  const int firstArt = SeedVouchers(c, start, kVouchers);
  const QString accs = QStringLiteral(
      "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
      "INSERT INTO _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
      "SELECT ? + i, %1, ?, 'acc', ? FROM n");
  c.execute(accs.arg(QStringLiteral("CAST(1000 + i AS TEXT)")),
            {DbValue(kGroups - 1), DbValue(1), DbValue(1), DbValue(1)});
  c.execute(accs.arg(QStringLiteral("CAST(1000 + i / 9 AS TEXT) || CAST(1 + i % 9 AS TEXT)")),
            {DbValue(kGroups * kLeavesPerGroup - 1), DbValue(kGroups + 1), DbValue(2), DbValue(0)});
  for (int n = 0; n < kDets; ++n)
    c.execute(QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
                             "values (?, ?, 1, 'det', 0)"),
              {DbValue(n + 1), DbValue(detCode(n))});
  const int firstDet = c.scalar(QStringLiteral("select min(det_Key) from _Dets")).toInt();
  const int firstLeaf = c.scalar(QStringLiteral("select min(acc_Key) from _Accs where acc_Level = 2")).toInt();
  const int firstGroup = c.scalar(QStringLiteral("select min(acc_Key) from _Accs where acc_Level = 1")).toInt();
  c.execute(QStringLiteral("insert into _AccSets (as_Name, as_Order) values ('bench', 1)"));
  const int set = c.scalar(QStringLiteral("select max(as_Key) from _AccSets")).toInt();
  c.execute(QStringLiteral(
                "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) SELECT ?, ? + i, i + 1 FROM n"),
            {DbValue(kGroups - 1), DbValue(set), DbValue(firstGroup)});
  const int perVoucher = kLines / kVouchers;
  c.execute(QStringLiteral(
                "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Deb, tr_Cre) "
                "SELECT ? + i / ?, 1024 * (1 + i % ?), ? + i % ?, ? + i % ?, "
                "CASE WHEN i % 3 = 0 THEN 0 ELSE 10000 + i % 97 END, CASE WHEN i % 3 = 0 THEN 7000 ELSE 0 END FROM n"),
            {DbValue(kLines - 1), DbValue(firstArt), DbValue(perVoucher), DbValue(perVoucher), DbValue(firstLeaf),
             DbValue(kGroups * kLeavesPerGroup), DbValue(firstDet), DbValue(kDets)});
  return set;
}

// A stored screen design of the report: the member's code and name, the
// turnover, and `columns` placed columns.
int design(DbConnection& c, int columns) {
  QString items = QStringLiteral("item\n _FieldName = 'asd_AccCode'\nend\nitem\n _FieldName = 'asd_Deb'\nend\n");
  for (int n = 0; n < columns; ++n)
    items += QStringLiteral("item\n _FieldName = '%1'\n XMLData = '<_VQXML XMLFieldKind=\"0\" XMLCode=\"%2\"/>'\nend\n")
                 .arg(QLatin1String(kFields[n % 4]), detCode(n));
  const QString det = QStringLiteral("object Det: TZfdFrame\n object grd_Lines: TZfdDBGrid\n  DataSetDef = "
                                     "SetAnalysisDD_DM.dsd_AccSetDet\n  Columns = <\n%1>\n end\nend\n")
                          .arg(items.trimmed());
  c.execute(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_FormDfm, fd_DetDfm) values (?, ?, ?, ?)"),
            {DbValue(QStringLiteral("bench")), DbValue(AccSetDetKind),
             DbValue(QStringLiteral("object F: TZfdForm\nend\n")), DbValue(det)});
  return c.scalar(QStringLiteral("select max(fd_Num) from _FormDef")).toInt();
}

TBaseSetAnalysisCDSFrame* openOn(int setKey, int zfdNum, TDateTime start) {
  auto* f = Create<TAccSetDetCDSFrame>();
  TAccSetDetParams& p = f->AccParams();
  p.ZfdNum = zfdNum;
  p.DetLevels = 1;
  p.ArtParams().SetupForSW(0, true, 15, 15, 0, true, 0, 0, 0, 0);
  p.ArtParams().PeriodKind = 4;
  p.ArtParams().FromDate = start;
  p.ArtParams().ToDate = start + 364;
  p.MasterParams().SetSetKey(setKey);
  f->RunReport(false, false);
  QCoreApplication::processEvents();
  return f;
}

// The report's rows straight from the tables: the same members, sums and
// column numbers, written by hand, the members leading as in the report.
int bare(DbConnection& c, int setKey, TDateTime start) {
  QString colNums, sums;
  for (int f = 0; f < 4; ++f) {
    QString clauses;
    for (int n = f; n < kDets; n += 4)
      clauses += QStringLiteral(" when d1.det_Code like '%1%' then %2").arg(detCode(n)).arg(n / 4);
    colNums += QStringLiteral(", c%1 = (case%2 else null end)").arg(f).arg(clauses);
  }
  const char* amounts[4] = {"tr_Deb", "tr_Cre", "tr_Deb - tr_Cre", "tr_Cre - tr_Deb"};
  for (int n = 0; n < kDets; ++n)
    sums += QStringLiteral(", Sum(case when c%1 = %2 then %3 else 0 end)").arg(n % 4).arg(n / 4).arg(QLatin1String(amounts[n % 4]));
  const QString range = QStringLiteral("(ac.acc_Code >= a.acc_Code and ac.acc_Code < a.acc_Code + '%1' and "
                                       "left(ac.acc_Code, len(a.acc_Code)) = a.acc_Code)")
                            .arg(QString::fromUcs4(U"\U0010FFFF", 1));
  const QString sql =
      QStringLiteral(
          "with m as (select a.*, asl_Order from _AccSetLines inner join _Accs a on asl_AccKey = a.acc_Key where "
          "asl_SetKey = ?) select X.acc_Key, X.acc_Code, X.acc_Name, Sum(tr_Deb), Sum(tr_Cre)%1 from (select top "
          "2147483647 a.*%2, tr_Deb, tr_Cre from m a cross join _Transes inner join _Arts on +tr_ArtKey = art_Key "
          "inner join _Accs ac on tr_AccKey = ac.acc_Key left outer join _Dets d1 on tr_Det1Key = d1.det_Key where %3 "
          "and art_Date >= ? and art_Date <= ?) X group by X.acc_Key, X.acc_Code, X.acc_Name, X.asl_Order order by "
          "X.asl_Order")
          .arg(sums, colNums, range);
  auto rows = c.query(c.dialect().translate(sql), {DbValue(setKey), DbValue::fromDateTime(start),
                                                   DbValue::fromDateTime(start + 364)});
  int n = 0;
  while (rows->next())
    ++n;
  return n;
}

template <class Run>
double medianOf(Run run, int& count) {
  std::vector<double> times;
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    const auto t = std::chrono::steady_clock::now();
    count = run();
    if (i >= kWarmUps)
      times.push_back(MsSince(t));
  }
  return Median(times);
}

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  int set = 0, withColumns = 0, without = 0;
  SeedInOneGo(c, backend, [&] {
    set = seed(c, start);
    withColumns = design(c, 20);
    without = design(c, 0);
  });
  if (backend == DbBackend::SQLite)
    c.executeBatch(QStringLiteral("PRAGMA analysis_limit = 1000; ANALYZE"));
  bench.Login();
  TFigures out;
  auto report = [&](int zfd) {
    TBaseSetAnalysisCDSFrame* f = openOn(set, zfd, start);
    const int n = f->LinesCDS()->RecordCount();
    f->Free();
    return n;
  };
  out.Report = medianOf([&] { return report(withColumns); }, out.Members);
  out.NoColumns = medianOf([&] { return report(without); }, out.NoColumnRows);
  out.Bare = medianOf([&] { return bare(c, set, start); }, out.BareRows);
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
        RegisterSetAnalysisDDModule();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        const double bare = f.Report / f.Bare, columns = f.Report / f.NoColumns;
        std::printf("%-10s set analysis, 200 members, 1,000,000 lines, 20 columns %9.2f ms  bare statement %9.2f ms  "
                    "ratio %.2f (goal <= 1.3) %s\n",
                    qPrintable(name), f.Report, f.Bare, bare, bare <= 1.3 ? "met" : "MISSED");
        std::printf("%-10s the same without columns %9.2f ms  ratio %.2f (goal <= 1.5) %s; rows %d, %d, bare %d\n",
                    qPrintable(name), f.NoColumns, columns, columns <= 1.5 ? "met" : "MISSED", f.Members,
                    f.NoColumnRows, f.BareRows);
      });
}
