// The write-down's two statements (XferTransGenerator.h) over a year of one
// warehouse's lines, on each backend, through the in-process server as the
// transfer editor sends them: the goods of average-like costing by goods and
// batch (A) and the unconsumed lots of specific identification (B), against
// the bare grouped select of the same rows (the warehouse's lines of the
// year summed by goods and batch) sent the same way. Goal: both statements
// within 1.5 times the bare select (each the median of the rounds).
// Usage: inventory_documents_ui_bench_XferGenQueriesBench [lines] [rounds]
// (default 200000 3). PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start).
#include "client/OrvaSecurity.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/XferTransGenerator.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/BenchFigures.h"
#include "platform/testkit/BenchServer.h"
#include "platform/testkit/BenchSettings.h"
#include "server/AccUserSessions.h"
#include "server/ServerSchema.h"
#include "server/VivURSrvDM.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>

namespace {

constexpr int kGoods = 2000;
constexpr int kLinesPerSheet = 100;
// Every fifth goods item is costed by specific identification.
constexpr int kLotsEvery = 5;

struct TSeed {
  int Stock = 0;
  int Rows = 0;
};

// One department, an average-like and a specific-identification pattern, a
// warehouse and a centre; the goods with a normal price; the year's
// operational sheets of the warehouse, a line in four an issue, the issues
// of specific-identification goods taking from a lot of the same goods.
TSeed seed(DbConnection& c, int lines) {
  TSeed s;
  const auto key = [&](const QString& sql) { return int(c.scalar(sql).toInt64()); };
  c.beginTransaction();
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (3, 'stock')"));
  c.execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (5, 'kilo')"));
  c.execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (8, 'fifo', 3)"));
  c.execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (9, 'lots', 4)"));
  const int fifo = key(QStringLiteral("select mfp_Key from _MatFinPats where mfp_Code = 8"));
  const int lots = key(QStringLiteral("select mfp_Key from _MatFinPats where mfp_Code = 9"));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (12, 'central')"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('3', 3, 'shop')"));
  s.Stock = key(QStringLiteral("select min(st_Key) from _Stocks"));
  const int center = key(QStringLiteral("select min(ic_Key) from _InvCenters"));
  const int acc = key(QStringLiteral("select min(acc_Key) from _Accs"));
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey, mat_IsService, "
                           "mat_NormalUnitPrice) SELECT %1, 'good', (select min(ut_Num) from _Units), ?, 1, 500000 "
                           "FROM n")
                .arg(c.dialect().castToText(QStringLiteral("10000 + i"))),
            {DbValue(kGoods - 1), DbValue(fifo)});
  const int firstMat = key(QStringLiteral("select min(mat_Key) from _Mats"));
  c.execute(QStringLiteral("update _Mats set mat_FinPatKey = ? where (mat_Key - ?) % ? = 0"),
            {DbValue(lots), DbValue(firstMat), DbValue(kLotsEvery)});
  // The sheets' vouchers, a twelfth of them in each month.
  const int sheets = (lines + kLinesPerSheet - 1) / kLinesPerSheet;
  for (int i = 0; i < sheets; ++i)
    c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Desc, art_OwnerSW, "
                             "art_State, art_Version) values (?, ?, ?, (select min(dpt_Num) from _Depts), 'bench', "
                             "2, 1, 1)"),
              {DbValue(i + 1), DbValue(i + 1), DbValue::fromDateTime(EncodeDate(2024, 1 + i % 12, 1 + i % 28))});
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, "
                           "tr_InvKind, tr_OrgArtKey, tr_Desc) SELECT art_Key, i, ?, 0, 0, 2, 1, art_Key, 'line' "
                           "FROM _Arts CROSS JOIN n WHERE art_Desc = 'bench'"),
            {DbValue(kLinesPerSheet), DbValue(acc)});
  // Amounts of 1 to 5 units at 40 to 89 a unit.
  c.execute(QStringLiteral("INSERT INTO _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, "
                           "itr_InvCenterKey, itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind) SELECT "
                           "tr_Key, tr_ArtKey, art_Date, case when tr_Order % 4 = 0 then 6 else 0 end, ?, ?, ? + "
                           "tr_Key % ?, tr_Order * 1024, 10000 * (1 + tr_Key % 5), 10000 * (1 + tr_Key % 5) * (40 + "
                           "tr_Key % 50), 1 FROM _Transes INNER JOIN _Arts ON tr_ArtKey = art_Key WHERE tr_Desc = "
                           "'line'"),
            {DbValue(s.Stock), DbValue(center), DbValue(firstMat), DbValue(kGoods)});
  // An issue of a lot's goods takes from the line a goods count before it
  // (the same goods item).
  c.execute(QStringLiteral("UPDATE _InvTranses SET itr_PriceRefKey = itr_Key - ? WHERE itr_TransKind = 6 AND "
                           "itr_Key > ? AND itr_MatKey IN (SELECT mat_Key FROM _Mats WHERE mat_FinPatKey = ?)"),
            {DbValue(kGoods), DbValue(kGoods), DbValue(lots)});
  c.execute(QStringLiteral("update _Users set u_SWCtrl2 = 3, u_Dept = (select min(dpt_Num) from _Depts)"));
  c.execute(QStringLiteral("insert into _UserInvCenter (ui_UserNum) select u_Num from _Users where u_IsGroup = 0"));
  c.execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  c.commit();
  if (c.dialect().isPostgreSQL())
    c.execute(QStringLiteral("vacuum analyze"));
  else
    c.execute(QStringLiteral("analyze"));
  s.Rows = int(c.scalar(QStringLiteral("select count(*) from _InvTranses")).toInt64());
  return s;
}

