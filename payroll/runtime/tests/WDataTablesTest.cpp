// The payroll data tables on both backends: each named constraint and
// refusing trigger stops its row with the Persian text the error tables
// give it, the event tables of a kind, and the value columns a field
// definition adds and drops.
#include "payroll/tests/DbRefusal.h"
#include "core/AccSrvErrorsU.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/WDataTables.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSchema.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "server/ServerSchema.h"
#include "server/tests/SchemaDatabase.h"

#include <gtest/gtest.h>

namespace {

// Every test starts from the same small set of rows: one department, one user, a two-level unit
// tree, two persons, a voucher, a salary run and a back-pay run of month 5, and one main record
// for the first person. The cases in the tests break one relation among these rows at a time, so a
// change to the seed data can make a case fail on a different rule than the one it names.
class WDataTablesTest : public SchemaDbTest {
 protected:
  // The order follows the keys: each row needs the key of an earlier one, from department to user,
  // unit, person, run and at last the main record. The base set-up comes first because conn is
  // used on the next line.
  void SetUp() override {
    SchemaDbTest::SetUp();
    conn->execute("INSERT INTO _Depts (dpt_Code, dpt_Name) VALUES (71, 'd')");
    // The insert gives no dpt_Num, so the key is read back through the code 71 that the row was
    // just given.
    dept = conn->scalar("SELECT dpt_Num FROM _Depts WHERE dpt_Code = 71").toInt();
    conn->execute("INSERT INTO _Users (u_sid, u_Name, u_Dept) VALUES ('S-1-22-1-7001', 'u', ?)", {DbValue(dept)});
    user = conn->scalar("SELECT u_Num FROM _Users WHERE u_sid = 'S-1-22-1-7001'").toInt();
    // The group must exist before the leaf, which points to it through ou_ParentKey. It stays in
    // the fixture as the unit with a child that the two leaf-only rules have to refuse.
    conn->execute("INSERT INTO _WOrgUnits (ou_Num, ou_Name, ou_CDC) VALUES (1, 'group', 1)");
    group = conn->scalar("SELECT ou_Key FROM _WOrgUnits WHERE ou_Name = 'group'").toInt();
    conn->execute("INSERT INTO _WOrgUnits (ou_ParentKey, ou_Num, ou_Name) VALUES (?, 1, 'leaf')", {DbValue(group)});
    leaf = conn->scalar("SELECT ou_Key FROM _WOrgUnits WHERE ou_Name = 'leaf'").toInt();
    person1 = person(1, "رضايي", "علي");
    person2 = person(2, "b", "c");
    // The dialect expands {NOW} before the statement runs, so one text serves both backends.
    conn->execute(conn->dialect().expand(
                      "INSERT INTO _Arts (art_Num, art_NumInDept, art_Date, art_Dept) VALUES (9, 9, {NOW}, ?)"),
                  {DbValue(dept)});
    art = conn->scalar("SELECT max(art_Key) FROM _Arts").toInt();
    mainLog = log("_WMainLog", "ml", 5);
    bpLog = log("_WBPLog", "bpl", 5);
    // The run, the month 5 and the leaf unit have to agree here; with another month or with the
    // group, the rules under test would stop the fixture's own row.
    main1 = mainRec(mainLog, person1, 5, leaf);
  }
  // The card number is num + 100, so persons 1 and 2 get cards 101 and 102. The cases below use
  // cards from 900 up, which leaves the person's number or unit as the reason for a refusal and
  // not a repeated card.
  int person(int num, const char* surname, const char* name) {
    conn->execute(
        "INSERT INTO _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {DbValue(num), DbValue(num + 100), DbValue(QString::fromUtf8(surname)), DbValue(QString::fromUtf8(name)),
         DbValue(dept), DbValue(leaf)});
    return conn->scalar("SELECT fi_Key FROM _WFixInf WHERE fi_Num = ?", {DbValue(num)}).toInt();
  }
  // Table and column names cannot be bound as parameters, so the table and its column prefix p are
  // put into the text and only the values are bound. The two statements number their markers
  // differently: the table is %1 in the insert and %2 in the select.
  int log(const char* table, const char* p, int month) {
    conn->execute(QStringLiteral("INSERT INTO %1 (%2_DateTime, %2_Inserter, %2_Month, %2_Desc) VALUES (?, ?, ?, 'r')")
                      .arg(QLatin1String(table), QLatin1String(p)),
                  {DbValue::fromDateTime(46000), DbValue(user), DbValue(month)});
    // The highest key is taken as that of the row just inserted, which holds while keys grow and
    // nothing else writes to the table in between.
    return conn->scalar(QStringLiteral("SELECT max(%1_Key) FROM %2").arg(QLatin1String(p), QLatin1String(table)))
        .toInt();
  }
  // The caller must pass the month of the run behind logKey and a leaf unit, or the insert is
  // refused. No voucher is set, so mi_ArtKey has to be filled by the test that needs it.
  int mainRec(int logKey, int fixKey, int month, int unit) {
    conn->execute(
        "INSERT INTO _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_DateTime) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {DbValue(logKey), DbValue(fixKey), DbValue(dept), DbValue(unit), DbValue(month), DbValue::fromDateTime(46000)});
    return conn->scalar("SELECT max(mi_Key) FROM _WMainInf").toInt();
  }
  // The tests search the raw field of the result for the name of the rule that fired, and compare
  // its text field with the Persian message.
  TDbRefusal refusal(const QString& sql, const QVector<DbValue>& params = {}) { return DbRefusal(*conn, sql, params); }
  int dept = 0, user = 0, group = 0, leaf = 0, person1 = 0, person2 = 0, art = 0;
  int mainLog = 0, bpLog = 0, main1 = 0;
};

}  // namespace

