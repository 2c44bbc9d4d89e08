// Pricing marked incoming lines at one fixed unit price, as the line
// list's run does it (TInvMultiTransPriceMngr::PriceLine: the lock test and
// request 331 per line), over HTTP through the endpoint vivur-server serves
// and in process, on both backends: 1,000 lines against 100, in draft
// receipt sheets of 10 lines. Goal: the 1,000 within 12 times the 100 over
// HTTP; the figures also give the statements every connection ran per line
// (fixed whatever the count).
// Usage: inventory_documents_ui_bench_MultiTransPriceBench. PostgreSQL runs
// when VIVUR_PG_HOST names a server (scripts/test-services.sh start).
#include "ui/framework/bench/BenchRoads.h"
#include "ui/framework/bench/ReportBench.h"

#include "inventory/documents/MultiTransPriceRequests.h"
#include "inventory/documents/ui/InvMultiTransPriceMngr.h"
#include "inventory/documents/ui/bench/InvBenchSeed.h"
#include "platform/db/DbStatementWatch.h"
#include "platform/testkit/BenchFigures.h"

#include <atomic>
#include <cstdio>

namespace {

// Both counts are multiples of kPerSheet, because seed turns a count into sheets by integer
// division: 100 lines make 10 sheets and 1,000 make 100, while 105 would also make 10 and leave
// five lines unseeded.
constexpr int kFew = 100, kMany = 1000, kPerSheet = 10;

// Draft receipt sheets of 10 lines of one goods item each, dated in the
// current fiscal year; the manager's lines, in sheet order.
std::vector<TMultiPriceLine> seed(DbConnection& c, int lines, int firstNum) {
  const int sheets = lines / kPerSheet;
  c.beginTransaction();
  // measure seeds twice on one connection, so these shared rows go in only while _Stocks is empty.
  // The second call reuses them, and the lookups below find the same keys both times.
  if (scalarInt(c, "select count(*) from _Stocks") == 0) {
    c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
    c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (1, 'stock'), (2, 'vendor')"));
    c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 'one')"));
    c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'centre')"));
    c.execute(QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'receipt', 0)"));
    c.execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (1, 'p', 3)"));
    c.execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_FinPatKey) select '1', 'good', min(mfp_Key) "
                             "from _MatFinPats"));
  }
  // The database assigns the keys, so they are read back. The accounts are looked up by number
  // because there are two of them; the other tables take their lowest key.
  const int dept = scalarInt(c, "select min(dpt_Num) from _Depts");
  const int stockAcc = scalarInt(c, "select acc_Key from _Accs where acc_Num = 1");
  const int vendorAcc = scalarInt(c, "select acc_Key from _Accs where acc_Num = 2");
  const int stock = scalarInt(c, "select min(st_Key) from _Stocks");
  const int center = scalarInt(c, "select min(ic_Key) from _InvCenters");
  const int kind = scalarInt(c, "select min(iak_Key) from _InvArtKinds");
  const int mat = scalarInt(c, "select min(mat_Key) from _Mats");
  std::vector<TMultiPriceLine> out;
  for (int s = 0; s < sheets; ++s) {
    const int num = firstNum + s;
    DbCommand art(c, QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, "
                                    "art_Kind, art_State, art_Version) values (?, ?, ?, ?, 2, 0, 0, 1) "
                                    "returning art_Key"));
    art.bindAll({DbValue(num), DbValue(num), DbValue::fromDateTime(EncodeDate(2024, 4, 1)), DbValue(dept)});
    const int artKey = int(art.executeReturningKey());
    c.execute(QStringLiteral("insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, "
                             "iart_InvCenterKey, iart_Series, iart_Num) values (?, ?, ?, ?, 1, ?)"),
              {DbValue(artKey), DbValue(kind), DbValue(stock), DbValue(center), DbValue(num)});
    // One vendor transaction stands for the whole sheet, with tr_InvKind 0; the goods lines below
    // are posted to the stock account with tr_InvKind 1.
    c.execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_AccKey, tr_InvKind, tr_OwnerSW, "
                             "tr_Deb, tr_Cre) values (?, ?, ?, 0, 2, 0, 0)"),
              {DbValue(artKey), DbValue(artKey), DbValue(vendorAcc)});
    for (int i = 0; i < kPerSheet; ++i) {
      // Each goods line is two rows, and this one must be written first because its returned key
      // becomes itr_TransKey of the second.
      DbCommand tr(c, QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_InvKind, tr_OwnerSW, tr_Deb, "
                                     "tr_Cre) values (?, ?, 1, 2, 0, 0) returning tr_Key"));
      tr.bindAll({DbValue(artKey), DbValue(stockAcc)});
      const int trans = int(tr.executeReturningKey());
      DbCommand itr(c, QStringLiteral("insert into _InvTranses (itr_ArtKey, itr_TransKey, itr_Order, itr_Date, "
                                      "itr_TransKind, itr_MatKey, itr_StockKey, itr_InvCenterKey, itr_Amount, "
                                      "itr_Price, itr_OppKind, itr_EstimatedPrice) values (?, ?, ?, ?, 0, ?, ?, ?, "
                                      "?, 0, 1, 0) returning itr_Key"));
      // Within a sheet the order values run 1024, 2048 up to 10240 and the amounts 1 to 10. The
      // price columns start at 0, so the lines hold no price before the first run.
      itr.bindAll({DbValue(artKey), DbValue(trans), DbValue((i + 1) * 1024),
                   DbValue::fromDateTime(EncodeDate(2024, 4, 1)), DbValue(mat), DbValue(stock), DbValue(center),
                   DbValue(Currency(i + 1))});
      TMultiPriceLine l;
      l.Key = int(itr.executeReturningKey());
      l.ArtKey = artKey;
      l.MatKey = mat;
      l.ArtNum = l.ArtNumInDept = l.Num = num;
      l.Series = 1;
      l.Date = EncodeDate(2024, 4, 1);
      out.push_back(l);
    }
  }
  // The rows must be committed before any pricing, since another connection cannot see them until
  // then.
  c.commit();
  return out;
}

