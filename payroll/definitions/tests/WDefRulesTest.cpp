// The event kinds, enumeration groups and members as the server keeps them,
// on both backends, through the local broker and over HTTP: each written
// with its own facilities and full use of payroll; a new kind gets its event
// table and its copies of the events' shipped column sets, a kind with
// fields or events is kept, a member keeps its group.
#include "client/ActKinds.h"
#include "core/AccSrvErrorsU.h"
#include "payroll/definitions/WDefRules.h"
#include "payroll/definitions/WDefsLock.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/tests/PayrollServerFixture.h"
#include "platform/db/DbReadScope.h"
#include "platform/db/DbSchema.h"
#include "platform/rtl/SysUtils.h"

namespace {

using namespace srvtest;

// Ids of the three definitions written here. Each goes into write() with its own table name and
// column list: 399 with _WTransKinds, 397 with _WEnumGroups, 398 with _WEnums. The three arguments
// have to change together.
constexpr int kKindsDDId = 399, kGroupsDDId = 397, kMembersDDId = 398;

// The order of the fields is the order of the values in a row: insertKind and deleteKind give key,
// code, name and series by position. A field added or moved here has to be added or moved in both.
const std::vector<TDefField> kKindFields = {
    {"trk_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"trk_Code", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"trk_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"trk_DefSeries", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
};
const std::vector<TDefField> kGroupFields = {
    {"eg_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"eg_Code", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"eg_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
};
// modified() names a changed column by its index in this list, so AMemberKeepsItsGroup depends on
// en_GroupKey being at 1 and en_Name at 3.
const std::vector<TDefField> kMemberFields = {
    {"en_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"en_GroupKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"en_Code", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"en_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
};

// The tests write through a client and then read the base directly by conn, so they check the
// stored state and not the client's view of it. Within a test the clients share one base: a row
// made for one is still there for the next, and a running code keeps the rows apart.
class WDefRulesTest : public PayrollServerTest {
 protected:
  void SetUp() override {
    PayrollServerTest::SetUp();
    // A skip or a fatal failure in the base's SetUp returns from that method only, so without this
    // check the lines below would still run on a fixture that was not set up.
    if (IsSkipped() || HasFatalFailure())
      return;
    setPayrollLevel(3);
    // The person comes from a cross join of departments and units, so one of each gives one
    // person. The tests rely on it: they insert events by a select from _WFixInf, which makes one
    // event per person, and compare the table's count with the number of inserts.
    conn->executeBatch(
        "insert into _Depts (dpt_Code, dpt_Name) values (61, 'a'); "
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
        "select 1, 1, 'p', 'n', dpt_Num, ou_Key from _Depts, _WOrgUnits");
  }
  // Sets the level for every user, not for one client, and logs in again at the same level, so the
  // stored level and the sessions agree. A test that lowers it has to put 3 back before its next
  // step that needs full payroll.
  void setPayrollLevel(int level) {
    conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = %1").arg(level));
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    reloginAt(level);
  }
  // One row through a definition; the refusal's text, empty when it passed.
  static QString write(const Client& c, int ddId, const char* table, const std::vector<TDefField>& fields,
                       TDeltaRow row) {
    // The delta carries its own column list, built from the same fields as the definition, so the
    // values of the row are matched to the columns by position.
    TDelta delta;
    delta.Columns = columns(fields);
    delta.Rows.push_back(std::move(row));
    QStringList messages;
    const int errors = apply(c, definition(ddId, QString::fromLatin1(table), fields), delta, &messages);
    // Errors that come without a text still have to give a non-empty result, because the callers
    // take an empty string as success.
    if (errors > 0 && messages.isEmpty())
      return QStringLiteral("refused");
    return messages.join(QLatin1Char('\n'));
  }
  // The key goes in as null and the new kind is found afterwards by its code through kindKey. A
  // code therefore has to be new within the test, or the lookup could find another kind.
  QString insertKind(const Client& c, int code) {
    return write(c, kKindsDDId, "_WTransKinds", kKindFields,
                 inserted(1, {QVariant(), code, QStringLiteral("مرخصي"), 1}));
  }
  // Rebuilds the old row for the delete: the code is read from the base, while the name and the
  // series repeat the constants of insertKind. It fits the kinds made by insertKind; one with
  // another name would be sent with old values that are not its own.
  QString deleteKind(const Client& c, int key) {
    const int code = number(QStringLiteral("select trk_Code from _WTransKinds where trk_Key = ?"), {DbValue(key)});
    return write(c, kKindsDDId, "_WTransKinds", kKindFields, deleted(1, {key, code, QStringLiteral("مرخصي"), 1}));
  }
  // The tests take 0 as "no such kind": a deleted kind is expected to give 0 here, and a new one a
  // key above 0.
  int kindKey(int code) {
    return number(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = ?"), {DbValue(code)});
  }
  // The name is compared with its case on both backends. PostgreSQL folds unquoted names to lower
  // case, so an index created there without quotes would not be found under the mixed-case name
  // given here.
  bool hasIndex(const QString& name) {
    const QString sql = conn->dialect().isPostgreSQL()
                            ? QStringLiteral("select count(*) from pg_indexes where indexname = ?")
                            : QStringLiteral("select count(*) from sqlite_master where type = 'index' and name = ?");
    return number(sql, {DbValue(name)}) == 1;
  }
};

TEST_P(WDefRulesTest, ANewEventKindGetsItsEventTableWithItsIndexes) {
  // The code goes up before each insert, so the first client makes kind 13 and the second 14, both
  // in the same base.
  int code = 12;
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    ASSERT_EQ(insertKind(c, ++code), QString());
    const int key = kindKey(code);
    ASSERT_GT(key, 0);
    // The table and index names are built from the key the base gave, not from the code: a kind
    // with code 13 and key 5 has its indexes named with 5.
    const QString table = WDataTables::TransInfTableName(key);
    EXPECT_TRUE(DbSchemaRunner::tableExists(*conn, table));
    EXPECT_TRUE(hasIndex(QStringLiteral("IX__WTransInf%1_DateSeriesNum").arg(key)));
    EXPECT_TRUE(hasIndex(QStringLiteral("IX__WTransInf%1_FixKeyEffDate").arg(key)));
    // A table made while the server runs has to join the list of protected tables as well, and not
    // only the base. The name is looked up without regard to case.
    EXPECT_TRUE(DbReadScopes::protectedTables().contains(table, Qt::CaseInsensitive));
    // The new table takes events at once.
    conn->execute(QStringLiteral("insert into %1 (wtr_FixKey, wtr_Num, wtr_EffDate, wtr_DateTime) "
                                 "select fi_Key, 1, ?, ? from _WFixInf")
                      .arg(table),
                  {DbValue::fromDateTime(46000), DbValue::fromDateTime(46000)});
    EXPECT_EQ(number(QStringLiteral("select count(*) from ") + table), 1);
  }
}

TEST_P(WDefRulesTest, AnEventKindWithFieldsOrEventsIsKeptAndAnEmptyOneTakesItsTable) {
  // The row with both a field and an event fixes the order of the checks: fields are reported
  // first, so the refusal speaks of fields although events are there too. The last row is the one
  // that may go.
  const struct {
    int fields, events;
    const char* refusal;  // none: deleted
  } cases[] = {
      {3, 0, WDefRules::SWTransKindHasFields},
      {0, 2, WDefRules::SWTransKindHasEvents},
      {1, 1, WDefRules::SWTransKindHasFields},
      {0, 0, nullptr},
  };
  // Both counters run on over cases and clients, because the kinds that are kept, and their
  // fields, stay in the base. The first client's cases use codes 1 to 4 and field numbers 1 to 4;
  // the next client starts at 5 for both.
  int code = 0, fieldNum = 0;
  for (const Client& c : clients)
    for (const auto& k : cases) {
      SCOPED_TRACE(QStringLiteral("%1: %2 fields, %3 events")
                       .arg(QLatin1String(c.Name))
                       .arg(k.fields)
                       .arg(k.events)
                       .toStdString());
      // The kind is made through the first client whichever client is under test, so a failure
      // further down concerns the deletion through c and not the insert.
      ASSERT_EQ(insertKind(clients[0], ++code), QString());
      const int key = kindKey(code);
      const QString table = WDataTables::TransInfTableName(key);
      // The field rows are written straight into _WTransDef, so the event table gets no columns
      // for them; the rule is tested on the definition rows alone. The values stand in a braced
      // list, which is evaluated from left to right, so order and number both get the raised
      // fieldNum.
      for (int i = 0; i < k.fields; ++i)
        conn->execute(QStringLiteral("insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_TransKindKey) "
                                     "values (?, ?, 'f', ?)"),
                      {DbValue(++fieldNum), DbValue(fieldNum), DbValue(key)});
      // Events are numbered from 1. With the single person of SetUp each pass adds one row, so
      // k.events passes leave k.events rows.
      for (int i = 0; i < k.events; ++i)
        conn->execute(QStringLiteral("insert into %1 (wtr_FixKey, wtr_Num, wtr_EffDate, wtr_DateTime) "
                                     "select fi_Key, ?, ?, ? from _WFixInf")
                          .arg(table),
                      {DbValue(i + 1), DbValue::fromDateTime(46000), DbValue::fromDateTime(46000)});
      const QString refusal = deleteKind(c, key);
      // A deletion that passes has to take both the definition row and the event table; either one
      // left behind would be an orphan.
      if (!k.refusal) {
        EXPECT_EQ(refusal, QString());
        EXPECT_EQ(kindKey(code), 0);
        EXPECT_FALSE(DbSchemaRunner::tableExists(*conn, table));
        continue;
      }
      // The number in the refusal is that of the thing it names: 3 for three fields, 2 for two
      // events, and for one field with one event the count of fields.
      EXPECT_EQ(refusal, Format(QString::fromUtf8(k.refusal), {k.fields > 0 ? k.fields : k.events}));
      EXPECT_EQ(kindKey(code), key);
      ASSERT_TRUE(DbSchemaRunner::tableExists(*conn, table));
      // The events are counted too, since a refused deletion that had emptied or remade the table
      // would still pass the check that the table exists.
      EXPECT_EQ(number(QStringLiteral("select count(*) from ") + table), k.events);
    }
}

// The events' screens list only the column sets of their event kind: a new
// kind gets its own copy of each shipped kind-less set of those prints (the
// maker id, template and text kept), not of a user's kind-less set, of a
// set of another kind or of another event kind's set; a deleted kind's sets
// go with it.
TEST_P(WDefRulesTest, ANewEventKindGetsACopyOfTheShippedColumnSetsOfTheEventPrints) {
  // The column sets refer to a template, so one is made first and its key read back by its maker
  // id; the copies are later compared with that key.
  conn->execute(QStringLiteral("insert into _PrnTemplate (pt_OrvaId, pt_Desc, pt_Kind) values (1, 'general', 0)"));
  const int tmpl = number(QStringLiteral("select pt_Num from _PrnTemplate where pt_OrvaId = 1"));
  const struct {
    int orvaId;  // 0: a user's
    int kind;
    const char* desc;
    bool copied;
  } sets[] = {{1233, 830, "worksheet", true},
              {1234, 858, "list", true},
              {1235, 832, "person's events", true},
              {1248, 859, "aggregated report", true},
              {1249, 892, "units' events", true},
              {0, 830, "user's own", false},
              {1224, 827, "main report", false}};
  // A maker id of 0 in the list is stored as null, which marks the user's own set. That set has
  // kind 830 like the first one, so only the missing maker id keeps it from being copied; "main
  // report" has a maker id and is left out for its kind, 827.
  for (const auto& r : sets)
    conn->execute(QStringLiteral("insert into _PrnMetaData (pmd_OrvaId, pmd_TemplateNum, pmd_Desc, pmd_Kind, "
                                 "pmd_Order, pmd_Dfm) values (?, ?, ?, ?, 1, ?)"),
                  {r.orvaId ? DbValue(r.orvaId) : DbValue::null(), DbValue(tmpl), DbValue(QString::fromLatin1(r.desc)),
                   DbValue(r.kind), DbValue(QStringLiteral("object MD: TZpdMetaData ") + QLatin1String(r.desc))});
  const QString ofKind = QStringLiteral("select count(*) from _PrnMetaData where pmd_WTransKindKey = ?");
  int code = 40;
  std::vector<int> made;
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    ASSERT_EQ(insertKind(c, ++code), QString());
    const int key = kindKey(code);
    made.push_back(key);
    for (const auto& r : sets) {
      SCOPED_TRACE(r.desc);
      auto row = conn->query(QStringLiteral("select pmd_OrvaId, pmd_TemplateNum, pmd_Kind, pmd_Dfm from _PrnMetaData "
                                            "where pmd_WTransKindKey = ? and pmd_Desc = ?"),
                             {DbValue(key), DbValue(QString::fromLatin1(r.desc))});
      // The lookup by new key and description finds a row just for the sets that are to be copied,
      // so one comparison covers both outcomes. It has to be fatal: the lines below read the
      // columns of the current row.
      ASSERT_EQ(row->next(), r.copied);
      if (!r.copied)
        continue;
      EXPECT_EQ(row->value(0).toInt(), r.orvaId);
      EXPECT_EQ(row->value(1).toInt(), tmpl);
      EXPECT_EQ(row->value(2).toInt(), r.kind);
      EXPECT_EQ(row->value(3).toString(), QStringLiteral("object MD: TZpdMetaData ") + QLatin1String(r.desc));
      EXPECT_FALSE(row->next()) << "copied twice";
    }
    // Counts the copies whatever their description, which the lookups by name could not do. For
    // the second client the first kind's five copies are already in the table, so a count of 5
    // also shows that they did not serve as sources.
    EXPECT_EQ(number(ofKind, {DbValue(key)}), 5);
  }
  // The shipped rows stay kind-less; each kind has its own five.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _PrnMetaData where pmd_WTransKindKey is null")), 7);
  // made runs parallel to clients: the kind at index i was created through clients[i] and is
  // deleted through the same one.
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(clients[i].Name);
    EXPECT_EQ(deleteKind(clients[i], made[i]), QString());
    EXPECT_EQ(number(ofKind, {DbValue(made[i])}), 0);
  }
  // Seven sets were inserted and each kind added five. Back at seven, the deletions took the
  // copies and left the sources, the user's set included.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _PrnMetaData")), 7);
}

// The screen forms of the events' aggregated reports belong to one event
// kind: a new kind gets its own copy of each shipped kind-less form of those
// kinds (maker id, name, order and every part kept), not of a user's
// kind-less form, of a form of another kind or of another event kind's
// form; a deleted kind's forms go with it.
TEST_P(WDefRulesTest, ANewEventKindGetsACopyOfTheShippedFormsOfTheEventReports) {
  // The first and the last form share maker id 1244 and kind 859 and differ in the event kind, so
  // the last shows that a form already bound to a kind is no source. Their names differ because
  // the copies are looked up by name.
  const struct {
    int orvaId;  // 0: a user's
    int kind;
    int transKind;  // 0: kind-less
    const char* name;
    bool copied;
  } forms[] = {{1244, 859, 0, "aggregated", true},
               {1245, 892, 0, "units' events", true},
               {0, 859, 0, "user's own", false},
               {1231, 857, 0, "salary aggregated", false},
               {1244, 859, 990, "another kind's", false}};
  // Both counts are taken before the test's own forms go in, so that the checks hold whether or
  // not the base comes with forms of its own.
  const int before = number(QStringLiteral("select count(*) from _FormDef"));
  // The system's own shipped rows of those kinds, should the base hold them.
  const int shipped =
      number(QStringLiteral("select count(*) from _FormDef where fd_WTransKindKey is null and "
                            "fd_OrvaId is not null and fd_Kind in (859, 892)"));
  // fd_DetHdrDfm is left out of the insert and stays null, so that the copy can be checked for
  // keeping a null as null and not turning it into an empty text.
  for (const auto& r : forms) {
    const QString name = QString::fromLatin1(r.name);
    conn->execute(QStringLiteral("insert into _FormDef (fd_Order, fd_OrvaId, fd_Name, fd_Kind, fd_FormDfm, "
                                 "fd_MstHdrDfm, fd_DetDfm, fd_WTransKindKey) values (3, ?, ?, ?, ?, ?, ?, ?)"),
                  {r.orvaId ? DbValue(r.orvaId) : DbValue::null(), DbValue(name), DbValue(r.kind),
                   DbValue(QStringLiteral("object F: TZfdForm ") + name), DbValue(QStringLiteral("hdr ") + name),
                   DbValue(QStringLiteral("det ") + name), r.transKind ? DbValue(r.transKind) : DbValue::null()});
  }
  const QString ofKind = QStringLiteral("select count(*) from _FormDef where fd_WTransKindKey = ?");
  int code = 60;
  std::vector<int> made;
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    ASSERT_EQ(insertKind(c, ++code), QString());
    const int key = kindKey(code);
    made.push_back(key);
    for (const auto& r : forms) {
      SCOPED_TRACE(r.name);
      const QString name = QString::fromLatin1(r.name);
      auto row = conn->query(QStringLiteral("select fd_OrvaId, fd_Kind, fd_Order, fd_FormDfm, fd_MstHdrDfm, fd_DetDfm, "
                                            "fd_DetHdrDfm from _FormDef where fd_WTransKindKey = ? and fd_Name = ?"),
                             {DbValue(key), DbValue(name)});
      ASSERT_EQ(row->next(), r.copied);
      if (!r.copied)
        continue;
      EXPECT_EQ(row->value(0).toInt(), r.orvaId);
      EXPECT_EQ(row->value(1).toInt(), r.kind);
      EXPECT_EQ(row->value(2).toInt(), 3);
      EXPECT_EQ(row->value(3).toString(), QStringLiteral("object F: TZfdForm ") + name);
      EXPECT_EQ(row->value(4).toString(), QStringLiteral("hdr ") + name);
      EXPECT_EQ(row->value(5).toString(), QStringLiteral("det ") + name);
      EXPECT_TRUE(row->value(6).isNull());
      EXPECT_FALSE(row->next()) << "copied twice";
    }
    // Two of the test's forms qualify, and so does each one the base already had: with none there
    // the new kind has 2, with three it would have 5.
    EXPECT_EQ(number(ofKind, {DbValue(key)}), 2 + shipped);
  }
  // The shipped rows stay kind-less; the other event kind keeps its own.
  EXPECT_EQ(number(ofKind, {DbValue(990)}), 1);
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(clients[i].Name);
    EXPECT_EQ(deleteKind(clients[i], made[i]), QString());
    EXPECT_EQ(number(ofKind, {DbValue(made[i])}), 0);
  }
  // What is left is the earlier content and the five forms inserted above; the copies made for
  // every kind are gone.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _FormDef")), before + 5);
}

