// The set analyses over 1,000,000 lines, with a screen design of 20 placed
// columns, five on each component field: through the in-process server, the
// data packet, the datasets and the grid, against the bare statement (the
// same members, sums and conditional column sums, written by hand) on the
// same database, and against the same report with a design without
// columns, on both backends.
//  - The account twin: a set of 200 account groups (four digits, nine
//    leaves each; the lines are on the leaves), each column choosing one of
//    20 level-1 details.
//  - The detail twin: a set of 200 detail groups (four digits, nine leaves
//    each; every line has a leaf at detail level 2) at all five levels, each
//    column choosing the accounts of ten account groups by a code prefix.
// Goals: the report within 1.3 times the bare statement, and with 20
// columns within 1.5 times the report without any. Each figure is the
// median of several rounds after a warm-up; every round times all three.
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

constexpr int kWarmUps = 1, kRuns = 5;
constexpr int kGroups = 200, kLeavesPerGroup = 9, kDets = 20, kLines = 1000000, kVouchers = 10000;
const char* const kFields[4] = {"bal_Deb_D", "bal_Cre_D", "bal_DebRemPos_D", "bal_CreRemPos_D"};
const char* const kAmounts[4] = {"tr_Deb", "tr_Cre", "tr_Deb - tr_Cre", "tr_Cre - tr_Deb"};

struct TFigures {
  double Report = 0, NoColumns = 0, Bare = 0;
  int Members = 0, BareRows = 0, NoColumnRows = 0;
};

struct TSets {
  int Accs = 0, Dets = 0;
};

// The detail code of the account twin's column n (0 .. 19): "D" and two digits.
QString detCode(int n) { return QStringLiteral("D%1").arg(n, 2, 10, QLatin1Char('0')); }
// The account prefix of the detail twin's column n: ten of the groups.
QString accPrefix(int n) { return QString::number(100 + n); }

// The rows 0 .. count - 1 of a recursive numbering, for an insert.
QString numbered(const QString& insert) {
  return QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) ") + insert;
}

// 200 groups "1000" .. "1199" of a tree with nine leaves each ("10001" ..),
// the groups first.
void seedTree(DbConnection& c, const char* table, const char* prefix, int firstNum) {
  const QString insert =
      numbered(QStringLiteral("INSERT INTO %1 (%2Num, %2Code, %2Level, %2Name, %2ChildrenDigitCount) "
                              "SELECT ? + i, %3, ?, 'name', ? FROM n")
                   .arg(QLatin1String(table), QLatin1String(prefix)));
  c.execute(insert.arg(QStringLiteral("CAST(1000 + i AS TEXT)")),
            {DbValue(kGroups - 1), DbValue(firstNum), DbValue(1), DbValue(1)});
  c.execute(insert.arg(QStringLiteral("CAST(1000 + i / 9 AS TEXT) || CAST(1 + i % 9 AS TEXT)")),
            {DbValue(kGroups * kLeavesPerGroup - 1), DbValue(firstNum + kGroups), DbValue(2), DbValue(0)});
}

