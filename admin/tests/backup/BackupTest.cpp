// Backups on both backends and both roads: a protected backup restored over
// changed data, read back by the engine's own client; the layout read by a
// script of its own; what a backup describes; every refusal leaving the
// database as it was; the backup folder; and the refresh of shipped
// definitions from the base database.
#include "admin/BackupLog.h"
#include "admin/tests/AdminFixture.h"

#include "core/SolarDate.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbServer.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/DateTime.h"
#include "server/tests/SchemaDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace admintest;

namespace {

// Backs a system up through the administration client, changes or spoils something, then checks
// what a restore, an identification or a definition refresh did. newSystem() makes the databases
// and records them in made, and the backup files lie in dir. The refusal tests take state() before
// and after a call and compare the two, while currency() shows which rows the database holds now.
// The road decides whether a request goes through the in-process broker or over HTTP, and the test
// parameter decides the engine.
class BackupTest : public AdminRequestsFixture {
 protected:
  void TearDown() override {
    // The backup folder is set outside the fixture, so it is cleared here even when a test stopped
    // early. Otherwise the next test's full paths would be refused.
    SetAdminBackupFolder(QString());
    for (const QString& name : made)
      if (db && db->server().exists(name))
        try {
          // A name in made may never have been created, hence the check before the drop. A drop
          // that throws is swallowed so that the remaining databases and the base fixture still
          // get their turn.
          db->server().dropDatabase(name);
        } catch (const Exception&) {
        }
    // Comes last because the drops above still need db.
    AdminRequestsFixture::TearDown();
  }
  // A new information system of this program with one currency.
  QString newSystem(const QString& currency) {
    // The name is recorded before the database is created, so a creation that fails halfway is
    // still cleaned up.
    made << DbTesting::uniqueDatabaseName();
    SchemaTesting::createDatabase(db->server(), made.last());
    // The connection ends with this function. A connection left open here would make a later
    // restore refuse the database as in use.
    auto c = db->server().open(made.last());
    // This company name is what a backup's description must later carry under CN.
    c->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = ?"), {DbValue(QStringLiteral("شركت نمونه"))});
    c->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (1, ?)"), {DbValue(currency)});
    return made.last();
  }
  // Reads through readBack() and not through the server under test. With the single currency of
  // newSystem() the result is just its name; several would come joined by commas.
  QString currency(const QString& name) {
    return readBack(name, isPg() ? QStringLiteral("select string_agg(cu_Name, ',' order by cu_Code) from _CurrUnits")
                                 : QStringLiteral("select group_concat(cu_Name, ',') from _CurrUnits"));
  }
  // The database's content as the refusals must leave it: SQLite the
  // file's bytes and the data folder's names; PostgreSQL the rows and the
  // databases of the server.
  QByteArray state(const QString& name) {
    // On SQLite the digest covers the whole file, so a single changed byte shows. The folder's
    // names are added to it, hidden ones included, so that a temporary file left by a refused
    // restore shows as well.
    if (!isPg()) {
      QFile f(dataFile(name));
      f.open(QIODevice::ReadOnly);
      return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) +
             QDir(db->server().config().DataFolder).entryList(QDir::Files | QDir::Hidden).join(' ').toUtf8();
    }
    // The database itself (not swapped) and nothing left beside it; other
    // tests make and drop databases on the same server meanwhile.
    auto m = db->server().openMaintenance();
    // The oid tells a database from another one later created under the same name, even when the
    // rows are equal. The count compares a plain prefix: for a database ab it takes the first 3
    // characters of each name and looks for ab_, whereas LIKE would read the underscore as a
    // wildcard.
    return currency(name).toUtf8() + ' ' +
           m->scalar(QStringLiteral("select oid from pg_database where datname = ?"), {DbValue(name)}).toString().toUtf8() +
           ' ' +
           m->scalar(QStringLiteral("select count(*) from pg_database where left(datname, ?) = ?"),
                     {DbValue(int(name.size()) + 1), DbValue(name + QStringLiteral("_"))})
               .toString()
               .toUtf8();
  }
  QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QByteArray bytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
  // ASSERT_TRUE needs a function returning void, and a failure leaves only this function, not the
  // calling test. Truncate matters because the refusal cases write files of different lengths to
  // the same path.
  void write(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
  }
  // A copy of an unprotected backup under another header.
  void rewrite(const QString& from, const QString& to, const std::function<void(TBackupHeader&)>& change) {
    // The payload is copied through a new writer, so the copy gets a digest that fits its changed
    // header. A refusal of such a file is then due to what the header says and not to damage.
    TBackupHeader h = ReadBackupHeader(from);
    change(h);
    // The empty password here and in the read below keeps both files unprotected, so the payload
    // passes through in the clear.
    TBackupWriter w(to, h, QString());
    ReadBackupPayload(from, QString(), [&](const char* p, qint64 n) { w.write(p, n); });
    // The end mark and the digest of the layout can only follow the last payload byte, so this
    // must come after the whole payload has been read.
    w.finish();
  }