TEST_P(WDefRulesTest, KindsAndMembersAreWrittenWithTheirFacilitiesAndFullPayroll) {
  conn->execute(QStringLiteral("insert into _WEnumGroups (eg_Code, eg_Name, eg_HasLookup) values (3, 'g', 0)"));
  const int group = number(QStringLiteral("select eg_Key from _WEnumGroups where eg_Code = 3"));
  // One counter serves kinds and members alike and is raised at every attempt, so the repeat after
  // a refusal writes a new code and cannot fail on a duplicate.
  int code = 0;
  auto insertMember = [&](const Client& c) {
    return write(c, kMembersDDId, "_WEnums", kMemberFields,
                 inserted(1, {QVariant(), group, ++code, QStringLiteral("m")}));
  };
  auto newKind = [&](const Client& c) { return insertKind(c, ++code); };
  // Takes the kind with the highest key, which is the one made just before. After a refusal that
  // kind is still there, so the second run deletes the same one.
  auto deleteLastKind = [&](const Client& c) {
    return deleteKind(c, number(QStringLiteral("select max(trk_Key) from _WTransKinds")));
  };
  const QString kinds = QStringLiteral("select count(*) from _WTransKinds"),
                members = QStringLiteral("select count(*) from _WEnums");
  // count refers to the strings kinds and members above, which outlive the array; a temporary in
  // its place would leave a dangling reference.
  const struct {
    const char* what;
    int withdrawn;  // 0: none
    int level;
    bool needsKind;  // a kind to delete is made first
    std::function<QString(const Client&)> run;
    const QString& count;
  } cases[] = {
      {"a kind without 996", 996, 3, false, newKind, kinds},
      {"a kind at payroll level 2", 0, 2, false, newKind, kinds},
      {"a kind's deletion without 995", 995, 3, true, deleteLastKind, kinds},
      {"a kind's deletion at payroll level 2", 0, 2, true, deleteLastKind, kinds},
      {"a member without 897", 897, 3, false, insertMember, members},
      {"a member at payroll level 2", 0, 2, false, insertMember, members},
  };
  for (const auto& k : cases)
    for (const Client& c : clients) {
      SCOPED_TRACE(QStringLiteral("%1, %2").arg(QLatin1String(k.what), QLatin1String(c.Name)).toStdString());
      // The machine's administrator holds every facility.
      if (k.withdrawn && &c == &clients[0])
        continue;
      // The kind is made while the rights are still complete and before the rows are counted. Made
      // later, the insert could itself be refused, or it would shift the count that the refusal is
      // compared with.
      if (k.needsKind)
        ASSERT_EQ(insertKind(clients[0], ++code), QString());
      const int before = number(k.count);
      if (k.level != 3)
        setPayrollLevel(k.level);
      if (k.withdrawn)
        withdraw(k.withdrawn);
      EXPECT_NE(k.run(c), QString());
      EXPECT_EQ(number(k.count), before);
      // Everything is restored before the second run, which repeats the same action: only the
      // right differs between the two, so the first refusal has no other cause.
      withdraw(0);
      if (k.level != 3)
        setPayrollLevel(3);
      EXPECT_EQ(k.run(c), QString()) << "with the facility and full payroll";
      // An insert raises the count and a deletion lowers it, so the check asks for a change and
      // not for a direction.
      EXPECT_NE(number(k.count), before);
    }
}