// The account and detail trees, the 20 details of the account twin's
// columns, the sets of the groups and the lines.
TSets seed(DbConnection& c, TDateTime start) {
  const int firstArt = SeedVouchers(c, start, kVouchers);
  seedTree(c, "_Accs", "acc_", 1);
  for (int n = 0; n < kDets; ++n)
    c.execute(QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
                             "values (?, ?, 1, 'det', 0)"),
              {DbValue(n + 1), DbValue(detCode(n))});
  seedTree(c, "_Dets", "det_", kDets + 1);
  auto first = [&](const char* sql) { return c.scalar(QString::fromLatin1(sql)).toInt(); };
  const int firstDet = first("select min(det_Key) from _Dets");
  const int firstLeaf = first("select min(acc_Key) from _Accs where acc_Level = 2");
  const int firstGroup = first("select min(acc_Key) from _Accs where acc_Level = 1");
  const int firstDetLeaf = first("select min(det_Key) from _Dets where det_Level = 2");
  const int firstDetGroup = first("select min(det_Key) from _Dets where det_Level = 1 and det_ChildrenDigitCount = 1");
  TSets sets;
  c.execute(QStringLiteral("insert into _AccSets (as_Name, as_Order) values ('bench', 1)"));
  sets.Accs = first("select max(as_Key) from _AccSets");
  c.execute(numbered(QStringLiteral(
                "INSERT INTO _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) SELECT ?, ? + i, i + 1 FROM n")),
            {DbValue(kGroups - 1), DbValue(sets.Accs), DbValue(firstGroup)});
  c.execute(QStringLiteral("insert into _DetSets (ds_Name, ds_Order) values ('bench', 1)"));
  sets.Dets = first("select max(ds_Key) from _DetSets");
  c.execute(numbered(QStringLiteral(
                "INSERT INTO _DetSetLines (dsl_SetKey, dsl_DetKey, dsl_Order) SELECT ?, ? + i, i + 1 FROM n")),
            {DbValue(kGroups - 1), DbValue(sets.Dets), DbValue(firstDetGroup)});
  const int perVoucher = kLines / kVouchers, leaves = kGroups * kLeavesPerGroup;
  c.execute(numbered(QStringLiteral(
                "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Deb, tr_Cre) "
                "SELECT ? + i / ?, 1024 * (1 + i % ?), ? + i % ?, ? + i % ?, ? + (i / 3) % ?, "
                "CASE WHEN i % 3 = 0 THEN 0 ELSE 10000 + i % 97 END, CASE WHEN i % 3 = 0 THEN 7000 ELSE 0 END FROM n")),
            {DbValue(kLines - 1), DbValue(firstArt), DbValue(perVoucher), DbValue(perVoucher), DbValue(firstLeaf),
             DbValue(leaves), DbValue(firstDet), DbValue(kDets), DbValue(firstDetLeaf), DbValue(leaves)});
  return sets;
}

// A stored screen design of a twin: the member's code, the turnover, and
// `columns` placed columns.
int design(DbConnection& c, bool detail, int columns) {
  QString items =
      QStringLiteral("item\n _FieldName = '%1'\nend\nitem\n _FieldName = '%2'\nend\n")
          .arg(QLatin1String(detail ? "dsd_DetCode" : "asd_AccCode"), QLatin1String(detail ? "bal_Deb_D" : "asd_Deb"));
  for (int n = 0; n < columns; ++n)
    items += QStringLiteral("item\n _FieldName = '%1'\n XMLData = '<_VQXML XMLFieldKind=\"0\" XMLCode=\"%2\"/>'\nend\n")
                 .arg(QLatin1String(kFields[n % 4]), detail ? accPrefix(n) : detCode(n));
  const QString det = QStringLiteral(
                          "object Det: TZfdFrame\n object grd_Lines: TZfdDBGrid\n  DataSetDef = "
                          "SetAnalysisDD_DM.%1\n  Columns = <\n%2>\n end\nend\n")
                          .arg(QLatin1String(detail ? "dsd_DetSetAcc" : "dsd_AccSetDet"), items.trimmed());
  c.execute(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_FormDfm, fd_DetDfm) values (?, ?, ?, ?)"),
            {DbValue(QStringLiteral("bench")), DbValue(detail ? DetSetAccKind : AccSetDetKind),
             DbValue(QStringLiteral("object F: TZfdForm\nend\n")), DbValue(det)});
  return c.scalar(QStringLiteral("select max(fd_Num) from _FormDef")).toInt();
}

// The report on the set over the seed's year: the account twin at detail
// level 1, the detail twin at all five levels.
TBaseSetAnalysisCDSFrame* openOn(bool detail, int setKey, int zfdNum, TDateTime start) {
  TBaseSetAnalysisCDSFrame* f =
      detail ? static_cast<TBaseSetAnalysisCDSFrame*>(Create<TDetSetAccCDSFrame>()) : Create<TAccSetDetCDSFrame>();
  TBaseSetAnalysisParams& p = f->SetParams();
  p.ZfdNum = zfdNum;
  if (auto* a = dynamic_cast<TAccSetDetParams*>(&p))
    a->DetLevels = 1;
  p.ArtParams().SetupForSW(0, true, 15, 15, 0, true, 0, 0, 0, 0);
  if (detail)
    p.ArtParams().DetLevels = 31;
  p.ArtParams().PeriodKind = 4;
  p.ArtParams().FromDate = start;
  p.ArtParams().ToDate = start + 364;
  p.MasterParams().SetSetKey(setKey);
  f->RunReport(false, false);
  QCoreApplication::processEvents();
  return f;
}

