// The administration tool's requests on both backends and both roads: what
// an administrator reads and writes, what everyone else is refused, and
// that a database is named only as the server lists it.
#include "admin/tests/AdminFixture.h"

#include "client/RequestEval.h"
#include "platform/db/DbError.h"
#include "core/SolarDate.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbServer.h"
#include "platform/db/TestDatabases.h"
#include "platform/xml/DOMDocument.h"
#include "server/tests/SchemaDatabase.h"

#include <QDir>
#include <QFile>

using namespace admintest;

namespace {

// Drives the administration requests through the tool's client and compares the answers with what
// the fixture's own connection reads in the same database. Tests either walk the fixture's roads
// in a loop or build a server, module and broker of their own when they need other settings. An
// expected failure goes through the fixture's refusal helper, which turns the exception into a
// number and a text, with 0 for success. All tests of a fixture instance share one system row, so
// a test that writes it on several roads has to put it back between them.
class AdminRequestsTest : public AdminRequestsFixture {};

// A record unlike the defaults in every field.
TSysInfRec edited() {
  // The round trip can only notice a lost field if its value here differs from the default, so a
  // field added to the record needs a line here as well.
  TSysInfRec r;
  // Quote, ampersand and angle brackets are the characters that XML and SQL text treat specially,
  // and the letters lie outside Latin-1, so a wrong conversion on the way shows up in the
  // comparison.
  r.Name = QStringLiteral("شركت 'نمونه' & <پسران>");
  r.StartDate = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  r.StartDateIsFarsi = true;
  r.AccMainLevel = 2;
  r.AccRootDigitCount = 3;
  r.AccDefaultLevelCount = 4;
  r.AccDefaultMainNumDigitCount = 5;
  r.AccDefaultDetNumDigitCount = 6;
  r.DetRootDigitCount = 7;
  r.DetDefaultLevelCount = 8;
  r.DetDefaultDigitCount = 9;
  r.ResetArtNumEachYear = false;
  r.OtherName = QStringLiteral("Sample Co.");
  r.FinalizeArtOrder = false;
  r.NewArtsOperational = false;
  r.AllowEmptyDraftArts = true;
  r.MainCurr = 7;
  r.Group = QStringLiteral("گروه ۱");
  r.CurrsInTotal = true;
  r.UnitsInTotal = true;
  r.MatRootDigitCount = 1;
  r.MatDefaultLevelCount = 2;
  r.MatDefaultDigitCount = 3;
  r.ICRootDigitCount = 4;
  r.ICDefaultLevelCount = 5;
  r.ICDefaultDigitCount = 6;
  r.GeoLocRootDigitCount = 7;
  r.GeoLocDefaultLevelCount = 8;
  r.GeoLocDefaultDigitCount = 9;
  r.AllowCustICMismatch = true;
  r.CheckCustCreInPreArts = true;
  r.LastManInvoiceSeries = 12;
  r.LastManInvoiceNum = 3456;
  // Binary 101001 is 41: bits 0, 3 and 5 are set with gaps between them, so a value cut down to a
  // boolean or to its low bits does not compare equal.
  r.CheckCustCre = 0b101001;
  r.KeepAuxTransOrder = true;
  r.WDateIsLatin = true;
  r.WBaseYear = 2024;
  r.WBaseMonth = 6;
  r.OrgUnitRootDigitCount = 4;
  r.OrgUnitDefaultLevelCount = 5;
  r.OrgUnitDefaultDigitCount = 6;
  r.WeekEndHolidays = 3;
  return r;
}

// A picture's bytes as a file would hold them (the server stores them as
// they come).
QByteArray png() { return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\x01\x02\xff", 20); }

}  // namespace

// Both roads write to the same database, so each pass must end with the record and the logo as it
// found them. Otherwise the second road would fail on its checks for defaults and for an empty
// logo.
TEST_P(AdminRequestsTest, AnAdministratorReadsAndWritesOnBothRoads) {
  // Inserted once, ahead of the loop, because both passes only read them. The size of 2 checked
  // below relies on the table holding no other currency.
  conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (1, 'ريال'), (2, 'دلار')"));
  for (const Road& road : adminRoads) {
    SCOPED_TRACE(road.Name);
    TAdminClient admin = client(road.Server);

    // Asked first because the engine name in this answer is what the engine request is compared
    // with below.
    const TAdminCaller caller = admin.Caller();
    EXPECT_TRUE(caller.IsAdmin);
    EXPECT_EQ(caller.Engine, isPg() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"));
    const TEngineInfo engine = admin.Engine();
    EXPECT_EQ(engine.Name, caller.Engine);
    EXPECT_FALSE(engine.Version.isEmpty());
    EXPECT_EQ(engine.MinMajor, isPg() ? 15 : 3);
    EXPECT_GE(engine.Major, engine.MinMajor);

    EXPECT_EQ(admin.DatabaseVersion(db->name()), ServerSchema::DatabaseVersion);
    // A name given to the list narrows it to that database, so exactly one row is expected however
    // many others the server holds.
    const QVector<TDBListRow> rows = admin.Databases(db->name());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].Readable);
    EXPECT_EQ(rows[0].DBName, db->name());
    EXPECT_EQ(rows[0].Version, ServerSchema::DatabaseVersion);

    // The defaults of the schema read back as the record's defaults.
    TSysInfRec stored = admin.ReadSysInf(db->name());
    // Name, start date and base year are copied from the stored record, so the comparison says
    // nothing about those three. Every other field must equal the default of the structure. The
    // same record is written back at the end of the pass.
    TSysInfRec expected;
    expected.Name = stored.Name;
    expected.StartDate = stored.StartDate;
    expected.WBaseYear = stored.WBaseYear;
    EXPECT_EQ(stored, expected);

    // Every field of a record goes in and comes back, texts with quotes
    // and markup as they are.
    const TSysInfRec rec = edited();
    admin.WriteSysInf(db->name(), rec);
    EXPECT_EQ(admin.ReadSysInf(db->name()), rec);
    // Read past the requests, straight from the table: an error made in writing and undone in
    // reading would pass the comparison above but not this one.
    EXPECT_EQ(text(QStringLiteral("select orvsys_Name from _orva_SysInf")), rec.Name);
    // On an empty list value(0) gives a default row, so the checks that follow fail instead of
    // reading out of bounds.
    const TDBListRow row = admin.Databases(db->name()).value(0);
    EXPECT_EQ(row.CompanyName, rec.Name);
    EXPECT_EQ(row.StartDate, rec.StartDate);
    EXPECT_TRUE(row.StartDateIsFarsi);
    // The next road starts from the schema's values again.
    admin.WriteSysInf(db->name(), expected);

    QVector<TCurrencyItem> currencies = admin.Currencies(db->name());
    ASSERT_EQ(currencies.size(), 2);
    EXPECT_EQ(currencies[1].Name, QStringLiteral("دلار"));

    QByteArray logo;
    // Having no logo is a successful answer with empty bytes, not a false result.
    ASSERT_TRUE(admin.ReadLogo(db->name(), logo));
    EXPECT_TRUE(logo.isEmpty());
    // The bytes include zeros and 0xff, so a road that treated them as text or stopped at the
    // first zero would return something else.
    admin.WriteLogo(db->name(), png());
    ASSERT_TRUE(admin.ReadLogo(db->name(), logo));
    EXPECT_EQ(logo, png());
    admin.WriteLogo(db->name(), QByteArray());
    // Empty bytes must be stored as null, not as an empty value. This also leaves the column as
    // the next road expects it.
    EXPECT_TRUE(conn->scalar(QStringLiteral("select orvsys_CompanyLogo from _orva_SysInf")).isNull());
  }
}

