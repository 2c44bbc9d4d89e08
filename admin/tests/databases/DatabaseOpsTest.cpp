// The requests that change which databases a server keeps, on both backends
// and both roads: the base database installed and replaced, new systems
// made from it, detach, attach, drop, rename, the consistency check and the
// reindex; and what each refuses.
#include "admin/tests/AdminFixture.h"

#include "admin/ShippedDefinitions.h"
#include "client/OrvaSecurity.h"
#include "client/OrvaUtils.h"
#include "client/RequestEval.h"
#include "core/SolarDate.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbServer.h"
#include "platform/db/TestDatabases.h"
#include "platform/testkit/TestEnv.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QProcess>

using namespace admintest;

namespace {

// Sends the administration requests that create, move and remove whole databases, then looks at
// the server, its data folder and the new system's own tables for the result. A test installs the
// base before it makes a system, since NewDatabase() copies from it. Tests that loop over the
// roads leave the databases as the next round needs them. The base has this one fixed name, while
// the other databases get unique names from newName().
const QString Base = QString::fromLatin1(SVivURZeroDBName);

// Keeps a list of the names a test uses and drops whatever still exists under them afterwards, so
// a test may stop at any point. The data folder helpers apply to SQLite, where a database is a
// file.
class DatabaseOpsTest : public AdminRequestsFixture {
 protected:
  void TearDown() override {
    for (const QString& name : made)
      if (db && db->server().exists(name))
        try {
          // Many names are gone by now because the test dropped, renamed or detached them, hence
          // the check before. One failing drop must not keep the others from being tried.
          db->server().dropDatabase(name);
        } catch (const Exception&) {
        }
    AdminRequestsFixture::TearDown();
  }
  // A new name, dropped with the test.
  QString newName() {
    // Listed when the name is given out, before anything is created under it, so even a creation
    // that should have been refused is cleaned up.
    made << DbTesting::uniqueDatabaseName();
    return made.last();
  }
  QString dataFile(const QString& name) const {
    return QDir(db->server().config().DataFolder).filePath(name + QStringLiteral(".db"));
  }
  // Files of the data folder that are neither databases nor their logs and
  // locks: what a failed operation would leave.
  QStringList leftovers() const {
    // The pattern begins with a dot, so the hidden files have to be asked for, or nothing would
    // ever be found.
    return QDir(db->server().config().DataFolder).entryList({QStringLiteral(".new-*")}, QDir::Files | QDir::Hidden);
  }
  static TSysInfRec record(const QString& company) {
    TSysInfRec r;
    InitDefaultSysInf(r);
    r.Name = company;
    // The first day of solar year 1402 is 21 March 2023. The date is stored as an ordinary one and
    // compared as such when the list is read back.
    r.StartDate = SolarToDateTime(EncodeSolarDate(1402, 1, 1));
    r.AccMainLevel = 2;
    return r;
  }
  // The base is in the list from the start, so it is dropped after every test.
  QStringList made{Base};
};

TEST_P(DatabaseOpsTest, TheBaseIsInstalledReplacedAndNewSystemsAreMadeFromIt) {
  for (const Road& road : adminRoads) {
    SCOPED_TRACE(road.Name);
    TAdminClient admin = client(road.Server);
    // In the second round the base of the first one is still there, and the refusal below needs it
    // to be missing.
    if (db->server().exists(Base))
      db->server().dropDatabase(Base);
    const QString name = newName();
    // Without the base database there is nothing to copy.
    EXPECT_EQ(refusal([&] { admin.NewDatabase(name, record(QStringLiteral("x"))); }).first, AdminErrNoBase);
    admin.InstallBase();
    // Installed over itself, it is replaced.
    db->server().open(Base)->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = 'stale'"));
    // The company name was just set to a marker. A second installation has to bring back the empty
    // name, which shows that the base was replaced and not merely found in place.
    admin.InstallBase();
    EXPECT_EQ(admin.DatabaseVersion(Base), ServerSchema::DatabaseVersion);
    EXPECT_EQ(db->server().open(Base)->scalar(QStringLiteral("select orvsys_Name from _orva_SysInf")).toString(),
              QString());
    const QVector<TCurrencyItem> currencies = admin.Currencies(Base);
    ASSERT_EQ(currencies.size(), 1);
    EXPECT_EQ(currencies[0].Name, QString::fromUtf8(SBaseMainCurrency));
    // The base must not leave a database behind under this second name once the installation is
    // over.
    EXPECT_FALSE(db->server().exists(QString::fromLatin1(SVivURZeroDBBuildName)));
    EXPECT_TRUE(admin.Databases(Base).isEmpty()) << "the base database is not listed";

    // Both variables start with the wrong answer, so the checks below pass only if the call really
    // wrote them.
    bool dup = true;
    QString conflict = QStringLiteral("?");
    admin.CheckNewDatabase(name, dup, conflict);
    EXPECT_FALSE(dup);
    EXPECT_EQ(conflict, QString());
    const TSysInfRec rec = record(QStringLiteral("شركت ") + road.Name);
    admin.NewDatabase(name, rec);
    const QVector<TDBListRow> rows = admin.Databases(name);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].CompanyName, rec.Name);
    EXPECT_EQ(rows[0].StartDate, rec.StartDate);
    EXPECT_EQ(admin.ReadSysInf(name).AccMainLevel, 2);
    EXPECT_EQ(admin.Currencies(name).size(), 1);
    // Its one department is the base's: a voucher can be saved from the
    // first day.
    {
      auto c = db->server().open(name);
      auto dept = c->query(QStringLiteral("select dpt_Code, dpt_Name from _Depts"));
      ASSERT_TRUE(dept->next()) << "a new system without a department";
      EXPECT_EQ(dept->value(0).toInt(), BaseDeptCode);
      EXPECT_EQ(dept->value(1).toString(), QString::fromUtf8(SBaseDeptName));
      // The second next() must find nothing: the new system has exactly one department.
      EXPECT_FALSE(dept->next());
      // FirstDepartment() gives the row's key dpt_Num, which vouchers and users refer to, and not
      // the department's code.
      EXPECT_EQ(FirstDepartment(*c), c->scalar(QStringLiteral("select dpt_Num from _Depts")).toInt());
      // Its maker is its first user, an independent one with every right
      // in that department: the account that called, not the server's.
      const bool http = QLatin1String(road.Name) == QLatin1String("HTTP");
      auto user = c->query(QStringLiteral("select u_sid, u_Name, u_IsGroup, u_GrantSet, u_Dept from _Users"));
      ASSERT_TRUE(user->next()) << "a new system without its maker as a user";
      // Over HTTP the maker is the account named in the request; in process it is the account that
      // runs the test.
      EXPECT_EQ(user->value(0).toString(), SidToText(TSid::ForUid(http ? keeperCaller().Uid : getuid())));
      // The name is compared over HTTP only, because in process it depends on who runs the tests.
      if (http)
        EXPECT_EQ(user->value(1).toString(), QStringLiteral("keeper"));
      EXPECT_FALSE(user->value(2).toBool());
      TExtSet grants(FacilitySetCount);
      grants.FromHex(user->value(3).toString());
      TExtSet all(FacilitySetCount);
      all.Fill();
      // Comparing with a completely filled set proves that every right was granted, which a look
      // at single bits would not.
      EXPECT_EQ(grants.ToHex(), all.ToHex());
      EXPECT_EQ(user->value(4).toInt(), FirstDepartment(*c));
      EXPECT_FALSE(user->next());
    }
    if (!isPg()) {
      auto c = db->server().open(name);
      // SQLite keeps both numbers in the file's own header, so the schema version can be read
      // without touching a table.
      EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA user_version")).toInt(), ServerSchema::DatabaseVersion);
      EXPECT_NE(c->scalar(QStringLiteral("PRAGMA application_id")).toInt(), 0);
      c.reset();
      // In Qt's permission flags the two low hex digits stand for group and others. A file with
      // mode 0600 has none of these bits, so the result is 0, while a file readable by the group
      // would give 0x40.
      EXPECT_EQ(QFile::permissions(dataFile(name)) & 0x0077, 0) << "the account's alone";
      EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
    }
    admin.CheckNewDatabase(name, dup, conflict);
    EXPECT_TRUE(dup);
    // The lower-case spelling must count as the same name, so names that differ only in case
    // cannot exist side by side. The message repeats the name as it was asked for.
    const auto dupRefusal = refusal([&] { admin.NewDatabase(name.toLower(), rec); });
    EXPECT_EQ(dupRefusal.first, AdminErrDuplicate);
    EXPECT_EQ(dupRefusal.second, QString::fromUtf8("پايگاه اطلاعاتي \"%1\" از قبل وجود دارد.").arg(name.toLower()));
  }
  // Only administrators.
  TAdminClient clerk = client(clerkHttp.get());
  EXPECT_EQ(refusal([&] { clerk.InstallBase(); }).first, AdminErrNotAdmin);
  EXPECT_EQ(refusal([&] { clerk.NewDatabase(newName(), record(QStringLiteral("x"))); }).first, AdminErrNotAdmin);
  EXPECT_EQ(refusal([&] { clerk.Drop(Base); }).first, AdminErrNotAdmin);
  // The clerk's refused drop was aimed at the base, so it must still be there.
  EXPECT_TRUE(db->server().exists(Base));
}