// Single statements come first, as a table of cases that each expect a refusal. The part after the
// loop depends on its order, since each step there needs the rows the steps before it left.
TEST_P(WDataTablesTest, TheRulesRefuseTheirRowsInPersian) {
  const QString bp = QStringLiteral(
      "INSERT INTO _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month, bpi_ArtKey, "
      "bpi_MainArtKey) VALUES (%1, %2, %3, %4, %5, %6, %7, %8)");
  const QString arts = QString::number(art), null = QStringLiteral("NULL");
  // Each single arg() fills the lowest marker left, so the calls must keep the order of the
  // columns. The two voucher keys are strings so that a case can pass a key, NULL or the missing
  // key 9999. Department and unit are fixed to those of main1, so a mismatch with the main record
  // comes only from what the case passes.
  auto bpRow = [&](int log, int mainKey, int fix, int month, const QString& artKey, const QString& mainArtKey) {
    return bp.arg(log).arg(mainKey).arg(fix).arg(dept).arg(leaf).arg(month).arg(artKey, mainArtKey);
  };
  // A worksheet row repeats the person, department, unit and month of its main record. The
  // mismatch case changes just the month, 4 against the 5 of main1.
  const QString wr = QStringLiteral(
      "INSERT INTO _WBPWRInf (bpwri_MainKey, bpwri_FixKey, bpwri_Dept, bpwri_OrgUnitKey, bpwri_Month) "
      "VALUES (%1, %2, %3, %4, %5)");
  // The whole array is built before the first case runs. The extra back-pay run of month 6, made
  // by a log() call inside one case, is therefore already there when the loop starts.
  const struct {
    const char* name;
    QString sql;
    // Null where the case asks only for some message and not for an exact one.
    const char* text;
  } cases[] = {
      {"IX__WFixInf_Num",
       QStringLiteral("INSERT INTO _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
                      "VALUES (1, 900, 's', 'n', %1, %2)")
           .arg(dept)
           .arg(leaf),
       nullptr},
      {"FK__WFixInf__WOrgUnits",
       QStringLiteral("INSERT INTO _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
                      "VALUES (50, 950, 's', 'n', %1, 9999)")
           .arg(dept),
       nullptr},
      {"_FixInfOrgUnitShouldBeLeaf",
       QStringLiteral("INSERT INTO _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
                      "VALUES (51, 951, 's', 'n', %1, %2)")
           .arg(dept)
           .arg(group),
       nullptr},
      {"_FixInfOrgUnitShouldBeLeaf", QStringLiteral("UPDATE _WFixInf SET fi_OrgUnitKey = %1").arg(group), nullptr},
      {"CK__WMainLog_Month",
       QStringLiteral("INSERT INTO _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) VALUES "
                      "('2026-01-01 00:00:00.000', %1, 0, 'x')")
           .arg(user),
       "ماه دوره حقوق نادرست است."},
      {"FK__WMainLog__Inserter",
       QStringLiteral("INSERT INTO _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) VALUES "
                      "('2026-01-01 00:00:00.000', 9999, 3, 'x')"),
       nullptr},
      {"CK__WBPLog_Month",
       QStringLiteral("INSERT INTO _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) VALUES "
                      "('2026-01-01 00:00:00.000', %1, -1, 'x')")
           .arg(user),
       "ماه دوره پرداخت معوقه نادرست است."},
      {"FK__WBPLog__Inserter",
       QStringLiteral("INSERT INTO _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) VALUES "
                      "('2026-01-01 00:00:00.000', 9999, 3, 'x')"),
       nullptr},
      {"_WMainLogMonthReadOnly", QStringLiteral("UPDATE _WMainLog SET ml_Month = 6"), "ماه دوره حقوق قابل تغيير نيست."},
      {"_WBPLogMonthReadOnly", QStringLiteral("UPDATE _WBPLog SET bpl_Month = 6"),
       "ماه دوره پرداخت معوقه قابل تغيير نيست."},
      {"IX__WMainInf_FixKeyMonth",
       QStringLiteral("INSERT INTO _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, "
                      "mi_DateTime) VALUES (%1, %2, %3, %4, 5, '2026-01-01 00:00:00.000')")
           .arg(mainLog)
           .arg(person1)
           .arg(dept)
           .arg(leaf),
       "پرسنل و ماه اطلاعات اصلي حقوق تكراري است."},
      {"_MainInfMainLogMonthMismatch",
       QStringLiteral("INSERT INTO _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, "
                      "mi_DateTime) VALUES (%1, %2, %3, %4, 6, '2026-01-01 00:00:00.000')")
           .arg(mainLog)
           .arg(person2)
           .arg(dept)
           .arg(leaf),
       "اطلاعات اصلي حقوق با ماه دوره حقوق مطابقت ندارد."},
      {"_MainInfMainLogMonthMismatch", QStringLiteral("UPDATE _WMainInf SET mi_Month = 7"),
       "اطلاعات اصلي حقوق با ماه دوره حقوق مطابقت ندارد."},
      {"_MainInfOrgUnitShouldBeLeaf",
       QStringLiteral("INSERT INTO _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, "
                      "mi_DateTime) VALUES (%1, %2, %3, %4, 5, '2026-01-01 00:00:00.000')")
           .arg(mainLog)
           .arg(person2)
           .arg(dept)
           .arg(group),
       "واحد سازماني اطلاعات اصلي حقوق بايد عملياتي (فاقد زيرگروه) باشد."},
      {"_MainInfOrgUnitShouldBeLeaf", QStringLiteral("UPDATE _WMainInf SET mi_OrgUnitKey = %1").arg(group),
       "واحد سازماني اطلاعات اصلي حقوق بايد عملياتي (فاقد زيرگروه) باشد."},
      {"FK__WMainInf__WFixInf",
       QStringLiteral("INSERT INTO _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, "
                      "mi_DateTime) VALUES (%1, 9999, %2, %3, 5, '2026-01-01 00:00:00.000')")
           .arg(mainLog)
           .arg(dept)
           .arg(leaf),
       nullptr},
      {"FK__WMainInf__Arts", QStringLiteral("UPDATE _WMainInf SET mi_ArtKey = 9999"), nullptr},
      {"CK__WBPInf_ArtKeys", bpRow(bpLog, main1, person1, 5, arts, arts), "اسناد اطلاعات پرداخت معوقه نادرست است."},
      {"_BPInfBPLogMonthMismatch", bpRow(log("_WBPLog", "bpl", 6), main1, person1, 5, null, null),
       "اطلاعات پرداخت معوقه با ماه دوره پرداخت معوقه مطابقت ندارد."},
      {"_BPInfMainInfDataMismatch", bpRow(bpLog, main1, person2, 5, null, null),
       "اطلاعات پرداخت معوقه با داده اطلاعات اصلي حقوق مطابقت ندارد."},
      {"FK__WBPInf__WBPLog", bpRow(9999, main1, person1, 5, null, null), nullptr},
      {"FK__WBPInf__MainArts", bpRow(bpLog, main1, person1, 5, null, "9999"), nullptr},
      {"_BPWRInfMainInfDataMismatch", wr.arg(main1).arg(person1).arg(dept).arg(leaf).arg(4),
       "اطلاعات متغير پرداخت معوقه با داده اطلاعات اصلي حقوق مطابقت ندارد."},
      {"FK__WBPWRInf__Depts", wr.arg(main1).arg(person1).arg(9999).arg(leaf).arg(5), nullptr},
  };
  // A refused statement must leave no change behind, because later cases count on the same rows.
  // The updates without a WHERE also need at least one row in their table: on an empty table they
  // would change nothing and no rule would fire.
  for (const auto& c : cases) {
    const TDbRefusal r = refusal(c.sql);
    // Only the name of the rule is looked for, so the wording around it may differ between the
    // backends.
    EXPECT_TRUE(r.raw.contains(QLatin1String(c.name))) << c.name << ": " << r.raw.toStdString();
    if (c.text)
      EXPECT_EQ(r.text, QString::fromUtf8(c.text)) << c.name;
    else
      EXPECT_FALSE(r.text.isEmpty()) << c.name;
  }

  // A good back-pay record and worksheet row; then the main record keeps
  // its person and month, and one row per main record.
  conn->execute(bpRow(bpLog, main1, person1, 5, null, arts));
  // This row repeats the person and the back-pay run of the one just stored but leaves out its
  // voucher. It is still refused, so the voucher plays no part in the uniqueness.
  EXPECT_TRUE(refusal(bpRow(bpLog, main1, person1, 5, null, null)).raw.contains("IX__WBPInf_FixKeyBPLogKey"));
  conn->execute(wr.arg(main1).arg(person1).arg(dept).arg(leaf).arg(5));
  EXPECT_TRUE(refusal(wr.arg(main1).arg(person1).arg(dept).arg(leaf).arg(5)).raw.contains("IX__WBPWRInf_MainKey"));
  // Both dependent tables now hold a row with person1, so giving the main record to person2 would
  // leave them disagreeing with it. The back-pay rule is the one expected to report here.
  EXPECT_TRUE(
      refusal("UPDATE _WMainInf SET mi_FixKey = ?", {DbValue(person2)}).raw.contains("_BPInfMainInfDataMismatch"));
  // With the back-pay row gone, the same update can only run into the worksheet row, which shows
  // that the second rule works by itself.
  conn->execute("DELETE FROM _WBPInf");
  EXPECT_TRUE(
      refusal("UPDATE _WMainInf SET mi_FixKey = ?", {DbValue(person2)}).raw.contains("_BPWRInfMainInfDataMismatch"));
  conn->execute("DELETE FROM _WBPWRInf");
  // Changing what the rules do not watch passes.
  conn->execute("UPDATE _WMainLog SET ml_Month = 5, ml_Desc = 'again'");
  // The update before this one names ml_Month but sets it to the 5 it already had, so the
  // read-only rule judges the value and not the mention of the column. The two flags here are not
  // among the data that dependent rows repeat.
  conn->execute("UPDATE _WMainInf SET mi_IsClear = 1, mi_NeedsBP = 1");

  // A record in a voucher stays; without one it goes.
  conn->execute("UPDATE _WMainInf SET mi_ArtKey = ?", {DbValue(art)});
  // The table holds only main1, and the voucher set just above is what keeps it from being
  // deleted.
  const TDbRefusal kept = refusal("DELETE FROM _WMainInf");
  EXPECT_TRUE(kept.raw.contains("_MainInfWithArtCantDelete")) << kept.raw.toStdString();
  EXPECT_EQ(kept.text, QStringLiteral("اطلاعات اصلي حقوق داراي سند است و قابل حذف نيست."));
  // Clearing the voucher key is enough to release the row, so the delete rule looks at the present
  // value only.
  conn->execute("UPDATE _WMainInf SET mi_ArtKey = NULL");
  conn->execute("DELETE FROM _WMainInf");
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _WMainInf").toInt(), 0);
}