TEST_P(AdminRequestsTest, EveryoneElseIsRefusedAndNothingIsReadOrWritten) {
  const QString before = text(QStringLiteral("select orvsys_Name from _orva_SysInf"));
  // Builds a request by hand so that it can go out through Send under any number, with the
  // database named as the typed calls would name it.
  const auto doc = [](int reqNo, const QString& dbName) {
    auto d = std::make_unique<TDOMDocument>();
    d->loadXML(QStringLiteral("<_RQST/>"));
    if (!dbName.isEmpty())
      d->documentElement().setAttribute(QString::fromLatin1(AdminDBNAttr), dbName);
    // Both write requests carry a complete, valid content, so a refusal cannot come from a missing
    // field and a write that slipped through would change the stored values.
    if (reqNo == AdminReqWriteSysInf) {
      TSysInfRec r = edited();
      WriteSysInfXML(r, d->documentElement());
    }
    if (reqNo == AdminReqWriteLogo)
      d->documentElement().setAttribute(QString::fromLatin1(AdminLogoAttr), QString::fromLatin1(png().toBase64()));
    return d;
  };
  // The HTTP endpoint was created with the clerk as its caller, so it needs no token. The local
  // broker runs in the test's own process, where the account has to be switched for the calls.
  struct Refused {
    const char* Road;
    IAppServer* Server;
    std::optional<TCallerToken> As;  // in process: the account the call runs as
    QString Account;
  };
  const std::vector<Refused> roads = {
      {"HTTP, the client's own check left out", clerkHttp.get(), std::nullopt, QStringLiteral("clerk")},
      {"local broker", broker.get(), TCallerToken{getuid() + 22, QStringLiteral("guest"), {getgid() + 4343}},
       QStringLiteral("guest")}};
  for (const Refused& road : roads) {
    SCOPED_TRACE(road.Road);
    // Declared at the level of the loop body so that it lives through the whole pass: the caller
    // question and all the requests below run as the guest. It stays empty on the HTTP road.
    std::optional<TCallerImpersonation> as;
    if (road.As)
      as.emplace(*road.As);
    TAdminClient admin = client(road.Server);
    // This question is answered for everyone rather than refused, but an outsider learns neither
    // administrator rights nor the engine's name.
    const TAdminCaller caller = admin.Caller();
    EXPECT_FALSE(caller.IsAdmin);
    EXPECT_TRUE(caller.Engine.isEmpty());
    // Walks the request numbers from the first constant to the last, both included. A request
    // numbered outside this range is not covered unless the bounds are moved.
    for (int reqNo = AdminReqEngine; reqNo <= AdminReqCurrencies; ++reqNo) {
      SCOPED_TRACE(reqNo);
      auto d = doc(reqNo, db->name());
      const auto [errNo, message] = refusal([&] { admin.Send(reqNo, *d); });
      EXPECT_EQ(errNo, AdminErrNotAdmin);
      EXPECT_TRUE(message.startsWith(QString::fromUtf8(SAdminsOnly))) << message.toStdString();
      EXPECT_TRUE(message.contains(road.Account)) << message.toStdString();
      // The answer comes back in the document that carried the request, so a refused one must have
      // gained neither a list of databases nor a version.
      EXPECT_TRUE(d->documentElement().selectSingleNode(QStringLiteral("DBS")).isNull());
      EXPECT_TRUE(GetXMLAttrStr(d->documentElement(), QStringLiteral("Ver")).isEmpty());
    }
  }
  EXPECT_EQ(text(QStringLiteral("select orvsys_Name from _orva_SysInf")), before);
  EXPECT_TRUE(conn->scalar(QStringLiteral("select orvsys_CompanyLogo from _orva_SysInf")).isNull());
}