  // Holds the backup files and extracted payloads of one test, and is removed with the fixture.
  QTemporaryDir dir;
  QStringList made;
};

// Each road gets a new system and goes through the whole round: back up, identify without a
// password, verify, change the rows, fail to restore twice, then restore. The failures come before
// the success so that the last restore also proves that they left the backup usable.
TEST_P(BackupTest, AProtectedBackupBringsTheOldRowsBackAndAWrongPasswordIsRefused) {
  for (const Road& road : adminRoads) {
    SCOPED_TRACE(road.Name);
    TAdminClient admin = client(road.Server);
    const QString name = newSystem(QStringLiteral("ريال"));
    // Both roads use the same path, so the second backup is taken over the file the first one
    // left.
    const QString obk = file("protected.obk");
    TBackupRequest r;
    r.Title = QStringLiteral("پشتيبان ماهانه");
    // The password mixes Persian letters, a Persian digit, a space and quotes. A road or an engine
    // that altered any of them on the way would not open its own backup again.
    r.Password = QStringLiteral("رمز-۱ 'x'");
    const QDateTime taken = admin.Backup(name, obk, r);
    EXPECT_TRUE(taken.isValid());
    EXPECT_FALSE(bytes(obk).contains("ريال")) << "the payload is encrypted";
    EXPECT_FALSE(bytes(obk).contains(r.Password.toUtf8())) << "no password is stored";
    // The log is read straight from the server, not through the client. Its time must equal the
    // one the client was given, so a road may not round or shift it.
    const std::optional<TBackupLogEntry> logged = LastFullBackup(db->server(), name);
    ASSERT_TRUE(logged.has_value());
    EXPECT_EQ(logged->File, obk);
    EXPECT_EQ(logged->Taken, taken);

    // No password is passed, so the header has to be readable without one, even for a protected
    // backup. The second argument is the database the backup is compared with.
    const TBackupIdentity id = admin.IdentifyBackup(obk, name);
    EXPECT_EQ(id.Header.Title, r.Title);
    EXPECT_EQ(id.Header.DBName, name);
    EXPECT_TRUE(id.Header.Protected);
    EXPECT_FALSE(id.ServerDiffers);
    EXPECT_FALSE(id.DatabaseDiffers);
    EXPECT_EQ(id.Header.Engine, isPg() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"));
    // The description is a list of KEY=value entries, and BackupDescriptionValue() picks one by
    // its key. PWP is expected only here, where a password was given; the description test expects
    // it to be missing.
    EXPECT_EQ(BackupDescriptionValue(id.Header.Description, QStringLiteral("PWP")), QStringLiteral("1"));
    EXPECT_EQ(BackupDescriptionValue(id.Header.Description, QStringLiteral("PN")), QStringLiteral("1"));
    EXPECT_EQ(BackupDescriptionValue(id.Header.Description, QStringLiteral("DV")),
              QString::number(ServerSchema::DatabaseVersion));
    EXPECT_EQ(BackupDescriptionValue(id.Header.Description, QStringLiteral("CN")), QStringLiteral("شركت نمونه"));
    // This test makes no database called Other: the difference comes from comparing names.
    EXPECT_TRUE(admin.IdentifyBackup(obk, QStringLiteral("Other")).DatabaseDiffers);
    // Verification names no database, since it concerns the file alone. A wrong password gets the
    // same error code here as it does in a restore.
    admin.VerifyBackup(obk, r.Password);
    EXPECT_EQ(refusal([&] { admin.VerifyBackup(obk, QStringLiteral("wrong")); }).first, AdminErrBackupPassword);

    // The change comes after the backup, so only a restore that really took place can bring the
    // old currency back. The temporary connection closes with the statement and does not count as
    // a user of the database.
    db->server().open(name)->execute(QStringLiteral("update _CurrUnits set cu_Name = 'دلار'"));
    const QByteArray changed = state(name);
    const auto wrong = refusal([&] { admin.Restore(name, obk, QStringLiteral("wrong")); });
    EXPECT_EQ(wrong.first, AdminErrBackupPassword);
    EXPECT_EQ(wrong.second, QString::fromUtf8(SBackupWrongPassword));
    // A missing password is refused with the same code as a wrong one.
    EXPECT_EQ(refusal([&] { admin.Restore(name, obk, QString()); }).first, AdminErrBackupPassword);
    EXPECT_EQ(state(name), changed);
    admin.Restore(name, obk, r.Password);
    EXPECT_EQ(currency(name), QStringLiteral("ريال"));
    // Exactly one row: the restored database is still listed under its name and nothing was added
    // beside it.
    EXPECT_EQ(admin.Databases(name).size(), 1);
    if (!isPg()) {
      EXPECT_FALSE(QFile::exists(dataFile(name) + QStringLiteral("-wal.stale")));
      // The names looked for begin with a dot, so QDir::Hidden is required. Without it the list
      // would be empty whatever the folder held.
      EXPECT_TRUE(QDir(db->server().config().DataFolder).entryList({QStringLiteral(".new-*")}, QDir::Files | QDir::Hidden).isEmpty());
    } else {
      EXPECT_EQ(db->server().openMaintenance()->scalar(
                    QStringLiteral("select count(*) from pg_database where left(datname, ?) = ?"),
                    {DbValue(int(name.size()) + 1), DbValue(name + QStringLiteral("_"))})
                    .toInt(),
                0);
    }
    // The restored database serves: a connection of the server reads it.
    EXPECT_EQ(db->server().open(name)->scalar(QStringLiteral("select count(*) from _CurrUnits")).toInt(), 1);
  }
}

// Uses nothing of the program to read the backup back, so a change of the layout fails here even
// when the writer and the reader were changed together.
TEST_P(BackupTest, TheLayoutIsReadableWithoutTheProgram) {
  TAdminClient admin = client(broker.get());
  const QString name = newSystem(QStringLiteral("ريال"));
  const QString obk = file("plain.obk");
  // The password is empty because the script below can unpack a payload but not decrypt one.
  admin.Backup(name, obk, TBackupRequest{QStringLiteral("t"), false, QString()});
  // The documented layout, read by a script of its own.
  const QString out = file(isPg() ? "payload.dump" : "payload.db");
  QProcess py;
  // The script expects 8 bytes of mark, a version, a header length h, the header, then chunks that
  // each follow their own length, and a zero length as the end. Numbers are 4 bytes, big-endian.
  // With h = 100 the first chunk length lies at 16 + 100 = 116. The last 32 bytes are the SHA-256
  // of everything before them. The joined chunks are one zlib stream on SQLite and are written out
  // as they are on PostgreSQL.
  py.start(QStringLiteral("python3"),
           {QStringLiteral("-c"),
            QStringLiteral("import sys, struct, zlib, hashlib\n"
                           "d = open(sys.argv[1], 'rb').read()\n"
                           "assert d[:8] == b'VIVUROBK' and struct.unpack('>I', d[8:12])[0] == 1\n"
                           "assert hashlib.sha256(d[:-32]).digest() == d[-32:]\n"
                           "h = struct.unpack('>I', d[12:16])[0]\n"
                           "p, body = 16 + h, b''\n"
                           "while True:\n"
                           "  n = struct.unpack('>I', d[p:p + 4])[0]; p += 4\n"
                           "  if n == 0: break\n"
                           "  body += d[p:p + n]; p += n\n"
                           "open(sys.argv[2], 'wb').write(body if sys.argv[3] == 'pg' else zlib.decompress(body))\n"),
            obk, out, isPg() ? QStringLiteral("pg") : QStringLiteral("sqlite")});
  py.waitForFinished(-1);
  // Stops the test on failure, because without the extracted payload the next tool has nothing to
  // read.
  ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
  QProcess check;
  // pg_restore --list reads the archive's table of contents and needs no server. The integrity
  // check of sqlite3 gives its findings as output rows, so the text is compared as well as the
  // exit code.
  if (isPg())
    check.start(QStringLiteral("pg_restore"), {QStringLiteral("--list"), out});
  else
    check.start(QStringLiteral("sqlite3"), {out, QStringLiteral("PRAGMA integrity_check")});
  check.waitForFinished(-1);
  EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
  const QString listed = QString::fromUtf8(check.readAllStandardOutput());
  if (isPg())
    EXPECT_TRUE(listed.contains(QLatin1String("_CurrUnits"))) << listed.toStdString();
  else
    EXPECT_EQ(listed.trimmed(), QStringLiteral("ok"));
}

// Each case fills a new system with the vouchers of some owners and with chosen dates, backs it up
// and compares the description line by line.
TEST_P(BackupTest, TheDescriptionCarriesTheOwnersThatHaveVouchersAndTheDatesThatAreSet) {
  TAdminClient admin = client(keeperHttp.get());
  struct Case {
    const char* Name;
    QVector<int> Owners;
    bool Farsi;
    bool Posted;
    // Present holds whole lines, Absent only keys, since a key that must be missing has no value
    // to compare.
    QStringList Present, Absent;
  };
  const QVector<Case> cases = {
      {"owners 0 and 2, Christian start, no posting", {0, 0, 2}, false, false,
       {"AC0=2", "LN0=2", "LD0=2024-03-21", "AC2=1", "LN2=1", "LD2=2024-03-20", "FS=0", "SD=2024-03-20"},
       {"AC1", "AC3", "AC4", "LN1", "LD1", "PD", "SNS", "PWP"}},
      {"no vouchers, solar start, posted", {}, true, true, {"PD=2024-06-01", "SD=2024-03-20"}, {"AC0", "FS"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString name = newSystem(QStringLiteral("ريال"));
    {
      auto conn = db->server().open(name);
      // The posted date is null when the case has none, and then no PD line may appear. The start
      // date is the same in both cases; only its solar flag changes, and FS=0 is expected just
      // when that flag is off.
      conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = ?, "
                                   "orvsys_PostedDate = ?"),
                    {DbValue::fromDateTime(EncodeDate(2024, 3, 20)), DbValue(c.Farsi ? 1 : 0),
                     c.Posted ? DbValue::fromDateTime(EncodeDate(2024, 6, 1)) : DbValue::null()});
      // The vouchers take the lowest department key, so a department has to exist before them.
      conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
      int num = 0;
      for (int owner : c.Owners) {
        ++num;
        // For owners 0, 0, 2 num runs 1, 2, 3. Owner 0 gets vouchers 1 and 2 dated 20 and 21
        // March, and owner 2 gets voucher 1 dated 20 March. This gives LN0=2 with LD0=2024-03-21,
        // and LN2=1 with LD2=2024-03-20.
        conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW) "
                                     "values (?, ?, ?, (select min(dpt_Num) from _Depts), ?)"),
                      {DbValue(owner == 0 ? num : 1), DbValue(num), DbValue::fromDateTime(EncodeDate(2024, 3, owner == 0 ? 19 + num : 20)),
                       DbValue(owner)});
      }
    }
    const QString obk = file("described.obk");
    admin.Backup(name, obk, TBackupRequest{QStringLiteral("t"), false, QString()});
    // The entries are separated by a bare carriage return, without a line feed.
    const QStringList lines = admin.IdentifyBackup(obk, name).Header.Description.split('\r');
    for (const QString& line : c.Present)
      EXPECT_TRUE(lines.contains(line)) << line.toStdString() << " in " << lines.join('|').toStdString();
    // The equals sign is part of the comparison, so a key is matched as a whole and not as the
    // beginning of a longer one.
    for (const QString& key : c.Absent)
      for (const QString& line : lines)
        EXPECT_FALSE(line.startsWith(key + '=')) << line.toStdString();
  }
}

