// The stored mean-date worksheets on both backends: their constraints and
// cascades (a deleted voucher line leaves every worksheet), their arrival in
// a database of this version made by an earlier build, and the server's
// judgement of every write through the worksheet's definition, in process
// and over HTTP with the client's checks skipped: the facilities of each
// operation for a user of his own, the voucher lines a line may name, and
// the edit lock another session holds.
#include "accounting/ledgers/MeanDateDocRules.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSchema.h"
#include "platform/os/Account.h"
#include "server/DefinitionProviders.h"
#include "server/VivURSrvDM.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

QString t(const char* s) { return QString::fromUtf8(s); }

const std::vector<TDefField> kDocFields = {
    {"mdd_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"mdd_Code", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"mdd_Date", TFieldType::ftDateTime, dftDateTime, pfInUpdate | pfInWhere},
    {"mdd_MstDate", TFieldType::ftDateTime, dftDateTime, pfInUpdate | pfInWhere},
    {"mdd_EarlyMstDate", TFieldType::ftBoolean, dftBoolean, pfInUpdate | pfInWhere},
    {"mdd_Desc", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere}};
const std::vector<TDefField> kLineFields = {
    {"mdl_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"mdl_MDDocKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"mdl_TransKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"mdl_EffDateKind", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere}};
constexpr char kLinesDS[] = "MeanDateDocLinesDS";

class MeanDateDocsTest : public ServerRequestsTest {
 protected:
  std::unique_ptr<TServerModule> makeModule() override {
    return std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
  }
  void SetUp() override {
    ServerRequestsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->executeBatch(
        t("insert into _Depts (dpt_Code, dpt_Name) values (1, 'يك'); "
          "insert into _Accs (acc_Num, acc_Name) values (1, 'حساب')"));
    const int dept = number(t("select dpt_Num from _Depts"));
    const int acc = number(t("select acc_Key from _Accs"));
    DbCommand art(*conn, t("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Desc, art_Dept, art_State) "
                           "values (1, 1, ?, 'v', ?, 0) returning art_Key"));
    art.bindAll({DbValue::fromDateTime(EncodeDate(2024, 5, 10)), DbValue(dept)});
    artKey = int(art.executeReturningKey());
    for (int line = 0; line < 3; ++line)
      conn->execute(t("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) values (?, ?, ?, ?, 0)"),
                    {DbValue(artKey), DbValue(line * 1024), DbValue(acc), DbValue((line + 1) * 10000)});
    for (auto cur = conn->query(t("select tr_Key from _Transes order by tr_Order")); cur->next();)
      trans.push_back(cur->value(0).toInt());
  }
  // Every facility but the given ones, for every user.
  void grantAllBut(std::initializer_list<int> facilities) {
    TUserInf u;
    u.GrantSet.Fill();
    for (int f : facilities)
      u.GrantSet.Exclude(f);
    conn->execute(t("update _Users set u_GrantSet = ?"), {DbValue(u.GrantSet.ToHex())});
    conn->execute(t("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  int storeDoc(int code) {
    DbCommand doc(*conn, t("insert into _MeanDateDocs (mdd_Code, mdd_Date, mdd_MstDate, mdd_EarlyMstDate) "
                           "values (?, ?, ?, 0) returning mdd_Key"));
    doc.bindAll(
        {DbValue(code), DbValue::fromDateTime(EncodeDate(2024, 6, 1)), DbValue::fromDateTime(EncodeDate(2024, 6, 30))});
    return int(doc.executeReturningKey());
  }
  void storeLine(int doc, int transKey, int kind) {
    conn->execute(t("insert into _MeanDateLines (mdl_MDDocKey, mdl_TransKey, mdl_EffDateKind) values (?, ?, ?)"),
                  {DbValue(doc), DbValue(transKey), DbValue(kind)});
  }
  // The worksheet's definition: new lines take their worksheet's key.
  static QString definition() {
    QString dd = nestedDefinition(387, t("_MeanDateDocs"), kDocFields, QString::fromLatin1(kLinesDS),
                                  t("_MeanDateLines"), kLineFields);
    dd.replace(t("FieldName=\"mdl_MDDocKey\""), t("FieldName=\"mdl_MDDocKey\" MasterFieldName=\"mdd_Key\""));
    return dd;
  }
  // A new worksheet with one line per voucher line (kind 0 for the first,
  // 4 for the others), as the screen saves it.
  static TDelta newDoc(int code, const std::vector<int>& transKeys) {
    TDelta delta;
    delta.Columns = columns(kDocFields);
    TPacketColumn nested;
    nested.Name = QString::fromLatin1(kLinesDS);
    nested.DataType = TFieldType::ftDataSet;
    nested.Children = columns(kLineFields);
    delta.Columns.push_back(nested);
    TDeltaRow head = inserted(
        1, {QVariant(), code, EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30), false, t("كاربرگ"), QVariant()});
    std::vector<TDeltaRow> lines;
    uint32_t id = 2;
    for (int key : transKeys)
      lines.push_back(inserted(id++, {QVariant(), QVariant(), key, id == 3 ? 0 : 4}));
    head.Details.push_back({int(kDocFields.size()), std::move(lines)});
    delta.Rows.push_back(std::move(head));
    return delta;
  }
  // One change of a stored worksheet's header: its description.
  static TDelta headerChange(int doc, int code) {
    TDelta delta;
    delta.Columns = columns(kDocFields);
    delta.Rows.push_back(modified(1, {doc, code, EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30), false, QVariant()},
                                  {{5, t("اصلاح")}}));
    return delta;
  }
  static TDelta headerDelete(int doc, int code) {
    TDelta delta;
    delta.Columns = columns(kDocFields);
    delta.Rows.push_back(deleted(1, {doc, code, EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30), false, QVariant()}));
    return delta;
  }
  static TDelta lineAdded(int doc, int code, int transKey) {
    return nestedDelta(kDocFields, {doc, code, EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30), false, QVariant()},
                       QString::fromLatin1(kLinesDS), kLineFields, {inserted(2, {QVariant(), doc, transKey, 4})});
  }
  // The worksheets a client reads through the worksheet's definition; -1
  // when refused.
  static int readDocs(const Client& c) {
    QString owner = QStringLiteral("<RQST _Sid=\"%1\">%2</RQST>").arg(c.Sid).arg(definition());
    try {
      int recs = 0;
      QByteArray params;
      const TPacketTable p = TPacketTable::Decode(
          c.Server->AS_GetRecords(QString::fromLatin1(TheDSPName), -1, recs, 0, QString(), params, owner));
      TDOMDocument reply;
      reply.loadXML(owner);
      const QString err = GetXMLAttrStr(reply.documentElement(), QStringLiteral("ErrStr"));
      if (!err.isEmpty())
        std::printf("read refused: %s\n", qPrintable(err));
      return err.isEmpty() ? p.RowCount() : -1;
    } catch (const Exception& e) {
      std::printf("read refused: %s\n", qPrintable(e.message()));
      return -1;
    }
  }
  int lines(int doc) { return number(t("select count(*) from _MeanDateLines where mdl_MDDocKey = ?"), {DbValue(doc)}); }

  int artKey = 0;
  std::vector<int> trans;
};

TEST_P(MeanDateDocsTest, TheTablesKeepTheirRulesAndCascades) {
  const int doc = storeDoc(1);
  storeLine(doc, trans[0], 0);
  storeLine(doc, trans[1], 4);
  const int other = storeDoc(2);
  storeLine(other, trans[1], 1);
  // Each refusal names its constraint, which the error translation shows.
  const std::pair<const char*, std::function<void()>> refused[] = {
      {"IX__MeanDateDocs_Code", [&] { storeDoc(1); }},
      {"CK__MeanDateLines_EffDateKind", [&] { storeLine(doc, trans[2], 5); }},
      {"CK__MeanDateLines_EffDateKind", [&] { storeLine(doc, trans[2], -1); }},
      {"FK__MeanDateLines__Transes", [&] { storeLine(doc, trans[2] + 100, 0); }},
      {"FK__MeanDateLines__MeanDateDocs", [&] { storeLine(other + 100, trans[2], 0); }},
  };
  for (const auto& [name, write] : refused) {
    DbTransaction tx(*conn);
    try {
      write();
      ADD_FAILURE() << name << " let the row through";
    } catch (const EDbError& e) {
      EXPECT_TRUE(e.message().contains(QString::fromLatin1(name))) << e.message().toStdString();
    }
  }
  // A deleted voucher line leaves every worksheet; a deleted worksheet
  // takes its lines.
  conn->execute(t("delete from _Transes where tr_Key = ?"), {DbValue(trans[1])});
  EXPECT_EQ(lines(doc), 1);
  EXPECT_EQ(lines(other), 0);
  conn->execute(t("delete from _MeanDateDocs where mdd_Key = ?"), {DbValue(doc)});
  EXPECT_EQ(number(t("select count(*) from _MeanDateLines")), 0);
  // Deleting the voucher deletes its lines and with them the worksheets'.
  storeLine(other, trans[2], 2);
  conn->execute(t("delete from _Transes where tr_ArtKey = ?"), {DbValue(artKey)});
  EXPECT_EQ(lines(other), 0);
}

// A database of this version made before the worksheets' tables receives
// them, with their constraints, when the server upgrades it.
TEST_P(MeanDateDocsTest, AnEarlierDatabaseOfThisVersionReceivesTheTables) {
  conn->executeBatch(t("drop table _MeanDateLines; drop table _MeanDateDocs"));
  QVector<DbSchemaStep> earlier = ServerSchema::steps();
  bool removed = false;
  for (DbSchemaStep& step : earlier) {
    const int at = step.Script.indexOf(t("CREATE TABLE _MeanDateDocs"));
    if (at < 0)
      continue;
    step.Script.truncate(at);
    removed = true;
  }
  ASSERT_TRUE(removed);
  DbSchemaRunner r(*conn);
  r.setVersionStore(
      [](DbConnection& c) { return ServerSchema::version(c); },
      [](DbConnection& c, int v) { c.execute(t("update _orva_SysInf set orvsys_Version = ?"), {DbValue(v)}); });
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  r.upgrade(earlier);
  ASSERT_FALSE(ServerSchema::isCurrent(*conn));
  ServerSchema::upgrade(*conn);
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
  EXPECT_TRUE(ServerSchema::missingObjects(*conn).isEmpty());
  const int doc = storeDoc(1);
  storeLine(doc, trans[0], 0);
  conn->execute(t("delete from _Transes where tr_Key = ?"), {DbValue(trans[0])});
  EXPECT_EQ(lines(doc), 0);
}

// A new worksheet with its lines is saved whole, in process and over HTTP;
// over HTTP each write needs its facility (and reading the worksheets,
// 831). The in-process road runs as the system's owner.
TEST_P(MeanDateDocsTest, EveryWriteNeedsItsFacility) {
  int code = 0;
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    grantAllBut({});
    ++code;
    QStringList messages;
    ASSERT_EQ(apply(c, definition(), newDoc(code, {trans[0], trans[1]}), &messages), 0)
        << messages.join(t("; ")).toStdString();
    const int doc = number(t("select mdd_Key from _MeanDateDocs where mdd_Code = ?"), {DbValue(code)});
    ASSERT_GT(doc, 0);
    EXPECT_EQ(
        text(t("select min(mdl_EffDateKind) || ',' || max(mdl_EffDateKind) from _MeanDateLines where mdl_MDDocKey = ?"),
             {DbValue(doc)}),
        t("0,4"));
    EXPECT_EQ(text(t("select min(mdl_TransKey) || ',' || max(mdl_TransKey) from _MeanDateLines where mdl_MDDocKey = ?"),
                   {DbValue(doc)}),
              QStringLiteral("%1,%2").arg(trans[0]).arg(trans[1]));

    struct TCase {
      const char* name;
      int withdrawn;
      std::function<TDelta()> delta;
    };
    const TCase refusals[] = {
        {"a new worksheet without 832", 832, [&] { return newDoc(code + 100, {trans[2]}); }},
        {"a new worksheet without 831", 831, [&] { return newDoc(code + 100, {trans[2]}); }},
        {"a changed header without 833", 833, [&] { return headerChange(doc, code); }},
        {"an added line without 833", 833, [&] { return lineAdded(doc, code, trans[2]); }},
        {"a delete without 834", 834, [&] { return headerDelete(doc, code); }},
    };
    for (const TCase& r : refusals) {
      if (c.Server != http.get())
        break;
      SCOPED_TRACE(r.name);
      grantAllBut({r.withdrawn});
      EXPECT_GT(apply(c, definition(), r.delta()), 0);
      EXPECT_EQ(number(t("select count(*) from _MeanDateDocs")), code);
      EXPECT_EQ(lines(doc), 2);
      EXPECT_EQ(text(t("select coalesce(mdd_Desc, '') from _MeanDateDocs where mdd_Key = ?"), {DbValue(doc)}),
                t("كاربرگ"));
    }
    grantAllBut({});
    EXPECT_EQ(apply(c, definition(), lineAdded(doc, code, trans[2])), 0);
    EXPECT_EQ(lines(doc), 3);
    EXPECT_EQ(apply(c, definition(), headerChange(doc, code)), 0);
    EXPECT_EQ(text(t("select mdd_Desc from _MeanDateDocs where mdd_Key = ?"), {DbValue(doc)}), t("اصلاح"));
    // The duplicate code is the unique index's refusal.
    messages.clear();
    EXPECT_GT(apply(c, definition(), newDoc(code, {trans[2]}), &messages), 0);
    EXPECT_TRUE(messages.join(QString()).contains(t("IX__MeanDateDocs_Code"))) << messages.join(t("; ")).toStdString();
  }
  // A delete takes the worksheet's lines with it.
  const int doc = number(t("select mdd_Key from _MeanDateDocs where mdd_Code = 1"));
  EXPECT_EQ(apply(clients[1], definition(), headerDelete(doc, 1)), 0);
  EXPECT_EQ(number(t("select count(*) from _MeanDateDocs")), 1);
  EXPECT_EQ(lines(doc), 0);
}