// "code begins with member", as a range over the code index and an exact
// test.
QString prefixOf(const QString& code, const QString& member) {
  return QStringLiteral("(%1 >= %2 and %1 < %2 + '%3' and left(%1, len(%2)) = %2)")
      .arg(code, member, QString::fromUcs4(U"\U0010FFFF", 1));
}

// The set's members m, one row for each code u a member covers, with u's
// key as m_Under: a range over the code index finds u, and the exact test of
// the prefix follows as two comparisons.
QString membersOf(bool detail) {
  const QLatin1String tree(detail ? "det" : "acc"), lines(detail ? "dsl" : "asl");
  return QStringLiteral("select m.*, %2_Order as dsl_Order, u.%1_Key as m_Under from %3 inner join %4 m on "
                        "%2_%5Key = m.%1_Key inner join %4 u on u.%1_Code >= m.%1_Code and u.%1_Code < m.%1_Code + "
                        "'%6' and left(u.%1_Code, len(m.%1_Code)) >= m.%1_Code and left(u.%1_Code, len(m.%1_Code)) "
                        "<= m.%1_Code where %2_SetKey = ?")
      .arg(tree, lines, QLatin1String(detail ? "_DetSetLines" : "_AccSetLines"),
           QLatin1String(detail ? "_Dets" : "_Accs"), QLatin1String(detail ? "Det" : "Acc"),
           QString::fromUcs4(U"\U0010FFFF", 1));
}

// The report's rows straight from the tables: the same members, sums and
// column numbers, written by hand. The lines of the codes the members cover
// are summed by account and detail keys first; the sums are numbered and
// meet the members by key. A sum of the detail twin counts once for a
// member, through the first level whose detail the member covers.
int bare(DbConnection& c, bool detail, int setKey, TDateTime start) {
  QString colNums, sums;
  for (int f = 0; f < 4; ++f) {
    QString clauses;
    for (int n = f; n < kDets; n += 4)
      clauses += QStringLiteral(" when %1 like '%2%' then %3")
                     .arg(QLatin1String(detail ? "ac.acc_Code" : "d1.det_Code"), detail ? accPrefix(n) : detCode(n))
                     .arg(n / 4);
    colNums += QStringLiteral(", c%1 = (case%2 else null end)").arg(f).arg(clauses);
  }
  for (int n = 0; n < kDets; ++n)
    sums += QStringLiteral(", Sum(case when c%1 = %2 then %3 else 0 end)")
                .arg(n % 4)
                .arg(n / 4)
                .arg(QLatin1String(kAmounts[n % 4]));
  const int levels = detail ? 5 : 1;
  QString keys, dets, covered, members, source, tie;
  for (int n = 1; n <= levels; ++n) {
    keys += QStringLiteral("tr_Det%1Key, ").arg(n);
    dets += QStringLiteral(" left outer join _Dets d%1 on s.tr_Det%1Key = d%1.det_Key").arg(n);
  }
  keys += QStringLiteral("tr_AccKey");
  if (detail) {
    QString rows, first;
    for (int n = 1; n <= levels; ++n) {
      covered += QStringLiteral("%1tr_Det%2Key in (select m_Under from m)").arg(n > 1 ? " or " : "").arg(n);
      rows +=
          QStringLiteral("%1select s.*, %2 as lv, s.tr_Det%2Key as k from s").arg(n > 1 ? " union all " : "").arg(n);
      first +=
          QStringLiteral(" when s.lv = %1 then 1 when %2 then 0")
              .arg(QString::number(n), prefixOf(QStringLiteral("d%1.det_Code").arg(n), QStringLiteral("a.det_Code")));
    }
    members = QStringLiteral("(%1) s inner join m a on s.k = a.m_Under").arg(rows);
    tie = QStringLiteral(" where (case%1 else 0 end) <> 0").arg(first);
    source = QStringLiteral("X.det_Key, X.det_Code, X.det_Name");
  } else {
    // The covered accounts read apart from the `with` part, which is then
    // read once: PostgreSQL can sum the lines in parallel, as the report does.
    covered = QStringLiteral("tr_AccKey in (select mc.m_Under from (%1) mc)").arg(membersOf(false));
    members = QStringLiteral("s inner join m a on s.tr_AccKey = a.m_Under");
    source = QStringLiteral("X.acc_Key, X.acc_Code, X.acc_Name");
  }
  const QString sql =
      QStringLiteral(
          "with m as (%1), s as (select %2, Sum(tr_Deb) as tr_Deb, Sum(tr_Cre) as tr_Cre from _Transes inner join "
          "_Arts on +tr_ArtKey = art_Key where (%3) and art_Date >= ? and art_Date <= ? group by %2) select %4, "
          "Sum(tr_Deb), Sum(tr_Cre)%5 from (select top 2147483647 a.*%6, tr_Deb, tr_Cre from %7 inner join _Accs "
          "ac on s.tr_AccKey = ac.acc_Key%8%9) X group by %4, X.dsl_Order order by X.dsl_Order")
          .arg(membersOf(detail), keys, covered, source, sums, colNums, members, dets, tie);
  QVector<DbValue> params{DbValue(setKey)};
  if (!detail)
    params.push_back(DbValue(setKey));
  params.push_back(DbValue::fromDateTime(start));
  params.push_back(DbValue::fromDateTime(start + 364));
  auto rows = c.query(c.dialect().translate(sql), params);
  int n = 0;
  while (rows->next())
    ++n;
  return n;
}