// Two ways for a creation to fail: something unlisted already holds the name, or the copy is made
// but cannot be filled. In the second case the half-made system has to disappear.
TEST_P(DatabaseOpsTest, ANameInTheWayOfANewSystemIsToldAndAFailedFillLeavesNothing) {
  TAdminClient admin = client(broker.get());
  admin.InstallBase();
  const QString name = newName();
  // A file (or database) of the name that the server does not list.
  QString expected;
  // On PostgreSQL the database is made by plain SQL, past the program. On SQLite a lone log file
  // is enough, since a new database of that name would find a log that is not its own.
  if (isPg()) {
    db->server().openMaintenance()->executeBatch(QStringLiteral("CREATE DATABASE \"%1\"").arg(name));
    expected = name;
  } else {
    expected = name + QStringLiteral(".db-wal");
    QFile stray(dataFile(name) + QStringLiteral("-wal"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
  }
  bool dup = true;
  QString conflict;
  admin.CheckNewDatabase(name, dup, conflict);
  // The name is not a duplicate, as no system is listed under it. The obstacle is reported apart
  // from that, with the name of the file or database in the way.
  EXPECT_FALSE(dup);
  EXPECT_EQ(conflict, expected);
  EXPECT_NE(refusal([&] { admin.NewDatabase(name, record(QStringLiteral("x"))); }).first, 0);
  // The obstacle is removed so that the next creation fails because of its fill and not because of
  // the name.
  if (isPg())
    db->server().openMaintenance()->executeBatch(QStringLiteral("DROP DATABASE \"%1\"").arg(name));
  else
    QFile::remove(dataFile(name) + QStringLiteral("-wal"));

  // A system whose system information cannot be written is not left half
  // made.
  auto engine = DbAdmin::For(db->server());
  // Calls the engine's part directly, because a request offers no way to pass in a fill that
  // fails. The insert into a table that does not exist throws after the copying has begun, and the
  // error has to reach the caller.
  EXPECT_THROW(
      engine->createFromBase(name, record(QStringLiteral("x")),
                             [](DbConnection& c) { c.execute(QStringLiteral("insert into _NoSuchTable values (1)")); }),
      EDbError);
  EXPECT_FALSE(db->server().exists(name));
  EXPECT_TRUE(admin.Databases(name).isEmpty());
  if (!isPg()) {
    EXPECT_FALSE(QFile::exists(dataFile(name)));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
  }
}

TEST_P(DatabaseOpsTest, DetachKeepsTheDataAttachListsItAgainDropLeavesNoFile) {
  TAdminClient admin = client(broker.get());
  admin.InstallBase();
  const QString name = newName(), again = newName();
  // "$" after the first character: a hidden database.
  const QString renamed = name + QStringLiteral("$h");
  // Built by hand and not by newName(), so it is listed by hand for the cleanup.
  made << renamed;
  admin.NewDatabase(name, record(QStringLiteral("detached company")));
  // Each round detaches the system, attaches it under another name and renames it back, so the
  // second road starts with the same database as the first.
  for (const Road& road : adminRoads) {
    SCOPED_TRACE(road.Name);
    TAdminClient a = client(road.Server);
    // On SQLite the answer is the path of the file in the detached folder, which the checks below
    // compare and look up.
    const QString where = a.Detach(name);
    EXPECT_TRUE(a.Databases(name).isEmpty());
    EXPECT_TRUE(a.Detached().contains(name));
    if (!isPg()) {
      EXPECT_EQ(where, QDir(db->server().detachedFolder()).filePath(name + QStringLiteral(".db")));
      EXPECT_TRUE(QFile::exists(where));
      EXPECT_FALSE(QFile::exists(dataFile(name)));
      struct stat st {};
      ASSERT_EQ(::stat(QFile::encodeName(db->server().detachedFolder()).constData(), &st), 0);
      // Only the owner may enter the folder, so the detached files are closed to other accounts
      // whatever their own modes are.
      EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
    a.AttachDetached(name, again);
    EXPECT_FALSE(a.Detached().contains(name));
    // The company name shows that it is the same system that came back, with its data, under the
    // new name.
    const QVector<TDBListRow> rows = a.Databases(again);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].CompanyName, QStringLiteral("detached company"));
    // Back under its first name for the next road.
    a.Rename(again, name);
    EXPECT_TRUE(a.Databases(again).isEmpty());
    EXPECT_EQ(a.Databases(name).size(), 1);
  }
  // Rename refuses a name the server lists.
  EXPECT_EQ(refusal([&] { admin.Rename(name, Base); }).first, AdminErrDuplicate);
  admin.Rename(name, renamed);
  admin.Drop(renamed);
  EXPECT_FALSE(db->server().exists(renamed));
  if (!isPg()) {
    // The empty suffix stands for the database file itself; the others are its write-ahead log,
    // its shared memory and the lock file.
    for (const char* suffix : {"", "-wal", "-shm", "-lock"})
      EXPECT_FALSE(QFile::exists(dataFile(renamed) + QLatin1String(suffix))) << suffix;
  }
}

// One holder keeps the database in use while drop, detach and rename are each refused. Once it is
// gone the same drop must succeed, which shows that the holder was the only reason.
TEST_P(DatabaseOpsTest, ADatabaseInUseElsewhereIsNeitherDroppedNorDetached) {
  TAdminClient admin = client(keeperHttp.get());
  admin.InstallBase();
  const QString name = newName();
  admin.NewDatabase(name, record(QStringLiteral("busy")));
  QProcess holder;
  std::unique_ptr<DbConnection> other;
  if (isPg()) {
    other = db->server().open(name);
  } else {
    // A second process holding the database's lock as every opener does.
    holder.start(QStringLiteral("flock"),
                 {QStringLiteral("-sF"), dataFile(name) + QStringLiteral("-lock"), QStringLiteral("sh"),
                  QStringLiteral("-c"), QStringLiteral("echo held; exec sleep 30")});
    // The shell runs only after flock has the lock, so its first output means that the lock is
    // held. With -F and exec no child process is made, so the process killed below is the one
    // holding the lock.
    ASSERT_TRUE(holder.waitForReadyRead(10000));
  }
  // Each refused in the system's words, naming the database.
  const auto inUse = std::make_pair(int(AdminErrInUse), QString::fromUtf8(SDatabaseInUse).arg(name));
  EXPECT_EQ(refusal([&] { admin.Drop(name); }), inUse);
  EXPECT_EQ(refusal([&] { admin.Detach(name); }), inUse);
  EXPECT_EQ(refusal([&] { admin.Rename(name, newName()); }), inUse);
  // After three refusals the system must still be listed, and only once.
  EXPECT_EQ(admin.Databases(name).size(), 1);
  // Ends the PostgreSQL connection; on SQLite the pointer is empty and nothing happens.
  other.reset();
  if (holder.state() != QProcess::NotRunning) {
    holder.kill();
    // kill() returns at once, but the lock is released only when the process has ended, so the
    // drop has to wait for that.
    holder.waitForFinished();
  }
  admin.Drop(name);
  EXPECT_TRUE(admin.Databases(name).isEmpty());
}

// Here the words matter as much as the refusal, so whole messages are compared. The two lambdas
// build the expected texts around a given name.
TEST_P(DatabaseOpsTest, ANameTakenOrNoLongerDetachedIsRefusedInTheSystemsWords) {
  const auto taken = [](const QString& n) {
    return QString::fromUtf8("پايگاه اطلاعاتي \"%1\" از قبل وجود دارد.").arg(n);
  };
  const auto notDetached = [](const QString& n) {
    return QString::fromUtf8("پايگاه اطلاعاتي \"%1\" در ميان پايگاههاي جدا شده نيست.").arg(n);
  };
  TAdminClient admin = client(broker.get());
  admin.InstallBase();
  const QString name = newName(), again = newName();
  admin.NewDatabase(name, record(QStringLiteral("moved company")));
  admin.Detach(name);
  // After this, name is neither listed nor detached, which is how it looks to somebody still
  // working from an older list.
  admin.AttachDetached(name, again);
  for (const Road& road : adminRoads) {
    SCOPED_TRACE(road.Name);
    // Another administrator's list, read before the attach.
    const auto refused = refusal([&] { client(road.Server).AttachDetached(name, newName()); });
    EXPECT_NE(refused.first, 0);
    EXPECT_EQ(refused.second, notDetached(name));
  }
  // A name the engine holds whatever the lists say.
  DbServer& engine = db->server();
  try {
    engine.createDatabase(again);
    // Reached only when the second creation did not throw.
    ADD_FAILURE() << "made a second " << again.toStdString();
  } catch (const EDbError& e) {
    EXPECT_EQ(e.Kind, DbErrorKind::Name);
    EXPECT_EQ(e.message(), taken(again));
  }
  if (isPg()) {
    // A database of another program, or one detached, is in the way of a
    // rename and an attach.
    const QString foreign = newName();
    // Made by plain SQL, so the server holds a database of this name that is not a system of this
    // program.
    engine.openMaintenance()->executeBatch(QStringLiteral("CREATE DATABASE \"%1\"").arg(foreign));
    admin.Detach(again);
    for (const Road& road : adminRoads) {
      SCOPED_TRACE(road.Name);
      TAdminClient a = client(road.Server);
      EXPECT_EQ(refusal([&] { a.AttachDetached(again, foreign); }).second, taken(foreign));
      // The refused attach must have left the database detached, otherwise this one could not
      // succeed. It is detached again at the end of the round so that the next road finds it as
      // this one did.
      a.AttachDetached(again, again);
      EXPECT_EQ(refusal([&] { a.Rename(again, foreign); }).second, taken(foreign));
      a.Detach(again);
    }
    admin.AttachDetached(again, again);
    EXPECT_EQ(admin.Databases(again).size(), 1);
    engine.openMaintenance()->executeBatch(QStringLiteral("DROP DATABASE \"%1\"").arg(foreign));
  } else {
    const QString other = newName();
    engine.createDatabase(other);
    try {
      // On SQLite the rename is asked of the engine directly, with two databases that both exist.
      // The target's name must be refused, not overwritten.
      engine.renameDatabase(other, again);
      ADD_FAILURE() << "renamed over " << again.toStdString();
    } catch (const EDbError& e) {
      EXPECT_EQ(e.message(), taken(again));
    }
  }
}

// The bytes of a real system, of a foreign SQLite file and of spoiled files are sent to
// AttachFile() on both roads. The good one comes last in each round, after the refusals have shown
// that they leave nothing behind.
TEST_P(DatabaseOpsTest, AFileIsAttachedOnlyWhenItIsASoundSystemOfThisProgram) {
  if (isPg())
    GTEST_SKIP() << "a PostgreSQL server attaches its own detached databases only";
  TAdminClient admin = client(broker.get());
  admin.InstallBase();
  const QString source = newName();
  admin.NewDatabase(source, record(QStringLiteral("copied company")));
  // Detaching first gives a complete file that no connection holds, and its path is the answer to
  // the request.
  QFile f(admin.Detach(source));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray system = f.readAll();
  f.close();

  // An SQLite file of another program.
  DbServerConfig cfg;
  cfg.DataFolder = testkit::tempDir();
  // A second server with a folder of its own makes a valid SQLite file that contains nothing of
  // this program.
  DbServer elsewhere(cfg);
  elsewhere.createDatabase(QStringLiteral("Other"));
  elsewhere.open(QStringLiteral("Other"))->executeBatch(QStringLiteral("create table notes (x text)"));
  QFile o(QDir(cfg.DataFolder).filePath(QStringLiteral("Other.db")));
  ASSERT_TRUE(o.open(QIODevice::ReadOnly));
  const QByteArray foreign = o.readAll();

  // Each refused in the system's words.
  const struct {
    const char* What;
    // The text is 31 × 64 = 1984 bytes, longer than SQLite's header of 100 bytes, so it is refused
    // for what it holds and not for being short. The truncated copy still has its header and has
    // to be recognised as damaged.
    QByteArray Data;
    const char* Reason;
  } refused[] = {
      {"a text file", QByteArray("just some text, not a database\n").repeated(64),
       "فايل، پايگاه اطلاعاتي SQLite نيست."},
      {"another program's database", foreign, "در اين پايگاه اطلاعاتي، سيستم اطلاعاتي اين برنامه وجود ندارد."},
      {"a truncated copy", system.left(system.size() / 2), "پايگاه اطلاعاتي آسيب ديده است."},
  };
  for (const Road& road : adminRoads) {
    SCOPED_TRACE(road.Name);
    TAdminClient a = client(road.Server);
    for (const auto& c : refused) {
      SCOPED_TRACE(c.What);
      const QString name = newName();
      const auto [errNo, message] = refusal([&] { a.AttachFile(name, c.Data, {}); });
      EXPECT_NE(errNo, 0);
      // Compares the whole message, so each file must be refused for its own reason and not just
      // refused.
      EXPECT_EQ(message, QString::fromUtf8(c.Reason));
      EXPECT_TRUE(a.Databases(name).isEmpty());
      EXPECT_FALSE(QFile::exists(dataFile(name)));
      // The bytes may have been put into a temporary file for checking, and a refusal has to
      // remove that too.
      EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
    }
    const QString name = newName();
    a.AttachFile(name, system, {});
    const QVector<TDBListRow> rows = a.Databases(name);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].CompanyName, QStringLiteral("copied company"));
    // An attached file gets the same closed permissions as a new system, whatever the file had
    // where it came from.
    EXPECT_EQ(QFile::permissions(dataFile(name)) & 0x0077, 0);
  }
}