// One sound backup is the source of every bad file. After the refusals come the cases in which the
// database is busy, and those in which a connection only looks busy and the restore must go
// through.
TEST_P(BackupTest, EveryRefusedBackupLeavesTheDatabaseAsItWas) {
  TAdminClient admin = client(broker.get());
  const QString name = newSystem(QStringLiteral("ريال"));
  const QString good = file("good.obk");
  admin.Backup(name, good, TBackupRequest{QStringLiteral("t"), false, QString()});
  const QByteArray sound = bytes(good);
  // The database now differs from the backup, so a restore that went through in spite of its
  // refusal would show in state().
  db->server().open(name)->execute(QStringLiteral("update _CurrUnits set cu_Name = 'دلار'"));
  struct Case {
    const char* Name;
    std::function<void(const QString&)> Make;
    bool Verifies;  // the file is sound, only its restore here is refused
    const char* Says;  // the reason, in the system's own words
  };
  // The first three cases spoil or replace the bytes themselves. The others go through rewrite(),
  // so their digest is right and only the header gives a reason to refuse.
  const QVector<Case> cases = {
      {"truncated", [&](const QString& f) { write(f, sound.left(sound.size() / 2)); }, false,
       "فايل پشتيبان آسيب ديده است: "},
      {"flipped byte",
       [&](const QString& f) {
         QByteArray b = sound;
         // Flipping one bit always changes the byte and keeps the file's length, so only a check
         // of the content can notice it.
         b[b.size() / 2] = char(b[b.size() / 2] ^ 0x10);
         write(f, b);
       },
       false, "فايل پشتيبان آسيب ديده است: "},
      {"foreign file", [&](const QString& f) { write(f, QByteArray("TAPE\0\0\0\0", 8) + QByteArray(4096, 'x')); },
       false, "فايل انتخاب شده پشتيبان اين نرمافزار نيست."},
      {"another program",
       [&](const QString& f) {
         rewrite(good, f, [](TBackupHeader& h) { h.Description.replace(QStringLiteral("PN=1"), QStringLiteral("PN=2")); });
       },
       true, "اين پشتيبان مربوط به نرم افزار ديگري است و قابل بازيابي نميباشد."},
      {"another engine",
       [&](const QString& f) {
         rewrite(good, f, [&](TBackupHeader& h) { h.Engine = isPg() ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL"); });
       },
       false, "هر پشتيبان فقط بر روي نوع پايگاه خود بازيابي ميشود."},
      {"newer than the program",
       [&](const QString& f) {
         rewrite(good, f, [](TBackupHeader& h) {
           // The text to replace is built from the current schema version, so the case goes on
           // matching when that version is raised. The refusal must then name version 999.
           h.Description.replace(QStringLiteral("DV=%1").arg(ServerSchema::DatabaseVersion), QStringLiteral("DV=999"));
         });
       },
       false, "اين پشتيبان نسخه 999 پايگاه اطلاعاتي را دارد"},
      {"bound to another server",
       [&](const QString& f) {
         // The foreign host name comes together with the SNS=1 line. Further down the name is
         // changed without that line, and there the identification alone is asked.
         rewrite(good, f, [](TBackupHeader& h) {
           h.ServerName = QStringLiteral("another-host");
           h.Description = QStringLiteral("SNS=1\r") + h.Description;
         });
       },
       true, "اين پشتيبان مربوط به رايانه سرور ديگري (another-host) است"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString f = file("refused.obk");
    c.Make(f);
    // Taken after the bad file is made and just before the restore, so nothing but the refused
    // call lies between the two states.
    const QByteArray before = state(name);
    const auto restored = refusal([&] { admin.Restore(name, f, QString()); });
    EXPECT_EQ(restored.first, AdminErrBackup) << restored.second.toStdString();
    // Searches for the text instead of comparing the whole message, because several of the
    // expected texts are only the beginning of what is said.
    EXPECT_TRUE(restored.second.contains(QString::fromUtf8(c.Says))) << restored.second.toStdString();
    EXPECT_EQ(state(name), before);
    // A sound file has to verify without any refusal. The two cases excepted by name get no check
    // of VerifyBackup() either way.
    if (c.Verifies)
      admin.VerifyBackup(f, QString());
    else if (QByteArray(c.Name) != "another engine" && QByteArray(c.Name) != "newer than the program") {
      EXPECT_EQ(refusal([&] { admin.VerifyBackup(f, QString()); }).first, AdminErrBackup);
    }
  }
  // Bound to another server: the identification tells it.
  const QString bound = file("bound.obk");
  rewrite(good, bound, [](TBackupHeader& h) { h.ServerName = QStringLiteral("another-host"); });
  EXPECT_TRUE(admin.IdentifyBackup(bound, name).ServerDiffers);
  // A database in use elsewhere is not replaced.
  {
    // Opened directly on the server and held to the end of the block, so it counts as another user
    // of the database. It must be gone before the successful restore further down.
    auto holder = db->server().open(name);
    const QByteArray before = state(name);
    // Said in the system's own words, naming the database.
    EXPECT_EQ(refusal([&] { admin.Restore(name, good, QString()); }),
              std::make_pair(int(AdminErrInUse), QString::fromUtf8(SRestoreInUse).arg(name)));
    EXPECT_EQ(state(name), before);
  }
  EXPECT_EQ(currency(name), QStringLiteral("دلار"));
  // The module's own connection to the database, kept from an earlier
  // call, does not keep the restore out.
  module->Serve([&](TServerModule& m) {
    // Connection() makes the module open its connection, and completing the transaction leaves
    // that connection idle. This is the state in which a module waits between two calls.
    m.SelectDatabase(name);
    m.Connection();
    m.CompleteTransaction(true);
  });
  admin.Restore(name, good, QString());
  EXPECT_EQ(currency(name), QStringLiteral("ريال"));
  // Nor do those the program's other modules kept between their calls (the
  // server's pool, another login's); one serving a call now does.
  db->server().open(name)->execute(QStringLiteral("update _CurrUnits set cu_Name = 'دلار'"));
  auto other = makeModule();
  // The serving round comes first because its refusal must find the changed currency still there.
  // The idle round then restores the old one, after which that check could no longer hold.
  for (const bool serving : {true, false}) {
    SCOPED_TRACE(serving ? "serving" : "idle");
    other->Serve([&](TServerModule& m) {
      m.SelectDatabase(name);
      m.Connection();
      m.CompleteTransaction(true);
    });
    // The lock is created open and taken only in the serving round, where holding it makes the
    // other module look like one in the middle of a call. It is released at the end of each round.
    std::unique_lock<std::mutex> busy(other->CallLock(), std::defer_lock);
    if (serving) {
      busy.lock();
      EXPECT_EQ(refusal([&] { admin.Restore(name, good, QString()); }).first, AdminErrInUse);
      EXPECT_EQ(currency(name), QStringLiteral("دلار"));
    } else {
      admin.Restore(name, good, QString());
      EXPECT_EQ(currency(name), QStringLiteral("ريال"));
    }
  }
  // Only administrators.
  EXPECT_EQ(refusal([&] { client(clerkHttp.get()).Restore(name, good, QString()); }).first, AdminErrNotAdmin);
  EXPECT_EQ(refusal([&] { client(clerkHttp.get()).IdentifyBackup(good, name); }).first, AdminErrNotAdmin);
}

// Shows both readings of a file name: with a folder set it is a plain name inside it, and without
// one a full path is required.
TEST_P(BackupTest, WithABackupFolderAFileIsAPlainNameInIt) {
  TAdminClient admin = client(keeperHttp.get());
  const QString name = newSystem(QStringLiteral("ريال"));
  QTemporaryDir folder;
  SetAdminBackupFolder(folder.path());
  admin.Backup(name, QStringLiteral("monthly.obk"), TBackupRequest{QStringLiteral("t"), false, QString()});
  EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("monthly.obk"))));
  EXPECT_EQ(admin.IdentifyBackup(QStringLiteral("monthly.obk"), name).Header.DBName, name);
  // A step upwards, a full path, the parent folder itself and an empty name. Each must be refused
  // for writing and for reading alike.
  for (const QString& bad : {QStringLiteral("../x.obk"), file("x.obk"), QStringLiteral(".."), QString()}) {
    SCOPED_TRACE(bad.toStdString());
    EXPECT_NE(refusal([&] { admin.Backup(name, bad, TBackupRequest{}); }).first, 0);
    EXPECT_NE(refusal([&] { admin.IdentifyBackup(bad, name); }).first, 0);
  }
  // The full path was among the refused names, so no file may have appeared there.
  EXPECT_FALSE(QFile::exists(file("x.obk")));
  SetAdminBackupFolder(QString());
  // In process, a name must be a full path.
  EXPECT_NE(refusal([&] { admin.Backup(name, QStringLiteral("monthly.obk"), TBackupRequest{}); }).first, 0);
}

