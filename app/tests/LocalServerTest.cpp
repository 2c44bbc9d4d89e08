// The in-process server on a fresh data folder: its broker lists the local
// system alone, logs in, reads, changes and writes back an accounts dataset,
// answers a numbered request, and names the data folder's trouble when the
// database file is damaged.
#include "accounting/breakdowns/BreakdownShippedForms.h"
#include "accounting/ledgers/LedgerShippedForms.h"
#include "admin/DbAdmin.h"
#include "admin/ShippedDefinitions.h"
#include "core/SolarDate.h"
#include "admin/SysInfRec.h"
#include "app/LocalServer.h"
#include "core/DataDef.h"
#include "core/DynamicDSP.h"
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/DataPacket.h"
#include "platform/db/DbServer.h"
#include "platform/testkit/TestEnv.h"
#include "platform/xml/DOMDocument.h"
#include "server/LocalVivURSrvDM.h"
#include "server/ServerSchema.h"
#include "client/LocalSystemName.h"
#include "platform/db/DbSchema.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

struct TAnswer {
  int ErrNo = 0;
  QString ErrStr;
  TDOMDocument Doc;
};

void ask(IAppServer& server, const QString& xml, TAnswer& a) {
  a.Doc.loadXML(xml);
  const QVariant reply = server.AS_DataRequest(QString::fromLatin1(FreeCmdDPName), XMLWireText(a.Doc.documentElement()));
  a.ErrNo = LoadXMLReply(a.Doc, reply, a.ErrStr);
}

const char kAccountsDD[] =
    "<DD DDId=\"103\" UpdateMode=\"2\"><DSD IDX=\"0\" DSName=\"DS\" TableName=\"_Accs\"><FDS>"
    "<FD FieldName=\"acc_Key\" DataType=\"%1\" ProviderFlags=\"%2\" AutoGenerateValue=\"1\"/>"
    "<FD FieldName=\"acc_Num\" DataType=\"%1\" ProviderFlags=\"%3\" AutoGenerateValue=\"0\"/>"
    "<FD FieldName=\"acc_Name\" DataType=\"%4\" ProviderFlags=\"%3\" AutoGenerateValue=\"0\"/>"
    "</FDS></DSD></DD>";

TPacketTable readAccounts(IAppServer& server, const QString& owner) {
  int recs = 0;
  QByteArray params;
  QString own = owner;
  return TPacketTable::Decode(server.AS_GetRecords(QString::fromLatin1(TheDSPName), -1, recs, 0, QString(), params, own));
}

TDelta accountsDelta() {
  TDelta d;
  for (const auto& [name, type] : {std::pair{"acc_Key", TFieldType::ftInteger}, std::pair{"acc_Num", TFieldType::ftInteger},
                                   std::pair{"acc_Name", TFieldType::ftWideString}}) {
    TPacketColumn c;
    c.Name = QString::fromLatin1(name);
    c.DataType = type;
    d.Columns.push_back(c);
  }
  return d;
}

TDeltaRow row(uint32_t id, TUpdateStatus status, std::vector<QVariant> old, std::vector<QVariant> now) {
  TDeltaRow r;
  r.RowId = id;
  r.Status = status;
  r.Old = std::move(old);
  r.New = std::move(now);
  r.Changed.assign(r.New.size(), 0);
  for (size_t i = 0; i < r.New.size(); ++i)
    r.Changed[i] = r.New[i].isValid() ? 1 : 0;
  return r;
}

}  // namespace

