// A month's salaries of 2,000 persons of 300 payroll fields (100
// personnel, 100 monthly-variable and 100 main fields) posted by the
// calculate-and-post worksheet's all-rows command, its dialogs answered as
// a user answers them: in process and through vivur-server's endpoint on
// loopback. Against the physical limit measured in the same run: the
// machine running the same post program over the same persons alone (the
// worksheet's batch selects reading them), plus the bare statements that
// write the same rows, each person in a transaction of his own (the main
// record's insert and the personnel update). Goals: 1.5 times the limit in
// process, 2.5 times over HTTP. Also against the same writes with the reads
// every post makes before writing, and against the floor of what the run
// asks of the database: the machine alone plus every statement the server
// ran for the run but the batch selects, caught as it ran them and run bare
// (each person's in a transaction of his own, every cell read). Each figure
// is the median of three rounds.
// SQLite, then PostgreSQL when scripts/test-services.sh runs one
// (VIVUR_BENCH_BACKENDS names one backend alone).
// Usage: payroll_worksheets_ui_bench_WPostWorksheetBench [persons] (default 2000).
#include "client/OrvaSecurity.h"
#include "client/RequestEval.h"
#include "client/UserSessions.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/language/WCompiler.h"
#include "payroll/logs/ui/WEditLogDescDlg.h"
#include "payroll/programs/WPrgStore.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WPrgRunners.h"
#include "payroll/runtime/ui/bench/WBenchHttpRoad.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/worksheets/ui/WPostCDSFrame.h"
#include "payroll/worksheets/ui/bench/WScreenBenchMain.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbStatementWatch.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/BenchServer.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "server/LocalVivURSrvDM.h"
#include "server/ServerSchema.h"
#include "server/VivURSrvDM.h"

#include <unistd.h>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kWpwFields = 100;
constexpr int kWpwMonth = 12;
constexpr int kWpwBatch = 200;

double wpwTimed(const std::function<void()>& f) {
  QElapsedTimer t;
  t.start();
  f();
  return t.nsecsElapsed() / 1e9;
}

double wpwMedian3(const std::function<double()>& f) {
  double r[3] = {f(), f(), f()};
  std::sort(r, r + 3);
  return r[1];
}

// Every main field from its personnel field and monthly variable; the
// first main field kept in the last personnel field, as a program keeps a
// person's latest pay.
QString wpwProgram() {
  QStringList lines;
  for (int i = 1; i <= kWpwFields; ++i)
    lines << QStringLiteral("MA%1 = FI%2 * 2 + WR%3 ;").arg(2000 + i).arg(i).arg(1000 + i);
  lines << QStringLiteral("FI%1 = MA2001 ;").arg(kWpwFields);
  return lines.join(QLatin1Char('\n'));
}

// The worksheet's dialogs answered as the run's user answers them: the
// month, the run's description, Yes to the question. Any other message is
// recorded and closed.
class TWpwAnswerer {
 public:
  TWpwAnswerer() {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
  }
  QStringList Others;

 private:
  void poll() {
    auto* f = dynamic_cast<TCustomForm*>(QApplication::activeModalWidget());
    if (!f || f == last_.data() || !(f->FormState() & (1u << fsModal)))
      return;
    last_ = f;
    if (auto* d = dynamic_cast<TWPostDlg*>(f)) {
      d->MonthFrame->SetMonth(kWpwMonth);
      d->SetModalResult(mrOk);
    } else if (auto* d = dynamic_cast<TWEditLogDescDlg*>(f)) {
      d->edt_Desc->SetText(QStringLiteral("run"));
      d->SetModalResult(mrOk);
    } else if (auto* m = dynamic_cast<TMessageForm*>(f)) {
      if (!m->Message->GetText().startsWith(QString::fromUtf8("تاييد")))
        Others << m->Message->GetText();
      m->SetModalResult(mrYes);
    }
  }
  QTimer timer_;
  QPointer<QWidget> last_;
};

// The post runner's own read of a batch, without the requests.
class TWpwMachineRunner : public TWPostRunner {
 public:
  TWpwMachineRunner() : TWPostRunner(kWpwMonth, QString(), QString()) {}
  void Read(const QString& keys) { openBatch(keys); }
};

