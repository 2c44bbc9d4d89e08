// The accounting voucher list's first page (kinds and states all, the
// current fiscal year, ordered by date and number) with its line counts and
// sums, over 100,000 vouchers of 1,000,000 lines against 1,000 vouchers of
// 10,000 lines, on both backends. The statement is the one the list's
// definition makes (the headers joined to the _ATSSQ sub-select of
// TArtBaseDD_DM::LineCountJoinSQL, the provider's translation, the list's
// row limit), run on the database. Goal: the large books within 1.5 times
// the small. Each figure is the median of several runs after a warm-up.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/vouchers/ui/ArtBaseDD_DM.h"
#include "accounting/vouchers/ui/ArtListParams.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int kLinesPerArt = 10;
constexpr int kWarmUps = 1, kRuns = 5;
// The grid's first page, and the most the list fetches.
constexpr int kPage = 100, kFetch = 8000;

const QString kFY = QStringLiteral("art_Date >= '2024-01-01' and art_Date < '2025-01-01'");

// n vouchers of one year in department 1, ten lines each, set-based.
void seed(DbConnection& c, int n) {
  if (c.backend() == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("set statement_timeout = 0"));  // the large books take longer than a test's statement
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (1, 'cash')"));
  const bool pg = c.backend() == DbBackend::PostgreSQL;
  const QString numbers =
      pg ? QStringLiteral("select g as n from generate_series(1, %1) g").arg(n)
         : QStringLiteral(
               "with recursive s(n) as (select 1 union all select n + 1 from s where n < %1) select n from s")
               .arg(n);
  const QString day =
      pg ? QStringLiteral("timestamp '2024-01-01' + ((n - 1) * 360 / %1) * interval '1 day'").arg(n)
         : QStringLiteral("strftime('%Y-%m-%d 00:00:00.000', '2024-01-01', '+' || ((n - 1) * 360 / %1) || ' days')")
               .arg(n);
  c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                           "select n, n, %1, (select min(dpt_Num) from _Depts), 1 + n %% 3 from (%2) q")
                .arg(day, numbers)
                .replace(QStringLiteral("%%"), QStringLiteral("%")));
  c.execute(
      QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                     "select art_Key, l.n * 1024, (select min(acc_Key) from _Accs), l.n * 100, 0 from _Arts, (%1) l")
          .arg(pg ? QStringLiteral("select g as n from generate_series(1, %1) g").arg(kLinesPerArt)
                  : QStringLiteral(
                        "with recursive s(n) as (select 1 union all select n + 1 from s where n < %1) select n from s")
                        .arg(kLinesPerArt)));
  c.execute(QStringLiteral("analyze"));
}

// The list's statement for its first `rows` rows.
QString listSql(DbConnection& c, int rows) {
  TArtListParams p;
  p.AllDepts = true;
  p.StatesMask = 15;
  const QString own = p.BaseWhere(c.dialect(), kFY, TArtListParams::ForList);
  const QString select = QStringLiteral(
                             "select art_Key, art_Num, art_NumInDept, art_Date, art_Desc, art_State, dpt_Name, "
                             "IsNull(ATSCount, 0) as art_ATSCount, art_ATSDeb, art_ATSCre from _Arts "
                             "inner join _Depts on art_Dept = dpt_Num left outer join %1 on art_Key = ATSKey "
                             "where %2 order by art_Date, art_Num")
                             .arg(TArtBaseDD_DM::LineCountJoinSQL(0, own), own);
  return c.dialect().selectTop(c.dialect().translate(select), rows);
}

double timeList(DbConnection& c, int rows, int& read) {
  const QString sql = listSql(c, rows);
  std::vector<double> runs;
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    auto cur = c.query(sql);
    read = 0;
    while (cur->next())
      ++read;
    cur.reset();
    if (i >= kWarmUps)
      runs.push_back(MsSince(start));
  }
  return Median(runs);
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QCoreApplication qapp(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // An argument "sqlite" or "pg" runs that backend only.
  const QString only = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    if (!only.isEmpty() && only != (b == DbBackend::PostgreSQL ? QStringLiteral("pg") : QStringLiteral("sqlite")))
      continue;
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    double page[2] = {}, fetch[2] = {};
    int pageRows[2] = {}, fetchRows[2] = {};
    const int sizes[2] = {1000, 100000};
    for (int i = 0; i < 2; ++i) {
      TBenchApp bench(*cfg);
      const auto start = std::chrono::steady_clock::now();
      seed(bench.Conn(), sizes[i]);
      std::printf("%-10s seeded %d vouchers, %d lines in %.0f ms\n", qPrintable(DbTesting::backendName(b)), sizes[i],
                  sizes[i] * kLinesPerArt, MsSince(start));
      page[i] = timeList(bench.Conn(), kPage, pageRows[i]);
      // VIVUR_BENCH_PLAN=1 prints the plan of the large books' first page.
      if (i == 1 && qEnvironmentVariableIsSet("VIVUR_BENCH_PLAN")) {
        auto cur = bench.Conn().query(
            (b == DbBackend::PostgreSQL ? QStringLiteral("explain analyze ") : QStringLiteral("explain query plan ")) +
            listSql(bench.Conn(), kPage));
        while (cur->next())
          std::printf("  %s\n", qPrintable(cur->value(b == DbBackend::PostgreSQL ? 0 : 3).toString()));
      }
      fetch[i] = timeList(bench.Conn(), kFetch, fetchRows[i]);
    }
    std::printf("%-10s first page (%d rows): %.2f ms small, %.2f ms large, ratio %.2f (goal 1.5)\n",
                qPrintable(DbTesting::backendName(b)), kPage, page[0], page[1], page[1] / page[0]);
    std::printf("%-10s whole fetch: %.2f ms for %d rows small, %.2f ms for %d rows large\n",
                qPrintable(DbTesting::backendName(b)), fetch[0], fetchRows[0], fetch[1], fetchRows[1]);
  }
  return 0;
}
