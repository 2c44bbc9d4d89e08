// The automatic batch choice's batch list over a year of 200,000 lines of
// 2,000 goods in one warehouse, each goods item in ten batches: the list of
// one goods item read as the choice reads it (its definition with the
// goods, warehouse and dates as parameters, through the in-process server
// and its data packet into the client dataset), against the bare grouped
// sum of the same goods and warehouse run on the same database. Goal: the
// list within 1.3 times the bare sum. Beside them the floor: the statement
// the list needs (the batches with their remainders, the positive ones, in
// expiry order) sent bare through the same road, client to server to
// database and back, and that statement alone on the database. Each figure
// is the median of the rounds after a warm-up, the list and its floor in
// turns first; one run per backend.
// Usage: inventory_documents_ui_bench_AutoBatchBench [lines] [rounds]
// (default 200000 25). PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start).
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/bench/InvBenchSeed.h"
#include "inventory/documents/ui/tests/sheetdefs/SheetDefModules.h"
#include "platform/db/DbStatementWatch.h"
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "client/SysInf.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"

#include <QApplication>
#include <cstdio>
#include <vector>

namespace {

constexpr int kGoods = 2000, kLinesPerSheet = 50, kBatchesPerGoods = 10, kWarmUps = 1;

// Receipts of 30 and, every fifth line, an issue of 10, of the goods in
// turn and of one of their ten batches.
void seed(DbConnection& c, int lines) {
  const int sheets = lines / kLinesPerSheet;
  const int timeout = c.commandTimeout();
  c.setCommandTimeout(0);
  if (c.backend() == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("set statement_timeout = 0"));
  c.beginTransaction();
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (1, '1', 'a', 1)"));
  c.execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (1, 'u')"));
  c.execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'p')"));
  c.execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey, mat_BatchBased) select "
                           "cast(10000 + x as varchar(10)), 'goods', (select max(ut_Num) from _Units), (select "
                           "max(mfp_Key) from _MatFinPats), 1 from (%1) n")
                .arg(series(c, kGoods)));
  c.execute(QStringLiteral("insert into _InvBatches (ib_Code, ib_Date, ib_Name) select x + 1, %1, 'b' from (%2) n")
                .arg(sheetDay(c, 1), series(c, kBatchesPerGoods)));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 's')"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
  c.execute(QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name) values (1, 'k')"));
  c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) select x + 1, x + 1, %1, "
                           "(select min(dpt_Num) from _Depts) from (%2) n order by x")
                .arg(sheetDay(c, sheets), series(c, sheets)));
  const int firstArt = scalarInt(c, "select min(art_Key) from _Arts");
  const int firstMat = scalarInt(c, "select min(mat_Key) from _Mats");
  const int firstBatch = scalarInt(c, "select min(ib_Key) from _InvBatches");
  c.execute(
      QStringLiteral("insert into _InvArts (iart_InvArtKindKey, iart_StockKey, iart_ArtKey, iart_Series, iart_Num) "
                     "select (select min(iak_Key) from _InvArtKinds), (select min(st_Key) from _Stocks), art_Key, 1, "
                     "art_Num from _Arts"));
  c.execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_InvKind, tr_OrgArtKey) "
                           "select %1 + x / %2, (select min(acc_Key) from _Accs), x % %2, 0, 1, %1 + x / %2 from (%3) "
                           "n order by x")
                .arg(firstArt)
                .arg(kLinesPerSheet)
                .arg(series(c, lines)));
  c.execute(QStringLiteral(
                "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, itr_MatKey, "
                "itr_InvBatchKey, itr_StockKey, itr_InvCenterKey, itr_Amount, itr_Price, itr_OppKind) select tr_Key, "
                "tr_ArtKey, art_Date, tr_Order, case when tr_Key % 5 = 0 then 6 else 0 end, %1 + (tr_Key % %2), %3 + "
                "((tr_Key / %2) % %4), (select min(st_Key) from _Stocks), (select min(ic_Key) from _InvCenters), "
                "case when tr_Key % 5 = 0 then 100000 else 300000 end, 0, 1 from _Transes inner join _Arts on "
                "art_Key = tr_ArtKey order by tr_Key")
                .arg(firstMat)
                .arg(kGoods)
                .arg(firstBatch)
                .arg(kBatchesPerGoods));
  c.commit();
  c.execute(QStringLiteral("analyze"));
  c.setCommandTimeout(timeout);
}

struct Read {
  double Ms = 0;
  int Rows = 0;
};