TEST_P(AdminRequestsTest, DatabasesAreNamedOnlyAsTheServerListsThem) {
  const QString before = text(QStringLiteral("select orvsys_Name from _orva_SysInf"));
  TAdminClient admin = client(keeperHttp.get());
  // In order: no name, a path upwards, the file name with its extension, an absolute path, a name
  // that would end an SQL text and start a statement, and a well-formed name that no database has.
  const QStringList names = {QString(), QStringLiteral("../") + db->name(), db->name() + QStringLiteral(".db"),
                             QStringLiteral("/tmp/") + db->name(), db->name() + QStringLiteral("'; drop table _Users; --"),
                             QStringLiteral("_VivUR_NotThere")};
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(refusal([&] { admin.DatabaseVersion(name); }).first, AdminErrNotFound);
    EXPECT_EQ(refusal([&] { admin.ReadSysInf(name); }).first, AdminErrNotFound);
    EXPECT_EQ(refusal([&] { admin.WriteSysInf(name, edited()); }).first, AdminErrNotFound);
    QByteArray logo;
    EXPECT_EQ(refusal([&] { admin.ReadLogo(name, logo); }).first, AdminErrNotFound);
    EXPECT_EQ(refusal([&] { admin.WriteLogo(name, png()); }).first, AdminErrNotFound);
    EXPECT_EQ(refusal([&] { admin.Currencies(name); }).first, AdminErrNotFound);
    // An empty name asks the list for all databases, so it has no empty answer to expect.
    if (!name.isEmpty()) {
      EXPECT_TRUE(admin.Databases(name).isEmpty());
    }
  }
  // The server's own spelling counts, whatever the case of the request.
  EXPECT_EQ(admin.DatabaseVersion(db->name().toLower()), ServerSchema::DatabaseVersion);
  EXPECT_EQ(text(QStringLiteral("select orvsys_Name from _orva_SysInf")), before);
  // The count fails if the table is gone, so this shows that the name with the drop statement was
  // never run as SQL.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Users")).toInt(), 0);
}