TEST_P(DatabaseOpsTest, TheCheckListsWhatIsDamagedAndTheReindexKeepsTheData) {
  TAdminClient admin = client(keeperHttp.get());
  admin.InstallBase();
  const QString name = newName();
  admin.NewDatabase(name, record(QStringLiteral("checked")));
  {
    auto c = db->server().open(name);
    // Beside the base's own department, code 1.
    for (int i = 2; i <= 51; ++i)
      c->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (?, ?)"),
                 {DbValue(i), DbValue(QStringLiteral("department %1").arg(i))});
  }
  // The same list is handed to both checks of this test.
  QVector<TUpgradeMemo> memos;
  TDBCheckReport sound = admin.Check(name, memos);
  EXPECT_TRUE(sound.Errors.isEmpty()) << sound.Errors.join('\n').toStdString();
  // A PostgreSQL server without the amcheck extension may say so in the note, and that is not
  // counted as an error.
  if (isPg())
    EXPECT_TRUE(sound.Errors.isEmpty() && (sound.Note.isEmpty() || sound.Note.contains(QLatin1String("amcheck"))));
  else
    EXPECT_TRUE(sound.Note.isEmpty());

  admin.Reindex(name);
  // The loop adds codes 2 to 51, which is 50 rows, and the base's own department makes 51.
  EXPECT_EQ(db->server().open(name)->scalar(QStringLiteral("select count(*) from _Depts")).toInt(), 51);
  EXPECT_EQ(admin.Databases(name).size(), 1);
  // What follows damages the database file itself, which only the SQLite side of the test can
  // reach.
  if (isPg())
    return;

  // A table page overwritten on disk.
  int page = 0, pageSize = 0;
  {
    auto c = db->server().open(name);
    page = c->scalar(QStringLiteral("select rootpage from sqlite_master where name = '_Depts'")).toInt();
    pageSize = c->scalar(QStringLiteral("PRAGMA page_size")).toInt();
    // Moves the log's content into the database file and empties the log. Otherwise a newer copy
    // of the page could be read from the log and hide the damage.
    c->executeBatch(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
  }
  QFile file(dataFile(name));
  // ReadWrite keeps the existing content, whereas opening for writing alone would empty the file.
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // SQLite counts pages from 1, so page 5 of 4096 bytes begins at 4 × 4096 = 16384.
  ASSERT_TRUE(file.seek(qint64(page - 1) * pageSize));
  file.write(QByteArray(pageSize, char(0x5a)));
  file.close();
  const TDBCheckReport damaged = admin.Check(name, memos);
  EXPECT_FALSE(damaged.Errors.isEmpty());
}