TEST(LocalServer, AFreshLocalSystemServesDatasetsAndRequestsThroughItsBroker) {
  const QString folder = testkit::tempDir() + QStringLiteral("/vivur-local");
  TLocalServer server(folder);
  TOrvaLocalBroker& broker = server.Module().Broker();
  ASSERT_TRUE(broker.GetConnected());
  IAppServer& as = broker.GetServer();

  TAnswer list;
  ask(as, QStringLiteral("<_RQST ReqNo=\"8\"/>"), list);
  ASSERT_EQ(list.ErrNo, 0) << list.ErrStr.toStdString();
  const auto dbs = list.Doc.documentElement().selectNodes(QStringLiteral("DBS/DB"));
  ASSERT_EQ(dbs.size(), 1u);
  EXPECT_EQ(GetXMLAttrStr(dbs[0], QStringLiteral("DBName")), QStringLiteral("_VivURPelo"));

  TAnswer login;
  ask(as, QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"_VivURPelo\" CMN=\"PC\"><SWS><SW Idx=\"0\" Ctrl=\"3\"/></SWS></_RQST>"),
      login);
  ASSERT_EQ(login.ErrNo, 0) << login.ErrStr.toStdString();
  const int sid = GetXMLAttrInt(login.Doc.documentElement(), QStringLiteral("Sid"));
  ASSERT_GT(sid, 0);
  const QString owner = QStringLiteral("<RQST _Sid=\"%1\">%2</RQST>")
                            .arg(sid)
                            .arg(QString::fromLatin1(kAccountsDD)
                                     .arg(dftInteger)
                                     .arg(int(pfInUpdate | pfInWhere | pfInKey))
                                     .arg(int(pfInUpdate))
                                     .arg(dftWideString));

  // A new account, then its name changed: each apply in its own call.
  TDelta add = accountsDelta();
  add.Rows.push_back(row(1, TUpdateStatus::usInserted, {QVariant(), QVariant(), QVariant()}, {QVariant(), 7, QStringLiteral("cash")}));
  int errors = 0;
  QString own = owner;
  as.AS_ApplyUpdates(QString::fromLatin1(TheDSPName), add.Encode(), 0, errors, own);
  ASSERT_EQ(errors, 0) << own.toStdString();
  TPacketTable t = readAccounts(as, owner);
  ASSERT_EQ(t.RowCount(), 1);
  const int key = int(t.Int(0, t.IndexOf(QStringLiteral("acc_Key"))));
  EXPECT_EQ(t.Text(0, t.IndexOf(QStringLiteral("acc_Name"))).toString(), QStringLiteral("cash"));

  TDelta rename = accountsDelta();
  rename.Rows.push_back(row(1, TUpdateStatus::usModified, {key, 7, QStringLiteral("cash")}, {QVariant(), QVariant(), QStringLiteral("bank")}));
  own = owner;
  as.AS_ApplyUpdates(QString::fromLatin1(TheDSPName), rename.Encode(), 0, errors, own);
  ASSERT_EQ(errors, 0) << own.toStdString();
  t = readAccounts(as, owner);
  ASSERT_EQ(t.RowCount(), 1);
  EXPECT_EQ(t.Text(0, t.IndexOf(QStringLiteral("acc_Name"))).toString(), QStringLiteral("bank"));

  // A numbered request of the accounting module round-trips.
  TAnswer code;
  ask(as, QStringLiteral("<_RQST ReqNo=\"118\" _Sid=\"%1\" Code=\"%2\"/>").arg(sid).arg(7), code);
  EXPECT_EQ(code.ErrNo, 0) << code.ErrStr.toStdString();
}

TEST(LocalServer, TheFirstStartMakesTheBaseAndTheSystemFromItStartingThisSolarYear) {
  const QString folder = testkit::tempDir() + QStringLiteral("/vivur-first");
  TLocalServer server(folder);
  const QString base = QString::fromLatin1(SVivURZeroDBName), local = QString::fromLatin1(LocalDatabaseName);
  ASSERT_TRUE(server.Server().exists(base));
  auto conn = server.Server().open(local);
  auto row = conn->query(QStringLiteral("select orvsys_Name, orvsys_StartDate, orvsys_StartDateIsFarsi, orvsys_MainCurr, "
                                        "orvsys_WBaseYear, orvsys_Version from _orva_SysInf"));
  ASSERT_TRUE(row->next());
  EXPECT_EQ(row->value(0).toString(), QString::fromUtf8(SLocalSystemName));
  EXPECT_EQ(row->value(1).toDateTime(), SolarToDateTime(StartOfSolarYear(CurrentSolarYear())));
  EXPECT_TRUE(row->value(2).toBool());
  EXPECT_EQ(row->value(4).toInt(), CurrentSolarYear());
  EXPECT_EQ(row->value(5).toInt(), ServerSchema::DatabaseVersion);
  // Its main currency is the one it was copied with.
  EXPECT_EQ(conn->scalar(QStringLiteral("select cu_Name from _CurrUnits where cu_Num = ?"), {row->value(3)}).toString(),
            QString::fromUtf8(SBaseMainCurrency));
  // The starting account is the one user, in the system and not in the base.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Users")).toInt(), 1);
  EXPECT_EQ(server.Server().open(base)->scalar(QStringLiteral("select count(*) from _Users")).toInt(), 0);
  // The base's one department is the system's and the user's.
  auto dept = conn->query(
      QStringLiteral("select dpt_Code, dpt_Name from _Depts d inner join _Users u on u.u_Dept = d.dpt_Num"));
  ASSERT_TRUE(dept->next()) << "the first user has no department";
  EXPECT_EQ(dept->value(0).toInt(), BaseDeptCode);
  EXPECT_EQ(dept->value(1).toString(), QString::fromUtf8(SBaseDeptName));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Depts")).toInt(), 1);
}