// Neither the joined names nor the run GUIDs are given by the fixture's inserts; the database has
// to fill them in.
TEST_P(WDataTablesTest, PersonsCarryBothOrdersOfTheirNamesAndRunsTheirGuid) {
  EXPECT_EQ(conn->scalar("SELECT fi_Surname_Name FROM _WFixInf WHERE fi_Key = ?", {DbValue(person1)}).toString(),
            QStringLiteral("رضايي، علي"));
  // The update changes the name and also tries to write the joined column directly. The derived
  // value must win: person2 goes from b and c to b and x, which gives "b، x" with the Persian
  // comma and "x b" with a plain space.
  conn->execute("UPDATE _WFixInf SET fi_Name = 'x', fi_Surname_Name = 'forged' WHERE fi_Key = ?", {DbValue(person2)});
  auto c = conn->query("SELECT fi_Surname_Name, fi_Name_Surname FROM _WFixInf WHERE fi_Key = ?", {DbValue(person2)});
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->value(0).toString(), QStringLiteral("b، x"));
  EXPECT_EQ(c->value(1).toString(), QStringLiteral("x b"));
  // The cursor is released before the same connection is used to write again.
  c.reset();
  log("_WMainLog", "ml", 5);
  // The fixture made one salary run and log() has just added a second, so two distinct values mean
  // that the runs do not share a GUID.
  EXPECT_EQ(conn->scalar("SELECT count(DISTINCT ml_GUID) FROM _WMainLog").toInt(), 2);
  // A GUID has 32 hexadecimal digits, or 36 characters with its hyphens, so a lower bound of 32
  // accepts both forms.
  EXPECT_GE(conn->scalar("SELECT min(length(bpl_GUID)) FROM _WBPLog").toInt(), 32);
}