// The list's values in the order of its statement: the goods, the
// warehouse, the year's start, the sheet date, and the sheet date again for
// the expiry order.
void addValues(TParams& params, int mat, int stock, TDateTime from, TDateTime to) {
  int n = 0;
  const auto add = [&](TFieldType type, const QVariant& v) {
    params.CreateParam(type, QStringLiteral("P%1").arg(++n)).Value = v;
  };
  add(TFieldType::ftInteger, mat);
  add(TFieldType::ftInteger, stock);
  add(TFieldType::ftDateTime, double(from));
  add(TFieldType::ftDateTime, double(to));
  add(TFieldType::ftDateTime, double(to));
}

// The batch list of one goods item as the choice reads it: its definition,
// the goods, warehouse and year up to the sheet date as parameters, the
// issues' expiry order.
Read readList(TAccCltApp* app, int mat, int stock, TDateTime from, TDateTime to) {
  const auto start = std::chrono::steady_clock::now();
  TDynamicCDS ds;
  ds.SetDataDef(RequireInvArtsDD().dd_AutoBatch);
  ds.ProviderName = QString::fromLatin1(TheDSPName);
  ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
  ds.Host = app;
  TDataSetDef* def = ds.GetDataSetDef();
  def->FindField(QStringLiteral("ib_Unit"))->SQLExpr = QStringLiteral("cast(1 as integer)");
  def->WhereClause = QStringLiteral("(itr_MatKey = ?) and (itr_StockKey = ?) and (art_Date >= ?) and (art_Date <= ?)");
  def->OrderByClause = QStringLiteral(
      "(case when ib_ExpireDate >= ? then 0 when ib_ExpireDate is null then 1 else 2 end), ib_ExpireDate, ib_Date, "
      "ib_Code");
  addValues(ds.Params(), mat, stock, from, to);
  ds.OpenOrCreate();
  Read r;
  r.Rows = ds.RecordCount();
  r.Ms = MsSince(start);
  return r;
}

// The floor: the statement the list needs, its rows and order, written
// out and sent bare through the same road (client, server, database and
// back into a client dataset) with the same values as parameters.
Read readFloor(TDynamicCDS& host, int mat, int stock, TDateTime from, TDateTime to) {
  static const QString sql = QStringLiteral(
      "select ib_Key, ib_Code, ib_Date, ib_Name, ib_ExpireDate, ib_Rem = Sum(zsf_SignedAmount(itr_TransKind, "
      "itr_Amount)), ib_Amount = cast(0 as money), ib_Unit = cast(1 as integer) from _InvBatches inner join "
      "_InvTranses on itr_InvBatchKey = ib_Key inner join _Arts on itr_ArtKey = art_Key where (itr_MatKey = ?) and "
      "(itr_StockKey = ?) and (art_Date >= ?) and (art_Date <= ?) group by ib_Key, ib_Code, ib_Date, ib_Name, "
      "ib_ExpireDate having Sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) > 0 order by (case when ib_ExpireDate "
      ">= ? then 0 when ib_ExpireDate is null then 1 else 2 end), ib_ExpireDate, ib_Date, ib_Code");
  const auto start = std::chrono::steady_clock::now();
  TParams params;
  addValues(params, mat, stock, from, to);
  TClientDataSet rows;
  host.ExecStaticSQL(sql, &rows, &params, {QStringLiteral("ib_Rem"), QStringLiteral("ib_Amount")});
  Read r;
  r.Rows = rows.RecordCount();
  r.Ms = MsSince(start);
  return r;
}

// A statement run on the benchmark's own connection, its rows stepped
// through: what the database alone takes.
Read readStatement(DbConnection& c, const QString& sql, const QVector<DbValue>& values) {
  const auto start = std::chrono::steady_clock::now();
  auto cur = c.query(sql, values);
  Read r;
  while (cur->next())
    ++r.Rows;
  cur.reset();
  r.Ms = MsSince(start);
  return r;
}

Read readBare(DbConnection& c, int mat, int stock, TDateTime from, TDateTime to) {
  const auto start = std::chrono::steady_clock::now();
  auto cur = c.query(QStringLiteral("select itr_InvBatchKey, sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) from "
                                    "_InvTranses inner join _Arts on itr_ArtKey = art_Key where itr_MatKey = ? and "
                                    "itr_StockKey = ? and art_Date >= ? and art_Date <= ? and itr_InvBatchKey is not "
                                    "null group by itr_InvBatchKey"),
                     {DbValue(mat), DbValue(stock), DbValue::fromDateTime(from), DbValue::fromDateTime(to)});
  Read r;
  while (cur->next())
    ++r.Rows;
  cur.reset();
  r.Ms = MsSince(start);
  return r;
}