// A statement sent as the editor sends it; its time and row count.
double timed(const QString& sql, const TQueryParams& params, int& rows) {
  QElapsedTimer t;
  t.start();
  auto q = SheetRequestQuery(sql, params, {QStringLiteral("Amnt"), QStringLiteral("Prc")});
  rows = q->RecordCount();
  return t.nsecsElapsed() / 1e6;
}

void measure(const DbServerConfig& cfg, const QString& name, int lines, int rounds) {
  DbTesting::TestDatabase db(cfg);
  std::unique_ptr<DbConnection> conn = db.open();
  if (conn->dialect().isPostgreSQL())
    conn->execute(QStringLiteral("set jit = off"));
  ServerSchema::upgrade(*conn);
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
                {DbValue::fromDateTime(EncodeDate(2024, 1, 1))});
  conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, "
                               "'clerk', 0, 3, ?)"),
                {DbValue(TCallerIdentity::Current().SidText), DbValue(QString(400, QLatin1Char('f')))});
  QElapsedTimer seeding;
  seeding.start();
  const TSeed s = seed(*conn, lines);
  std::printf("%-10s %d lines of one warehouse's year written in %.1f s\n", qPrintable(name), s.Rows,
              seeding.nsecsElapsed() / 1e9);
  TAccUserSessions sessions(FacilitySetCount);
  sessions.Init();
  TVivURSrvDM::RegisterSoftwareKinds(sessions);
  TVivURSrvDM module(db.server(), db.name(), sessions);
  auto* app = Create<TAccCltApp>(nullptr);
  app->SetLocalBroker(&module);
  app->LoginToServer(db.name());
  app->SysInf().SetCurrentFiscalYear(EncodeDate(2024, 1, 1));
  const TDateTime from = EncodeDate(2024, 1, 1), to = EncodeDate(2024, 12, 31);
  const TXferGenChoices all;
  const TXferGenQuery a = XferGenQueryA(all, from, to, s.Stock), b = XferGenQueryB(all, from, to, s.Stock);
  const QString bare = QStringLiteral(
      "itr_MatKey, itr_InvBatchKey, cast(Sum(itr_Amount) as bigint) as Amnt, cast(Sum(itr_Price) as bigint) as Prc "
      "from _InvTranses inner join _Arts on itr_ArtKey = art_Key where (art_Date >= ?) and (art_Date <= ?) and "
      "(itr_StockKey = ?) group by itr_MatKey, itr_InvBatchKey");
  const TQueryParams bareParams = {qpDate(from), qpDate(to), qpInt(s.Stock)};
  int rowsA = 0, rowsB = 0, rowsBare = 0;
  // A warm-up of each, then the rounds.
  timed(a.Sql, a.Params, rowsA);
  timed(b.Sql, b.Params, rowsB);
  timed(bare, bareParams, rowsBare);
  std::vector<double> both, alone, onlyA, onlyB;
  for (int i = 0; i < rounds; ++i) {
    onlyA.push_back(timed(a.Sql, a.Params, rowsA));
    onlyB.push_back(timed(b.Sql, b.Params, rowsB));
    both.push_back(onlyA.back() + onlyB.back());
    alone.push_back(timed(bare, bareParams, rowsBare));
  }
  app->LogoutCurrent();
  app->SetLocalBroker(nullptr);
  app->Free();
  const double Q = Median(both), B = Median(alone);
  std::printf(
      "%-10s %d lines: the write-down's two statements %9.2f ms (%d + %d rows), the bare grouped select "
      "%9.2f ms (%d rows): ratio %.2f (goal <= 1.5) %s\n",
      qPrintable(name), s.Rows, Q, rowsA, rowsB, B, rowsBare, Q / B, Q / B <= 1.5 ? "met" : "MISSED");
  std::printf("%-10s   statement A %9.2f ms, statement B %9.2f ms\n", qPrintable(name), Median(onlyA), Median(onlyB));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  // The database functions, before the server's connections open.
  ServerSchema::registerFunctions();
  QApplication qapp(argc, argv);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
  for (DbBackend backend : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(backend);
    if (!cfg)
      continue;
    const QString name = DbTesting::backendName(backend);
    try {
      measure(*cfg, name, lines, rounds);
    } catch (const Exception& e) {
      std::printf("%-10s not measured: %s\n", qPrintable(name), qPrintable(e.message()));
    }
    std::fflush(stdout);
  }
  return 0;
}