TEST(LocalServer, ADamagedDatabaseFileGivesTheConnectionMessage) {
  const QString folder = testkit::tempDir() + QStringLiteral("/vivur-damaged");
  TLocalServer server(folder);
  // Every file of the system overwritten: what a disk fault leaves.
  for (const QString& name : QDir(folder).entryList(QDir::Files)) {
    QFile f(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
  }
  TAnswer a;
  try {
    ask(server.Module().Broker(), QStringLiteral("<_RQST ReqNo=\"8\"/>"), a);
    ADD_FAILURE() << "answered: " << a.ErrStr.toStdString();
  } catch (const Exception& e) {
    const QString frame = QString::fromUtf8(SLocalConnectFailed);
    EXPECT_TRUE(e.message().startsWith(frame.left(frame.indexOf(QLatin1String("%s"))))) << e.message().toStdString();
  }
}

namespace {

// A local system as an earlier build at this version left it: its versions
// 305 and 400 brought nothing yet, and it has no digest of its scripts.
void makeEarlierLocalSystem(const QString& folder, const std::function<void(DbConnection&)>& after = {}) {
  QDir().mkpath(folder);
  ServerSchema::registerFunctions();
  DbServerConfig cfg;
  cfg.DataFolder = folder;
  DbServer server(cfg);
  const QString name = QString::fromLatin1(LocalDatabaseName);
  server.createDatabase(name);
  auto conn = server.open(name);
  QVector<DbSchemaStep> steps = ServerSchema::steps();
  for (DbSchemaStep& s : steps)
    if (s.Version == 305 || s.Version == 400 || s.Version == 401) {
      s.Script.clear();
      s.Action = nullptr;
    } else if (s.Version == 402) {
      // The main salary records' column needs their table of 400.
      s.Script.truncate(s.Script.indexOf(QLatin1String("-- Whether a main salary record waits")));
    } else if (s.Version == 407) {
      // The event kinds' column needs their table of 400.
      s.Script.truncate(s.Script.indexOf(QLatin1String("-- Event kinds whose events")));
    }
  DbSchemaRunner r(*conn);
  r.setVersionStore([](DbConnection& c) { return ServerSchema::version(c); },
                    [](DbConnection& c, int v) { c.execute(QStringLiteral("update _orva_SysInf set orvsys_Version = ?"), {DbValue(v)}); });
  r.upgrade(steps);
  if (after)
    after(*conn);
}

}  // namespace

TEST(LocalServer, ALocalSystemOfAnEarlierBuildIsCompletedAtStart) {
  const QString folder = testkit::tempDir() + QStringLiteral("/vivur-earlier");
  // Its user was made without a department, as the system had none.
  makeEarlierLocalSystem(folder, [](DbConnection& c) {
    c.execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup) values ('S-1-22-1-1', 'clerk', 0)"));
    c.execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup) values ('S-1-22-2-1', 'clerks', 1)"));
  });
  {
    TLocalServer server(folder);
    EXPECT_TRUE(server.SchemaError().isEmpty()) << server.SchemaError().toStdString();
    auto conn = server.Server().open(QString::fromLatin1(LocalDatabaseName));
    EXPECT_TRUE(ServerSchema::isCurrent(*conn));
    EXPECT_TRUE(ServerSchema::missingObjects(*conn).isEmpty());
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _UserDept")).toInt(), 0);
    // It gets the base's department, and its user (not the group) with it.
    EXPECT_EQ(conn->scalar(QStringLiteral("select dpt_Name from _Depts where dpt_Code = ?"), {DbValue(BaseDeptCode)})
                  .toString(),
              QString::fromUtf8(SBaseDeptName));
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Users where u_Dept is not null")).toInt(), 1);
    EXPECT_TRUE(conn->scalar(QStringLiteral("select u_Dept from _Users where u_IsGroup = 1")).isNull());
    // The folder lacked the base database: the start made it.
    EXPECT_TRUE(server.Server().exists(QString::fromLatin1(SVivURZeroDBName)));
  }
  // The next start finds nothing to do, and a department the user added
  // stays the only one.
  {
    TLocalServer second(folder);
    auto conn = second.Server().open(QString::fromLatin1(LocalDatabaseName));
    conn->execute(QStringLiteral("update _Users set u_Dept = null"));
    conn->execute(QStringLiteral("delete from _Depts"));
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (7, 'x')"));
  }
  TLocalServer again(folder);
  EXPECT_TRUE(again.SchemaError().isEmpty());
  auto conn = again.Server().open(QString::fromLatin1(LocalDatabaseName));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Depts")).toInt(), 1);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Users where u_Dept is not null")).toInt(), 0);
}