// Definitions refer to each other by maker ids, which WriteShippedDefinitions() has to turn into
// the keys of the database it writes to. The test does this directly first, then through a
// registered module and the base.
TEST_P(DatabaseOpsTest, ShippedDefinitionsAreTiedByMakerIdsAndReachTheBaseAndItsCopies) {
  TShippedDefinitions d;
  d.Forms.push_back({9001, 5, 1, QStringLiteral("voucher form"), QStringLiteral("object F: TForm end")});
  d.Templates.push_back({9101, 0, QStringLiteral("general"), 0, 1, QStringLiteral("dfm")});
  // The second number is the maker id of the parent, here the template before it; 0 means that
  // there is none. A parent has to come earlier in the list than its child.
  d.Templates.push_back({9102, 9101, QStringLiteral("voucher"), 3, 2, QStringLiteral("dfm")});
  d.ColumnSets.push_back({9201, 9102, QStringLiteral("columns"), 3, 1, QStringLiteral("dfm")});
  d.Instances.push_back({QStringLiteral("TTestShippedClass"), 9301, 0, QStringLiteral("root")});
  d.Instances.push_back({QStringLiteral("TTestShippedClass"), 9302, 9301, QStringLiteral("child")});
  d.Instances.push_back({QStringLiteral("TAccExTrImpDef"), 9303, 0, QStringLiteral("import")});
  {
    DbTransaction t(*conn);
    WriteShippedDefinitions(*conn, d);
    // The writer runs inside the caller's transaction, so the rows stay only because of this
    // commit.
    t.commit();
  }
  const auto key = [&](const char* sql, int orvaId) {
    return conn->scalar(QString::fromLatin1(sql), {DbValue(orvaId)}).toInt64();
  };
  EXPECT_EQ(key("select fd_Kind from _FormDef where fd_OrvaId = ?", 9001), 5);
  // Both sides are keys read from this database, so they agree only if the maker id 9101 was
  // turned into the key its row received.
  EXPECT_EQ(key("select pt_ParentNum from _PrnTemplate where pt_OrvaId = ?", 9102),
            key("select pt_Num from _PrnTemplate where pt_OrvaId = ?", 9101));
  EXPECT_EQ(key("select pmd_TemplateNum from _PrnMetaData where pmd_OrvaId = ?", 9201),
            key("select pt_Num from _PrnTemplate where pt_OrvaId = ?", 9102));
  EXPECT_EQ(key("select ins_ParentKey from _orva_Instances where ins_OrvaId = ?", 9302),
            key("select ins_Key from _orva_Instances where ins_OrvaId = ?", 9301));
  // The instance's class has to exist by name exactly once.
  EXPECT_EQ(
      conn->scalar(QStringLiteral("select count(*) from _orva_Classes where cls_Name = 'TAccExTrImpDef'")).toInt(), 1);
  EXPECT_EQ(conn->scalar(QStringLiteral("select c.cls_Name from _orva_Instances i join _orva_Classes c on c.cls_Key = "
                                        "i.ins_ClassKey where i.ins_OrvaId = 9302"))
                .toString(),
            QStringLiteral("TTestShippedClass"));

  // A maker id that names nothing written before: nothing of the batch stays.
  const int before = conn->scalar(QStringLiteral("select count(*) from _PrnTemplate")).toInt();
  TShippedDefinitions orphan;
  // This template is correct and is written before the column set fails on the unknown id 9999, so
  // there is something for the rollback to take back.
  orphan.Templates.push_back({9103, 0, QStringLiteral("fine"), 0, 3});
  orphan.ColumnSets.push_back({9202, 9999, QStringLiteral("lost"), 0, 1});
  // The caller begins and rolls back the transaction itself, because the writer only throws.
  // Without the rollback the first template would remain.
  conn->beginTransaction();
  EXPECT_THROW(WriteShippedDefinitions(*conn, orphan), Exception);
  conn->rollback();
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _PrnTemplate")).toInt(), before);

  // A registered module's definitions are in the base and in its copies.
  static const bool registered = [] {
    // The static initialiser runs once in a process although the test body runs for each backend,
    // so the module is registered only once. The registration also outlives this test.
    RegisterShippedDefinitions(QStringLiteral("shipped test"), [] {
      TShippedDefinitions r;
      r.Templates.push_back({9401, 0, QStringLiteral("registered"), 0, 1});
      return r;
    });
    return true;
  }();
  ASSERT_TRUE(registered);
  EXPECT_TRUE(ShippedDefinitionModules().contains(QStringLiteral("shipped test")));
  TAdminClient admin = client(broker.get());
  // The registration has to come first, since the base gets the definitions when it is installed
  // and a new system gets them by being copied from it.
  admin.InstallBase();
  const QString name = newName();
  admin.NewDatabase(name, record(QStringLiteral("with definitions")));
  // The loop variable hides the fixture's member of the same name, which is why the server is
  // reached through this.
  for (const QString& db : {Base, name})
    EXPECT_EQ(this->db->server()
                  .open(db)
                  ->scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_OrvaId = 9401"))
                  .toInt(),
              1)
        << db.toStdString();
}

// Runs the tests above on the database backends; without it the parameterised bodies would never
// be executed.
VIVUR_DB_BACKENDS(DatabaseOpsTest);

}  // namespace
