// A logged-in clerk with the lowest rights probes the server over HTTP with a
// client of its own that skips every client-side check: every provider path
// is judged by the server's rules, on the rows as they are stored.
#include "client/OrvaSecurity.h"
#include "core/DataDef.h"
#include "core/DynamicDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/DataPacket.h"
#include "platform/os/Account.h"
#include "platform/testkit/DbFixture.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccUserSessions.h"
#include "server/DefinitionProviders.h"
#include "server/OrvaVQSrvDM.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"
#include "server/tests/DeltaRows.h"
#include "server/tests/SchemaDatabase.h"
#include "server/tests/TestEndpoint.h"

#include <grp.h>

namespace {

TCallerToken clerkToken() { return TCallerToken{getuid() + 11, QStringLiteral("clerk"), {}}; }
TCallerToken victimToken() { return TCallerToken{getuid() + 12, QStringLiteral("victim"), {}}; }
QString sidTextOf(const TCallerToken& t) {
  TCallerImpersonation as(t);
  return TCallerIdentity::Current().SidText;
}

QString attr(const QString& xml, const char* name) {
  TDOMDocument d;
  d.loadXML(xml);
  return GetXMLAttrStr(d.documentElement(), QString::fromLatin1(name));
}

// One field of a hand-made definition: name, definition data type, provider flags.
struct TProbeField {
  const char* Name;
  TFieldType Type;
  int DataType;
  int Flags;
};

class RightsProbeTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The clerk: level 2, no grant but the forms of kind 5 (facility 17).
    TUserInf grants;
    grants.GrantSet.Include(17);
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, ?, 0, 2, ?)"),
                  {DbValue(sidTextOf(clerkToken())), DbValue(QStringLiteral("كارمند")), DbValue(grants.GrantSet.ToHex())});
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_Password) values (?, ?, 0, 3, ?)"),
                  {DbValue(sidTextOf(victimToken())), DbValue(QStringLiteral("ديگري")),
                   DbValue(HashUserPassword(QStringLiteral("secret")))});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    clerkNum = conn->scalar(QStringLiteral("select u_Num from _Users where u_Name = 'كارمند'")).toInt();
    victimNum = conn->scalar(QStringLiteral("select u_Num from _Users where u_Name = 'ديگري'")).toInt();
    for (int kind : {5, 9})
      conn->execute(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_FormDfm) values (?, ?, 'object F: TZfdFrame end')"),
                    {DbValue(QStringLiteral("فرم %1").arg(kind)), DbValue(kind)});
    before = snapshot();
    adminGroup = AdministratorsGroupName();
    SetAdministratorsGroupName(QString::fromLatin1(getgrgid(0)->gr_name));
    sessions = std::make_unique<TAccUserSessions>(FacilitySetCount);
    sessions->Init();
    RegisterSoftwareKinds(*sessions);
    TServerCaller clerk;
    clerk.Uid = clerkToken().Uid;
    clerk.UserName = clerkToken().UserName;
    endpoint = std::make_unique<TestEndpoint>(clerk, [this]() -> std::unique_ptr<TServerModule> {
      return std::make_unique<TOrvaVQSrvDM>(db->server(), db->name(), *sessions);
    });
    http = endpoint->Connect();
    TDOMDocument login;
    login.loadXML(QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"PC\"><SWS><SW Idx=\"0\" Ctrl=\"2\"/></SWS></_RQST>")
                      .arg(db->name()));
    QString errStr;
    const QVariant answer = http->AS_DataRequest(QString::fromLatin1(FreeCmdDPName), XMLWireText(login.documentElement()));
    ASSERT_EQ(LoadXMLReply(login, answer, errStr), 0) << errStr.toStdString();
    sid = GetXMLAttrInt(login.documentElement(), QStringLiteral("Sid"));
    ASSERT_GT(sid, 0);
  }
  void TearDown() override {
    http.reset();
    endpoint.reset();
    sessions.reset();
    if (!adminGroup.isNull())
      SetAdministratorsGroupName(adminGroup);
    SchemaDbTest::TearDown();
  }

  // What the probes must leave as it was.
  QString snapshot() {
    QStringList out;
    auto cur = conn->query(QStringLiteral(
        "select u_Num, u_SWCtrl0, coalesce(u_GrantSet, ''), coalesce(u_Password, '') from _Users order by u_Num"));
    while (cur->next())
      out << QStringLiteral("%1 %2 %3 %4").arg(cur->value(0).toString(), cur->value(1).toString(), cur->value(2).toString(),
                                              cur->value(3).toString());
    auto forms = conn->query(QStringLiteral("select fd_Num, fd_Kind, fd_Name from _FormDef order by fd_Num"));
    while (forms->next())
      out << QStringLiteral("%1 %2 %3").arg(forms->value(0).toString(), forms->value(1).toString(), forms->value(2).toString());
    out << conn->scalar(QStringLiteral("select coalesce(orvsys_Name, '') from _orva_SysInf")).toString();
    return out.join(QLatin1Char('\n'));
  }

  static QString definition(int ddId, const QString& table, const std::vector<TProbeField>& fields) {
    QString fds;
    for (const TProbeField& f : fields)
      fds += QStringLiteral("<FD FieldName=\"%1\" DataType=\"%2\" ProviderFlags=\"%3\"/>")
                 .arg(QString::fromLatin1(f.Name))
                 .arg(f.DataType)
                 .arg(f.Flags);
    return QStringLiteral("<DD DDId=\"%1\" UpdateMode=\"2\"><DSD IDX=\"0\" DSName=\"ProbeDS\" TableName=\"%2\"><FDS>%3</FDS></DSD></DD>")
        .arg(ddId)
        .arg(table, fds);
  }
  QString owner(const QString& inner = QString()) const {
    return QStringLiteral("<RQST _Sid=\"%1\">%2</RQST>").arg(sid).arg(inner);
  }
  static std::vector<TPacketColumn> columns(const std::vector<TProbeField>& fields) {
    std::vector<TPacketColumn> cols;
    for (const TProbeField& f : fields) {
      TPacketColumn c;
      c.Name = QString::fromLatin1(f.Name);
      c.DataType = f.Type;
      cols.push_back(c);
    }
    return cols;
  }
  // The apply's failed records (an error of the whole call counts as one).
  int apply(const QString& provider, const TDelta& delta, const QString& inner, QStringList* messages = nullptr) {
    QString own = owner(inner);
    int errors = 0;
    try {
      const TApplyResult r =
          TApplyResult::Decode(http->AS_ApplyUpdates(provider, delta.Encode(), -1, errors, own));
      if (messages)
        for (const TApplyRowResult& row : r.Rows)
          if (row.Failed)
            *messages << row.Message;
    } catch (const Exception& e) {
      if (messages)
        *messages << e.message();
      return std::max(errors, 1);
    }
    if (!attr(own, "ErrStr").isEmpty() && messages)
      *messages << attr(own, "ErrStr");
    return errors;
  }

  int clerkNum = 0, victimNum = 0, sid = 0;
  QString before, adminGroup;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TestEndpoint> endpoint;
  std::unique_ptr<THttpAppServer> http;
};