// Only a user of his own changes worksheets: the rights of groups or of the
// system's owner alone do not.
TEST_P(MeanDateDocsTest, AUserKnownOnlyThroughGroupsWritesNoWorksheet) {
  const int doc = storeDoc(1);
  storeLine(doc, trans[0], 4);
  // The clerk's group holds every facility; the clerk has no row of his own.
  const int group = addUser(TSid::ForGid(clerkToken().GroupIds.first()).ToHexText(), t("گروه"));
  conn->execute(t("update _Users set u_IsGroup = 1 where u_Num = ?"), {DbValue(group)});
  conn->execute(t("delete from _Users where u_Num = ?"), {DbValue(clerkNum)});
  conn->execute(t("update _UsersVersion set uv_Value = uv_Value + 1"));
  Client clerk = clients[1];
  clerk.Sid = login(*clerk.Server);
  ASSERT_GT(clerk.Sid, 0);
  EXPECT_EQ(readDocs(clerk), 1);
  for (const TDelta& delta :
       {newDoc(2, {trans[1]}), headerChange(doc, 1), lineAdded(doc, 1, trans[1]), headerDelete(doc, 1)})
    EXPECT_GT(apply(clerk, definition(), delta), 0);
  EXPECT_EQ(number(t("select count(*) from _MeanDateDocs where mdd_Desc is null")), 1);
  EXPECT_EQ(number(t("select count(*) from _MeanDateDocs")), 1);
  EXPECT_EQ(lines(doc), 1);
  // Reading needs 831.
  TUserInf all;
  all.GrantSet.Fill();
  all.GrantSet.Exclude(831);
  conn->execute(t("update _Users set u_GrantSet = ? where u_Num = ?"), {DbValue(all.GrantSet.ToHex()), DbValue(group)});
  conn->execute(t("update _UsersVersion set uv_Value = uv_Value + 1"));
  clerk.Sid = login(*clerk.Server);
  EXPECT_EQ(readDocs(clerk), -1);
}

