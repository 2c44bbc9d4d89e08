// The inventory line list (216) over a year of 200,000 lines of 2,000 goods,
// with returns, amount adjustments and price corrections merged into the
// lines they change, the lines whose specific issues leave nothing hidden
// and the invoiced lines hidden: from the request through the in-process
// server and its data packet to the filled client dataset, against the
// same translated statement, as the server ran it, run bare on the same
// database (its rows stepped through, then also every cell read: the floor
// of any reader). Goal: the list within 1.5 times the bare statement. Each
// figure is the median of the rounds after a warm-up; one run per backend.
// Usage: inventory_documents_ui_bench_InvLineListBench [lines] [rounds]
// (default 200000 5). PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start).
#include "inventory/base/ui/InvArtsParams.h"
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
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"

#include <QApplication>
#include <cstdio>
#include <vector>

namespace {

constexpr int kGoods = 2000, kLinesPerSheet = 50, kWarmUps = 1;

// Sheets of 50 lines, every ten lines: five receipts, a price return of the
// first (48), a return (12), an amount adjustment (49) and a price
// correction (40) of the next ones and a specific issue (6) of the fourth;
// the goods in turn.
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
  c.execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) select cast(10000 + x "
                           "as varchar(10)), 'goods', (select max(ut_Num) from _Units), (select max(mfp_Key) from "
                           "_MatFinPats) from (%1) n")
                .arg(series(c, kGoods)));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 's')"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
  c.execute(QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name) values (1, 'k')"));
  c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) select x + 1, x + 1, %1, "
                           "(select min(dpt_Num) from _Depts) from (%2) n order by x")
                .arg(sheetDay(c, sheets), series(c, sheets)));
  const int firstArt = scalarInt(c, "select min(art_Key) from _Arts");
  const int firstMat = scalarInt(c, "select min(mat_Key) from _Mats");
  c.execute(
      QStringLiteral("insert into _InvArts (iart_InvArtKindKey, iart_StockKey, iart_ArtKey, iart_Series, iart_Num) "
                     "select (select min(iak_Key) from _InvArtKinds), (select min(st_Key) from _Stocks), art_Key, 1, "
                     "art_Num from _Arts"));
  c.execute(
      QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_InvKind, tr_OrgArtKey) "
                     "select %1 + x / %2, (select min(acc_Key) from _Accs), x % %2, 10000 + x % 997, 1, %1 + x / %2 "
                     "from (%3) n order by x")
          .arg(firstArt)
          .arg(kLinesPerSheet)
          .arg(series(c, lines)));
  c.execute(QStringLiteral(
                "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, itr_MatKey, "
                "itr_StockKey, itr_InvCenterKey, itr_Amount, itr_Price, itr_OppKind) select tr_Key, tr_ArtKey, "
                "art_Date, tr_Order, 0, %1 + (tr_Key % %2), (select min(st_Key) from _Stocks), (select min(ic_Key) "
                "from _InvCenters), 30, tr_Deb, 1 from _Transes inner join _Arts on art_Key = tr_ArtKey order by "
                "tr_Key")
                .arg(firstMat)
                .arg(kGoods));
  // The changes refer to lines of their own ten, and change their goods.
  const struct {
    int Slot, Kind, Back;
    const char* Set;
  } changes[] = {{5, 48, 5, "itr_DiffRefKey = itr_Key - 5, itr_Amount = 0, itr_Price = 300"},
                 {6, 12, 6, "itr_DiffRefKey = itr_Key - 6, itr_Amount = 5"},
                 {7, 49, 6, "itr_DiffRefKey = itr_Key - 6, itr_Amount = 2"},
                 {8, 40, 6, "itr_DiffRefKey = itr_Key - 6, itr_Amount = 0, itr_Price = 700"},
                 {9, 6, 6, "itr_PriceRefKey = itr_Key - 6, itr_Amount = 10"}};
  for (const auto& ch : changes) {
    c.execute(QStringLiteral("update _InvTranses set itr_TransKind = %1, %2, itr_MatKey = (select r.itr_MatKey from "
                             "_InvTranses r where r.itr_Key = _InvTranses.itr_Key - %3) where itr_Order % 10 = %4")
                  .arg(ch.Kind)
                  .arg(QLatin1String(ch.Set))
                  .arg(ch.Back)
                  .arg(ch.Slot));
  }
  c.commit();
  c.execute(QStringLiteral("analyze"));
  c.setCommandTimeout(timeout);
}

const QStringList kColumns = {"itr_Key",           "art_Date",      "iart_Series",     "iart_Num",
                              "iak_Name",          "itr_TransKind", "itr_MatCode",     "itr_MatName",
                              "itr_InvCenterCode", "itr_Amount",    "itr_Price",       "itr_Fee",
                              "itr_DiffAmount",    "itr_EffAmount", "itr_SpDetRemain", "tr_Deb"};