TEST(LocalServer, ACompletionThatFailsAtStartIsToldAndChangesNothing) {
  const QString folder = testkit::tempDir() + QStringLiteral("/vivur-uncompleted");
  // A check mark the added constraint refuses.
  makeEarlierLocalSystem(folder, [](DbConnection& c) {
    c.execute(QStringLiteral("update _CheckMarks set cm_Num = 40 where cm_Kind = 1 and cm_Num = 29"));
  });
  TLocalServer server(folder);
  EXPECT_TRUE(server.SchemaError().contains(QLatin1String("CK__CheckMarks_KindNum"))) << server.SchemaError().toStdString();
  auto conn = server.Server().open(QString::fromLatin1(LocalDatabaseName));
  EXPECT_FALSE(DbSchemaRunner::tableExists(*conn, QStringLiteral("_UserDept")));
  EXPECT_FALSE(ServerSchema::isCurrent(*conn));
  // The system still serves.
  EXPECT_TRUE(server.Module().Broker().GetConnected());
}

// The program's first command on a folder of an earlier build: the local
// system gets the forms the modules ship (the user's own form of a kind
// stays as it was), and the base database the start makes holds them for
// the systems copied from it.
TEST(LocalServer, ALocalSystemOfAnEarlierBuildGetsTheShippedFormsAtStart) {
  RegisterShippedDefinitions(QStringLiteral("ledgers"), LedgerShippedForms);
  RegisterShippedDefinitions(QStringLiteral("breakdowns"), BreakdownShippedForms);
  const QString folder = testkit::tempDir() + QStringLiteral("/vivur-forms");
  const QString mine = QStringLiteral("object Mine: TZfdFrame end");
  makeEarlierLocalSystem(folder, [&](DbConnection& c) {
    c.execute(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_DetDfm) values ('mine', 158, ?)"),
              {DbValue(mine)});
  });
  TLocalServer server(folder);
  EXPECT_TRUE(server.SchemaError().isEmpty()) << server.SchemaError().toStdString();
  for (const QString& name : {QString::fromLatin1(LocalDatabaseName), QString::fromLatin1(SVivURZeroDBName)}) {
    auto conn = server.Server().open(name);
    for (const auto& source : {LedgerShippedForms, BreakdownShippedForms})
      for (const TShippedFormDef& f : source().Forms)
        EXPECT_EQ(conn->scalar(QStringLiteral(
                                   "select count(*) from _FormDef where fd_OrvaId = ? and fd_Kind = ? and "
                                   "fd_DetDfm is not null and case when fd_MstHdrDfm is null then 0 else 1 end = ?"),
                               {DbValue(f.OrvaId), DbValue(f.Kind), DbValue(f.MstHdrDfm.isEmpty() ? 0 : 1)})
                      .toInt(),
                  1)
            << name.toStdString() << " " << f.OrvaId;
  }
  auto conn = server.Server().open(QString::fromLatin1(LocalDatabaseName));
  EXPECT_EQ(conn->scalar(QStringLiteral("select fd_DetDfm from _FormDef where fd_OrvaId is null")).toString(), mine);
}
