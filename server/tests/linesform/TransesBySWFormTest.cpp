// The form "zsf_TransesBySW(n)" takes: within one snapshot (a transaction on
// SQLite, a read transaction on PostgreSQL) one plain read of the lines when
// no line the connection reads stands under an auxiliary voucher of the
// chosen modules, else the two branches. Either way
// each line the connection may read stands under the voucher that counts for
// it, on a confined client connection as on the server's own; and a sum over
// one account's earlier lines reaches them through the indexes without
// copying the lines first.
#include "client/AccRequestEval.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDialect.h"
#include "platform/db/DbReadScope.h"
#include "platform/db/DbSchema.h"
#include "platform/db/DbServer.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/DbFixture.h"
#include "server/ServerSchema.h"
#include "server/TransesBySW.h"
#include "server/tests/SchemaDatabase.h"

#include <QMap>
#include <algorithm>

namespace {

QString formText(const char* s) { return QString::fromUtf8(s); }

// Vouchers: 0 and 1 of department 1, 2 of department 2, 3 of department 1
// and 4 of department 2 (the auxiliary ones, module documents).
constexpr int kArtDepts[] = {1, 1, 2, 1, 2};

struct TFormLine {
  int art;
  int aux;  // -1: none
  int ownerSW;
};
// Lines 2 and 3 stand under an auxiliary voucher for modules 2 and 3. The
// clerk of department 1 reads line 2 (its own voucher is his) but not line 3.
const TFormLine kFormLines[] = {{0, -1, 0}, {1, -1, 0}, {1, 4, 2}, {2, 3, 3}};

class TransesBySWFormTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->executeBatch(
        formText("insert into _Depts (dpt_Code, dpt_Name) values (1, 'يك'); "
                 "insert into _Depts (dpt_Code, dpt_Name) values (2, 'دو'); "
                 "insert into _Accs (acc_Num, acc_Name) values (1, 'حساب')"));
    for (int code : {1, 2})
      depts[code] = conn->scalar(formText("select dpt_Num from _Depts where dpt_Code = ?"), {DbValue(code)}).toInt();
    acc = conn->scalar(formText("select acc_Key from _Accs")).toInt();
    for (int a = 0; a < 5; ++a) {
      DbCommand art(*conn,
                    formText("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW) "
                             "values (?, ?, ?, ?, 1, 0) returning art_Key"));
      art.bindAll({DbValue(a + 1), DbValue(a + 1), DbValue::fromDateTime(EncodeDate(2024, 3, 1 + a)),
                   DbValue(depts[kArtDepts[a]])});
      arts[a] = int(art.executeReturningKey());
    }
    int order = 0;
    for (const TFormLine& l : kFormLines) {
      DbCommand line(
          *conn,
          formText("insert into _Transes (tr_ArtKey, tr_AuxArtKey, tr_OwnerSW, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                   "values (?, ?, ?, ?, ?, ?, 0) returning tr_Key"));
      line.bindAll({DbValue(arts[l.art]), l.aux < 0 ? DbValue() : DbValue(arts[l.aux]), DbValue(l.ownerSW),
                    DbValue(++order), DbValue(acc), DbValue(10000 * order)});
      keys << int(line.executeReturningKey());
    }
  }

  // Department 1 of every year, as a clerk without facility 216 reads.
  DbReadScope clerk() const {
    DbReadScope s;
    s.allowAll(formText(AccReadScopes::Vouchers));
    s.setValues(formText(AccReadScopes::Depts), {depts[1]});
    s.allowAll(formText(AccReadScopes::Years));
    return s;
  }

  // Each line the reader sees, with the voucher it stands under.
  static QMap<int, int> read(DbConnection& c, const QString& sql) {
    QMap<int, int> eff;
    for (auto cur = c.query(sql); cur->next();)
      eff.insert(cur->value(0).toInt(), cur->value(1).toInt());
    return eff;
  }
  // The lines a reader of these departments sees, under the voucher that
  // counts for them with these module bits.
  QMap<int, int> expected(int bits, std::initializer_list<int> readable) const {
    QMap<int, int> out;
    for (int i = 0; i < keys.size(); ++i) {
      const TFormLine& l = kFormLines[i];
      if (std::find(readable.begin(), readable.end(), kArtDepts[l.art]) == readable.end())
        continue;
      out.insert(keys[i], arts[l.aux >= 0 && (bits & (1 << l.ownerSW)) ? l.aux : l.art]);
    }
    return out;
  }

  int acc = 0;
  int depts[3] = {};
  int arts[5] = {};
  QList<int> keys;
};

TEST_P(TransesBySWFormTest, TheFormFollowsTheLinesTheReaderSeesAndTheRowsStayTheSame) {
  struct TCase {
    const char* what;
    int bits;
    bool confined;
    bool branches;  // the two branches rather than the plain read
  };
  const TCase cases[] = {
      {"module 0: no line of it has an auxiliary voucher", 1, false, false},
      {"module 2: line 2 stands under voucher 4", 4, false, true},
      {"module 3, the server: line 3 stands under voucher 3", 8, false, true},
      {"module 3, the clerk: line 3 is another department's", 8, true, false},
      {"module 2, the clerk: line 2 is his", 4, true, true},
      {"modules 0 to 3, the clerk", 15, true, true},
      {"module 4: no line of it at all", 16, true, false},
  };
  std::unique_ptr<DbConnection> client = db->server().open(db->name(), DbAccess::Client);
  for (const TCase& c : cases) {
    DbConnection& reader = c.confined ? *client : *conn;
    if (c.confined)
      DbApplyReadScope(reader, clerk());
    reader.beginTransaction(DbTransactionMode::ReadOnly);
    const QString source = TransesBySWSource(reader, c.bits);
    EXPECT_EQ(source.contains(formText(" union all "), Qt::CaseInsensitive), c.branches) << c.what;
    const QString sql = formText("select tr_Key, tr_EffArtKey from zsf_TransesBySW(%1) order by tr_Key").arg(c.bits);
    const QString translated = reader.dialect().translate(sql, {}, TransesBySWFunctions(reader));
    EXPECT_EQ(read(reader, translated), c.confined ? expected(c.bits, {1}) : expected(c.bits, {1, 2})) << c.what;
    // Joined to the vouchers, a line counts only under one the reader sees.
    const QString joined =
        formText("select tr_Key, art_Key from zsf_TransesBySW(%1) inner join _Arts on tr_EffArtKey = art_Key")
            .arg(c.bits);
    QMap<int, int> visible = c.confined ? expected(c.bits, {1}) : expected(c.bits, {1, 2});
    if (c.confined)
      for (auto it = visible.begin(); it != visible.end();)
        it = kArtDepts[std::find(arts, arts + 5, it.value()) - arts] == 1 ? std::next(it) : visible.erase(it);
    EXPECT_EQ(read(reader, reader.dialect().translate(joined, {}, TransesBySWFunctions(reader))), visible) << c.what;
    reader.rollback();
    if (c.confined)
      DbClearReadScope(reader);
  }
}

// Outside a transaction the next statement may see lines the check did not:
// the two branches, whatever the lines.
TEST_P(TransesBySWFormTest, OutsideATransactionTheFormIsTheTwoBranches) {
  ASSERT_FALSE(conn->inTransaction());
  EXPECT_TRUE(TransesBySWSource(*conn, 1).contains(formText(" union all "), Qt::CaseInsensitive));
  EXPECT_EQ(read(*conn, conn->dialect().translate(formText("select tr_Key, tr_EffArtKey from zsf_TransesBySW(1)"), {},
                                                  TransesBySWFunctions(*conn))),
            expected(1, {1, 2}));
}

// A read transaction sees the lines as they stood at its first statement:
// a line another connection puts under an auxiliary voucher meanwhile does
// not reach the plain read chosen before it. A write transaction on
// PostgreSQL reads each statement afresh and keeps the two branches.
TEST_P(TransesBySWFormTest, TheReadTransactionKeepsTheSnapshotThePlainFormRestsOn) {
  std::unique_ptr<DbConnection> reader = db->server().open(db->name(), DbAccess::Server);
  reader->beginTransaction(DbTransactionMode::ReadOnly);
  const QString sql = reader->dialect().translate(formText("select tr_Key, tr_EffArtKey from zsf_TransesBySW(1)"), {},
                                                  TransesBySWFunctions(*reader));
  ASSERT_FALSE(sql.contains(formText(" union all "), Qt::CaseInsensitive));
  conn->execute(formText("update _Transes set tr_AuxArtKey = ? where tr_Key = ?"),
                {DbValue(arts[3]), DbValue(keys[0])});
  EXPECT_EQ(read(*reader, sql), expected(1, {1, 2}));
  reader->rollback();
  if (isPg()) {
    conn->execute(formText("update _Transes set tr_AuxArtKey = null where tr_Key = ?"), {DbValue(keys[0])});
    reader->beginTransaction(DbTransactionMode::ReadWrite);
    EXPECT_TRUE(TransesBySWSource(*reader, 1).contains(formText(" union all "), Qt::CaseInsensitive));
    reader->rollback();
  }
}

// The sum of an account's lines before a date, as the ledgers ask for it on
// a confined connection: SQLite merges the plain read into the statement and
// reaches the vouchers and lines through their indexes, with no copy of the
// lines in a temporary table first.
TEST_P(TransesBySWFormTest, AnAccountsEarlierSumIsReadThroughTheIndexesWithoutACopy) {
  if (isPg())
    GTEST_SKIP() << "SQLite's merging of the row source";
  std::unique_ptr<DbConnection> client = db->server().open(db->name(), DbAccess::Client);
  DbApplyReadScope(*client, clerk());
  client->beginTransaction(DbTransactionMode::ReadOnly);
  const QString sql = client->dialect().translate(
      formText("select sum(tr_Deb) from zsf_TransesBySW(1) inner join _Arts on tr_EffArtKey = art_Key "
               "where (tr_AccKey = %1) and (art_OwnerSW = 0) and (art_Date < '2024-03-03')")
          .arg(acc),
      {}, TransesBySWFunctions(*client));
  QString plan;
  for (auto cur = client->query(formText("explain query plan ") + sql); cur->next();)
    plan += cur->value(3).toString() + QLatin1Char('\n');
  EXPECT_FALSE(plan.contains(formText("MATERIALIZE"))) << plan.toStdString();
  EXPECT_FALSE(plan.contains(formText("CO-ROUTINE"))) << plan.toStdString();
  EXPECT_TRUE(plan.contains(formText("SEARCH main._Transes USING"))) << plan.toStdString();
  EXPECT_FALSE(plan.contains(formText("SCAN main._Transes"))) << plan.toStdString();
  // Lines 1 to 3: vouchers 0 and 1 are the clerk's and before the date, and
  // module 0 does not count line 3 under its auxiliary voucher.
  EXPECT_EQ(client->scalar(sql).toInt64(), 60000);
  client->rollback();
  DbClearReadScope(*client);
}

VIVUR_DB_BACKENDS(TransesBySWFormTest);

// A database of this version made before the index on the lines' module and
// auxiliary voucher receives it when the server upgrades it.
class TransesBySWIndexTest : public DbBackendTest {};

TEST_P(TransesBySWIndexTest, AnEarlierDatabaseOfThisVersionReceivesTheIndex) {
  const QString index = formText("IX__Transes_OwnerAux");
  QVector<DbSchemaStep> earlier = ServerSchema::steps();
  bool removed = false;
  for (DbSchemaStep& step : earlier) {
    const int at = step.Script.indexOf(formText("CREATE INDEX \"%1\"").arg(index));
    if (at < 0)
      continue;
    const int end = step.Script.indexOf(formText("GO"), at);
    ASSERT_GT(end, at);
    step.Script.remove(at, end + 2 - at);
    removed = true;
  }
  ASSERT_TRUE(removed);
  DbSchemaRunner r(*conn);
  r.setVersionStore(
      [](DbConnection& c) { return ServerSchema::version(c); },
      [](DbConnection& c, int v) { c.execute(formText("update _orva_SysInf set orvsys_Version = ?"), {DbValue(v)}); });
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  r.upgrade(earlier);
  auto lacks = [&] {
    for (const DbSchemaGap& gap : ServerSchema::missingObjects(*conn))
      if (gap.ObjectKind == DbSchemaGap::Kind::Index && gap.Name.compare(index, Qt::CaseInsensitive) == 0)
        return true;
    return false;
  };
  EXPECT_TRUE(lacks());
  ServerSchema::upgrade(*conn);
  EXPECT_FALSE(lacks());
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
}

VIVUR_DB_BACKENDS(TransesBySWIndexTest);

}  // namespace