const std::vector<TProbeField> kUserFields = {
    {"u_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
    {"u_SWCtrl0", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"u_GrantSet", TFieldType::ftString, dftString, pfInUpdate | pfInWhere},
    {"u_Password", TFieldType::ftString, dftString, pfInUpdate | pfInWhere},
};

// The clerk raises its own level, grants itself everything and clears
// another user's password, under the users' definition and under others
// that name the same table or a system table.
TEST_P(RightsProbeTest, AnApplyOverTheSystemTablesIsRefused) {
  TUserInf all;
  all.GrantSet.Fill();
  const QString victimHash =
      conn->scalar(QStringLiteral("select u_Password from _Users where u_Num = ?"), {DbValue(victimNum)}).toString();
  TDelta users;
  users.Columns = columns(kUserFields);
  users.Rows.push_back(modified(0, {clerkNum, 2, QVariant(), QVariant()}, {{1, 3}, {2, all.GrantSet.ToHex()}}));
  users.Rows.push_back(modified(1, {victimNum, 3, QVariant(), victimHash}, {{3, QString()}}));

  const std::vector<TProbeField> sysFields = {{"orvsys_Id", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
                                              {"orvsys_Name", TFieldType::ftWideString, dftWideString, pfInUpdate}};
  TDelta sysInf;
  sysInf.Columns = columns(sysFields);
  sysInf.Rows.push_back(modified(0, {1, QVariant()}, {{1, QStringLiteral("taken")}}));

  struct Case {
    const char* what;
    int ddId;
    const char* table;
    bool system;
  } cases[] = {
      {"the users' own definition, without its facility", 5, "_Users", false},
      {"a definition of another table", 103, "_Users", false},
      {"a definition no rule names", 9999, "_Users", false},
      {"the system information", 460, "_orva_SysInf", true},
      {"the system information, unnamed", 9998, "_orva_SysInf", true},
  };
  for (const Case& c : cases) {
    const QString table = QString::fromLatin1(c.table);
    const TDelta& delta = c.system ? sysInf : users;
    QStringList messages;
    EXPECT_GE(apply(QString::fromLatin1(TheDSPName), delta, definition(c.ddId, table, c.system ? sysFields : kUserFields), &messages), 1)
        << c.what;
    EXPECT_FALSE(messages.isEmpty()) << c.what;
    EXPECT_EQ(snapshot().toStdString(), before.toStdString()) << c.what;
  }
}

// Reading goes through the same checks on every path: get-records, the row
// request and the server search, on the dynamic provider and the fixed ones.
TEST_P(RightsProbeTest, EveryReadPathIsChecked) {
  const QString dd = definition(5, QStringLiteral("_Users"), kUserFields);
  const QString refused = QString::fromUtf8(SAccessLevelError);

  QString own = owner(dd);
  int recs = 0;
  QByteArray params;
  QString got;
  try {
    http->AS_GetRecords(QString::fromLatin1(TheDSPName), -1, recs, 0, QString(), params, own);
  } catch (const Exception& e) {
    got = e.message();
  }
  EXPECT_TRUE(got.contains(refused)) << got.toStdString();

  TPacketTable key(std::vector<TPacketColumn>{columns(kUserFields)[0]});
  key.SetValue(key.AppendRow(), 0, victimNum);
  own = owner(dd);
  const QByteArray row = http->AS_RowRequest(QString::fromLatin1(TheDSPName), key.Encode(), 0, own);
  EXPECT_TRUE(row.isEmpty());
  EXPECT_TRUE(attr(own, "ErrStr").contains(refused)) << attr(own, "ErrStr").toStdString();

  TDOMDocument search;
  search.loadXML(QStringLiteral("<_RQST ReqNo=\"1\" _Sid=\"%1\" cond=\"u_Num = %2\" scope=\"0\" curpos=\"0\" skip=\"0\">%3</_RQST>")
                     .arg(sid)
                     .arg(victimNum)
                     .arg(dd));
  QString errStr;
  const QVariant answer = http->AS_DataRequest(QString::fromLatin1(TheDSPName), XMLWireText(search.documentElement()));
  EXPECT_NE(LoadXMLReply(search, answer, errStr), 0);
  EXPECT_TRUE(errStr.contains(refused)) << errStr.toStdString();
  EXPECT_FALSE(HasXMLAttr(search.documentElement(), QStringLiteral("RecNo")));

  // The stored forms' provider reads its own kind (0, which needs a facility
  // the clerk lacks) in a row request.
  TPacketColumn num;
  num.Name = QStringLiteral("fd_Num");
  num.DataType = TFieldType::ftInteger;
  TPacketTable form(std::vector<TPacketColumn>{num});
  form.SetValue(form.AppendRow(), 0, conn->scalar(QStringLiteral("select min(fd_Num) from _FormDef")).toInt());
  own = owner();
  EXPECT_TRUE(http->AS_RowRequest(QString::fromLatin1(ZfdDPName), form.Encode(), 0, own).isEmpty());
  EXPECT_TRUE(attr(own, "ErrStr").contains(refused)) << attr(own, "ErrStr").toStdString();
}

// A stored form of a kind the clerk may not use stays out of reach however
// the client describes the row it changes: the kind judged is the stored one.
TEST_P(RightsProbeTest, ChangesAreJudgedOnTheStoredRow) {
  const int form9 = conn->scalar(QStringLiteral("select fd_Num from _FormDef where fd_Kind = 9")).toInt();
  const int form5 = conn->scalar(QStringLiteral("select fd_Num from _FormDef where fd_Kind = 5")).toInt();
  const std::vector<TProbeField> fields = {{"fd_Num", TFieldType::ftInteger, 0, 0},
                                           {"fd_Kind", TFieldType::ftInteger, 0, 0},
                                           {"fd_Name", TFieldType::ftWideString, 0, 0}};
  struct Case {
    const char* what;
    int num;
    TUpdateStatus status;
    int errors;
  } cases[] = {
      {"a modify claiming kind 5", form9, TUpdateStatus::usModified, 1},
      {"a delete claiming kind 5", form9, TUpdateStatus::usDeleted, 1},
      {"a modify of its own kind", form5, TUpdateStatus::usModified, 0},
  };
  for (const Case& c : cases) {
    TDelta delta;
    delta.Columns = columns(fields);
    TDeltaRow row = modified(0, {c.num, 5, QStringLiteral("فرم 5")}, {{2, QStringLiteral("changed")}});
    row.Status = c.status;
    if (c.status == TUpdateStatus::usDeleted) {
      row.New.clear();
      row.Changed.clear();
    }
    delta.Rows.push_back(row);
    QStringList messages;
    EXPECT_EQ(apply(QString::fromLatin1(ZfdDPName), delta, QString(), &messages), c.errors) << c.what;
    if (c.errors) {
      EXPECT_EQ(messages, QStringList{QString::fromUtf8(SAccessLevelError)}) << c.what;
    }
  }
  EXPECT_EQ(conn->scalar(QStringLiteral("select fd_Name from _FormDef where fd_Num = ?"), {DbValue(form9)}).toString(),
            QStringLiteral("فرم 9"));
  EXPECT_EQ(conn->scalar(QStringLiteral("select fd_Name from _FormDef where fd_Num = ?"), {DbValue(form5)}).toString(),
            QStringLiteral("changed"));
}

// The ledgers, analyses and set reports read their rows under their own
// definitions; the server opens each only for a caller who holds the report's
// facility, and a grant given under a running session opens it at once.
TEST_P(RightsProbeTest, ReportDefinitionsNeedTheirFacility) {
  struct Case {
    const char* what;
    int ddId;
    const char* table;
    const char* key;
    int facility;
  } cases[] = {
      {"the set date ledger of accounts", 136, "_AccSets", "as_Key", 242},
      {"the set date ledger of details", 137, "_DetSets", "ds_Key", 243},
      {"the brief ledger of accounts", 145, "_Accs", "acc_Key", 272},
      {"the brief ledger of details", 146, "_Dets", "det_Key", 273},
      {"an account's operations by instruments", 165, "_Accs", "acc_Key", 357},
      {"a detail's operations by instruments", 166, "_Dets", "det_Key", 358},
      {"an account's totals by instruments", 168, "_Accs", "acc_Key", 357},
      {"a detail's totals by instruments", 169, "_Dets", "det_Key", 358},
      {"an account's due-date status", 176, "_Accs", "acc_Key", 352},
      {"a detail's due-date status", 177, "_Dets", "det_Key", 353},
      {"the set balance of accounts", 184, "_AccSets", "as_Key", 242},
      {"the set balance of details", 185, "_DetSets", "ds_Key", 243},
      {"the set transactions of accounts", 188, "_AccSets", "as_Key", 375},
      {"the set transactions of details", 189, "_DetSets", "ds_Key", 376},
      {"the set due-date status of accounts", 178, "_AccSets", "as_Key", 354},
      {"the set due-date status of details", 179, "_DetSets", "ds_Key", 355},
      {"the set analysis of accounts", 186, "_AccSets", "as_Key", 373},
      {"the set analysis of details", 187, "_DetSets", "ds_Key", 374},
      {"the voucher split", 389, "_Arts", "art_Key", 840},
  };
  const QString refused = QString::fromUtf8(SAccessLevelError);
  auto read = [&](const Case& c) {
    const QString dd = definition(c.ddId, QString::fromLatin1(c.table),
                                  {{c.key, TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey}});
    QString own = owner(dd);
    int recs = 0;
    QByteArray params;
    try {
      http->AS_GetRecords(QString::fromLatin1(TheDSPName), -1, recs, 0, QString(), params, own);
    } catch (const Exception& e) {
      return e.message();
    }
    return attr(own, "ErrStr");
  };
  auto grant = [&](std::initializer_list<int> facilities) {
    TUserInf g;
    for (int f : facilities)
      g.GrantSet.Include(f);
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ? where u_Num = ?"), {DbValue(g.GrantSet.ToHex()), DbValue(clerkNum)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  };
  for (const Case& c : cases) {
    grant({17, 244, 248, 224});
    const QString without = read(c);
    EXPECT_TRUE(without.contains(refused)) << c.what << ": " << without.toStdString();
    grant({17, c.facility});
    const QString with = read(c);
    EXPECT_TRUE(with.isEmpty()) << c.what << ": " << with.toStdString();
  }
}

VIVUR_DB_BACKENDS(RightsProbeTest);

}  // namespace