// The persons' keys, in personnel order; false when the seed failed.
bool wpwSeed(DbConnection& conn, int persons, QVector<int>& keys) {
  SeedWBenchBooks(conn);
  conn.beginTransaction();
  using O = WDataTables::TWFieldOwner;
  QStringList fixSet;
  for (int i = 1; i <= kWpwFields; ++i) {
    conn.execute(QStringLiteral("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (?, ?, 'f', 0)"),
                 {DbValue(i), DbValue(i)});
    conn.execute(
        QStringLiteral("insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType) values (?, ?, 'w', 0)"),
        {DbValue(i), DbValue(1000 + i)});
    conn.execute(QStringLiteral("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (?, ?, 'm', 0)"),
                 {DbValue(i), DbValue(2000 + i)});
    WDataTables::AddFieldColumns(conn, {O::Fix, i, wdtAmount});
    WDataTables::AddFieldColumns(conn, {O::WR, 1000 + i, wdtAmount});
    WDataTables::AddFieldColumns(conn, {O::Main, 2000 + i, wdtAmount});
    fixSet << QStringLiteral("fi_FI%1 = fi_Num * %2, fi_WR%3 = %2").arg(i).arg(10000 * i).arg(1000 + i);
  }
  for (int n = 1; n <= persons; ++n)
    conn.execute(QStringLiteral("insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, "
                                "fi_OrgUnitKey) select ?, ?, 's', 'n', 1, ou_Key from _WOrgUnits"),
                 {DbValue(n), DbValue(n)});
  conn.execute(QStringLiteral("update _WFixInf set ") + fixSet.join(QStringLiteral(", ")));
  // The worksheet's list form: number and surname.
  conn.execute(QStringLiteral("insert into _FormDef (fd_Kind, fd_Order, fd_Name, fd_DetDfm) values (?, 1, 'list', ?)"),
               {DbValue(WPostFormKind),
                DbValue(QStringLiteral("object Det: TZfdFrame\n  Width = 600\n  Height = 300\n  object dbg_Stored: "
                                       "TZfdDBGrid\n    Left = 0\n    Top = 0\n    Width = 600\n    Height = 300\n"
                                       "    Align = alClient\n    DataSetDef = WDDMstDSD\n    Columns = <\n"
                                       "      item\n        _FieldName = 'fi_Num'\n      end\n      item\n"
                                       "        _FieldName = 'fi_Surname'\n      end>\n  end\nend\n"))});
  conn.commit();
  conn.execute(QStringLiteral("analyze"));
  const TWPrgCompiled c = WPrgStore::Compile(conn, wpkPost, kWpwMonth, wpwProgram(), nullptr);
  if (!c.Ok) {
    std::fprintf(stderr, "the program does not compile: %s\n", qPrintable(c.Error));
    return false;
  }
  conn.execute(QStringLiteral("insert into _WSysPrgs (sp_Month, sp_PostSrc, sp_PostZex, sp_PostSymbols) "
                              "values (?, ?, ?, ?)"),
               {DbValue(kWpwMonth), DbValue(wpwProgram()), DbValue::fromBlob(c.Code), DbValue(c.Symbols)});
  auto cur = conn.query(QStringLiteral("select fi_Key from _WFixInf order by fi_Num"));
  while (cur->next())
    keys << cur->value(0).toInt();
  return keys.size() == persons;
}