// One good row is stored first, and each refused insert then departs from it in a single respect.
// The row stays to the end and also serves the delete and update refusals.
TEST_P(WDataTablesTest, AnEventTableHasItsFixedColumnsAndRules) {
  conn->beginTransaction();
  // The kind becomes part of the table name and of its constraint names, so kind 7 gives
  // _WTransInf7 and CK__WTransInf7_Num.
  WDataTables::CreateTransInfTable(*conn, 7);
  conn->commit();
  // The parameters are, in order, the person, the number, the confirmed flag, the inserter and the
  // voucher.
  const QString ins = QStringLiteral(
      "INSERT INTO _WTransInf7 (wtr_FixKey, wtr_Series, wtr_Num, wtr_EffDate, wtr_Confirmed, wtr_DateTime, "
      "wtr_Inserter, wtr_ArtKey) VALUES (?, 1, ?, '2026-01-01 00:00:00.000', ?, '2026-01-01 00:00:00.000', ?, ?)");
  // The row is confirmed and has a voucher. Both are needed later: the voucher blocks the delete,
  // and taking back the confirmation breaks the rule on vouchers.
  conn->execute(ins, {DbValue(person1), DbValue(1), DbValue(1), DbValue(user), DbValue(art)});
  // The cases are a missing person, a missing user, a voucher on an unconfirmed event and the
  // number 0. The first three use number 2 so that they cannot be taken for a repeat of the stored
  // event 1.
  struct {
    QVector<DbValue> params;
    const char* name;
  } cases[] = {
      {{DbValue(9999), DbValue(2), DbValue(1), DbValue(user), DbValue()}, "FK__WTransInf7__WFixInf"},
      {{DbValue(person1), DbValue(2), DbValue(1), DbValue(9999), DbValue()}, "FK__WTransInf7__Inserter"},
      {{DbValue(person1), DbValue(2), DbValue(0), DbValue(user), DbValue(art)}, "CK__WTransInf7_NotNullArtKey"},
      {{DbValue(person1), DbValue(0), DbValue(1), DbValue(user), DbValue()}, "CK__WTransInf7_Num"},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(refusal(ins, c.params).raw.contains(QLatin1String(c.name))) << c.name;
  // Unlike the constraint names above, the name searched for here carries no kind number.
  const TDbRefusal kept = refusal("DELETE FROM _WTransInf7");
  EXPECT_TRUE(kept.raw.contains("_WTransInfWithArtCantDelete")) << kept.raw.toStdString();
  EXPECT_EQ(kept.text, QStringLiteral("رخداد دستمزد داراي سند است و قابل حذف نيست."));
  // This would leave an unconfirmed event with a voucher, the same combination that the third
  // insert was refused for, now reached by an update.
  EXPECT_EQ(refusal("UPDATE _WTransInf7 SET wtr_Confirmed = 0").text,
            QStringLiteral("رخداد تاييد نشده نميتواند در سند دستمزد منعکس شود."));
  // A second kind's table with its own names; dropping one leaves the other.
  WDataTables::CreateTransInfTable(*conn, 8);
  // Table 7 still holds the row that the delete rule protects; dropping the whole table goes
  // through all the same.
  WDataTables::DropTransInfTable(*conn, 7);
  EXPECT_FALSE(DbSchemaRunner::tableExists(*conn, "_WTransInf7"));
  EXPECT_TRUE(DbSchemaRunner::tableExists(*conn, "_WTransInf8"));
  // Kind 0 is refused with an exception, so no table is made for it.
  EXPECT_THROW(WDataTables::CreateTransInfTable(*conn, 0), Exception);
}

// The same list of fields drives the adding and the dropping, and the columns given with each
// field say where it must have been.
TEST_P(WDataTablesTest, AFieldDefinitionAddsAndDropsItsValueColumns) {
  using WDataTables::TWFieldOwner;
  // The event table has to exist first, since the Trans field in the list has 3 as its last value
  // and gets its column in _WTransInf3.
  WDataTables::CreateTransInfTable(*conn, 3);
  const struct {
    // The values are the owner, the field number, the type, the text length, whether the field
    // refers to another, and the event kind. The last ones may be left out when the field does not
    // need them.
    WDataTables::TWValueField field;
    // A main field gets a column in the main and back-pay tables, and in the worksheet table only
    // when it refers to another field, as field 5 does and field 4 does not. Number 12 is used by
    // two owners without a clash because the prefixes FI and WR keep the columns apart.
    QVector<QString> columns;  // table.column
  } cases[] = {
      {{TWFieldOwner::Fix, 12, wdtText, 40}, {"_WFixInf.fi_FI12"}},
      {{TWFieldOwner::WR, 12, wdtCurrAmount}, {"_WFixInf.fi_WR12"}},
      {{TWFieldOwner::Main, 4, wdtDate, 0, false}, {"_WMainInf.mi_MA4", "_WBPInf.bpi_MA4"}},
      {{TWFieldOwner::Main, 5, wdtInteger, 0, true}, {"_WMainInf.mi_MA5", "_WBPInf.bpi_MA5", "_WBPWRInf.bpwri_MA5"}},
      {{TWFieldOwner::Trans, 2, wdtDuration, 0, false, 3}, {"_WTransInf3.wtr_TR2"}},
  };
  for (const auto& c : cases)
    WDataTables::AddFieldColumns(*conn, c.field);
  // Values of each type go in and come back as they were.
  conn->execute("UPDATE _WFixInf SET fi_FI12 = ?, fi_WR12 = ? WHERE fi_Key = ?",
                {DbValue(QStringLiteral("متن")), DbValue(Currency::fromDouble(1234.5678)), DbValue(person1)});
  // The value 46001.5 has a time part, noon, so a column that kept only the day would fail the
  // comparison below.
  conn->execute("UPDATE _WMainInf SET mi_MA4 = ?, mi_MA5 = 42", {DbValue::fromDateTime(46001.5)});
  // The back-pay column of a date field takes the plain number -2.25 and not a date. Person,
  // department, unit and month repeat those of main1, or the mismatch rule would stop the row.
  conn->execute(
      "INSERT INTO _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month, "
      "bpi_MA4) VALUES (?, ?, ?, ?, ?, 5, -2.25)",
      {DbValue(bpLog), DbValue(main1), DbValue(person1), DbValue(dept), DbValue(leaf)});
  // The inner joins leave a single row, since only person1 has a main record and that record has
  // one back-pay row.
  auto c = conn->query(
      "SELECT fi_FI12, fi_WR12, mi_MA4, mi_MA5, bpi_MA4 FROM _WFixInf "
      "INNER JOIN _WMainInf ON mi_FixKey = fi_Key INNER JOIN _WBPInf ON bpi_MainKey = mi_Key");
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->value(0).toString(), QStringLiteral("متن"));
  EXPECT_EQ(c->value(1).toCurrency(), Currency::fromDouble(1234.5678));
  EXPECT_DOUBLE_EQ(c->value(2).toDateTime(), 46001.5);
  EXPECT_EQ(c->value(3).toInt(), 42);
  EXPECT_DOUBLE_EQ(c->value(4).toDouble(), -2.25);
  // The cursor over these tables is closed before their columns are dropped.
  c.reset();
  // A main field of type 9 and a text without its length are refused.
  EXPECT_THROW(WDataTables::AddFieldColumns(*conn, {TWFieldOwner::Main, 9, wdtText, 10}), Exception);
  EXPECT_THROW(WDataTables::AddFieldColumns(*conn, {TWFieldOwner::Fix, 13, wdtText, 0}), Exception);
  // The columns are dropped while some of them still hold the values written above.
  for (const auto& c : cases)
    WDataTables::DropFieldColumns(*conn, c.field);
  // Reading a dropped column has to fail. An entry such as _WMainInf.mi_MA4 is split at the dot
  // into the query SELECT mi_MA4 FROM _WMainInf.
  for (const auto& c : cases)
    for (const QString& tc : c.columns)
      EXPECT_THROW(conn->scalar(QStringLiteral("SELECT %1 FROM %2").arg(tc.section('.', 1), tc.section('.', 0, 0))),
                   EDbError)
          << tc.toStdString();
}