TEST_P(AdminRequestsTest, AWriteThatCannotBeWholeChangesNothing) {
  TAdminClient admin = client(broker.get());
  const QString before = text(QStringLiteral("select orvsys_Name from _orva_SysInf"));
  // A request that lacks a field, or carries one that is not a number,
  // writes no default in its place.
  for (const char* broken : {"drop:AccMainLevel", "drop:StartDate", "set:WBaseYear=x", "set:StartDate=soon"}) {
    SCOPED_TRACE(broken);
    TDOMDocument d;
    d.loadXML(QStringLiteral("<_RQST/>"));
    const TDOMNode root = d.documentElement();
    root.setAttribute(QString::fromLatin1(AdminDBNAttr), db->name());
    // Starts from a complete record, so the one field damaged below is the only reason for a
    // refusal.
    WriteSysInfXML(edited(), root);
    const QString spec = QString::fromLatin1(broken);
    // For "set:WBaseYear=x" the part after the colon is "WBaseYear=x" and the part before the
    // equals sign is "WBaseYear"; the value is then "x". A "drop" entry has no equals sign, so the
    // whole remainder is the field.
    const QString field = spec.section(QLatin1Char(':'), 1).section(QLatin1Char('='), 0, 0);
    if (spec.startsWith(QLatin1String("drop")))
      root.removeAttribute(field);
    else
      root.setAttribute(field, spec.section(QLatin1Char('='), 1));
    const auto [errNo, message] = refusal([&] { admin.Send(AdminReqWriteSysInf, d); });
    EXPECT_NE(errNo, 0);
    EXPECT_TRUE(message.contains(field)) << message.toStdString();
  }
  EXPECT_EQ(text(QStringLiteral("select orvsys_Name from _orva_SysInf")), before);

  // A logo larger than the limit is refused whole.
  const auto [errNo, message] = refusal([&] { admin.WriteLogo(db->name(), QByteArray(AdminMaxLogoBytes + 1, 'x')); });
  EXPECT_NE(errNo, 0);
  EXPECT_TRUE(conn->scalar(QStringLiteral("select orvsys_CompanyLogo from _orva_SysInf")).isNull());

  // A system table without its row: the update would write nothing, and
  // says so instead of answering done.
  conn->execute(QStringLiteral("delete from _orva_SysInf"));
  EXPECT_EQ(refusal([&] { admin.WriteSysInf(db->name(), edited()); }).first, AdminErrNotFound);
  EXPECT_EQ(refusal([&] { admin.ReadSysInf(db->name()); }).first, AdminErrNotFound);
  EXPECT_EQ(refusal([&] { admin.DatabaseVersion(db->name()); }).first, AdminErrNotFound);
  EXPECT_EQ(refusal([&] { admin.WriteLogo(db->name(), png()); }).first, AdminErrNotFound);
  // Neither write may make up for the missing row by inserting one.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _orva_SysInf")).toInt(), 0);
}