TEST_P(WDefRulesTest, AMemberKeepsItsGroup) {
  conn->execute(QStringLiteral("insert into _WEnumGroups (eg_Code, eg_Name, eg_HasLookup) values (1, 'a', 0)"));
  conn->execute(QStringLiteral("insert into _WEnumGroups (eg_Code, eg_Name, eg_HasLookup) values (2, 'b', 0)"));
  const int a = number(QStringLiteral("select eg_Key from _WEnumGroups where eg_Code = 1"));
  const int b = number(QStringLiteral("select eg_Key from _WEnumGroups where eg_Code = 2"));
  int code = 0;
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    ASSERT_EQ(
        write(c, kMembersDDId, "_WEnums", kMemberFields, inserted(1, {QVariant(), a, ++code, QStringLiteral("m")})),
        QString());
    const int key = number(QStringLiteral("select en_Key from _WEnums where en_Code = ?"), {DbValue(code)});
    // The row as it was inserted serves as the old values of both changes. It is still right for
    // the second one because the first was refused and changed nothing.
    const std::vector<QVariant> old = {key, a, code, QStringLiteral("m")};
    // The client shows the refusal's name in its words.
    QString refusal = write(c, kMembersDDId, "_WEnums", kMemberFields, modified(1, old, {{1, b}}));
    EXPECT_EQ(refusal, QString::fromLatin1(WDefRules::SWEnumGroupKeyReadOnly));
    EXPECT_TRUE(TranslateAccSrvError(refusal));
    EXPECT_EQ(refusal, QString::fromUtf8("گروه معين كننده قابل تغيير نيست."));
    EXPECT_EQ(number(QStringLiteral("select en_GroupKey from _WEnums where en_Key = ?"), {DbValue(key)}), a);
    // The member can still be changed otherwise: index 3 is the name, and the same old row passes
    // once the group is left alone.
    EXPECT_EQ(write(c, kMembersDDId, "_WEnums", kMemberFields, modified(1, old, {{3, QStringLiteral("n")}})),
              QString());
    EXPECT_EQ(text(QStringLiteral("select en_Name from _WEnums where en_Key = ?"), {DbValue(key)}),
              QStringLiteral("n"));
  }
}