// Everything from the filler columns on happens in one transaction that is rolled back at the end,
// so the full table does not outlive the test.
TEST_P(WDataTablesTest, AFullTableRefusesAnotherColumnAndChangesNothing) {
  using WDataTables::TWFieldOwner;
  const int have = WDataTables::TableColumnCount(*conn, "_WBPWRInf");
  EXPECT_GE(have, 6);
  // Fill _WBPWRInf to the limit through main fields that refer to others.
  conn->beginTransaction();
  // The current count is the first number used, so the loop ends with the table exactly full. If
  // it had 8 columns and the limit is the 1600 named in the message, x8 to x1599 are added, 1592
  // in all.
  for (int n = have; n < WDataTables::MaxTableColumns; ++n)
    conn->execute(QStringLiteral("ALTER TABLE _WBPWRInf ADD COLUMN x%1 INTEGER").arg(n));
  // Taken after the filling and before the attempt, so that any column the refused call added to
  // the main table would show.
  const int mainBefore = WDataTables::TableColumnCount(*conn, "_WMainInf");
  try {
    // The last value, true, makes the field refer to another, so it needs a column in the full
    // worksheet table as well as in the two that still have room.
    WDataTables::AddFieldColumns(*conn, {TWFieldOwner::Main, 1, wdtAmount, 0, true});
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("تعداد ستونهاي جدول _WBPWRInf به حداکثر مجاز (1600) رسيده است و ستون جديدي به "
                                        "آن اضافه نميشود."));
  }
  // The main table had room, and no rollback has happened yet. An equal count therefore means that
  // the call added nothing there before it refused.
  EXPECT_EQ(WDataTables::TableColumnCount(*conn, "_WMainInf"), mainBefore);
  // A field without a reference does not reach that table.
  WDataTables::AddFieldColumns(*conn, {TWFieldOwner::Main, 1, wdtAmount, 0, false});
  conn->rollback();
}