// Rows are put into the base after the new system was copied from it, so the system lacks them
// until a refresh brings them. The steps build on each other: a failed refresh, a first one, a
// repeated one, then overwrites by bits.
TEST_P(BackupTest, TheRefreshAddsWhatTheBaseShipsOnceAndOverwritesOnlyWhatIsAsked) {
  TAdminClient admin = client(keeperHttp.get());
  const QString base = QString::fromLatin1(SVivURZeroDBName);
  // Recorded by hand because the base does not come from newSystem(), and dropped with the others
  // after the test.
  made << base;
  // New systems are copied from the base, so it has to be installed before NewDatabase().
  admin.InstallBase();
  made << DbTesting::uniqueDatabaseName();
  const QString name = made.last();
  TSysInfRec rec;
  InitDefaultSysInf(rec);
  rec.Name = QStringLiteral("x");
  admin.NewDatabase(name, rec);
  // Runs an insert that ends in a returning clause and gives back the new key, which the next rows
  // need as their parent.
  const auto key = [](DbConnection& c, const QString& sql, const QVector<DbValue>& p) {
    DbCommand cmd(c, sql);
    for (int i = 0; i < p.size(); ++i)
      cmd.bind(i, p[i]);
    return cmd.executeReturningKey();
  };
  {
    auto b = db->server().open(base);
    b->execute(QStringLiteral("insert into _FormDef (fd_OrvaId, fd_Name, fd_Kind, fd_FormDfm) values (90001, 'shipped', 1, 'v1')"));
    const QString tpl = QStringLiteral("insert into _PrnTemplate (pt_OrvaId, pt_Desc, pt_Kind, pt_ParentNum) values (?, ?, 0, ?) returning pt_Num");
    const qint64 p = key(*b, tpl, {DbValue(90101), DbValue(QStringLiteral("general")), DbValue::null()});
    const qint64 c = key(*b, tpl, {DbValue(90102), DbValue(QStringLiteral("child")), DbValue(p)});
    // This template has no maker id and so must stay behind in the base. The orphan under it has
    // one, so it must arrive, but without a parent.
    const qint64 u = key(*b, tpl, {DbValue::null(), DbValue(QStringLiteral("unshipped")), DbValue::null()});
    key(*b, tpl, {DbValue(90103), DbValue(QStringLiteral("orphan")), DbValue(u)});
    b->execute(QStringLiteral("insert into _PrnMetaData (pmd_OrvaId, pmd_TemplateNum, pmd_Desc, pmd_Kind) values (90201, ?, 'cols', 0)"),
               {DbValue(c)});
    const qint64 cls = key(*b, QStringLiteral("insert into _orva_Classes (cls_Name) values ('TBackupTestClass') returning cls_Key"), {});
    const QString ins = QStringLiteral("insert into _orva_Instances (ins_ClassKey, ins_ParentKey, ins_OrvaId, ins_Name, ins_Order) "
                                       "values (?, ?, ?, ?, ?) returning ins_Key");
    const qint64 root = key(*b, ins, {DbValue(cls), DbValue::null(), DbValue(90301), DbValue(QStringLiteral("root")), DbValue(1)});
    key(*b, ins, {DbValue(cls), DbValue(root), DbValue(90302), DbValue(QStringLiteral("leaf")), DbValue(2)});
  }
  // Stays open during all the refreshes below, so a refresh, unlike a restore, has to work on a
  // database that is in use.
  auto t = db->server().open(name);
  // A row without a maker id is a user's own definition, which no refresh may touch.
  t->execute(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_FormDfm) values ('mine', 1, 'own')"));
  const auto value = [&](const QString& sql) { return t->scalar(sql).toString(); };
  // Four row counts in one text, so a single comparison shows whether any of the tables gained or
  // lost rows.
  const auto counts = [&] {
    return value(QStringLiteral("select count(*) from _FormDef")) + '/' + value(QStringLiteral("select count(*) from _PrnTemplate")) +
           '/' + value(QStringLiteral("select count(*) from _PrnMetaData")) + '/' +
           value(QStringLiteral("select count(*) from _orva_Instances"));
  };
  // A failure changes nothing: the instances' table is out of the way.
  const QString before = counts();
  // With this table renamed the refresh fails when it reaches the instances, and the other three
  // counts must not show rows from the steps before. The name is put back before counts() runs, as
  // that reads the table too.
  t->execute(QStringLiteral("alter table _orva_Instances rename to _orva_InstancesAway"));
  EXPECT_NE(refusal([&] { admin.RefreshDefinitions(name, 1, true, false); }).first, 0);
  t->execute(QStringLiteral("alter table _orva_InstancesAway rename to _orva_Instances"));
  EXPECT_EQ(counts(), before);

  admin.RefreshDefinitions(name, 1, true, false);
  EXPECT_EQ(value(QStringLiteral("select fd_Name from _FormDef where fd_OrvaId = 90001")), QStringLiteral("shipped"));
  // Keys are given anew in each database, so the child's parent must be the key its parent got
  // here. A difference of 0 says so without knowing either key.
  EXPECT_EQ(value(QStringLiteral("select c.pt_ParentNum - p.pt_Num from _PrnTemplate c, _PrnTemplate p "
                                 "where c.pt_OrvaId = 90102 and p.pt_OrvaId = 90101")),
            QStringLiteral("0"));
  EXPECT_EQ(value(QStringLiteral("select count(*) from _PrnTemplate where pt_OrvaId = 90103 and pt_ParentNum is null")),
            QStringLiteral("1"));
  EXPECT_EQ(value(QStringLiteral("select count(*) from _PrnTemplate where pt_Desc = 'unshipped'")), QStringLiteral("0"));
  EXPECT_EQ(value(QStringLiteral("select count(*) from _PrnMetaData m join _PrnTemplate p on p.pt_Num = m.pmd_TemplateNum "
                                 "where m.pmd_OrvaId = 90201 and p.pt_OrvaId = 90102")),
            QStringLiteral("1"));
  // Follows the leaf to its parent by maker id and to its class by name, the two things that stay
  // the same while the keys differ.
  EXPECT_EQ(value(QStringLiteral("select count(*) from _orva_Instances l join _orva_Instances r on r.ins_Key = l.ins_ParentKey "
                                 "join _orva_Classes c on c.cls_Key = l.ins_ClassKey where l.ins_OrvaId = 90302 "
                                 "and r.ins_OrvaId = 90301 and c.cls_Name = 'TBackupTestClass'")),
            QStringLiteral("1"));
  const QString once = counts();
  admin.RefreshDefinitions(name, 1, true, false);
  EXPECT_EQ(counts(), once) << "nothing is inserted twice";

  // Overwrites only by their bits, and never a user's own definition.
  {
    auto b = db->server().open(base);
    b->execute(QStringLiteral("update _FormDef set fd_Name = 'shipped v2'"));
    b->execute(QStringLiteral("update _PrnTemplate set pt_Desc = pt_Desc || ' v2' where pt_OrvaId in (90101, 90102)"));
  }
  // The shipped form already exists here, so bit 1 alone must leave its old name in spite of the
  // new one in the base.
  admin.RefreshDefinitions(name, 1, false, false);
  EXPECT_EQ(value(QStringLiteral("select fd_Name from _FormDef where fd_OrvaId = 90001")), QStringLiteral("shipped"));
  // The value is 10, which leaves out bit 16. The form and the template without a parent are
  // renewed, the child template is not; the call with 16 then renews the child.
  admin.RefreshDefinitions(name, 2 | 8, false, false);
  EXPECT_EQ(value(QStringLiteral("select fd_Name from _FormDef where fd_OrvaId = 90001")), QStringLiteral("shipped v2"));
  EXPECT_EQ(value(QStringLiteral("select pt_Desc from _PrnTemplate where pt_OrvaId = 90101")), QStringLiteral("general v2"));
  EXPECT_EQ(value(QStringLiteral("select pt_Desc from _PrnTemplate where pt_OrvaId = 90102")), QStringLiteral("child"));
  admin.RefreshDefinitions(name, 16, false, false);
  EXPECT_EQ(value(QStringLiteral("select pt_Desc from _PrnTemplate where pt_OrvaId = 90102")), QStringLiteral("child v2"));
  EXPECT_EQ(value(QStringLiteral("select fd_FormDfm from _FormDef where fd_Name = 'mine'")), QStringLiteral("own"));
  EXPECT_EQ(value(QStringLiteral("select count(*) from _FormDef where fd_Name in ('mine', 'shipped v2')")), QStringLiteral("2"));
  // Overwriting changes rows in place, so the counts are still those after the first refresh.
  EXPECT_EQ(counts(), once);
  // The shadow base is not there.
  EXPECT_EQ(refusal([&] { admin.RefreshDefinitions(name, 1, false, true); }).first, AdminErrNoBase);
}

// A TEST_P body runs only when its suite is instantiated, which this line does for the database
// backends.
VIVUR_DB_BACKENDS(BackupTest);

}  // namespace