TEST_P(WDefRulesTest, GroupsAreWrittenUnderTheLockWithTheirFacilities) {
  // The clerk alone with payroll takes the groups' edit lock.
  ASSERT_EQ(call(*clients[0].Server, QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>").arg(clients[0].Sid)).ErrNo, 0);
  // The clerk is used because withdrawing a facility has no effect on the first client, who holds
  // them all.
  const Client& clerk = clients[1];
  const Reply lock = request(clerk, PayrollExclusiveReqNo, {{"Act", int(akEnumGroupsDef)}});
  ASSERT_EQ(lock.ErrNo, 0) << lock.ErrStr.toStdString();
  // A reply with error number 0 can still say that the lock was not given, so the attribute is
  // checked as well.
  ASSERT_FALSE(GetXMLAttrBool(lock.Root(), QStringLiteral("Failed")));
  // The lock is already held when the facility goes, so the refusal below cannot come from a
  // missing lock. The same row is then sent again with the facility back, which works because the
  // refused one left code 1 unused.
  withdraw(976);
  EXPECT_NE(write(clerk, kGroupsDDId, "_WEnumGroups", kGroupFields, inserted(1, {QVariant(), 1, QStringLiteral("g")})),
            QString());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WEnumGroups")), 0);
  withdraw(0);
  EXPECT_EQ(write(clerk, kGroupsDDId, "_WEnumGroups", kGroupFields, inserted(1, {QVariant(), 1, QStringLiteral("g")})),
            QString());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WEnumGroups")), 1);
}

}  // namespace

VIVUR_DB_BACKENDS(WDefRulesTest);