void print(const QString& name, const char* twin, const TFigures& f) {
  const double bare = f.Report / f.Bare, columns = f.Report / f.NoColumns;
  std::printf(
      "%-10s %s, 200 members, 1,000,000 lines, 20 columns %9.2f ms  bare statement %9.2f ms  "
      "ratio %.2f (goal <= 1.3) %s\n",
      qPrintable(name), twin, f.Report, f.Bare, bare, bare <= 1.3 ? "met" : "MISSED");
  std::printf("%-10s %s without columns %9.2f ms  ratio %.2f (goal <= 1.5) %s; rows %d, %d, bare %d\n",
              qPrintable(name), twin, f.NoColumns, columns, columns <= 1.5 ? "met" : "MISSED", f.Members,
              f.NoColumnRows, f.BareRows);
  std::fflush(stdout);
}

void measure(const DbServerConfig& cfg, DbBackend backend, const QString& name) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  TSets sets;
  int forms[2][2] = {};
  SeedInOneGo(c, backend, [&] {
    sets = seed(c, start);
    for (int detail = 0; detail < 2; ++detail) {
      forms[detail][0] = design(c, detail, 20);
      forms[detail][1] = design(c, detail, 0);
    }
  });
  if (backend == DbBackend::SQLite)
    c.executeBatch(QStringLiteral("PRAGMA analysis_limit = 1000; ANALYZE"));
  bench.Login();
  for (const bool detail : {false, true}) {
    const int set = detail ? sets.Dets : sets.Accs;
    auto report = [&](int zfd) {
      TBaseSetAnalysisCDSFrame* f = openOn(detail, set, zfd, start);
      const int n = f->LinesCDS()->RecordCount();
      f->Free();
      return n;
    };
    // The three sides in every round, each round starting from the next
    // side, so that a load changing during the run weighs on all three.
    int round = 0;
    const std::function<TFigures()> once = [&] {
      TFigures f;
      for (int i = 0; i < 3; ++i) {
        const auto t = std::chrono::steady_clock::now();
        switch ((round + i) % 3) {
          case 0:
            f.Members = report(forms[detail][0]);
            f.Report = MsSince(t);
            break;
          case 1:
            f.NoColumnRows = report(forms[detail][1]);
            f.NoColumns = MsSince(t);
            break;
          default: f.BareRows = bare(c, detail, set, start); f.Bare = MsSince(t);
        }
      }
      ++round;
      return f;
    };
    const TFigures out = MedianRunOf(kWarmUps, kRuns, once, {&TFigures::Report, &TFigures::NoColumns, &TFigures::Bare});
    print(name, detail ? "detail-set analysis" : "set analysis", out);
  }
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
      measure);
}
