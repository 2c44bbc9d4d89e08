// A month's salary post through the post runner as the post worksheet calls
// it (batches of 200 keys), through the in-process server and over HTTP
// through vivur-server's endpoint on loopback: 150 personnel, 150
// monthly-variable and 150 main fields, eleven months posted before, a
// program of about 200 statements with IF and an XXSUM over the posted
// months, REF over ten referenced main fields, ROUNDMC and a TRSUM over
// one event of each person in the month, for 100 and for 2,000 persons. Goals, measured in the same run:
// 2,000 persons within 1.1 x 20 times 100 persons (linear), and within 1.5
// times (2.5 times over HTTP) the physical limit: the machine running the
// same program over the same rows alone, plus the bare statements reading
// and writing the same rows (the batch selects; per person the month-sum
// read, the main-record insert and the personnel update in a transaction
// of its own; the log once; the event read). Each figure is the median of
// three rounds.
// SQLite, then PostgreSQL when scripts/test-services.sh runs one
// (VIVUR_BENCH_BACKENDS names one backend alone).
// Usage: payroll_runtime_ui_bench_WPostRunnerBench [persons] (default 2000).
#include "client/OrvaSecurity.h"
#include "client/OrvaUtils.h"
#include "client/RequestEval.h"
#include "client/UserSessions.h"
#include "client/ui/AccCltApp.h"
#include "core/SolarDate.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/language/WCompiler.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/programs/WPrgStore.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WPrgRunners.h"
#include "payroll/runtime/ui/bench/WBenchHttpRoad.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/BenchServer.h"
#include "platform/testkit/BenchSettings.h"
#include "server/LocalVivURSrvDM.h"
#include "server/ServerSchema.h"
#include "server/VivURSrvDM.h"

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int FieldsPerKind = 150;
// Main fields 2151 on, copied by REF from personnel fields 1 on.
constexpr int RefFields = 10;
constexpr int EventField = 3001;
constexpr int BatchSize = 200;
constexpr int Month = 12;

double timed(const std::function<void()>& f) {
  QElapsedTimer t;
  t.start();
  f();
  return t.nsecsElapsed() / 1e9;
}

double median3(const std::function<double()>& f) {
  double r[3] = {f(), f(), f()};
  std::sort(r, r + 3);
  return r[1];
}

// About 200 statements: every main field from its personnel field and
// monthly variable, and 50 conditional raises.
QString programSource() {
  QStringList lines;
  lines << QStringLiteral("REF ;");
  for (int i = 1; i <= FieldsPerKind; ++i)
    lines << QStringLiteral("MA%1 = FI%2 * 2 + WR%3 ;").arg(2000 + i).arg(i).arg(1000 + i);
  lines << QStringLiteral("TRSUM ( 1 , A1 , TR%1 )").arg(EventField) << QStringLiteral("MA2002 = MA2002 + A1 / 3 ;")
        << QStringLiteral("ROUNDMC ( MA2002 )");
  // The year's posted months of one field, summed.
  lines << QStringLiteral("XXSUM ( 1 , A0 , MA2001 , 1 , 11 )")
        << QStringLiteral("MA%1 = A0 ;").arg(2000 + FieldsPerKind);
  for (int i = 1; i <= 50; ++i)
    lines << QStringLiteral("IF FI%1 > 500 THEN %2").arg(i).arg(i * 10)
          << QStringLiteral("%1 MA%2 = MA%2 + 1 ;").arg(i * 10).arg(2000 + i);
  return lines.join(QLatin1Char('\n'));
}

// The keys of the first n persons in batches of 200.
QStringList batches(const QVector<int>& persons, int n) {
  QStringList out, keys;
  for (int i = 0; i < n; ++i) {
    keys << QString::number(persons[i]);
    if (keys.size() == BatchSize || i == n - 1) {
      out << keys.join(QLatin1Char(','));
      keys.clear();
    }
  }
  return out;
}

// The post runner's own read of a batch, without the requests.
class TBenchPostRunner : public TWPostRunner {
 public:
  explicit TBenchPostRunner(int month) : TWPostRunner(month, QString(), QString()) {}
  void Read(const QString& keys) { openBatch(keys); }
};