void measure(const DbServerConfig& cfg, const QString& name, int lines, int rounds) {
  TBenchApp bench(cfg);
  const auto seeded = std::chrono::steady_clock::now();
  seed(bench.Conn(), lines);
  std::printf("%-10s seeded %d lines of %d goods in %.0f ms\n", qPrintable(name), lines, kGoods, MsSince(seeded));
  // The benchmark's connection keeps its statements prepared: after five
  // runs PostgreSQL would read the bare ones by a plan made for any values,
  // a scan of every line, where the server's reads plan for their values.
  // The bare side plans for its values too.
  if (bench.Conn().backend() == DbBackend::PostgreSQL)
    bench.Conn().execute(QStringLiteral("set plan_cache_mode = force_custom_plan"));
  TAccCltApp* app = bench.Login();
  const TDateTime from = app->SysInf().GetFiscalYearStartOf(EncodeDate(2024, 6, 1));
  const TDateTime to = EncodeDate(2025, 3, 1);
  const int mat = scalarInt(bench.Conn(), "select min(mat_Key) from _Mats") + 7;
  const int stock = scalarInt(bench.Conn(), "select min(st_Key) from _Stocks");
  // The statement the server runs for the list, as it ran it.
  QString listSql;
  QVector<DbValue> listValues;
  SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>& values) {
    if (sql.contains(QLatin1String("_InvBatches")) && sql.size() > listSql.size()) {
      listSql = sql;
      listValues = values;
    }
  });
  readList(app, mat, stock, from, to);
  SetDbStatementWatch({});
  if (qEnvironmentVariableIsSet("VIVUR_BENCH_SQL"))
    std::printf("%s\n", qPrintable(listSql));
  if (listSql.isEmpty())
    throw Exception(QStringLiteral("the list's statement was not seen"));
  TDynamicCDS host;
  host.SetDataDef(RequireInvArtsDD().dd_AutoBatch);
  host.ProviderName = QString::fromLatin1(TheDSPName);
  host.AppServer = static_cast<IAppServer*>(app->DCOMConn());
  host.Host = app;
  std::vector<double> list, floor, alone, bare;
  Read l, f, a, b;
  for (int i = 0; i < kWarmUps + rounds; ++i) {
    // The list and its floor take turns at coming first: the first read of
    // the server's connections after the benchmark's own connection has
    // worked takes longer on PostgreSQL (about a tenth of a millisecond on
    // 20,000 lines, more on 200,000), which the list alone always paid when
    // it always went first.
    if (i % 2 == 0) {
      l = readList(app, mat, stock, from, to);
      f = readFloor(host, mat, stock, from, to);
    } else {
      f = readFloor(host, mat, stock, from, to);
      l = readList(app, mat, stock, from, to);
    }
    a = readStatement(bench.Conn(), listSql, listValues);
    b = readBare(bench.Conn(), mat, stock, from, to);
    if (i >= kWarmUps) {
      list.push_back(l.Ms);
      floor.push_back(f.Ms);
      alone.push_back(a.Ms);
      bare.push_back(b.Ms);
    }
  }
  if (l.Rows != b.Rows || l.Rows != f.Rows || l.Rows != a.Rows || l.Rows == 0)
    std::printf("%-10s the list shows %d batches, the floor %d, its statement %d, the bare sum %d\n", qPrintable(name),
                l.Rows, f.Rows, a.Rows, b.Rows);
  const double lm = Median(list), fm = Median(floor), am = Median(alone), bm = Median(bare);
  std::printf(
      "%-10s batch list of one goods item over %d lines (%d batches): %.2f ms; bare grouped sum %.2f ms, "
      "ratio %.2f (goal 1.3)\n",
      qPrintable(name), lines, l.Rows, lm, bm, lm / bm);
  std::printf(
      "%-10s   floor, the list's statement sent bare through the server %.2f ms (ratio to the bare sum %.2f): the "
      "list %.2f of its floor; the statement alone on the database %.2f ms\n",
      qPrintable(name), fm, fm / bm, lm / fm, am);
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 25;
  MakeSheetDefModules();
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    const QString name = DbTesting::backendName(b);
    try {
      measure(*cfg, name, lines, rounds);
    } catch (const Exception& e) {
      std::printf("%-10s not measured: %s\n", qPrintable(name), qPrintable(e.message()));
    }
  }
  return 0;
}