struct Read {
  double Ms = 0;
  int Rows = 0;
};

// The list read as its screen reads it, the year of the fixture, the three
// merges and both hiding choices on.
Read readList(TAccCltApp* app, TDateTime year) {
  const auto start = std::chrono::steady_clock::now();
  TInvTransParams p;
  p.AllDepts = true;
  p.SingleFY = true;
  p.FYDate = year;
  p.ProcessOpenning = false;
  p.FactoredCtrl = 0;
  p.MergeRets = p.MergeAdjPrices = p.MergeAdjAmounts = true;
  p.HideNoRemains = p.HideSolds = true;
  p.CostAbsorbCtrl = 0;
  p.EstPriceCtrl = 15;
  TDynamicCDS ds;
  ds.SetDataDef(RequireInvArtsDD().dd_InvTransList);
  ds.ProviderName = QString::fromLatin1(TheDSPName);
  ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
  ds.Host = app;
  TDataSetDef* def = ds.GetDataSetDef();
  for (QString f : kColumns)
    if (def->FindField(f))
      def->UseField(f, nullptr, QString());
  for (const char* t : {"_Arts", "_InvArts", "_InvArtKinds"})
    if (TDSDJoinTable* j = def->FindJoinTable(QString::fromLatin1(t)))
      j->AlwaysJoint = true;
  p.AddJoins(def, false);
  QString where = QStringLiteral("tr_InvKind = 1");
  if (!p.BuildWhere(where, iapRange))
    throw Exception(QStringLiteral("the parameters build no condition"));
  def->WhereClause = where;
  def->OrderByClause = QStringLiteral("art_Date, iart_Num, itr_Key");
  ds.OpenOrCreate();
  Read r;
  r.Rows = ds.RecordCount();
  r.Ms = MsSince(start);
  return r;
}

Read readBare(DbConnection& c, const QString& sql, const QVector<DbValue>& values, bool cells) {
  const auto start = std::chrono::steady_clock::now();
  auto cur = c.query(sql, values);
  Read r;
  const int columns = cur->fieldCount();
  while (cur->next()) {
    ++r.Rows;
    if (cells)
      for (int i = 0; i < columns; ++i)
        (void)cur->value(i);
  }
  cur.reset();
  r.Ms = MsSince(start);
  return r;
}

void measure(const DbServerConfig& cfg, const QString& name, int lines, int rounds) {
  TBenchApp bench(cfg);
  const auto seeded = std::chrono::steady_clock::now();
  seed(bench.Conn(), lines);
  std::printf("%-10s seeded %d lines of %d goods in %.0f ms\n", qPrintable(name), lines, kGoods, MsSince(seeded));
  TAccCltApp* app = bench.Login();
  const TDateTime year = app->SysInf().GetFiscalYearStartOf(EncodeDate(2024, 6, 1));

  // The statement the server runs for the list: the read of the lines.
  QString listSql;
  QVector<DbValue> listValues;
  SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>& values) {
    if (sql.contains(QLatin1String("SpDetKey")) && sql.size() > listSql.size()) {
      listSql = sql;
      listValues = values;
    }
  });
  const Read first = readList(app, year);
  SetDbStatementWatch({});
  if (listSql.isEmpty())
    throw Exception(QStringLiteral("the list's statement was not seen"));
  if (qEnvironmentVariableIsSet("VIVUR_BENCH_SQL"))
    std::printf("%s\n", qPrintable(listSql));

  std::vector<double> list, bare, cells;
  Read l = first, b, bc;
  for (int i = 0; i < kWarmUps + rounds; ++i) {
    l = readList(app, year);
    b = readBare(bench.Conn(), listSql, listValues, false);
    bc = readBare(bench.Conn(), listSql, listValues, true);
    if (i >= kWarmUps) {
      list.push_back(l.Ms);
      bare.push_back(b.Ms);
      cells.push_back(bc.Ms);
    }
  }
  if (l.Rows != b.Rows || l.Rows == 0)
    std::printf("%-10s the list shows %d rows, the bare statement %d\n", qPrintable(name), l.Rows, b.Rows);
  const double lm = Median(list), bm = Median(bare), cm = Median(cells);
  std::printf(
      "%-10s line list of %d lines (%d rows, merges and hiding on): %.1f ms; bare statement %.1f ms, ratio %.2f "
      "(goal 1.5); with every cell read %.1f ms, ratio %.2f\n",
      qPrintable(name), lines, l.Rows, lm, bm, lm / bm, cm, lm / cm);
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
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