// One backend's figures, printed; false when the run could not be made.
bool wpwRunOn(DbBackend backend, int persons) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return true;
  const QString name = DbTesting::backendName(backend);
  DbTesting::TestDatabase db(*cfg);
  const TCallerToken clerk{getuid() + 7, QStringLiteral("clerk"), {}};
  TCallerImpersonation as(clerk);
  QVector<int> keys;
  {
    auto seed = db.open();
    seed->setCommandTimeout(0);
    if (!wpwSeed(*seed, persons, keys))
      return false;
  }
  auto conn = db.open();
  auto clear = [&] {
    conn->execute(QStringLiteral("delete from _WMainInf where mi_Month = ?"), {DbValue(kWpwMonth)});
    conn->execute(QStringLiteral("delete from _WMainLog where ml_Month = ?"), {DbValue(kWpwMonth)});
  };
  auto login = [&](TAccCltApp* app) {
    RegisterWCltFieldMngrTasks(*app);
    app->LoginToServer(db.name());
    if (app->IsLoggedIn() && WCltFieldMngrs().Main.Count() == kWpwFields)
      return true;
    std::fprintf(stderr, "no payroll session\n");
    return false;
  };

  // The statements of the last in-process run the server ran, but the
  // machine's batch selects (timed with the machine alone).
  struct TWpwStatement {
    QString Sql;
    QVector<DbValue> Values;
  };
  QVector<TWpwStatement> caught;
  bool catching = false;

  // The worksheet opened for the month, then every row posted.
  bool failed = false;
  auto worksheet = [&] {
    clear();
    TWpwAnswerer answers;
    TWPostCDSFrame* f = TWPostCDSFrame::PreparePost();
    if (f->DynCDS->RecordCount() != persons) {
      std::fprintf(stderr, "the worksheet lists %d persons of %d\n", f->DynCDS->RecordCount(), persons);
      failed = true;
    }
    if (catching) {
      caught.clear();
      // Nor the read scope's rows the confinement writes around each call
      // on a client connection (the bench's own connection has no such table).
      SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>& values) {
        if (!sql.contains(QLatin1String("fi_Key in (")) && !sql.contains(QLatin1String("temp.vivur_read_scope")))
          caught.append({sql, values});
      });
    }
    const double s = wpwTimed([&] { f->mi_PostAll->Click(); });
    SetDbStatementWatch({});
    const int posted =
        conn->scalar(QStringLiteral("select count(*) from _WMainInf where mi_Month = ?"), {DbValue(kWpwMonth)}).toInt();
    const int logs =
        conn->scalar(QStringLiteral("select count(*) from _WMainLog where ml_Month = ?"), {DbValue(kWpwMonth)}).toInt();
    const int batches = int(f->LastRunBatches.size());
    if (posted != persons || logs != 1 || batches != (persons + kWpwBatch - 1) / kWpwBatch ||
        f->DynCDS->RecordCount() != 0 || !answers.Others.isEmpty()) {
      std::fprintf(stderr, "posted %d of %d under %d logs in %d batches, %d rows left; %s\n", posted, persons, logs,
                   batches, f->DynCDS->RecordCount(), qPrintable(answers.Others.join(QStringLiteral(" | "))));
      failed = true;
    }
    // The program's values, read back.
    const int wrong = conn->scalar(QStringLiteral("select count(*) from _WMainInf inner join _WFixInf on fi_Key = "
                                                  "mi_FixKey where mi_Month = ? and (mi_MA%1 is null or mi_MA%1 <> "
                                                  "fi_FI%2 * 2 + fi_WR%3 or fi_FI%4 <> mi_MA2001)")
                                       .arg(2000 + kWpwFields - 1)
                                       .arg(kWpwFields - 1)
                                       .arg(1000 + kWpwFields - 1)
                                       .arg(kWpwFields),
                                   {DbValue(kWpwMonth)})
                          .toInt();
    if (wrong > 0) {
      std::fprintf(stderr, "%d records without the program's values\n", wrong);
      failed = true;
    }
    f->Free();
    return s;
  };
  // The machine alone over the same rows, read by the same batch selects.
  auto machine = [&] {
    return wpwTimed([&] {
      TWpwMachineRunner r;
      for (int from = 0; from < keys.size(); from += kWpwBatch) {
        QStringList batch;
        for (int i = from; i < std::min<int>(keys.size(), from + kWpwBatch); ++i)
          batch << QString::number(keys[i]);
        r.Read(batch.join(QLatin1Char(',')));
        TDataSet& ds = *r.DataSet();
        for (ds.First(); !ds.Eof(); ds.Next()) {
          r.CPU->Run(ds.FieldByName(QStringLiteral("fi_Key"))->AsInteger());
          ds.Cancel();
        }
        ds.Close();
      }
    });
  };
  // The bare statements of the same writes, each person in a transaction;
  // with checks, also the reads every post makes before it writes: the
  // session's users version, the person's department with his record of
  // the month, the definitions' stamp and the run's log.
  auto bareOf = [&](bool checks) {
    clear();
    QStringList cols, marks;
    for (int i = 1; i <= kWpwFields; ++i) {
      cols << QStringLiteral("mi_MA%1").arg(2000 + i);
      marks << QStringLiteral("?");
    }
    const QString insert = QStringLiteral(
                               "insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, "
                               "mi_Month, mi_DateTime, mi_IsClear, %1) select ?, fi_Key, fi_Dept, "
                               "fi_OrgUnitKey, %2, ?, 0, %3 from _WFixInf where fi_Key = ?")
                               .arg(cols.join(QStringLiteral(", ")))
                               .arg(kWpwMonth)
                               .arg(marks.join(QStringLiteral(", ")));
    const QString update = QStringLiteral("update _WFixInf set fi_FI%1 = ? where fi_Key = ?").arg(kWpwFields);
    return wpwTimed([&] {
      const int log = conn->scalar(QStringLiteral("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
                                                  "select ?, min(u_Num), ?, 'run' from _Users returning ml_Key"),
                                   {DbValue::fromDateTime(Now()), DbValue(kWpwMonth)})
                          .toInt();
      for (int key : keys) {
        conn->beginTransaction();
        if (checks) {
          conn->scalar(QStringLiteral("select uv_Value from _UsersVersion"));
          auto person = conn->query(QStringLiteral("select fi_Dept, (select count(*) from _WMainInf where mi_FixKey "
                                                   "= fi_Key and mi_Month = ?) from _WFixInf where fi_Key = ?"),
                                    {DbValue(kWpwMonth), DbValue(key)});
          if (!person->next() || person->value(1).toInt() != 0)
            failed = true;
          person.reset();
          conn->scalar(QStringLiteral("select wds_Stamp from _WDefsStamp where wds_Key = 1"));
          conn->scalar(QStringLiteral("select ml_Inserter from _WMainLog where ml_Key = ?"), {DbValue(log)});
        }
        QVector<DbValue> params{DbValue(log), DbValue::fromDateTime(Now())};
        for (int f = 1; f <= kWpwFields; ++f)
          params << DbValue(int64_t(f) * 20000);
        params << DbValue(key);
        conn->execute(insert, params);
        conn->execute(update, {DbValue(int64_t(20000)), DbValue(key)});
        conn->commit();
      }
    });
  };

  TUserSessions sessions(FacilitySetCount);
  sessions.Init();
  TLocalVivURSrvDM::RegisterSoftwareKinds(sessions);
  TLocalVivURSrvDM module(db.server(), sessions, db.name());
  TAccCltApp* app = Create<TAccCltApp>(nullptr);
  app->SetLocalBroker(&module);
  if (!login(app)) {
    app->Free();
    return false;
  }
  catching = true;
  const double local = wpwMedian3(worksheet);
  catching = false;
  // The caught statements bare, right after the run, its records cleared
  // and its log kept (the records name it); a person's transaction begins
  // with the read of his department and his record of the month.
  int caughtPersons = 0, caughtCells = 0;
  const double caughtBare = wpwMedian3([&] {
    conn->execute(QStringLiteral("delete from _WMainInf where mi_Month = ?"), {DbValue(kWpwMonth)});
    return wpwTimed([&] {
      caughtPersons = 0;
      caughtCells = 0;
      bool open = false;
      for (const TWpwStatement& st : caught) {
        if (st.Sql.startsWith(QLatin1String("select fi_Dept, (select count(*) from _WMainInf"))) {
          if (open)
            conn->commit();
          conn->beginTransaction();
          open = true;
          ++caughtPersons;
        }
        if (st.Sql.startsWith(QLatin1String("select"), Qt::CaseInsensitive) ||
            st.Sql.contains(QLatin1String(" returning "))) {
          auto cur = conn->query(st.Sql, st.Values);
          while (cur->next())
            for (int i = 0; i < cur->fieldCount(); ++i)
              caughtCells += cur->isNull(i) ? 0 : 1;
        } else {
          conn->execute(st.Sql, st.Values);
        }
      }
      if (open)
        conn->commit();
    });
  });
  if (caughtPersons != persons) {
    std::fprintf(stderr, "the caught statements post %d persons of %d\n", caughtPersons, persons);
    failed = true;
  }
  const double machineAlone = wpwMedian3(machine);
  const double bareWrites = wpwMedian3([&] { return bareOf(false); });
  const double checkedWrites = wpwMedian3([&] { return bareOf(true); });
  const double limit = machineAlone + bareWrites, floor = machineAlone + checkedWrites;
  const double caughtFloor = machineAlone + caughtBare;
  app->LogoutCurrent();
  app->Free();
  if (failed)
    return false;
  std::printf(
      "%-10s in process: %d persons posted by the worksheet %.3f s; machine alone %.3f s + bare writes %.3f s = "
      "limit %.3f s, ratio %.2f (goal 1.50); with the reads each post checks %.3f s, ratio %.2f\n",
      qPrintable(name), persons, local, machineAlone, bareWrites, limit, local / limit, floor, local / floor);
  std::printf(
      "%-10s   the server's own %d statements of the run bare (batch selects aside), every cell read (%d): %.3f s; "
      "with the machine alone the floor %.3f s, %.2f times the limit; the worksheet %.2f times its floor\n",
      qPrintable(name), int(caught.size()), caughtCells, caughtBare, caughtFloor, caughtFloor / limit,
      local / caughtFloor);
  std::fflush(stdout);

  // The same post over HTTP, against the same limit.
  TWBenchHttpRoad road(db, clerk);
  if (!login(road.App()))
    return false;
  const double http = wpwMedian3(worksheet);
  if (failed)
    return false;
  std::printf(
      "%-10s over HTTP: %d persons posted by the worksheet %.3f s; limit %.3f s, ratio %.2f (goal 2.50); with the "
      "reads each post checks %.3f s, ratio %.2f\n",
      qPrintable(name), persons, http, limit, http / limit, floor, http / floor);
  std::printf("%-10s   the worksheet over HTTP %.2f times the floor of its statements\n", qPrintable(name),
              http / caughtFloor);
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) { return RunWScreenBench(argc, argv, wpwRunOn); }
