// The 50 lines of one inventory sheet read through the complete line group
// (dsd_InvTransesComplete: the sheet, the voucher line, the references of
// the line with their sheets, the counterparties, the transfer source, the
// cost system's view), from the request through the data packet to the
// client dataset, in a database of 10,000 lines and in one of 1,000,000.
// The references' renaming tables must be folded into the join, not made
// over every line: the larger database within 1.5 times the smaller. Each
// figure is the median of several reads after a warm-up; one run.
// Usage: inventory_base_ui_bench_LineGroupBench [small] [large]
// (default 10000 1000000). PostgreSQL runs when VIVUR_PG_HOST names a server.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/accounts/ui/AccountsModules.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "platform/data/ConnectionBroker.h"

#include <QApplication>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLinesPerSheet = 50, kWarmUps = 2, kRuns = 9;

int lastKey(DbConnection& conn, const char* sql) { return int(conn.scalar(QString::fromLatin1(sql)).toInt64()); }

// Sheets of 50 lines: receipts, every fifth line a return of the line
// before it, every line with its general counterparty's sheet.
void seed(DbConnection& c, int lines) {
  const int sheets = lines / kLinesPerSheet;
  // A million lines take longer than one ordinary statement may.
  const int timeout = c.commandTimeout();
  c.setCommandTimeout(0);
  c.beginTransaction();
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (1, '1', 'a', 1)"));
  c.execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (1, 'u')"));
  c.execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'p')"));
  c.execute(
      QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) "
                     "select '1', 'm', max(ut_Num), max(mfp_Key) from _Units, _MatFinPats"));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 's')"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
  c.execute(QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name) values (1, 'k')"));
  const QString series =
      QStringLiteral("with recursive n(x) as (select cast(0 as integer) union all select x + 1 from n where x < %1) ");
  c.execute(series.arg(sheets - 1) + QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) "
                                                    "select x + 1, x + 1, ?, (select min(dpt_Num) from _Depts) from n"),
            {DbValue::fromDateTime(45000)});
  const int firstArt = lastKey(c, "select min(art_Key) from _Arts");
  c.execute(
      QStringLiteral("insert into _InvArts (iart_InvArtKindKey, iart_StockKey, iart_ArtKey, iart_Series, "
                     "iart_Num) select (select min(iak_Key) from _InvArtKinds), (select min(st_Key) from "
                     "_Stocks), art_Key, 1, art_Num from _Arts"));
  c.execute(
      QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_InvKind, tr_OrgArtKey) "
                     "select art_Key, (select min(acc_Key) from _Accs), 99, 0, art_Key from _Arts"));
  c.execute(series.arg(lines - 1) +
            QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_InvKind, tr_OrgArtKey) "
                           "select %1 + x / %2, (select min(acc_Key) from _Accs), x % %2, 10000 + x, 1, %1 + x / %2 "
                           "from n order by x")
                .arg(firstArt)
                .arg(kLinesPerSheet));
  c.execute(
      QStringLiteral(
          "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, itr_MatKey, "
          "itr_StockKey, itr_InvCenterKey, itr_Amount, itr_Price, itr_OppKind) select tr_Key, tr_ArtKey, ?, tr_Order, "
          "0, "
          "(select min(mat_Key) from _Mats), (select min(st_Key) from _Stocks), (select min(ic_Key) from _InvCenters), "
          "30000, tr_Deb, 1 from _Transes where tr_InvKind = 1 order by tr_Key"),
      {DbValue::fromDateTime(45000)});
  c.execute(
      QStringLiteral("update _InvTranses set itr_TransKind = 12, itr_DiffRefKey = itr_Key - 1, itr_Amount = "
                     "10000 where itr_Order % 5 = 4"));
  c.commit();
  if (c.backend() == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("analyze"));
  c.setCommandTimeout(timeout);
}

// One sheet's lines through the complete group, as a line list reads them.
double readMedian(int art, int& rows) {
  TComponent* module = Create<TComponent>(nullptr);
  auto* lines = Create<TDataSetDef>(module);
  lines->TableName = QStringLiteral("_Transes");
  lines->MergeDef(RequireInvCommonDD().dsd_InvTransesComplete);
  // The unit quantities are shown in: the goods' own. The later changes
  // (_ITDiff) are their users' to fill and to measure.
  lines->FindField(QStringLiteral("itr_SU"))->SQLExpr = QStringLiteral("mat_Unit");
  auto* dd = Create<TDataDef>(module);
  dd->SetDataSetDef(lines);
  dd->DDId = 109;
  const QStringList fields = {"itr_Key",
                              "art_Key",
                              "art_Num",
                              "art_Date",
                              "iart_Series",
                              "iart_Num",
                              "iart_StockCode",
                              "iart_InvArtKindName",
                              "itr_TransKind",
                              "itr_StockCode",
                              "itr_StockName",
                              "itr_MatCode",
                              "itr_MatName",
                              "itr_MatUnitName",
                              "itr_InvCenterCode",
                              "itr_Amount",
                              "itr_Price",
                              "itr_Fee",
                              "itr_PriceRefSeriesNum",
                              "itr_PriceRefDate",
                              "itr_DiffRefSeriesNum",
                              "itr_DiffRefTransKind",
                              "itr_InvPreTransSeriesNum",
                              "itrpp_FactorPrice",
                              "itr_OAccCode",
                              "itr_ODet1Code",
                              "itr_XFRStockCode",
                              "itr_XFRFee",
                              "tr_Deb",
                              "tr_Cre",
                              "icc_Fee"};
  std::vector<double> times;
  for (int run = 0; run < kWarmUps + kRuns; ++run) {
    const auto t0 = std::chrono::steady_clock::now();
    TDynamicCDS ds;
    ds.SetDataDef(dd);
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    ds.AppServer = static_cast<IAppServer*>(AccCltApp()->DCOMConn());
    ds.Host = AccCltApp();
    TDataSetDef* main = ds.GetDataSetDef(nullptr);
    for (QString f : fields)
      main->UseField(f, nullptr, QString());
    main->WhereClause = QStringLiteral("itr_ArtKey = %1").arg(art);
    main->OrderByClause = QStringLiteral("itr_Order");
    ds.OpenOrCreate();
    rows = ds.RecordCount();
    if (run >= kWarmUps)
      times.push_back(MsSince(t0));
  }
  module->Free();
  return Median(times);
}

double measure(const DbServerConfig& cfg, int lines, int& rows) {
  TBenchApp bench(cfg);
  seed(bench.Conn(), lines);
  // A sheet in the middle of the books.
  const int art = lastKey(bench.Conn(), "select min(art_Key) from _Arts") + lines / kLinesPerSheet / 2;
  bench.Login();
  return readMedian(art, rows);
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  const int small = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int large = argc > 2 ? std::atoi(argv[2]) : 1000000;
  ServerSchema::registerFunctions();
  RegisterAccountsDDModules();
  RegisterInvBaseDDModules();
  CreateDDModules(nullptr);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    int smallRows = 0, largeRows = 0;
    const double s = measure(*cfg, small, smallRows);
    const double l = measure(*cfg, large, largeRows);
    std::printf(
        "%-10s one sheet's lines through the complete line group (median of %d): %d lines %7.2f ms (%d rows), "
        "%d lines %7.2f ms (%d rows); ratio %.2f (goal: at most 1.5)\n",
        qPrintable(DbTesting::backendName(b)), kRuns, small, s, smallRows, large, l, largeRows, l / s);
    std::fflush(stdout);
  }
  return 0;
}