TEST_P(AdminRequestsTest, TheListTellsUnreadableDatabasesFromForeignOnes) {
  // Another database of the server for each state of the system table.
  struct Case {
    const char* State;
    // Null leaves the new database empty, without any table.
    const char* Sql;         // run on the new database
    bool Listed, Readable;
  };
  const Case cases[] = {
      {"no system table", nullptr, true, false},
      {"a system table without a row", "create table _orva_SysInf (orvsys_Id integer, orvsys_Name varchar(250))", true,
       false},
      {"the row of another program",
       "create table _orva_SysInf (orvsys_Id integer, orvsys_Name varchar(250), orvsys_Version integer, "
       "orvsys_StartDate varchar(30), orvsys_StartDateIsFarsi smallint, orvsys_PostedDate varchar(30)); "
       "insert into _orva_SysInf (orvsys_Id, orvsys_Name, orvsys_Version) values (2, 'other', 7)",
       false, false},
  };
  TAdminClient admin = client(keeperHttp.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.State);
    DbTesting::TestDatabase other(db->server().config());
    if (c.Sql)
      other.open()->executeBatch(QString::fromLatin1(c.Sql));
    const QVector<TDBListRow> rows = admin.Databases(other.name());
    ASSERT_EQ(rows.size(), c.Listed ? 1 : 0);
    if (!c.Listed)
      continue;
    EXPECT_EQ(rows[0].DBName, other.name());
    EXPECT_EQ(rows[0].Readable, c.Readable);
    EXPECT_TRUE(rows[0].CompanyName.isEmpty());
  }
}

