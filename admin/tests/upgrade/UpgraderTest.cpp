// The upgrade request on both backends and both adminRoads: databases left by
// earlier programs at 100, 202 and 300 come out with the schema and the
// seeded rows of a new database; the older system's data is converted; the
// checks refuse or report; a newer database, a failing step and a caller who
// is no administrator change nothing.
#include "admin/tests/UpgradeFixture.h"

#include "admin/ShippedDefinitions.h"
#include "core/SolarDate.h"
#include "platform/db/DbServer.h"

#include <QDir>
#include <QProcess>

using namespace admintest;
using namespace upgtest;

namespace {

DbValue solar(int y, int m, int d) { return DbValue::fromDateTime(SolarToDateTime(EncodeSolarDate(y, m, d))); }

// The older system's code sets and reconciliation marks, and a voucher.
void sample100(DbConnection& c) {
  TSample s(c);
  s.trans(s.art(1, date(2020, 5, 1), 0), 1);
  DbCommand set(c, QStringLiteral("insert into _KDMAccCodeSets (kacs_Name) values (?) returning kacs_Key"));
  set.bind(0, DbValue(fa("حسابهاي جاري")));
  const DbValue a(qlonglong(set.executeReturningKey()));
  set.bind(0, DbValue(QString()));
  set.executeReturningKey();
  for (const auto& [code, name] : {std::pair<const char*, const char*>{"x12x", "سطر يك"}, {"", ""}, {"1X", "سطر سه"}})
    c.execute(QStringLiteral("insert into _KDMAccCodeSetLines (kacsl_SetKey, kacsl_Code, kacsl_Name) values (?, ?, ?)"),
              {a, *code ? DbValue(fa(code)) : DbValue(), *name ? DbValue(fa(name)) : DbValue()});
  DbCommand dset(c, QStringLiteral("insert into _KDMDetCodeSets (kdcs_Name) values ('مراكز') returning kdcs_Key"));
  c.execute(QStringLiteral("insert into _KDMDetCodeSetLines (kdcsl_SetKey, kdcsl_Code, kdcsl_Name) values (?, '2xx', 'همه')"),
            {DbValue(qlonglong(dset.executeReturningKey()))});
  for (const char* name : std::initializer_list<const char*>{"صورتحساب بانك", "چك", nullptr, "ساير"})
    c.execute(QStringLiteral("insert into _KDMReconBits (krb_Name) values (?)"), {name ? DbValue(fa(name)) : DbValue()});
}

// A solar start date, goods, a warehouse and sheets that never go below zero.
void sample202(DbConnection& c) {
  TSample s(c);
  s.startDate(solar(1400, 1, 1), true);
  const int m = s.mat(QStringLiteral("01"), fa("پيچ")), st = s.stock(1, fa("انبار مركزي"));
  const int in = s.sheet(1, solar(1400, 2, 1));
  s.line(in, 1024, solar(1400, 2, 1), 0, m, st, 10);
  const int out = s.sheet(2, solar(1400, 3, 1), 200);
  s.line(out, 1024, solar(1400, 3, 1), 6, m, st, 10);
}

void sample300(DbConnection& c) {
  sample202(c);
  c.execute(QStringLiteral("update _InvTranses set itr_IsSalesReverse = 1"));
}

QString pgDumpSchema(const DbServerConfig& cfg, const QString& name) {
  QProcess p;
  QString bin = qEnvironmentVariable("VIVUR_PG_BIN");
  if (bin.isEmpty())
    bin = QStringLiteral("/usr/lib/postgresql/15/bin");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PGPASSWORD"), cfg.Password);
  p.setProcessEnvironment(env);
  p.start(bin + QStringLiteral("/pg_dump"), {QStringLiteral("-s"), QStringLiteral("-h"), cfg.Host, QStringLiteral("-p"),
                                              QString::number(cfg.Port), QStringLiteral("-U"), cfg.User, name});
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  // Each dump guards itself with a key of its own.
  QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
  lines.removeIf([](const QString& l) { return l.startsWith(QLatin1String("\\restrict")) || l.startsWith(QLatin1String("\\unrestrict")); });
  return lines.join(QLatin1Char('\n'));
}

QString sqliteFile(const DbServerConfig& cfg, const QString& name) {
  return QDir(cfg.DataFolder).filePath(name + QStringLiteral(".db"));
}

QString sqldiffSchema(const QString& a, const QString& b) {
  QProcess p;
  p.start(QStringLiteral("sqldiff"), {QStringLiteral("--schema"), a, b});
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class Upgrader : public UpgradeFixture {
 protected:
  // The test's database at a version with its sample rows.
  void prepare(int version, void (*sample)(DbConnection&) = nullptr) {
    old = &databaseAt(version);
    oldConn = old->open();
    if (sample)
      sample(*oldConn);
  }
  // The schema as text, comparable between two databases of this backend.
  QString schemaOf(const QString& name) {
    if (isPg())
      return pgDumpSchema(db->server().config(), name);
    auto c = db->server().open(name);
    return rows(*c, QStringLiteral("select type, name, tbl_name, sql from sqlite_master order by type, name")).join('\n');
  }
};

TEST_P(Upgrader, DatabasesOfEarlierProgramsComeOutAsANewOne) {
  DbTesting::TestDatabase& fresh = newDatabase();
  {
    auto c = fresh.open();
    ServerSchema::upgrade(*c);
  }
  const QString want = schemaOf(fresh.name());
  auto freshConn = fresh.open();
  const QStringList seeds = seededRows(*freshConn);
  // Each road carries the upgrade from at least one of the versions.
  const struct {
    int Version;
    void (*Sample)(DbConnection&);
    std::vector<int> Roads;
  } fixtures[] = {{100, sample100, {1}}, {202, sample202, {0}}, {300, sample300, {0, 1}}};
  for (const auto& f : fixtures)
    for (int at : f.Roads) {
      const Road& road = adminRoads[at];
      SCOPED_TRACE(testing::Message() << f.Version << " by " << road.Name);
      DbTesting::TestDatabase& earlier = databaseAt(f.Version);
      f.Sample(*earlier.open());
      const TUpgradeAnswer r = client(road.Server).Upgrade(earlier.name(), 0, false);
      EXPECT_EQ(r.FromVersion, f.Version);
      EXPECT_EQ(r.Version, 502);
      EXPECT_TRUE(r.Question.isEmpty() && !r.Aborted);
      // Nothing was missing beyond what the versions' scripts make.
      EXPECT_TRUE(r.Added.isEmpty()) << r.Added.toStdString();
      EXPECT_EQ(schemaOf(earlier.name()), want);
      if (!isPg()) {
        EXPECT_EQ(sqldiffSchema(sqliteFile(db->server().config(), fresh.name()),
                                sqliteFile(db->server().config(), earlier.name())),
                  QString());
      }
      auto c = earlier.open();
      EXPECT_EQ(seededRows(*c), seeds);
      EXPECT_EQ(ServerSchema::version(*c), 502);
      EXPECT_TRUE(ServerSchema::isCurrent(*c));
    }
}

TEST_P(Upgrader, TheOlderSystemsCodeSetsAndMarksAreConverted) {
  prepare(100, sample100);
  const TUpgradeAnswer r = upgrade(broker.get());
  EXPECT_EQ(rows(*oldConn, QStringLiteral("select acs_Name, acsl_SrchStr, acsl_Desc, acsl_Order from _AccCodeSets "
                                       "left join _AccCodeSetLines on acsl_SetKey = acs_Key order by acs_Key, acsl_Order")),
            (QStringList{fa("حسابهاي جاري|_12_|سطر يك|1024"), fa("حسابهاي جاري|%|Set line with no Desc!|2048"),
                         fa("حسابهاي جاري|1_|سطر سه|3072"), fa("Set with no Name!|<null>|<null>|<null>")}));
  EXPECT_EQ(rows(*oldConn, QStringLiteral("select dcs_Name, dcsl_SrchStr, dcsl_Desc, dcsl_Order from _DetCodeSets "
                                       "join _DetCodeSetLines on dcsl_SetKey = dcs_Key")),
            QStringList{fa("مراكز|2__|همه|1024")});
  // The unnamed third mark takes its position's name; the fifth to eighth
  // keep theirs.
  EXPECT_EQ(rows(*oldConn, QStringLiteral("select cm_Name from _CheckMarks where cm_Kind = 0 order by cm_Num")),
            (QStringList{fa("صورتحساب بانك"), fa("چك"), fa("كنترل 3"), fa("ساير"), fa("كنترل 5"),
                         fa("كنترل 6"), fa("كنترل 7"), fa("كنترل 8")}));
  for (const char* t : {"_KDMAccCodeSets", "_KDMAccCodeSetLines", "_KDMDetCodeSets", "_KDMDetCodeSetLines",
                        "_KDMReconBits", "_KDMBankTranses", "_KDMSavedRecons", "_KDMSavedReconTranses"})
    EXPECT_FALSE(DbSchemaRunner::tableExists(*oldConn, QString::fromLatin1(t))) << t;
}

TEST_P(Upgrader, AFailedConvertorAsksAndGoesOnOnlyWhenTold) {
  prepare(100, sample100);
  // The older system's marks in a table the convertor cannot read.
  oldConn->executeBatch(QStringLiteral("DROP TABLE _KDMReconBits"));
  oldConn->executeBatch(QStringLiteral("CREATE TABLE _KDMReconBits (krb_Key INTEGER, krb_Title VARCHAR(100))"));
  for (const Road& road : adminRoads) {
    SCOPED_TRACE(road.Name);
    const TUpgradeAnswer r = upgrade(road.Server);
    EXPECT_TRUE(r.Question.startsWith(fa("خطا حين تبديل اسامي انواع تصفيه\r\rپيغام خطا: ")));
    EXPECT_TRUE(r.Question.endsWith(fa("\r\rعمليات ادامه يابد؟")));
    EXPECT_EQ(r.Convertor, int(TUpgradeConvertor::ReconBits));
    EXPECT_FALSE(r.Aborted);
    EXPECT_EQ(ServerSchema::version(*oldConn), 100);
    EXPECT_FALSE(DbSchemaRunner::tableExists(*oldConn, QStringLiteral("_AccCodeSets")));
  }
  // Yes: the failed convertor leaves nothing and the rest goes on in the
  // same transaction.
  const TUpgradeAnswer r = upgrade(keeperHttp.get(), 1 << int(TUpgradeConvertor::ReconBits));
  EXPECT_EQ(r.Version, 502);
  EXPECT_EQ(ServerSchema::version(*oldConn), 502);
  EXPECT_EQ(oldConn->scalar(QStringLiteral("select count(*) from _AccCodeSetLines")).toInt(), 3);
  EXPECT_EQ(oldConn->scalar(QStringLiteral("select cm_Name from _CheckMarks where cm_Kind = 0 and cm_Num = 0")).toString(),
            fa("كنترل صورتحساب بانكي"));
}

TEST_P(Upgrader, StockBelowZeroStopsTheUpgradeAt203) {
  prepare(202);
  TSample s(*oldConn);
  s.startDate(solar(1400, 1, 1), true);
  const int a = s.mat(QStringLiteral("01"), fa("پيچ")), b = s.mat(QStringLiteral("02"), fa("مهره"));
  const int st = s.stock(3, fa("انبار"));
  // Goods a go below zero on 1 Tir and come back the same day's next sheet;
  // goods b have enough over two years together, but not in the second.
  int n = 0;
  auto sheet = [&](int kind, const DbValue& when, int goods, int amount) {
    const int art = s.sheet(++n, when, kind == 0 ? 100 : 200);
    s.line(art, 1024, when, kind, goods, st, amount);
  };
  sheet(0, solar(1400, 2, 1), a, 5);
  sheet(6, solar(1400, 4, 1), a, 8);
  sheet(0, solar(1400, 4, 2), a, 10);
  sheet(0, solar(1400, 2, 1), b, 10);
  sheet(6, solar(1401, 2, 1), b, 4);
  for (const Road& road : adminRoads) {
    SCOPED_TRACE(road.Name);
    const TUpgradeAnswer r = upgrade(road.Server);
    EXPECT_TRUE(r.Aborted);
    EXPECT_EQ(r.Version, 202);
    const QVector<TUpgradeMemo> memos = r.Memos;
    ASSERT_EQ(memos.size(), 1);
    EXPECT_EQ(memos[0].Caption, fa("خطا"));
    EXPECT_EQ(memos[0].Line, fa("موجودي كالاها در 2 مورد منفي شده است."));
    EXPECT_EQ(memos[0].Text, fa("كالا: 01  پيچ\rانبار: 3  انبار\rتاريخ: 1400/04/01\r\r"
                                  "كالا: 02  مهره\rانبار: 3  انبار\rتاريخ: 1401/02/01\r\r"));
    // Read back: nothing of the later versions.
    EXPECT_EQ(ServerSchema::version(*oldConn), 202);
    EXPECT_FALSE(DbSchemaRunner::tableExists(*oldConn, QStringLiteral("_SrvTranses")));
  }
}

TEST_P(Upgrader, RepeatedLineOrdersAreRenumberedAndReportedAndTheUpgradeCommits) {
  prepare(300);
  TSample s(*oldConn);
  s.startDate(solar(1400, 1, 1), true);
  const int m = s.mat(QStringLiteral("07"), fa("ميخ")), st = s.stock(1, fa("انبار"));
  const int in = s.sheet(5, solar(1400, 2, 1));
  const int first = s.line(in, 1024, solar(1400, 2, 1), 0, m, st, 10);
  // Lines repeating an order among sales-reverse lines; their voucher
  // lines' order decides between them.
  const int dup = s.sheet(6, solar(1400, 3, 1));
  const int l1 = s.line(dup, 2048, solar(1400, 3, 1), 0, m, st, 1);
  const int l2 = s.line(dup, 1024, solar(1400, 3, 1), 0, m, st, 1);
  const int l3 = s.line(dup, 1024, solar(1400, 3, 1), 0, m, st, 1);
  oldConn->execute(QStringLiteral("update _InvTranses set itr_IsSalesReverse = 1 where itr_ArtKey = ?"), {DbValue(dup)});
  oldConn->execute(QStringLiteral("update _Transes set tr_Order = 9 where tr_Key = (select itr_TransKey from _InvTranses "
                               "where itr_Key = ?)"),
                {DbValue(l2)});
  // A price reference into the previous fiscal year.
  const int next = s.sheet(7, solar(1401, 1, 10), 101);
  s.line(next, 1024, solar(1401, 1, 10), 0, m, st, 1, DbValue(first));
  // Requests and service lines with repeated orders.
  oldConn->execute(QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (900, 'r')"));
  const auto request = [&] {
    return oldConn
        ->scalar(QStringLiteral("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Date, ipart_Dept) select "
                                "ipak_Key, ?, ? from _InvPreArtKinds where ipak_Code = 900 returning ipart_Key"),
                 {solar(1400, 3, 1), DbValue(s.dept())})
        .toInt();
  };
  const int r1 = request(), r2 = request();
  const int user = oldConn
                       ->scalar(QStringLiteral("insert into _Users (u_sid, u_Name) values ('S-1-22-1-5001', 'u') "
                                               "returning u_Num"))
                       .toInt();
  for (int req : {r1, r1, r2})
    oldConn->execute(QStringLiteral("insert into _InvPreTranses (iptr_InvPreArtKey, iptr_Order, iptr_IsSalesReverse, "
                                    "iptr_TransKind, iptr_MatKey, iptr_Amount, iptr_Inserter) values (?, 5, 1, 6, ?, "
                                    "10000, ?)"),
                     {DbValue(req), DbValue(m), DbValue(user)});
  oldConn->execute(QStringLiteral("insert into _SrvTranses (srtr_SrvArtKey, srtr_Order, srtr_IsSalesReverse) values "
                               "(4, 7, 1), (4, 7, 1), (4, 1, 0)"));
  const TUpgradeAnswer r = upgrade(keeperHttp.get());
  EXPECT_EQ(r.Version, 502);
  EXPECT_EQ(ServerSchema::version(*oldConn), 502);
  EXPECT_EQ(rows(*oldConn, QStringLiteral("select itr_Key, itr_Order from _InvTranses where itr_ArtKey = ? order by itr_Order"),
                 {DbValue(dup)}),
            (QStringList{QStringLiteral("%1|1024").arg(l2), QStringLiteral("%1|2048").arg(l3),
                         QStringLiteral("%1|3072").arg(l1)}));
  EXPECT_EQ(
      rows(*oldConn, QStringLiteral("select iptr_InvPreArtKey, iptr_Order from _InvPreTranses order by iptr_Key")),
      (QStringList{QStringLiteral("%1|1024").arg(r1), QStringLiteral("%1|2048").arg(r1),
                   QStringLiteral("%1|5").arg(r2)}));
  EXPECT_EQ(rows(*oldConn, QStringLiteral("select srtr_Order from _SrvTranses order by srtr_Key")),
            (QStringList{"2048", "3072", "1024"}));
  const QVector<TUpgradeMemo> memos = r.Memos;
  ASSERT_EQ(memos.size(), 1);
  EXPECT_EQ(memos[0].Caption, fa("خطا"));
  EXPECT_EQ(memos[0].Line, fa("برگههاي انبار در موارد زير داراي خطا ميباشند"));
  EXPECT_EQ(memos[0].Text,
            fa(SRepeatedOrdersText) + fa("برگه ورود كالا 1/6\rسند 6 (در کل 6) - تاريخ 1400/03/01\r\r") +
                fa(SOtherFYRefsText) + fa("برگه برگشت خروج (دوره جاري) 1/7\rسند 7 (در کل 7) - تاريخ 1401/01/10\r"
                                              "كالا: 07  ميخ\r\r"));
}

TEST_P(Upgrader, From210OnlyTheLaterStepsRun) {
  prepare(210);
  oldConn->execute(QStringLiteral("update _CheckMarks set cm_Name = 'نام كاربر' where cm_Kind = 1 and cm_Num = 0"));
  const TUpgradeAnswer r = upgrade(broker.get());
  EXPECT_EQ(r.FromVersion, 210);
  EXPECT_TRUE(oldConn->scalar(QStringLiteral("select orvsys_LockedDate from _orva_SysInf")).isNull());
  // Version 209's names and request kinds are not made again.
  EXPECT_EQ(oldConn->scalar(QStringLiteral("select cm_Name from _CheckMarks where cm_Kind = 1 and cm_Num = 0")).toString(),
            fa("نام كاربر"));
  EXPECT_EQ(rows(*oldConn, QStringLiteral("select ipak_Code, ipak_Name from _InvPreArtKinds order by ipak_Code")),
            (QStringList{fa("1|درخواست خريد (تهيه يا تامين) كالا"), fa("2|درخواست تحويل كالا از انبار"),
                         fa("3|درخواست برگشت ورود كالا"), fa("4|درخواست برگشت خروج كالا"),
                         fa("5|درخواست تحويل كالاي فروخته شده"), fa("6|درخواست تحويل كالاي برگشتي از فروش")}));
  EXPECT_EQ(oldConn->scalar(QStringLiteral("select orvsys_WBaseYear from _orva_SysInf")).toInt(), CurrentSolarYear());
  // Nothing further to do: the state says so.
  const TUpgradeAnswer now = state(keeperHttp.get());
  EXPECT_EQ(now.Version, 502);
  EXPECT_FALSE(now.Stale);
}

TEST_P(Upgrader, PayrollTransactionTablesGetTheirIndexAt401) {
  prepare(400);
  for (int kind : {1, 2}) {
    oldConn->execute(QStringLiteral("insert into _WTransKinds default values"));
    oldConn->executeBatch(QStringLiteral("CREATE TABLE _WTransInf%1 (wtr_Key INTEGER, wtr_EffDate %2, wtr_Series INTEGER, "
                                      "wtr_Num INTEGER)")
                           .arg(kind)
                           .arg(oldConn->dialect().dateTimeType()));
  }
  const TUpgradeAnswer r = upgrade(broker.get());
  const QString indexes = isPg() ? QStringLiteral("select indexname from pg_indexes where lower(tablename) like "
                                                  "'!_wtransinf%' escape '!' order by indexname")
                                 : QStringLiteral("select name from sqlite_master where type = 'index' and tbl_name "
                                                  "like '!_WTransInf%' escape '!' order by name");
  EXPECT_EQ(rows(*oldConn, indexes),
            (QStringList{"IX__WTransInf1_DateSeriesNum", "IX__WTransInf2_DateSeriesNum"}));
}

TEST_P(Upgrader, ADatabaseNewerThanTheProgramIsRefusedAndUnchanged) {
  ServerSchema::upgrade(*oldConn);
  oldConn->execute(QStringLiteral("update _orva_SysInf set orvsys_Version = 600"));
  oldConn->executeBatch(QStringLiteral("DROP TABLE _UserDept"));
  for (const Road& road : adminRoads) {
    SCOPED_TRACE(road.Name);
    const auto [errNo, message] = refusal([&] { upgrade(road.Server); });
    EXPECT_NE(errNo, 0);
    EXPECT_TRUE(message.startsWith(fa(SDBNewer))) << message.toStdString();
    EXPECT_TRUE(message.contains(fa("نسخه پايگاه اطلاعاتي: 600")));
    EXPECT_EQ(ServerSchema::version(*oldConn), 600);
    EXPECT_FALSE(DbSchemaRunner::tableExists(*oldConn, QStringLiteral("_UserDept")));
    const TUpgradeAnswer now = state(road.Server);
    EXPECT_EQ(now.Version, 600);
    EXPECT_FALSE(now.Stale);
  }
  // Local start's road refuses too.
  EXPECT_THROW(ServerSchema::upgrade(*oldConn), Exception);
  EXPECT_EQ(ServerSchema::version(*oldConn), 600);
}

TEST_P(Upgrader, AStepThatFailsLeavesTheDatabaseAtItsVersion) {
  prepare(300, sample300);
  QVector<DbSchemaStep> steps = ServerSchema::steps();
  for (DbSchemaStep& s : steps)
    if (s.Version == 407)
      s.Script += QStringLiteral("\nGO\nINSERT INTO _NoSuchTable VALUES (1)");
  EXPECT_THROW(runSteps(*oldConn, steps), EDbError);
  EXPECT_EQ(ServerSchema::version(*oldConn), 300);
  for (const char* t : {"_WTransKinds", "_VivURInf", "_WOtherPrgs"})
    EXPECT_FALSE(DbSchemaRunner::tableExists(*oldConn, QString::fromLatin1(t))) << t;
  EXPECT_EQ(oldConn->scalar(QStringLiteral("select count(*) from _InvTranses")).toInt(), 2);
}

TEST_P(Upgrader, ADatabaseFromPartOfTheScriptsAt502GetsWhatItLacks) {
  // A program whose versions 104, 305 and 400 (and the payroll indexes
  // of 401 and the event kinds' column of 407) brought nothing yet.
  QVector<DbSchemaStep> older = ServerSchema::steps();
  for (DbSchemaStep& s : older)
    if (s.Version == 104 || s.Version == 305 || s.Version == 400 || s.Version == 401) {
      s.Script.clear();
      s.Action = nullptr;
    } else if (s.Version == 402) {
      // The main salary records' column of 402 came with their table.
      s.Script.truncate(s.Script.indexOf(QLatin1String("-- Whether a main salary record waits")));
    } else if (s.Version == 407) {
      s.Script.truncate(s.Script.indexOf(QLatin1String("-- Event kinds whose events")));
    }
  runSteps(*oldConn, older);
  ASSERT_EQ(ServerSchema::version(*oldConn), 502);
  EXPECT_TRUE(state(keeperHttp.get()).Stale);
  const QStringList missing = check(broker.get()).Missing.split(QLatin1Char('\r'));
  for (const char* line :
       {"جدول _UserDept", "جدول _WOtherPrgs", "جدول _WTransKinds", "ستون _orva_SysInf.orvsys_WBaseYear",
        "ستون _FormDef.fd_PrgKey", "قيد _CheckMarks.CK__CheckMarks_KindNum", "شاخص _AccSetLines.IX__AccSetLines_Acc",
        "شاخص _UserDept.IX__UserDept_UserDept", "شاخص _Transes.IX__Transes_Det5Key",
        "شاخص _Transes.IX__Transes_AccArt"})
    EXPECT_TRUE(missing.contains(fa(line))) << line << " in " << missing.join(QLatin1Char('\n')).toStdString();

  const TUpgradeAnswer r = upgrade(keeperHttp.get());
  EXPECT_EQ(r.Added.split(QLatin1Char('\r')), missing);
  EXPECT_TRUE(ServerSchema::missingObjects(*oldConn).isEmpty());
  EXPECT_TRUE(ServerSchema::isCurrent(*oldConn));
  // What was added works as a new database's does.
  oldConn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'x')"));
  oldConn->execute(QStringLiteral("insert into _Users (u_sid, u_Name) values ('01', 'x')"));
  oldConn->execute(QStringLiteral("insert into _UserDept (ud_UserNum, ud_DeptNum) select u_Num, dpt_Num from _Users, _Depts"));
  try {
    oldConn->execute(QStringLiteral("update _CheckMarks set cm_Num = 30 where cm_Kind = 1 and cm_Num = 29"));
    ADD_FAILURE() << "kind 1 number 30 taken";
  } catch (const EDbError& e) {
    EXPECT_EQ(e.Constraint, QStringLiteral("CK__CheckMarks_KindNum")) << e.Message.toStdString();
  }
}

TEST_P(Upgrader, OnlyAnAdministratorUpgradesAListedDatabase) {
  prepare(300, sample300);
  const auto [errNo, message] = refusal([&] { upgrade(clerkHttp.get()); });
  EXPECT_EQ(errNo, AdminErrNotAdmin);
  EXPECT_TRUE(message.startsWith(fa(SAdminsOnly))) << message.toStdString();
  EXPECT_EQ(refusal([&] { check(clerkHttp.get()); }).first, AdminErrNotAdmin);
  EXPECT_EQ(ServerSchema::version(*oldConn), 300);
  for (const char* name : {"_VivUR_NotListed", "../x", ""}) {
    EXPECT_EQ(refusal([&] { client(keeperHttp.get()).Upgrade(QString::fromLatin1(name), 0, false); }),
              std::make_pair(int(AdminErrNotFound), fa(SDBNotFound)))
        << name;
  }
  // A database closed to others by the window stays closed; one the
  // upgrade closed itself is open again afterwards.
  sessions->BlockDB(old->name());
  upgrade(broker.get());
  EXPECT_TRUE(sessions->IsDBBlocked(old->name()));
  sessions->UnblockDB(old->name());
  upgrade(broker.get());
  EXPECT_FALSE(sessions->IsDBBlocked(old->name()));
}

TEST_P(Upgrader, AShrinkThatFailsAfterTheCommitIsAWarning) {
  prepare(300, sample300);
  std::unique_ptr<DbConnection> other;
  if (isPg()) {
    // The shrink cannot take its lock on a table another session holds.
    oldConn->executeBatch(QStringLiteral("ALTER DATABASE \"%1\" SET lock_timeout = '300ms'").arg(old->name()));
    other = old->open();
    other->beginTransaction();
    other->executeBatch(QStringLiteral("LOCK TABLE _CalenLunar IN SHARE UPDATE EXCLUSIVE MODE"));
  } else {
    // A reader keeps the log from emptying.
    other = old->open();
    other->beginTransaction(DbTransactionMode::ReadOnly);
    other->scalar(QStringLiteral("select count(*) from _Depts"));
  }
  const TUpgradeAnswer r = upgrade(broker.get());
  EXPECT_TRUE(r.Warning.startsWith(FormatV(fa(SShrinkFailed), QString()))) << r.Warning.toStdString();
  other->rollback();
  EXPECT_EQ(r.Version, 502);
  EXPECT_EQ(ServerSchema::version(*oldConn), 502);
}

TEST_P(Upgrader, TheCheckListsReferencesIntoOtherFiscalYears) {
  prepare(502);
  TSample s(*oldConn);
  s.startDate(solar(1400, 1, 1), true);
  const int m = s.mat(QStringLiteral("07"), fa("ميخ")), st = s.stock(1, fa("انبار"));
  const int in = s.sheet(5, solar(1400, 12, 29));
  const int first = s.line(in, 1024, solar(1400, 12, 29), 0, m, st, 10);
  const int same = s.sheet(6, solar(1400, 12, 29), 101);
  s.line(same, 1024, solar(1400, 12, 29), 0, m, st, 1, DbValue(first));
  const int next = s.sheet(7, solar(1401, 1, 1), 101);
  s.line(next, 1024, solar(1401, 1, 1), 0, m, st, 1, DbValue(first));
  const TSchemaCheckAnswer r = check(keeperHttp.get());
  EXPECT_TRUE(r.Missing.isEmpty()) << r.Missing.toStdString();
  const QVector<TUpgradeMemo> memos = r.Memos;
  ASSERT_EQ(memos.size(), 1);
  EXPECT_EQ(memos[0].Text, fa(SOtherFYRefsText) + fa("برگه برگشت خروج (دوره جاري) 1/7\rسند 7 (در کل 7) - تاريخ "
                                                        "1401/01/01\rكالا: 07  ميخ\r\r"));
}

namespace {

// A module's shipped forms for the test alone; its registration is emptied
// again when the test ends, so that the other tests' databases stay current.
struct TTestShippedForms {
  explicit TTestShippedForms(std::function<TShippedDefinitions()> source) {
    RegisterShippedDefinitions(QStringLiteral("upgrade test"), std::move(source));
  }
  ~TTestShippedForms() {
    RegisterShippedDefinitions(QStringLiteral("upgrade test"), [] { return TShippedDefinitions(); });
  }
};

TShippedFormDef testForm(int orvaId, const char* det) {
  TShippedFormDef f;
  f.OrvaId = orvaId;
  f.Kind = 7;
  f.Name = QStringLiteral("shipped %1").arg(orvaId);
  f.DetDfm = QString::fromLatin1(det);
  return f;
}

}  // namespace

// A database of this version made by an earlier build: the shipped form
// it lacks is added, the one whose text differs from the build's is
// rewritten in place, the users' own form of the same kind and the shipped
// one that is the same stay as they are; the state tells the database
// stale until then, and a second upgrade writes nothing.
TEST_P(Upgrader, ShippedFormsMissingOrChangedAreBroughtToTheBuildsAndUsersFormsStay) {
  prepare(ServerSchema::DatabaseVersion);
  ASSERT_EQ(ServerSchema::version(*oldConn), 502);
  ASSERT_FALSE(state(broker.get()).Stale);
  oldConn->execute(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_DetDfm, fd_Order) values ('mine', 7, "
                                  "'object Mine: TZfdFrame end', 4)"));
  oldConn->execute(QStringLiteral("insert into _FormDef (fd_OrvaId, fd_Name, fd_Kind, fd_DetDfm, fd_Order) values "
                                  "(9502, 'shipped 9502', 7, 'object Old: TZfdFrame end', 5)"));
  oldConn->execute(QStringLiteral("insert into _FormDef (fd_OrvaId, fd_Name, fd_Kind, fd_DetDfm) values "
                                  "(9503, 'shipped 9503', 7, 'object Same: TZfdFrame end')"));
  const qint64 changedNum = oldConn->scalar(QStringLiteral("select fd_Num from _FormDef where fd_OrvaId = 9502")).toInt64();
  TTestShippedForms forms([] {
    TShippedDefinitions d;
    d.Forms << testForm(9501, "object New: TZfdFrame end") << testForm(9502, "object Changed: TZfdFrame end")
            << testForm(9503, "object Same: TZfdFrame end");
    return d;
  });
  EXPECT_EQ(StaleRegisteredShippedForms(*oldConn), (QVector<int>{9501, 9502}));
  EXPECT_TRUE(state(broker.get()).Stale);

  upgrade(broker.get());
  const auto det = [&](const QString& where) {
    return oldConn->scalar(QStringLiteral("select fd_DetDfm from _FormDef where ") + where).toString();
  };
  EXPECT_EQ(det(QStringLiteral("fd_OrvaId = 9501")), QStringLiteral("object New: TZfdFrame end"));
  EXPECT_EQ(det(QStringLiteral("fd_OrvaId = 9502")), QStringLiteral("object Changed: TZfdFrame end"));
  EXPECT_EQ(oldConn->scalar(QStringLiteral("select fd_Num from _FormDef where fd_OrvaId = 9502")).toInt64(), changedNum);
  EXPECT_EQ(oldConn->scalar(QStringLiteral("select fd_Order from _FormDef where fd_OrvaId = 9502")).toInt(), 5);
  EXPECT_EQ(det(QStringLiteral("fd_OrvaId = 9503")), QStringLiteral("object Same: TZfdFrame end"));
  EXPECT_EQ(det(QStringLiteral("fd_OrvaId is null")), QStringLiteral("object Mine: TZfdFrame end"));
  EXPECT_EQ(oldConn->scalar(QStringLiteral("select count(*) from _FormDef")).toInt(), 4);
  EXPECT_FALSE(state(broker.get()).Stale);

  DbTransaction t(*oldConn);
  EXPECT_TRUE(UpdateRegisteredShippedForms(*oldConn).isEmpty());
  t.commit();
}

namespace {

TShippedPrnTemplate testTemplate(int orvaId, int parent, int kind, const char* dfm) {
  TShippedPrnTemplate t;
  t.OrvaId = orvaId;
  t.ParentOrvaId = parent;
  t.Desc = QStringLiteral("shipped %1").arg(orvaId);
  t.Kind = kind;
  t.Order = 1;
  t.Dfm = QString::fromLatin1(dfm);
  return t;
}

TShippedColumnSet testColumnSet(int orvaId, int templateOrvaId, const char* dfm) {
  TShippedColumnSet s;
  s.OrvaId = orvaId;
  s.TemplateOrvaId = templateOrvaId;
  s.Desc = QStringLiteral("columns %1").arg(orvaId);
  s.Kind = 7;
  s.Order = 1;
  s.Dfm = QString::fromLatin1(dfm);
  return s;
}

}  // namespace

// The shipped print templates and column sets of a database made by an
// earlier build: a missing template is added under its shipped parent and a
// missing column set over its template; a changed one is rewritten and
// keeps its number, so that the user's own template under it and the
// user's own column set over it stay tied to it and as they were.
TEST_P(Upgrader, ShippedPrintsMissingOrChangedAreBroughtToTheBuildsAndUsersRowsStay) {
  prepare(ServerSchema::DatabaseVersion);
  ASSERT_FALSE(state(broker.get()).Stale);
  oldConn->execute(
      QStringLiteral("insert into _PrnTemplate (pt_OrvaId, pt_Desc, pt_Kind, pt_Order, pt_Dfm) values "
                     "(9601, 'old general', 0, 1, 'old')"));
  const qint64 general =
      oldConn->scalar(QStringLiteral("select pt_Num from _PrnTemplate where pt_OrvaId = 9601")).toInt64();
  oldConn->execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_ParentNum, pt_Order, pt_Dfm) values "
                                  "('mine', 7, ?, 2, 'my own')"),
                   {DbValue(general)});
  const qint64 mine =
      oldConn->scalar(QStringLiteral("select pt_Num from _PrnTemplate where pt_OrvaId is null")).toInt64();
  oldConn->execute(QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, pmd_Dfm) "
                                  "values (?, 'my columns', 7, 2, 'my columns')"),
                   {DbValue(mine)});
  TTestShippedForms prints([] {
    TShippedDefinitions d;
    d.Templates << testTemplate(9601, 0, 0, "general") << testTemplate(9602, 9601, 7, "");
    d.ColumnSets << testColumnSet(9602, 9602, "columns");
    return d;
  });
  EXPECT_EQ(StaleRegisteredShippedPrints(*oldConn), (QVector<int>{9601, 9602, 9602}));
  EXPECT_TRUE(StaleRegisteredShippedForms(*oldConn).isEmpty());
  EXPECT_TRUE(state(broker.get()).Stale);

  upgrade(broker.get());
  auto text = [&](const QString& sql) { return oldConn->scalar(sql).toString(); };
  EXPECT_EQ(text(QStringLiteral("select pt_Dfm from _PrnTemplate where pt_OrvaId = 9601")), QStringLiteral("general"));
  EXPECT_EQ(text(QStringLiteral("select pt_Desc from _PrnTemplate where pt_OrvaId = 9601")),
            QStringLiteral("shipped 9601"));
  EXPECT_EQ(oldConn->scalar(QStringLiteral("select pt_Num from _PrnTemplate where pt_OrvaId = 9601")).toInt64(),
            general);
  EXPECT_EQ(oldConn->scalar(QStringLiteral("select pt_ParentNum from _PrnTemplate where pt_OrvaId = 9602")).toInt64(),
            general);
  EXPECT_EQ(oldConn->scalar(QStringLiteral("select pt_Kind from _PrnTemplate where pt_OrvaId = 9602")).toInt(), 7);
  EXPECT_EQ(oldConn
                ->scalar(QStringLiteral("select p.pt_OrvaId from _PrnMetaData m join _PrnTemplate p on "
                                        "p.pt_Num = m.pmd_TemplateNum where m.pmd_OrvaId = 9602"))
                .toInt(),
            9602);
  EXPECT_EQ(text(QStringLiteral("select pmd_Dfm from _PrnMetaData where pmd_OrvaId = 9602")),
            QStringLiteral("columns"));
  // The user's own rows: as they were, still under the shipped template.
  EXPECT_EQ(text(QStringLiteral("select pt_Dfm from _PrnTemplate where pt_OrvaId is null")), QStringLiteral("my own"));
  EXPECT_EQ(oldConn->scalar(QStringLiteral("select pt_ParentNum from _PrnTemplate where pt_OrvaId is null")).toInt64(),
            general);
  EXPECT_EQ(text(QStringLiteral("select pmd_Dfm from _PrnMetaData where pmd_OrvaId is null")),
            QStringLiteral("my columns"));
  EXPECT_EQ(
      oldConn->scalar(QStringLiteral("select pmd_TemplateNum from _PrnMetaData where pmd_OrvaId is null")).toInt64(),
      mine);
  EXPECT_EQ(oldConn->scalar(QStringLiteral("select count(*) from _PrnTemplate")).toInt(), 3);
  EXPECT_EQ(oldConn->scalar(QStringLiteral("select count(*) from _PrnMetaData")).toInt(), 2);
  EXPECT_FALSE(state(broker.get()).Stale);

  DbTransaction t(*oldConn);
  EXPECT_TRUE(UpdateRegisteredShippedPrints(*oldConn).isEmpty());
  t.commit();
}

VIVUR_DB_BACKENDS(Upgrader);