// One backend's figures, printed; false when the run could not be made.
bool runOn(DbBackend backend, const char* name, int persons) {
  const int small = 100;
  auto cfg = BenchServer(backend);
  if (!cfg)
    return true;
  DbTesting::TestDatabase db(*cfg);
  QVector<int> keys;
  int kind = 0;
  const TDateTime monthStart = SolarToDateTime(EncodeSolarDate(1402, 12, 1));
  const TDateTime eventDate = monthStart + 9;
  {
    auto conn = db.open();
    ServerSchema::upgrade(*conn);
    conn->execute(
        QStringLiteral("update _orva_SysInf set orvsys_WBaseYear = 1402, orvsys_WBaseMonth = 0, "
                       "orvsys_WDateIsLatin = 0"));
    TCallerImpersonation as(TCallerToken{getuid() + 7, QStringLiteral("clerk"), {}});
    TExtSet grants(FacilitySetCount);
    grants.Fill();
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_SWCtrl4, u_GrantSet, "
                                 "u_Dept) values (?, 'u', 0, 3, 3, ?, 1)"),
                  {DbValue(TCallerIdentity::Current().SidText), DbValue(grants.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    conn->execute(QStringLiteral("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')"));
    conn->beginTransaction();
    using O = WDataTables::TWFieldOwner;
    QStringList fixSet;
    for (int i = 1; i <= FieldsPerKind; ++i) {
      conn->execute(
          QStringLiteral("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (?, ?, 'f', 0)"),
          {DbValue(i), DbValue(i)});
      conn->execute(
          QStringLiteral("insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType) values (?, ?, 'w', 0)"),
          {DbValue(i), DbValue(1000 + i)});
      conn->execute(
          QStringLiteral("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (?, ?, 'm', 0)"),
          {DbValue(i), DbValue(2000 + i)});
      WDataTables::AddFieldColumns(*conn, {O::Fix, i, wdtAmount});
      WDataTables::AddFieldColumns(*conn, {O::WR, 1000 + i, wdtAmount});
      WDataTables::AddFieldColumns(*conn, {O::Main, 2000 + i, wdtAmount});
      fixSet << QStringLiteral("fi_FI%1 = fi_Num * %2, fi_WR%3 = %2").arg(i).arg(10000 * i).arg(1000 + i);
    }
    for (int n = 1; n <= persons; ++n)
      conn->execute(QStringLiteral("insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, "
                                   "fi_OrgUnitKey) select ?, ?, 's', 'n', 1, ou_Key from _WOrgUnits"),
                    {DbValue(n), DbValue(n)});
    for (int i = 1; i <= RefFields; ++i) {
      conn->execute(QStringLiteral("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType, md_RefKind, "
                                   "md_RefFixFieldKey) select ?, ?, 'r', 0, 1, fd_Key from _WFixDef where fd_Num = ?"),
                    {DbValue(FieldsPerKind + i), DbValue(2000 + FieldsPerKind + i), DbValue(i)});
      WDataTables::AddFieldColumns(*conn, {O::Main, 2000 + FieldsPerKind + i, wdtAmount, 0, true});
    }
    conn->execute(QStringLiteral("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'event')"));
    kind = conn->scalar(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = 1")).toInt();
    WDataTables::CreateTransInfTable(*conn, kind);
    conn->execute(QStringLiteral("insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, "
                                 "trd_TransKindKey) values (1, ?, 't', 0, ?)"),
                  {DbValue(EventField), DbValue(kind)});
    WDataTables::AddFieldColumns(*conn, {O::Trans, EventField, wdtAmount, 0, false, kind});
    conn->execute(QStringLiteral("update _WFixInf set ") + fixSet.join(QStringLiteral(", ")));
    // One confirmed event of each person in the month (month 12 of 1402 is Esfand).
    conn->execute(QStringLiteral("insert into %1 (wtr_FixKey, wtr_Num, wtr_EffDate, wtr_DateTime, wtr_TR%2) "
                                 "select fi_Key, fi_Num, ?, ?, fi_Num * 10000 from _WFixInf")
                      .arg(WDataTables::TransInfTableName(kind))
                      .arg(EventField),
                  {DbValue::fromDateTime(eventDate), DbValue::fromDateTime(eventDate)});
    // Eleven months posted before.
    for (int m = 1; m < Month; ++m)
      conn->execute(QStringLiteral("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
                                   "select ?, min(u_Num), ?, 'before' from _Users"),
                    {DbValue::fromDateTime(Now()), DbValue(m)});
    conn->execute(QStringLiteral("insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, "
                                 "mi_DateTime, mi_IsClear, mi_MA2001) select ml_Key, fi_Key, fi_Dept, fi_OrgUnitKey, "
                                 "ml_Month, ml_DateTime, 0, fi_FI1 from _WFixInf, _WMainLog"));
    conn->commit();
    // The planner's statistics, as a database in use has them.
    conn->execute(QStringLiteral("analyze"));
    const TWPrgCompiled c = WPrgStore::Compile(*conn, wpkPost, Month, programSource(), nullptr);
    if (!c.Ok) {
      std::fprintf(stderr, "the program does not compile: %s\n", qPrintable(c.Error));
      return false;
    }
    conn->execute(QStringLiteral("insert into _WSysPrgs (sp_Month, sp_PostSrc, sp_PostZex, sp_PostSymbols) "
                                 "values (?, ?, ?, ?)"),
                  {DbValue(Month), DbValue(programSource()), DbValue::fromBlob(c.Code), DbValue(c.Symbols)});
    auto cur = conn->query(QStringLiteral("select fi_Key from _WFixInf order by fi_Num"));
    while (cur->next())
      keys << cur->value(0).toInt();
  }
  const TCallerToken clerk{getuid() + 7, QStringLiteral("clerk"), {}};
  TCallerImpersonation as(clerk);
  TUserSessions sessions(FacilitySetCount);
  sessions.Init();
  TLocalVivURSrvDM::RegisterSoftwareKinds(sessions);
  TLocalVivURSrvDM module(db.server(), sessions, db.name());
  // One logged-in application object at a time: the runners use it.
  auto login = [&](TAccCltApp* app) {
    RegisterWCltFieldMngrTasks(*app);
    app->LoginToServer(db.name());
    if (app->IsLoggedIn() && WCltFieldMngrs().Main.Count() == FieldsPerKind + RefFields)
      return true;
    std::fprintf(stderr, "no payroll session\n");
    return false;
  };
  TAccCltApp* app = Create<TAccCltApp>(nullptr);
  app->SetLocalBroker(&module);
  if (!login(app)) {
    app->Free();
    return false;
  }
  auto conn = db.open();
  auto clear = [&] {
    conn->execute(QStringLiteral("delete from _WMainInf where mi_Month = ?"), {DbValue(Month)});
    conn->execute(QStringLiteral("delete from _WMainLog where ml_Month = ?"), {DbValue(Month)});
  };

  // The runner as the worksheet calls it.
  auto runner = [&](int n) {
    clear();
    int selects = 0;
    const double s = timed([&] {
      TWPostRunner r(Month, QStringLiteral("run"), QString());
      int done = 0;
      for (const QString& b : batches(keys, n))
        r.RunPostForPersons(b, nullptr, n, done);
      selects = r.SelectCount;
    });
    const int posted =
        conn->scalar(QStringLiteral("select count(*) from _WMainInf where mi_Month = ?"), {DbValue(Month)}).toInt();
    if (posted != n || selects != (n + BatchSize - 1) / BatchSize)
      std::fprintf(stderr, "posted %d of %d with %d selects\n", posted, n, selects);
    // REF copied the personnel value.
    const int wrong = conn->scalar(QStringLiteral("select count(*) from _WMainInf inner join _WFixInf on "
                                                  "fi_Key = mi_FixKey where mi_Month = ? and (mi_MA%1 is null or "
                                                  "mi_MA%1 <> fi_FI1)")
                                       .arg(2000 + FieldsPerKind + 1),
                                   {DbValue(Month)})
                          .toInt();
    if (wrong > 0)
      std::fprintf(stderr, "%d records without their REF values\n", wrong);
    return s;
  };
  // The machine alone over the same rows, read by the same batch selects.
  auto machine = [&](int n) {
    return timed([&] {
      TBenchPostRunner r(Month);
      for (const QString& b : batches(keys, n)) {
        r.Read(b);
        TDataSet& ds = *r.DataSet();
        for (ds.First(); !ds.Eof(); ds.Next()) {
          r.CPU->Run(ds.FieldByName(QStringLiteral("fi_Key"))->AsInteger());
          ds.Cancel();
        }
        ds.Close();
      }
    });
  };
  // The bare statements of the same writes, each person in a transaction.
  auto bare = [&](int n) {
    clear();
    return timed([&] {
      const int log = conn->scalar(QStringLiteral("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
                                                  "select ?, min(u_Num), ?, 'run' from _Users returning ml_Key"),
                                   {DbValue::fromDateTime(Now()), DbValue(Month)})
                          .toInt();
      QStringList cols, marks;
      for (int i = 1; i <= FieldsPerKind + RefFields; ++i) {
        cols << QStringLiteral("mi_MA%1").arg(2000 + i);
        marks << QStringLiteral("?");
      }
      const QString events = QStringLiteral(
                                 "select wtr_TR%1 from %2 where wtr_FixKey = ? and wtr_EffDate >= ? and "
                                 "wtr_EffDate < ? and wtr_Confirmed = 1")
                                 .arg(EventField)
                                 .arg(WDataTables::TransInfTableName(kind));
      for (int i = 0; i < n; ++i) {
        auto months = conn->query(QStringLiteral("select mi_MA2001, mi_Month from _WMainInf where mi_FixKey = ? and "
                                                 "mi_Month >= 1 and mi_Month <= 11 order by mi_Month"),
                                  {DbValue(keys[i])});
        while (months->next()) {
        }
        auto evs = conn->query(
            events, {DbValue(keys[i]), DbValue::fromDateTime(monthStart), DbValue::fromDateTime(monthStart + 29)});
        while (evs->next()) {
        }
        conn->beginTransaction();
        QVector<DbValue> params{DbValue(log), DbValue::fromDateTime(Now())};
        for (int f = 1; f <= FieldsPerKind + RefFields; ++f)
          params << DbValue(int64_t(f) * 20000);
        params << DbValue(keys[i]);
        conn->execute(QStringLiteral("insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, "
                                     "mi_Month, mi_DateTime, mi_IsClear, %1) select ?, fi_Key, fi_Dept, "
                                     "fi_OrgUnitKey, %2, ?, 0, %3 from _WFixInf where fi_Key = ?")
                          .arg(cols.join(QStringLiteral(", ")))
                          .arg(Month)
                          .arg(marks.join(QStringLiteral(", "))),
                      params);
        conn->execute(QStringLiteral("update _WFixInf set fi_FI1 = fi_FI1 where fi_Key = ?"), {DbValue(keys[i])});
        conn->commit();
      }
    });
  };
  const double small1 = median3([&] { return runner(small); });
  const double large = median3([&] { return runner(persons); });
  const double machineLarge = median3([&] { return machine(persons); });
  const double bareLarge = median3([&] { return bare(persons); });
  const double limit = machineLarge + bareLarge;
  std::printf(
      "%s in process: %d persons %.3f s, %d persons %.3f s, linear ratio %.2f (goal 1.10); machine alone "
      "%.3f s + bare statements %.3f s = limit %.3f s, ratio %.2f (goal 1.50)\n",
      name, small, small1, persons, large, large / (small1 * persons / small), machineLarge, bareLarge, limit,
      large / limit);
  std::fflush(stdout);
  app->LogoutCurrent();
  app->Free();

  // The same runs over HTTP, against the same limit.
  TWBenchHttpRoad road(db, clerk);
  if (!login(road.App()))
    return false;
  const double smallHttp = median3([&] { return runner(small); });
  const double largeHttp = median3([&] { return runner(persons); });
  std::printf(
      "%s over HTTP: %d persons %.3f s, %d persons %.3f s, linear ratio %.2f (goal 1.10); limit %.3f s, "
      "ratio %.2f (goal 2.50)\n",
      name, small, smallHttp, persons, largeHttp, largeHttp / (smallHttp * persons / small), limit, largeHttp / limit);
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  const int persons = argc > 1 ? std::max(200, atoi(argv[1])) : 2000;
  ServerSchema::registerFunctions();
  RegisterPayrollServer();
  const bool ok = runOn(DbBackend::SQLite, "SQLite", persons) && runOn(DbBackend::PostgreSQL, "PostgreSQL", persons);
  return ok ? 0 : 1;
}