// A line names only a voucher line its writer reads: one of his
// departments, or any with 216. The in-process road runs as the owner.
TEST_P(MeanDateDocsTest, ALineNamesOnlyAVoucherLineTheWriterReads) {
  grantAllBut({216});
  const int doc = storeDoc(1);
  EXPECT_GT(apply(clients[1], definition(), lineAdded(doc, 1, trans[0])), 0);
  EXPECT_GT(apply(clients[1], definition(), newDoc(2, {trans[0]})), 0);
  EXPECT_EQ(number(t("select count(*) from _MeanDateLines")), 0);
  conn->execute(t("insert into _UserDept (ud_UserNum, ud_DeptNum) select ?, dpt_Num from _Depts"), {DbValue(clerkNum)});
  conn->execute(t("update _UsersVersion set uv_Value = uv_Value + 1"));
  EXPECT_EQ(apply(clients[1], definition(), lineAdded(doc, 1, trans[0])), 0);
  EXPECT_EQ(lines(doc), 1);
  EXPECT_EQ(apply(clients[0], definition(), lineAdded(doc, 1, trans[1])), 0);
  EXPECT_EQ(lines(doc), 2);
}

// While another session edits a worksheet, no one else changes or deletes
// it or its lines; the refusal names the editor.
TEST_P(MeanDateDocsTest, AnotherSessionsEditLockRefusesChanges) {
  const int doc = storeDoc(1);
  storeLine(doc, trans[0], 4);
  for (size_t i = 0; i < clients.size(); ++i) {
    const Client& c = clients[i];
    const Client& other = clients[1 - i];
    SCOPED_TRACE(c.Name);
    ASSERT_TRUE(
        sessions->AcquireActLock(other.Sid, MeanDateDocRules::EditLockKind, QVariant(QString::number(doc))).Found ==
        false);
    for (const TDelta& delta : {headerChange(doc, 1), lineAdded(doc, 1, trans[1]), headerDelete(doc, 1)}) {
      QStringList messages;
      EXPECT_GT(apply(c, definition(), delta, &messages), 0);
      EXPECT_TRUE(messages.join(QString()).contains(t(MeanDateDocRules::SEditedElsewhere)))
          << messages.join(t("; ")).toStdString();
    }
    EXPECT_EQ(lines(doc), 1);
    EXPECT_EQ(number(t("select count(*) from _MeanDateDocs where mdd_Desc is null")), 1);
    // The holder itself writes.
    EXPECT_EQ(apply(other, definition(), lineAdded(doc, 1, trans[1])), 0);
    conn->execute(t("delete from _MeanDateLines where mdl_TransKey = ?"), {DbValue(trans[1])});
    sessions->ReleaseActLock(other.Sid, MeanDateDocRules::EditLockKind, QVariant(QString::number(doc)));
  }
  EXPECT_EQ(apply(clients[1], definition(), headerDelete(doc, 1)), 0);
  EXPECT_EQ(lines(doc), 0);
}

VIVUR_DB_BACKENDS(MeanDateDocsTest);

}  // namespace