// PostgreSQL: a database closed to connections while it is detached or
// dropped (another program's, on a shared server) is left out of the list,
// which still lists the others.
TEST_P(AdminRequestsTest, ADatabaseClosedToConnectionsIsLeftOutOfTheList) {
  if (!isPg())
    GTEST_SKIP() << "SQLite's files take no connections to refuse";
  DbTesting::TestDatabase closing(db->server().config());
  // Sent over the connection to the fixture's database, not to the one being closed. The quotes
  // keep the name's upper-case letters, which PostgreSQL would otherwise fold to lower case.
  conn->executeBatch(QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS false").arg(closing.name()));
  TAdminClient admin = client(keeperHttp.get());
  QStringList listed;
  for (const TDBListRow& r : admin.Databases(QString()))
    listed << r.DBName;
  conn->executeBatch(QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS true").arg(closing.name()));
  EXPECT_FALSE(listed.contains(closing.name()));
  EXPECT_TRUE(listed.contains(db->name())) << listed.join(QLatin1Char(' ')).toStdString();
}

TEST_P(AdminRequestsTest, AFailureThatSaysNothingAboutTheDatabaseIsShownAsItIs) {
  // The database is there and ours; what fails is reading it now.
  DbServerConfig quick = db->server().config();
  // The lock taken below is only released at the end of this test, so a read without a short limit
  // would wait for it forever.
  quick.CommandTimeout = 1;
  quick.BusyTimeoutMs = 100;
  DbServer server(quick);
  auto dbAdmin = DbAdmin::For(server);
  QString name = db->name();
  std::unique_ptr<DbConnection> holder;
  if (isPg()) {
    // Another transaction holds the system table.
    holder = db->open();
    // PostgreSQL holds a table lock until its transaction ends, so the transaction stays open
    // until the rollback at the end. The access exclusive mode blocks even a plain select.
    holder->beginTransaction();
    holder->executeBatch(QStringLiteral("LOCK TABLE _orva_SysInf IN ACCESS EXCLUSIVE MODE"));
  } else {
    // A damaged file in the data folder.
    name = DbTesting::uniqueDatabaseName();
    QFile f(QDir(quick.DataFolder).filePath(name + QStringLiteral(".db")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The content must not be empty, since SQLite takes an empty file for a new database. These
    // bytes lack its file header, so reading fails.
    f.write(QByteArray(4096, '\x5a'));
    f.close();
  }
  EXPECT_THROW(dbAdmin->describe(name), EDbError);
  // Through the request the list fails with the engine's text instead of
  // listing the database as unreadable.
  TOrvaVQSrvDM m(server, db->name(), *sessions);
  // A module of its own over the server with the short limits; the fixture's broker works with the
  // ordinary ones.
  RegisterAdminRequests(m);
  TLocalBroker road(m);
  const auto [errNo, message] = refusal([&] { client(&road).Databases(name); });
  EXPECT_NE(errNo, 0);
  EXPECT_FALSE(message.isEmpty());
  if (holder)
    holder->rollback();
  else
    QFile::remove(QDir(quick.DataFolder).filePath(name + QStringLiteral(".db")));
}

TEST_P(AdminRequestsTest, AnEngineThatCannotBeReachedAnswersItsOwnNumber) {
  DbServerConfig gone = db->server().config();
  // Each backend is made unreachable in its own way: a port picked as free on the server's host,
  // or a data folder that does not exist.
  if (isPg())
    gone.Port = testkit::freePort();
  else
    gone.DataFolder = QDir(gone.DataFolder).filePath(QStringLiteral("not-there"));
  gone.ConnectTimeout = 2;
  DbServer server(gone);
  TOrvaVQSrvDM m(server, db->name(), *sessions);
  RegisterAdminRequests(m);
  TLocalBroker road(m);
  EXPECT_EQ(refusal([&] { client(&road).Engine(); }).first, AdminErrEngineDown);
  // Asking who one is needs no engine.
  EXPECT_TRUE(client(&road).Caller().IsAdmin);
}

VIVUR_DB_BACKENDS(AdminRequestsTest);

// The match ignores case but takes the whole name: "_vivurzeropelo" is a base database, while
// "_VivURZeroPeloX" with one letter more is not.
TEST(AdminRequestsNames, BaseDatabasesAreLeftOutOfTheList) {
  const struct {
    const char* Name;
    bool Base;
  } cases[] = {{"_VivURZeroPelo", true}, {"_vivurzeropelo", true}, {"_VivUR_ZeroShadow", true},
               {"_VivURPelo", false},    {"_VivURZeroPeloX", false}, {"_VivURPelo2", false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsBaseDatabaseName(QString::fromLatin1(c.Name)), c.Base) << c.Name;

  // An SQLite data folder that holds them.
  DbServerConfig cfg;
  cfg.DataFolder = testkit::tempDir();
  DbServer server(cfg);
  for (const char* name : {"_VivURZeroPelo", "_VivUR_ZeroShadow", "_VivURPelo"}) {
    SchemaTesting::createDatabase(server, QString::fromLatin1(name));
  }
  // Without a fixture, the test builds the chain itself: sessions, module, requests, broker,
  // client. Each is handed the one before it, so the order of declaration also makes them go away
  // in reverse.
  TAccUserSessions sessions(FacilitySetCount);
  sessions.Init();
  TOrvaVQSrvDM m(server, QStringLiteral("_VivURPelo"), sessions);
  RegisterAdminRequests(m);
  TLocalBroker road(m);
  TAdminClient admin([&]() -> IAppServer& { return road; });
  const QVector<TDBListRow> rows = admin.Databases();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].DBName, QStringLiteral("_VivURPelo"));
  // Asked by name, the base database still answers its version (the
  // window's start-up check).
  EXPECT_EQ(admin.DatabaseVersion(QStringLiteral("_VivURZeroPelo")), ServerSchema::DatabaseVersion);
}