// The result of one run. Priced is the manager's own count, not the size of the list, so a run
// that stopped early shows in the printed line count.
struct TPricing {
  double Ms = 0;
  int Priced = 0;
  int64_t Statements = 0;
};

// A running total over all statements watched, never reset. It is atomic so that increments from
// several threads are not lost.
std::atomic<int64_t> statements{0};

// Prices the lines one by one with a fresh manager and stops at the first line PriceLine refuses;
// the time and statements then cover only the lines tried.
TPricing price(const std::vector<TMultiPriceLine>& lines, int unitPrice) {
  TInvMultiTransPriceMngr m(nullptr);
  m.Kind = MultiTransPriceRequests::mpkFixedUnitPrice;
  m.Price = Currency(unitPrice);
  // Seeding, login and earlier runs have already moved the counter, so only the difference from
  // this value belongs to the run.
  const int64_t before = statements.load();
  const auto start = std::chrono::steady_clock::now();
  for (const TMultiPriceLine& l : lines)
    if (!m.PriceLine(l))
      break;
  TPricing r;
  r.Ms = MsSince(start);
  r.Priced = m.Priced;
  r.Statements = statements.load() - before;
  return r;
}

void measure(const DbServerConfig& cfg, const QString& name) {
  TBenchRoads roads(cfg);
  // Full use of the inventory module for the benchmark's user.
  roads.Conn().execute(QStringLiteral("update _Users set u_SWCtrl2 = 3"));
  // The version moves together with the rights change above, and both are written before the first
  // Login below.
  roads.Conn().execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  const std::vector<TMultiPriceLine> few = seed(roads.Conn(), kFew, 1);
  // The first number is 1 + 100 / 10 = 11, so these sheets take 11 to 110 and do not collide with
  // 1 to 10 of the smaller seed.
  const std::vector<TMultiPriceLine> many = seed(roads.Conn(), kMany, 1 + kFew / kPerSheet);
  for (TBenchRoad road : {TBenchRoad::Http, TBenchRoad::Local}) {
    // price is not told which road to use, so the login has to come before the runs it applies to.
    roads.Login(road);
    // A warm-up over the first sheet, then each count at a new price.
    price({few.begin(), few.begin() + kPerSheet}, 5);
    const TPricing a = price(few, 7);
    const TPricing b = price(many, 9);
    // The max keeps a run that priced nothing from dividing by zero. Statements a line is an
    // integer division, so 1,005 statements over 100 lines print as 10 and a few one-off
    // statements vanish from the figure.
    std::printf("%-10s %-10s %5d lines %9.1f ms (%5.2f ms a line, %lld statements a line)\n", qPrintable(name),
                BenchRoadName(road), a.Priced, a.Ms, a.Ms / std::max(1, a.Priced),
                static_cast<long long>(a.Statements / std::max(1, a.Priced)));
    // The ratio compares total times, not times per line: ten times the lines at a constant cost
    // gives about 10, so the goal of 12 leaves some room for growth. It is only printed; missing
    // it does not change the exit code here.
    std::printf("%-10s %-10s %5d lines %9.1f ms (%5.2f ms a line, %lld statements a line) ratio %.2f (goal 12)\n",
                qPrintable(name), BenchRoadName(road), b.Priced, b.Ms, b.Ms / std::max(1, b.Priced),
                static_cast<long long>(b.Statements / std::max(1, b.Priced)), b.Ms / std::max(0.001, a.Ms));
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The watch ignores the statement's text and values and only counts. It is installed before the
  // bench starts, so the counter is already running when price takes its first reading.
  SetDbStatementWatch([](const QString&, const QVector<DbValue>&) { ++statements; });
  return RunReportBench(
      argc, argv, [] {}, [](const DbServerConfig& cfg, DbBackend, const QString& name) { measure(cfg, name); });
}