// GoogleTest runs the TEST_P bodies of a fixture only once they are instantiated, which this line
// does for the backends.
VIVUR_DB_BACKENDS(WDataTablesTest);

namespace {

// It derives from the plain backend fixture because the test has to build the earlier schema
// itself.
class WDataTablesUpgrade : public DbBackendTest {};

}  // namespace

// A database of the build before the payroll data tables gains them, with
// their rules, and keeps its rows.
TEST_P(WDataTablesUpgrade, AnEarlierDatabaseGainsTheDataTables) {
  // The earlier schema is made from the current steps by cutting the payroll parts out of a local
  // list. The cuts go by comment lines inside the scripts, so rewording one of those comments
  // breaks this test.
  QVector<DbSchemaStep> earlier = ServerSchema::steps();
  for (DbSchemaStep& step : earlier) {
    if (step.Version == 400) {
      const int from = step.Script.indexOf(QLatin1String("-- The payroll data: personnel"));
      const int to = step.Script.indexOf(QLatin1String("-- Export methods of payroll rows"));
      // indexOf gives -1 for a marker that is not found, and the assertion stops the test before a
      // wrong range is cut out.
      ASSERT_GT(from, 0);
      ASSERT_GT(to, from);
      // The cut ends just before the second marker, so the export methods stay in the earlier
      // schema.
      step.Script.remove(from, to - from);
    } else if (step.Version == 402) {
      const int at = step.Script.indexOf(QLatin1String("-- Whether a main salary record waits"));
      ASSERT_GT(at, 0);
      // In this step everything from the marker to the end of the script goes.
      step.Script.truncate(at);
    }
  }
  DbSchemaRunner r(*conn);
  // The runner reads and writes the version through these two functions, so the number is kept in
  // the server's own system table.
  r.setVersionStore(
      [](DbConnection& c) { return ServerSchema::version(c); },
      [](DbConnection& c, int v) { c.execute("UPDATE _orva_SysInf SET orvsys_Version = ?", {DbValue(v)}); });
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  r.upgrade(earlier);
  // Without this check the test could pass on a database that had the tables from the start.
  ASSERT_FALSE(DbSchemaRunner::tableExists(*conn, "_WMainInf"));
  // Stored between the two upgrades and counted after the second, to show that existing rows
  // survive.
  conn->execute("INSERT INTO _Depts (dpt_Code, dpt_Name) VALUES (71, 'd')");

  // The shortened steps kept their version numbers, so the number alone does not tell the two
  // schemas apart. The tables have to be added although the database already stands at those
  // versions.
  ServerSchema::upgrade(*conn);
  for (const char* t : {"_WFixInf", "_WMainLog", "_WMainInf", "_WBPLog", "_WBPInf", "_WBPWRInf"})
    EXPECT_TRUE(DbSchemaRunner::tableExists(*conn, t)) << t;
  EXPECT_TRUE(ServerSchema::missingObjects(*conn).isEmpty());
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Depts WHERE dpt_Code = 71").toInt(), 1);
  // The rules came along: a run of month 0, and a run's month changed.
  conn->execute("INSERT INTO _Users (u_sid, u_Name, u_Dept) VALUES ('S-1-22-1-7002', 'u', 1)");
  const int user = conn->scalar("SELECT max(u_Num) FROM _Users").toInt();
  // The marker %2 occurs twice and one arg() fills both places, so month 3 also gives the GUID
  // text g3.
  const QString run = QStringLiteral(
      "INSERT INTO _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc, ml_GUID) VALUES "
      "('2026-01-01 00:00:00.000', %1, %2, 'r', 'g%2')");
  EXPECT_THROW(conn->execute(run.arg(user).arg(0)), EDbError);
  // The same statement passes with month 3, so the refusal before it was due to the month. The
  // stored run is also needed by the next line, since an update without a row would not be
  // refused.
  conn->execute(run.arg(user).arg(3));
  EXPECT_THROW(conn->execute("UPDATE _WMainLog SET ml_Month = 4"), EDbError);
  // No main record exists, so the count is 0 in any case; the query is here because it throws if
  // the mi_NeedsBP column is absent.
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _WMainInf WHERE mi_NeedsBP = 0").toInt(), 0);
}

VIVUR_DB_BACKENDS(WDataTablesUpgrade);
