// The tables of warehouses, sheet and request kinds and posting patterns on
// both backends: their refusals under the system's names and messages, the
// server's rules on them, the pattern lookups, and an earlier database
// receiving them.
#include "EarlierSchema.h"
#include "core/AccSrvErrorsU.h"
#include "inventory/base/InvBaseRules.h"
#include "inventory/base/MatFinPatQueries.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "server/AccTreeProcs.h"
#include "server/tests/SchemaDatabase.h"

namespace {

// Fixture for two ways of writing a row. Tests that call refusal() send a bare statement, so what
// refuses it is the database's own constraints; tests that call write() go through the server's
// row rules as well, before and after the statement. Both give back the translated message, so a
// test compares the text a user would read and not the kind of error.
class InvBaseSchema : public SchemaDbTest {
 protected:
  // A skip or fatal failure in the base SetUp only leaves that function, not this one, so the
  // state is asked for again before going on.
  void SetUp() override {
    ServerSchema::registerFunctions();
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    InvBaseRules::AddRules(rules);
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // The translated refusal of a statement; "<accepted>" when it ran.
  QString refusal(const QString& sql, const QVector<DbValue>& params = {}) {
    // Only EDbError counts as a refusal; another exception leaves the helper and fails the test.
    // TranslateAccSrvError rewrites s in place and tells whether it knew the text. The
    // <untranslated> mark keeps a raw database message from passing for an expected one and shows
    // it in the failure output.
    try {
      conn->execute(sql, params);
    } catch (const EDbError& e) {
      QString s = e.Message;
      return TranslateAccSrvError(s) ? s : QStringLiteral("<untranslated> ") + s;
    }
    return QStringLiteral("<accepted>");
  }
  // Gives the key of a new account. The number comes from accNum, which starts again for each test
  // because GoogleTest builds a new fixture object, so accounts of one test never share a number.
  int account(const char* name) {
    return AccTrees::InsertRow(*conn, AccTrees::Accs(),
                               {{"acc_num", ++accNum}, {"acc_name", QString::fromLatin1(name)}});
  }
  // Gives the key, not the code: the two need not be equal, and the other tables refer to the key.
  // The code must be new in the test, since a repeated one is refused and the exception ends the
  // test.
  int pattern(int code) {
    conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (?, 'p')"), {DbValue(code)});
    return number(QStringLiteral("select mfp_Key from _MatFinPats where mfp_Code = ?"), {DbValue(code)});
  }
  // Like pattern(), returns the key belonging to the code. The counterparty rules compare
  // warehouse codes while the posting rows hold warehouse keys, so callers have to keep the two
  // apart.
  int stock(int code) {
    conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (?, 's')"), {DbValue(code)});
    return number(QStringLiteral("select st_Key from _Stocks where st_Code = ?"), {DbValue(code)});
  }

  // A row written as the resolver writes it: the table's rules before and
  // after the statement; the refusal's translated text, or empty.
  QString write(const QString& table, TUpdateKind kind, TRowRuleValues::Values old, TRowRuleValues::Values changes,
                QVariant* back = nullptr, const char* backColumn = nullptr) {
    // The old values are what the caller says they are; nothing is read from the table here. A
    // test can therefore describe a row as it was before, even when an earlier write has since
    // changed it.
    TRowRuleValues row(kind, std::move(old), std::move(changes));
    try {
      bool applied = false;
      rules.Before(table, *conn, row, applied);
      QStringList cols, marks;
      QVector<DbValue> values;
      // The columns are collected only after the Before rules have run, so that a value a rule
      // puts into the row goes into the statement too. The three lists grow together, which keeps
      // the n-th mark with the n-th value.
      for (const auto& [c, v] : row.Changes()) {
        cols << c;
        marks << QStringLiteral("?");
        values << DbValue::fromVariant(v);
      }
      // Inserts and updates only. A delete has no changes, so the update below would have no
      // column to set and none to take the key's name from; tests that delete call the Before
      // rules themselves.
      if (kind == TUpdateKind::ukInsert) {
        conn->execute(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(','), marks.join(',')),
                      values);
      } else {
        QStringList sets;
        for (const QString& c : cols)
          sets << c + QStringLiteral(" = ?");
        // The key column is formed from the first changed column: its text up to the first
        // underscore, plus "_key". So mfpst_stockkey gives mfpst_key and iak_class gives iak_key.
        // This needs at least one change, and old values that hold the key under that name. The
        // key's value is appended last because its mark stands after the set list.
        const QString key = row.Changes().begin()->first.section('_', 0, 0) + QStringLiteral("_key");
        values << DbValue::fromVariant(row.Old(key));
        conn->execute(QStringLiteral("update %1 set %2 where %3 = ?").arg(table, sets.join(','), key), values);
      }
      // Inside the same try as the statement, so a refusal by the After rules is translated and
      // returned just like one by the Before rules or by a constraint.
      rules.After(table, *conn, row);
      // Read once the After rules are done, so the caller gets the value the rules left in the
      // row. A caller that passes back must name backColumn as well.
      if (back)
        *back = row.New(QString::fromLatin1(backColumn));
    } catch (const EDbError& e) {
      QString s = e.Message;
      // With the mark in front, even an unknown error without any text gives a non-empty result,
      // so it can't be taken for the empty string that means the row was written.
      return TranslateAccSrvError(s) ? s : QStringLiteral("<untranslated> ") + s;
    }
    return QString();
  }

  // Filled in SetUp and used by write(). A test that deletes calls it directly.
  TRowRules rules;
  int accNum = 0;
};

// The expected messages are UTF-8 in the source, so fromLatin1 would garble them. The comparison
// is exact: the texts use the Arabic letters kaf and yeh (U+0643 and U+064A), and the same word
// typed with the Persian forms of these letters would not match.
QString fa(const char* s) { return QString::fromUtf8(s); }

// Valid rows are stored first, then a list of rows is sent that must be refused with a given
// message. The prepared kinds are named 'k' and the refused rows 'x', which lets the counts after
// the loop tell them apart.
TEST_P(InvBaseSchema, EachTableRefusesWithItsMessage) {
  const int acc = account("stock");
  const int pat = pattern(1);
  const int st = stock(1);
  // Code 900 is taken here for the repeated-code case. The cases about other columns use code 1,
  // so they don't run into this row and get the wrong message.
  conn->execute(QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'k', 0)"));
  conn->execute(QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (900, 'k')"));
  // The form really exists, so the two cases that name it are not refused merely because its
  // number is unknown.
  conn->execute(QStringLiteral("insert into _FormDef (fd_Kind, fd_Name) values (5, 'f')"));
  const int form = number(QStringLiteral("select max(fd_Num) from _FormDef"));
  // %1 is the pattern, %2 the account, and %3 takes the last five columns as one text: kind, then
  // the use flag and number for the warehouse's detail, then the same pair for the centre's. "0,
  // 1, 6, 0, null" is thus kind 0 with warehouse detail number 6 and no centre detail.
  const QString stockRow = QStringLiteral(
      "insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey, mfpst_Kind, "
      "mfpst_UseStockDet, mfpst_StockDetNum, mfpst_UseCenterDet, mfpst_CenterDetNum) "
      "values (%1, %2, %3)");
  // Here %2 holds the last four columns: the centre detail's flag and number, UseLastTrans, and
  // the account. "0, null, 1, key" asks for the last line and names an account too, which is one
  // of the refused cases.
  const QString ruleRow = QStringLiteral(
      "insert into _MatFinPatOppRules (mfpor_MatFinPatKey, mfpor_UseCenterDet, "
      "mfpor_CenterDetNum, mfpor_UseLastTrans, mfpor_AccKey) values (%1, %2)");
  const QString p = QString::number(pat), a = QString::number(acc);
  // For the detail flags the cases go in threes: a number out of range, a flag without its number,
  // and a number without its flag. The constraint has a message for each, so a new case should
  // break one rule only; with two broken, the message depends on which one the database checks
  // first.
  const struct {
    QString sql;
    const char* message;
  } cases[] = {
      {"insert into _Stocks (st_Code, st_Name) values (1, 'x')", "كد انبار تكراري است."},
      {"insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'x', 0)",
       "كد نوع برگه انبار تكراري است."},
      {"insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (1, 'x', 8)",
       "كلاس نوع برگه انبار نادرست است."},
      {"insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (-1, 'x', 0)",
       "كد نوع برگه انبار خارج از محدوده مجاز است."},
      {"insert into _InvArtKinds (iak_Code, iak_Name, iak_StStockCode, iak_EndStockCode) values (1, 'x', 5, 3)",
       "قابل تعريف محدوده كد نوع برگه انبار نادرست است."},
      {"insert into _InvArtKinds (iak_Code, iak_Name, iak_DefaultTransKind) values (1, 'x', 52)",
       "نوع رخداد پيش فرض نوع برگه انبار نادرست است."},
      {"insert into _InvArtKinds (iak_Code, iak_Name, iak_PositionInMenu) values (1, 'x', 4)",
       "محل در منوي نوع برگه انبار نادرست است."},
      {"insert into _InvArtKinds (iak_Code, iak_Name, iak_OppKinds) values (1, 'x', 0)",
       "انواع طرف حساب نوع برگه انبار نادرست است."},
      {QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name, iak_ZfdArtDlg) values (1, 'x', %1)").arg(form),
       "فرم نمايش نوع برگه انبار بايد مشخص شود."},
      {"insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (900, 'x')", "كد نوع برگه درخواست كالا تكراري است."},
      {"insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_DefaultTransKind) values (1, 'x', 24)",
       "نوع رخداد پيش فرض نوع برگه درخواست كالا نادرست است."},
      {"insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_PositionInMenu) values (1, 'x', -1)",
       "محل در منوي نوع برگه درخواست كالا نادرست است."},
      {QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_ZfdTransDlg) values (1, 'x', %1)")
           .arg(form),
       "فرم نمايش نوع برگه درخواست كالا بايد مشخص شود."},
      {"insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'x')", "كد الگوي مالي كالا تكراري است."},
      {"insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (2, 'x', 5)",
       "روش قيمت گذاري الگوي مالي كالا نادرست است."},
      {stockRow.arg(p, a, "3, 0, null, 0, null"), "نوع حساب انبار الگوي مالي كالا نادرست است."},
      {stockRow.arg(p, a, "0, 1, 6, 0, null"), "شماره تفصيلي انبار حساب انبار الگوي مالي كالا نادرست است."},
      {stockRow.arg(p, a, "0, 1, null, 0, null"), "شماره تفصيلي انبار حساب انبار الگوي مالي كالا بايد مشخص شود."},
      {stockRow.arg(p, a, "0, 0, 2, 0, null"),
       "در اين حالت شماره تفصيلي انبار حساب انبار الگوي مالي كالا نبايد مشخص شود."},
      {stockRow.arg(p, a, "0, 0, null, 1, 0"), "شماره تفصيلي مركز حساب انبار الگوي مالي كالا نادرست است."},
      {stockRow.arg(p, a, "0, 0, null, 1, null"), "شماره تفصيلي مركز حساب انبار الگوي مالي كالا بايد مشخص شود."},
      {stockRow.arg(p, a, "0, 0, null, 0, 3"),
       "در اين حالت شماره تفصيلي مركز حساب انبار الگوي مالي كالا نبايد مشخص شود."},
      {stockRow.arg(p, a, "0, 1, 2, 1, 2"), "استفاده از تفصيلي مركز حساب انبار الگوي مالي كالا نادرست است."},
      {ruleRow.arg(p, "1, 9, 0, null"), "شماره تفصيلي مركز قانون طرف حساب الگوي مالي كالا نادرست است."},
      {ruleRow.arg(p, "1, null, 0, null"), "شماره تفصيلي مركز قانون طرف حساب الگوي مالي كالا بايد مشخص شود."},
      {ruleRow.arg(p, "0, 1, 0, null"), "در اين حالت شماره تفصيلي مركز قانون طرف حساب الگوي مالي كالا نبايد مشخص شود."},
      {ruleRow.arg(p, "0, null, 1, " + a), "در اين حالت حساب قانون طرف حساب الگوي مالي كالا نبايد مشخص شود."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(refusal(c.sql), fa(c.message)) << c.sql.toStdString();
  // The one warehouse left is the one from stock(1), so the repeated code was not stored.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Stocks")), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvArtKinds where iak_Name = 'x'")), 0);
  // Counts are never negative, so a sum of 0 means that both tables are empty. It has to be
  // checked before the well-formed rows are added below.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatFinPatStock")) +
                number(QStringLiteral("select count(*) from _MatFinPatOppRules")),
            0);

  // The other classes keep codes of their own; the well-formed rows pass.
  EXPECT_EQ(refusal("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'x', 1)"),
            QStringLiteral("<accepted>"));
  // Differs from the refused "0, 1, 2, 1, 2" only in the centre's number: the warehouse's and the
  // centre's detail may both be used, but not under the same number.
  EXPECT_EQ(refusal(stockRow.arg(p, a, "0, 1, 2, 1, 3")), QStringLiteral("<accepted>"));
  // UseLastTrans is 1 here as in the refused case above; it passes because no account is given
  // along with it.
  EXPECT_EQ(refusal(ruleRow.arg(p, "1, 4, 1, null")), QStringLiteral("<accepted>"));
  // A warehouse named by a pattern stays.
  conn->execute(QStringLiteral("update _MatFinPatStock set mfpst_StockKey = ?"), {DbValue(st)});
  // The row accepted above is the only one in _MatFinPatStock, so the update made it name the only
  // warehouse. Only the refusal is asked for here, not its text.
  EXPECT_NE(refusal(QStringLiteral("delete from _Stocks")), QStringLiteral("<accepted>"));
}

// The pattern is deleted by a bare statement without the server's rules, so it is the schema
// itself that must remove the dependent rows. A second pattern with the same rows shows that the
// removal stops at the deleted one.
TEST_P(InvBaseSchema, DeletingAPatternDeletesItsRowsAndRules) {
  const int acc = account("stock");
  const int pat = pattern(1), other = pattern(2);
  for (int p : {pat, other}) {
    conn->execute(QStringLiteral("insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey) values (?, ?)"),
                  {DbValue(p), DbValue(acc)});
    conn->execute(
        QStringLiteral("insert into _MatFinPatOppRules (mfpor_MatFinPatKey, mfpor_Order) values (?, 1), (?, 2)"),
        {DbValue(p), DbValue(p)});
  }
  conn->execute(QStringLiteral("delete from _MatFinPats where mfp_Key = ?"), {DbValue(pat)});
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatFinPatStock where mfpst_MatFinPatKey = ?"), {DbValue(pat)}),
            0);
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _MatFinPatOppRules where mfpor_MatFinPatKey = ?"), {DbValue(pat)}),
      0);
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _MatFinPatOppRules where mfpor_MatFinPatKey = ?"), {DbValue(other)}),
      2);
}

// Rules stored with order 0 (or none) follow the pattern's last rule, each
// pattern numbering its own; a given order is kept and the client gets the
// order back.
TEST_P(InvBaseSchema, ANewRuleTakesThePatternsHighestOrderPlusOne) {
  // The cases build on one another, so their order matters. For the first pattern, order 0 gives
  // 1, no order gives 2, the given 10 stays 10, and the next 0 gives 11, one above the highest and
  // not the free number 3. The second pattern counts 1 and 2 meanwhile.
  const int pat = pattern(1), other = pattern(2);
  const QString t = QStringLiteral("_MatFinPatOppRules");
  struct Case {
    int pattern;
    QVariant order;
    int stored;
  } cases[] = {{pat, 0, 1}, {pat, QVariant(), 2}, {other, 0, 1}, {pat, 10, 10}, {pat, 0, 11}, {other, 0, 2}};
  for (const Case& c : cases) {
    TRowRuleValues::Values v{{"mfpor_matfinpatkey", c.pattern}, {"mfpor_transkinds", 1}};
    // A null order leaves the column out of the row altogether, which is a different input from a
    // 0 and must be numbered in the same way.
    if (!c.order.isNull())
      v["mfpor_order"] = c.order;
    QVariant back;
    // An assertion that stops the test, since after one failed insert the numbers expected of the
    // later cases would be wrong too.
    ASSERT_EQ(write(t, TUpdateKind::ukInsert, {}, v, &back, "mfpor_Order"), QString());
    EXPECT_EQ(back.toInt(), c.stored);
  }
  // The first pattern received four rules, with orders 1, 2, 10 and 11; a number given twice would
  // make the distinct count smaller.
  EXPECT_EQ(
      number(QStringLiteral("select count(distinct mfpor_Order) from _MatFinPatOppRules where mfpor_MatFinPatKey = ?"),
             {DbValue(pat)}),
      4);
}

// A row for all warehouses has a null warehouse key, and a PostgreSQL unique index treats nulls as
// different by default, so an index on that key doesn't stop a second such row. The server's rule
// has to, and it must give the same message as the index does for a named warehouse.
TEST_P(InvBaseSchema, APatternHasOneRowForAllWarehousesPerPurpose) {
  const int acc = account("stock");
  const int pat = pattern(1);
  const int st = stock(2);
  const QString t = QStringLiteral("_MatFinPatStock");
  // A null stockKey is left out of the values, as it would be for a row that was never given a
  // warehouse. The pattern and the account are the same in each call, so only purpose and
  // warehouse vary.
  auto row = [&](int kind, QVariant stockKey) {
    TRowRuleValues::Values v{{"mfpst_matfinpatkey", pat}, {"mfpst_acckey", acc}, {"mfpst_kind", kind}};
    if (!stockKey.isNull())
      v["mfpst_stockkey"] = stockKey;
    return write(t, TUpdateKind::ukInsert, {}, v);
  };
  const QString repeated = fa("براي اين نوع انبار قبلا حساب انبار در الگوي مالي كالا تعريف شده است.");
  EXPECT_EQ(row(0, QVariant()), QString());
  EXPECT_EQ(row(0, QVariant()), repeated) << "a second general row of the same purpose";
  EXPECT_EQ(row(1, QVariant()), QString()) << "another purpose";
  EXPECT_EQ(row(0, st), QString()) << "the warehouse's own row";
  EXPECT_EQ(row(0, st), repeated) << "the index itself";
  // Moving the warehouse's row to all warehouses collides too.
  const int own =
      number(QStringLiteral("select mfpst_Key from _MatFinPatStock where mfpst_StockKey = ?"), {DbValue(st)});
  // Only the warehouse key is among the changes, so the rule has to take the pattern and the
  // purpose from the old values to find the general row of purpose 0 that is already there.
  EXPECT_EQ(write(t, TUpdateKind::ukModify,
                  {{"mfpst_key", own}, {"mfpst_matfinpatkey", pat}, {"mfpst_stockkey", st}, {"mfpst_kind", 0}},
                  {{"mfpst_stockkey", QVariant()}}),
            repeated);
  // Three rows remain: the general ones of purposes 0 and 1, and the warehouse's own. The two
  // refused inserts added nothing.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatFinPatStock")), 3);
}

// First shows what may change while the kind has no sheets, then adds a sheet with two lines and
// tries again. iak_TransKinds is a bit mask: 65 is 64 + 1, so positions 6 and 0 are allowed.
TEST_P(InvBaseSchema, ASheetKindKeepsItsClassAndWhatItsSheetsUse) {
  conn->execute(QStringLiteral(
      "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds) values (900, 'k', 0, 65)"));
  const int kind = number(QStringLiteral("select iak_Key from _InvArtKinds where iak_Code = 900"));
  // Given to write() as the row before the change in most steps below. It goes on saying 65, so
  // the stored mask must be 65 again before the steps with sheets; otherwise the rules would judge
  // a change that is not the real one.
  const TRowRuleValues::Values old{
      {"iak_key", kind}, {"iak_class", 0}, {"iak_transkinds", 65}, {"iak_numberbystock", 0}};
  const QString t = QStringLiteral("_InvArtKinds");
  EXPECT_EQ(write(t, TUpdateKind::ukModify, old, {{"iak_class", 1}}), fa("كلاس نوع برگه انبار قابل تغيير نيست."));
  // Without sheets both may change.
  EXPECT_EQ(write(t, TUpdateKind::ukModify, old, {{"iak_transkinds", 1}}), QString());
  // Puts position 6 back after the step above took it away, this time with 1 as the old mask.
  // Adding a position is accepted as well.
  EXPECT_EQ(write(t, TUpdateKind::ukModify, {{"iak_key", kind}, {"iak_class", 0}, {"iak_transkinds", 1}},
                  {{"iak_transkinds", 65}}),
            QString());
  // A sheet of the kind whose line is a return of sale (position 6, kind 18).
  conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  // The aggregate without grouping gives exactly one row, so the statement inserts one voucher
  // with the newest department's number and needs no query before it.
  conn->execute(QStringLiteral("insert into _Arts (art_Date, art_Dept, art_Num, art_NumInDept) "
                               "select ?, max(dpt_Num), 1, 1 from _Depts"),
                {DbValue::fromDateTime(45000)});
  const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
  conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name) values ('1', 'm')"));
  conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 's')"));
  conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
  conn->execute(QStringLiteral("insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, iart_Num) "
                               "select ?, ?, st_Key, 1 from _Stocks"),
                {DbValue(art), DbValue(kind)});
  const int acc = account("stock");
  // An issue (kind 6) and its return (kind 18), which names it.
  for (int kindOfLine : {6, 18}) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order) values (?, ?, ?)"),
                  {DbValue(art), DbValue(acc), DbValue(kindOfLine)});
    // The maxima pick the newest row of each joined table, so max(tr_Key) is the line inserted
    // just above. The inner select reads _InvTranses before this row is in it: null on the first
    // pass, the issue's key on the second, which is how the return comes to name the issue.
    conn->execute(QStringLiteral(
                      "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, "
                      "itr_MatKey, itr_StockKey, itr_InvCenterKey, itr_Amount, itr_Price, itr_OppKind, itr_DiffRefKey) "
                      "select max(tr_Key), ?, ?, ?, ?, max(mat_Key), max(st_Key), max(ic_Key), 10000, 0, 1, "
                      "(select max(itr_Key) from _InvTranses) from _Transes, _Mats, _Stocks, _InvCenters"),
                  {DbValue(art), DbValue::fromDateTime(45000), DbValue(kindOfLine), DbValue(kindOfLine)});
  }
  // Going from 65 to 1 drops position 6, which the lines use. The same change was accepted above,
  // before the kind had a sheet.
  EXPECT_EQ(write(t, TUpdateKind::ukModify, old, {{"iak_transkinds", 1}}),
            fa("اين نوع رخداد قبلا در نوع برگه انبار ديگري بكار رفته است."));
  EXPECT_EQ(write(t, TUpdateKind::ukModify, old, {{"iak_transkinds", 64}}), QString()) << "position 0 is unused";
  EXPECT_EQ(write(t, TUpdateKind::ukModify, old, {{"iak_numberbystock", 1}}),
            fa("نوع برگه انبار داراي برگه است و نحوه شماره گذاري آن قابل تغيير نيست."));
  // Folds both columns into one number: mask 64 and numbering 0 give 64. Had the refused numbering
  // change been stored, the result would be 164.
  EXPECT_EQ(
      number(QStringLiteral("select iak_TransKinds + 100 * iak_NumberByStock from _InvArtKinds where iak_Key = ?"),
             {DbValue(kind)}),
      64);
}

// The finder of the inventory vouchers: the warehouse's own row before the
// row for all warehouses (on PostgreSQL too, where nulls sort first).
TEST_P(InvBaseSchema, TheStockRelationOfAWarehouseWinsOverTheGeneralOne) {
  // Warehouse st2 has a row of its own with detail number 2, while st3 has none and must fall back
  // on the general row. The different accounts show which row was found.
  const int general = account("general"), second = account("second");
  const int pat = pattern(1);
  const int st2 = stock(2), st3 = stock(3);
  conn->execute(
      QStringLiteral("insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey, mfpst_StockKey, mfpst_Kind, "
                     "mfpst_UseStockDet, mfpst_StockDetNum) values (?, ?, null, 0, 0, null), (?, ?, ?, 0, 1, 2)"),
      {DbValue(pat), DbValue(general), DbValue(pat), DbValue(second), DbValue(st2)});
  const auto for2 = MatFinPats::FindStockRel(*conn, pat, st2, MatFinPats::srkStock);
  ASSERT_TRUE(for2.has_value());
  EXPECT_EQ(for2->AccKey, second);
  EXPECT_TRUE(for2->UseStockDet);
  EXPECT_EQ(for2->StockDetNum, 2);
  const auto for3 = MatFinPats::FindStockRel(*conn, pat, st3, MatFinPats::srkStock);
  ASSERT_TRUE(for3.has_value());
  EXPECT_EQ(for3->AccKey, general);
  EXPECT_FALSE(for3->UseStockDet);
  // Both stored rows are of kind 0, the one found through srkStock. Another purpose gets no
  // result, not even from the general row.
  EXPECT_FALSE(MatFinPats::FindStockRel(*conn, pat, st2, MatFinPats::srkPurchaseDeviation).has_value());
}

// The rules are stored out of order, with order 5 first, so a search that followed the order of
// insertion would return "late". That account is expected in none of the cases.
TEST_P(InvBaseSchema, TheFirstMatchingCounterpartyRuleInOrderIsTaken) {
  const int pat = pattern(1);
  const int late = account("late"), sale = account("sale"), range = account("range"), centre = account("centre"),
            est = account("estimated");
  // Item 6 is sale (and its returns), item 0 domestic purchase.
  const struct {
    // kinds is a bit mask, so 1 << 6 covers item 6 alone. st and end limit the warehouse code, and
    // pat is a LIKE pattern for the centre's code. The rule for "sale" has a null start, an end of
    // 0 and a null pattern, and none of these may limit it.
    int order, kinds;
    QVariant st, end;
    const char* pat;
    int estimated, acc;
  } rules[] = {
      {5, 1 << 6, QVariant(), QVariant(), "", 0, late},      {1, 1 << 6, 10, 20, "", 0, range},
      {2, 1 << 6, QVariant(), QVariant(), "12%", 0, centre}, {3, 1 << 6, QVariant(), 0, nullptr, 0, sale},
      {4, 1 << 6, QVariant(), QVariant(), nullptr, 1, est},
  };
  // Inside this test, rules is the local table above and hides the fixture's member of that name.
  // The rows go in by plain statements, so the orders are stored as given.
  for (const auto& r : rules)
    conn->execute(
        QStringLiteral("insert into _MatFinPatOppRules (mfpor_MatFinPatKey, mfpor_Order, mfpor_TransKinds, "
                       "mfpor_StStockCode, mfpor_EndStockCode, mfpor_CenterCodePat, mfpor_Estimated, mfpor_AccKey, "
                       "mfpor_TransDesc) values (?, ?, ?, ?, ?, ?, ?, ?, 'desc')"),
        {DbValue(pat), DbValue(r.order), DbValue(r.kinds), DbValue::fromVariant(r.st), DbValue::fromVariant(r.end),
         r.pat ? DbValue(r.pat) : DbValue(), DbValue(r.estimated), DbValue(r.acc)});
  const struct {
    // Warehouse 15 lies in 10 to 20, so rule 1 wins. With 25 it drops out: centre 1234 fits 12%
    // and takes rule 2, while 99 goes on to rule 3. An estimated line passes over rule 3 and takes
    // rule 4. Kinds 18 and 30 answer to item 6 just as kind 6 does; kinds 0 and 36 do not, and
    // find nothing.
    int kind, stock;
    const char* centre;
    bool estimated;
    int acc;  // 0: none
  } cases[] = {
      {6, 15, "99", false, range}, {6, 25, "1234", false, centre}, {6, 25, "99", false, sale},
      {18, 25, "99", false, sale}, {30, 15, "", false, range},     {6, 25, "99", true, est},
      {0, 15, "12", false, 0},     {36, 15, "12", false, 0},
  };
  for (const auto& c : cases) {
    const auto r = MatFinPats::FindOppRule(*conn, pat, c.kind, c.stock, QString::fromLatin1(c.centre), c.estimated);
    EXPECT_EQ(r ? r->AccKey : 0, c.acc) << "kind " << c.kind << " stock " << c.stock << " centre " << c.centre;
    if (r) {
      EXPECT_EQ(r->TransDesc, QStringLiteral("desc"));
    }
  }
}

// The batches, minor units and standard prices refuse under their names.
TEST_P(InvBaseSchema, BatchesMinorUnitsAndPricesRefuseWithTheirMessages) {
  conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name) values ('1', 'm')"));
  conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (1, 'kg'), (2, 'g')"));
  const int mat = number(QStringLiteral("select mat_Key from _Mats"));
  const int kg = number(QStringLiteral("select ut_Num from _Units where ut_Code = 1"));
  const QString m = QString::number(mat), u = QString::number(kg);
  const QString date = QStringLiteral("'2026-01-01 00:00:00.000'");
  conn->execute(QStringLiteral("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (1, %1, 'b')").arg(date));
  // %3 takes factor, approximate flag and tolerance together, so "10000, 1, 101" is an approximate
  // unit with a tolerance of 101.
  const QString unitRow = QStringLiteral(
      "insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_Factor, mmu_Approx, mmu_Tolerance) "
      "values (%1, %2, %3)");
  // Takes the pair of item and unit. The repeated case below has another factor and tolerance, yet
  // it is refused, so the pair alone decides. The cases for a bad factor and a bad tolerance use
  // kg + 1, a unit the item doesn't have yet, to stay clear of this row.
  conn->execute(unitRow.arg(m, u, "10000, 0, 0"));
  conn->execute(QStringLiteral("insert into _MatStdPrices (msp_MatKey, msp_UnitPrice, msp_Date) values (%1, 50000, %2)")
                    .arg(m, date));
  const struct {
    QString sql;
    const char* message;
  } cases[] = {
      {QStringLiteral("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (1, %1, 'x')").arg(date),
       "كد بچ كالا تكراري است."},
      {unitRow.arg(m, u, "20000, 1, 5"), "اين واحد فرعي قبلا براي كالا تعريف شده است."},
      {unitRow.arg(m, QString::number(kg + 1), "0, 0, 0"), "ضريب واحد فرعي كالا نادرست است."},
      {unitRow.arg(m, QString::number(kg + 1), "10000, 1, 101"), "رواداري واحد فرعي كالا نادرست است."},
      {QStringLiteral("insert into _MatStdPrices (msp_MatKey, msp_UnitPrice, msp_Date) values (%1, 1, %2)")
           .arg(m, date),
       "كالا و تاريخ بهاي استاندارد كالا تكراري است."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(refusal(c.sql), fa(c.message)) << c.sql.toStdString();
  EXPECT_NE(
      refusal(QStringLiteral("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (0, %1, 'x')").arg(date)),
      QStringLiteral("<accepted>"));
  // One prepared row in each of the three tables; a refused row that was stored after all would
  // raise the sum.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvBatches")) +
                number(QStringLiteral("select count(*) from _MatMinorUnits")) +
                number(QStringLiteral("select count(*) from _MatStdPrices")),
            3);
}

// A minor unit that lines use keeps what converted their amounts.
TEST_P(InvBaseSchema, AMinorUnitInUseKeepsItsConversion) {
  conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name) values ('1', 'm'), ('2', 'n')"));
  conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (1, 'kg'), (2, 'g')"));
  const int stockKey = stock(1);
  const int mat = number(QStringLiteral("select mat_Key from _Mats where mat_Code = '1'"));
  const int other = number(QStringLiteral("select mat_Key from _Mats where mat_Code = '2'"));
  const int kg = number(QStringLiteral("select ut_Num from _Units where ut_Code = 1"));
  const int g = number(QStringLiteral("select ut_Num from _Units where ut_Code = 2"));
  // Returns the newest key, which is the row just inserted. The direction, exactness and tolerance
  // are left to the table's defaults.
  auto addUnit = [&](int matKey, int unit) {
    conn->execute(QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_Factor) values (?, ?, 10000)"),
                  {DbValue(matKey), DbValue(unit)});
    return number(QStringLiteral("select max(mmu_Key) from _MatMinorUnits"));
  };
  // Three rows that differ in one respect each: "used" is the item and unit the line below names,
  // "free" the same item in another unit, and "elsewhere" the same unit on another item. Together
  // they show that a line holds only its own pair of item and unit.
  const int used = addUnit(mat, kg), free = addUnit(mat, g), elsewhere = addUnit(other, kg);
  // Rebuilds the old values from the key and doesn't read the table. It goes on giving a factor of
  // 10000 even after a case has changed the stored one, so a test has to send a factor other than
  // 10000 for it to count as a change.
  auto stored = [&](int key) -> TRowRuleValues::Values {
    return {{"mmu_key", key},
            {"mmu_matkey", key == elsewhere ? other : mat},
            {"mmu_unit", key == free ? g : kg},
            {"mmu_permainunit", 0},
            {"mmu_factor", 10000},
            {"mmu_approx", 0},
            {"mmu_tolerance", 0}};
  };
  const QString t = QStringLiteral("_MatMinorUnits");
  const QString inTrans = fa("واحد فرعي كالا در سطر سند بكار رفته است و قابل تغيير نيست.");
  const QString inTransDel = fa("واحد فرعي كالا در سطر سند بكار رفته است و قابل حذف نيست.");
  const QString inPre = fa("واحد فرعي كالا در رخداد درخواست كالا بكار رفته است و قابل تغيير نيست.");
  const QString inPreDel = fa("واحد فرعي كالا در رخداد درخواست كالا بكار رفته است و قابل حذف نيست.");

  // An issue line of the goods counted in kilograms.
  conn->execute(QStringLiteral("insert into _Arts (art_Date, art_Dept, art_Num, art_NumInDept) "
                               "select ?, max(dpt_Num), 1, 1 from _Depts"),
                {DbValue::fromDateTime(45000)});
  const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order) values (?, ?, 1)"),
                {DbValue(art), DbValue(account("stock"))});
  conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
  // The line names the item and the kilogram as its minor unit, and that pair is what ties the row
  // "used". The single row from the aggregates supplies the newest voucher line and centre.
  conn->execute(QStringLiteral("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, "
                               "itr_MatKey, itr_StockKey, itr_InvCenterKey, itr_Amount, itr_Price, itr_OppKind, "
                               "itr_MinorUnit, itr_MinorAmount) "
                               "select max(tr_Key), ?, ?, 1, 6, ?, ?, max(ic_Key), 10000, 0, 1, ?, 10000 "
                               "from _Transes, _InvCenters"),
                {DbValue(art), DbValue::fromDateTime(45000), DbValue(mat), DbValue(stockKey), DbValue(kg)});
  // The "unit" case names a number that no unit has here, and still the message about use in a
  // line is expected. "tolerance only" sends two columns with the values they already hold: it
  // must pass, so the rule has to compare values and not just see that a factor was sent.
  const struct {
    const char* what;
    int key;
    TUpdateKind kind;
    TRowRuleValues::Values changes;
    QString refusal;
  } cases[] = {
      {"factor", used, TUpdateKind::ukModify, {{"mmu_factor", 20000}}, inTrans},
      {"direction", used, TUpdateKind::ukModify, {{"mmu_permainunit", 1}}, inTrans},
      {"exactness", used, TUpdateKind::ukModify, {{"mmu_approx", 1}}, inTrans},
      {"unit", used, TUpdateKind::ukModify, {{"mmu_unit", g + 100}}, inTrans},
      {"goods item", used, TUpdateKind::ukModify, {{"mmu_matkey", other}}, inTrans},
      {"delete", used, TUpdateKind::ukDelete, {}, inTransDel},
      {"tolerance only", used, TUpdateKind::ukModify, {{"mmu_tolerance", 0}, {"mmu_factor", 10000}}, QString()},
      {"a unit no line uses", free, TUpdateKind::ukModify, {{"mmu_factor", 30000}}, QString()},
      {"the same unit of another item", elsewhere, TUpdateKind::ukModify, {{"mmu_factor", 30000}}, QString()},
  };
  // A delete as the resolver judges it: the rules before the statement.
  auto refusedDelete = [&](int key) {
    // No delete statement follows, so the row stays in the table for the cases and checks after
    // it. An empty result means that the rules would let the delete go on.
    TRowRuleValues row(TUpdateKind::ukDelete, stored(key), {});
    try {
      bool applied = false;
      rules.Before(t, *conn, row, applied);
    } catch (const EDbError& e) {
      QString got = e.Message;
      TranslateAccSrvError(got);
      return got;
    }
    return QString();
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.kind == TUpdateKind::ukDelete ? refusedDelete(c.key) : write(t, c.kind, stored(c.key), c.changes),
              c.refusal)
        << c.what;
  // The refused changes left the stored factor alone.
  EXPECT_EQ(number(QStringLiteral("select mmu_Factor from _MatMinorUnits where mmu_Key = ?"), {DbValue(used)}), 10000);

  // A request line of the other item in kilograms.
  conn->execute(QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (901, 'k')"));
  // The request line below must name who entered it, so a user is needed first.
  conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name) values ('S-1-22-1-5000', 'u')"));
  conn->execute(QStringLiteral("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Date, ipart_Dept) "
                               "select max(ipak_Key), ?, max(dpt_Num) from _InvPreArtKinds, _Depts"),
                {DbValue::fromDateTime(45000)});
  // Names the other item in kilograms, so from here on the row "elsewhere" is in use through a
  // request and no longer free.
  conn->execute(
      QStringLiteral("insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, "
                     "iptr_Amount, iptr_Inserter, iptr_MinorUnit, iptr_MinorAmount) "
                     "select max(ipart_Key), 6, 1, ?, 10000, max(u_Num), ?, 10000 from _InvPreArts, _Users"),
      {DbValue(other), DbValue(kg)});
  // This same row accepted a new factor in the cases above. Now it is refused, with the message
  // for requests and not the one for voucher lines.
  EXPECT_EQ(write(t, TUpdateKind::ukModify, stored(elsewhere), {{"mmu_factor", 40000}}), inPre);
  EXPECT_EQ(refusedDelete(elsewhere), inPreDel);
}

// GoogleTest runs the suite's parameterised tests wherever they stand in the source, so the tests
// written below this line run on the backends too.
VIVUR_DB_BACKENDS(InvBaseSchema);

// A database made before the version-200 tables had their full columns
// receives them, the new tables and their constraints from the completion
// of its schema.
TEST_P(InvBaseSchema, AnEarlierDatabaseReceivesTheInventoryBaseTables) {
  // Stays false if the edit is never called or a marker text is not found, which the assertion
  // after it turns into a failure.
  bool cut = false;
  // The short forms of the earlier build; nor were the goods tied to the
  // patterns.
  TEarlierDatabase earlier(GetParam(), [&](QString& script) {
    // Each cut runs from its first text up to, but not including, its second. The markers are
    // mostly comments of the version-200 script, so rewording them there breaks this test. The
    // replacement must bring its own GO lines, as those of the part cut out are gone. The last cut
    // has an empty end marker and so removes everything down to the end of the script.
    cut = ReplaceScriptPart(script, "CREATE TABLE _Stocks (", "CREATE TABLE _InvTransDescRules",
                            "CREATE TABLE _Stocks (\n  st_Key {IDENTITY},\n  st_Code INTEGER NOT NULL,\n  st_Name "
                            "VARCHAR(250) NOT NULL,\n"
                            "  st_OName VARCHAR(250))\nGO\n") &&
          ReplaceScriptPart(
              script, "/*\n  Sheet kinds and request kinds.", "/*\n  Inventory sheets and goods requests.",
              "CREATE TABLE _InvArtKinds (\n  iak_Key {IDENTITY},\n  iak_Code INTEGER NOT NULL,\n"
              "  iak_Name VARCHAR(255) NOT NULL,\n  iak_OName VARCHAR(255),\n  iak_Class INTEGER NOT NULL,\n"
              "  iak_TransKinds INTEGER NOT NULL DEFAULT 0,\n  iak_DefaultTransKind INTEGER NOT NULL DEFAULT 0,\n"
              "  iak_OppKinds INTEGER NOT NULL DEFAULT 0,\n  iak_DefaultSeries INTEGER NOT NULL DEFAULT 1)\nGO\n"
              "CREATE TABLE _InvPreArtKinds (\n  ipak_Key {IDENTITY},\n  ipak_Code INTEGER NOT NULL,\n"
              "  ipak_Name VARCHAR(255) NOT NULL,\n  ipak_TransKinds INTEGER NOT NULL DEFAULT 0,\n"
              "  ipak_DefaultTransKind INTEGER NOT NULL DEFAULT 0,\n  ipak_DefaultSeries INTEGER NOT NULL DEFAULT "
              "1)\nGO\n") &&
          ReplaceScriptPart(script, "-- The goods' inventory posting pattern", "", "");
  });
  // Without the cuts the database would already have the new tables, and the checks below would
  // prove nothing about upgrading.
  ASSERT_TRUE(cut);
  // Borrowed from earlier, which must outlive its use.
  DbConnection* e = earlier.Conn.get();
  EXPECT_FALSE(DbSchemaRunner::tableExists(*e, "_MatFinPats"));
  // A row stored before the upgrade, so that the new columns have to be added to a table that is
  // not empty.
  e->execute("INSERT INTO _Stocks (st_Code, st_Name) VALUES (1, 'old')");

  // The earlier database was brought up through the same version numbers as this build's, so no
  // step is outstanding by number. The missing parts must come from the repair that compares the
  // schema with the scripts.
  ServerSchema::upgrade(*e);
  for (const char* table :
       {"_MatFinPats", "_MatFinPatStock", "_MatFinPatOppRules", "_InvBatches", "_MatMinorUnits", "_MatStdPrices"})
    EXPECT_TRUE(DbSchemaRunner::tableExists(*e, table)) << table;
  // The stored warehouse gains the new columns with their defaults.
  EXPECT_EQ(e->scalar("SELECT st_Restricted FROM _Stocks WHERE st_Code = 1").toInt(), 0);
  // Checks that the columns exist: a missing one raises an error that nothing here catches, and
  // the test fails.
  e->execute("UPDATE _Stocks SET st_Note = 'note', st_DetKey = NULL");
  // Compared with the count of all rows, so it holds for whatever number of kinds the scripts
  // store. A column left null would not meet the condition and would make the two counts differ.
  EXPECT_EQ(e->scalar("SELECT count(*) FROM _InvArtKinds WHERE iak_PositionInMenu = 0 AND iak_StStockCode = 0").toInt(),
            e->scalar("SELECT count(*) FROM _InvArtKinds").toInt());
  // The constraints came with them.
  EXPECT_THROW(e->execute("INSERT INTO _Stocks (st_Code, st_Name) VALUES (1, 'again')"), EDbError);
  EXPECT_THROW(
      e->execute("INSERT INTO _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_PositionInMenu) VALUES (5, 'x', 0, 9)"),
      EDbError);
  // No pattern or account has key 999, so the new table must have come with its references and not
  // just its columns.
  EXPECT_THROW(e->execute("INSERT INTO _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey) VALUES (999, 999)"),
               EDbError);
  // The first batch must go in without an error, so that the refusal of the next one can be put
  // down to the repeated code.
  e->execute("INSERT INTO _InvBatches (ib_Code, ib_Date, ib_Name) VALUES (1, '2026-01-01 00:00:00.000', 'b')");
  EXPECT_THROW(
      e->execute("INSERT INTO _InvBatches (ib_Code, ib_Date, ib_Name) VALUES (1, '2026-01-01 00:00:00.000', 'c')"),
      EDbError);
  EXPECT_TRUE(ServerSchema::isCurrent(*e));
}

// Rule codes are unique per table, and a counterparty rule keeps to the
// sheet classes; a database whose line rules had no code index gains it
// (and the other-name column) when upgraded.
TEST_P(InvBaseSchema, RuleCodesAreUniqueEvenInAnEarlierDatabase) {
  const int acc = account("opp");
  // Filled by chained arg calls, each replacing the lowest marker left: code, class, then account.
  const QString artRule = QStringLiteral(
      "insert into _InvArtDescRules (iadr_Code, iadr_Name, iadr_InvArtClass, iadr_AccKey) values (%1, 'r', %2, %3)");
  const QString lineRule = QStringLiteral(
      "insert into _InvTransDescRules (itdr_Code, itdr_Name, itdr_OName, itdr_TransKinds, itdr_TransDesc) values "
      "(%1, 'r', 'o', 1, 'd')");
  // The table may already hold rules stored by the schema, so the test takes a code above the
  // highest; in an empty table the coalesce makes it 1.
  const int code = number(QStringLiteral("select coalesce(max(itdr_Code), 0) + 1 from _InvTransDescRules"));
  // Run in order, as the accepted row of each table is the one the next case collides with. Code 1
  // is refused for class 5 although it was given for class 0: unlike sheet kinds, these rules
  // don't number each class on its own. The class 8 case uses code 2 to avoid that collision.
  const struct {
    QString sql;
    const char* message;
  } cases[] = {
      {artRule.arg(1).arg(0).arg(acc), nullptr},
      {artRule.arg(1).arg(5).arg(acc), "كد قانون شرح برگه انبار تكراري است."},
      {artRule.arg(2).arg(8).arg(acc), "كلاس برگه انبار قانون شرح برگه انبار نادرست است."},
      {lineRule.arg(code), nullptr},
      {lineRule.arg(code), "كد قانون شرح رخداد انبار تكراري است."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(refusal(c.sql), c.message ? fa(c.message) : QStringLiteral("<accepted>")) << c.sql.toStdString();

  bool cut = false;
  TEarlierDatabase earlier(GetParam(), [&](QString& script) {
    // The short form has neither the itdr_OName column nor a unique code; whatever follows the
    // second marker stays as it is in this build.
    cut = ReplaceScriptPart(script, "CREATE TABLE _InvTransDescRules (", "/*\n  General counterparty rules of sheets",
                            "CREATE TABLE _InvTransDescRules (\n  itdr_Key {IDENTITY},\n  itdr_Code INTEGER NOT NULL,\n"
                            "  itdr_Name VARCHAR(255) NOT NULL,\n  itdr_TransKinds INTEGER NOT NULL DEFAULT 0,\n"
                            "  itdr_TransDesc VARCHAR(255))\nGO\n");
  });
  ASSERT_TRUE(cut);
  DbConnection* e = earlier.Conn.get();
  // One rule with code 900, so the unique index can be built over the stored rows and has
  // something to refuse a repeat against.
  e->execute("INSERT INTO _InvTransDescRules (itdr_Code, itdr_Name, itdr_TransKinds) VALUES (900, 'old', 1)");
  ServerSchema::upgrade(*e);
  EXPECT_THROW(
      e->execute("INSERT INTO _InvTransDescRules (itdr_Code, itdr_Name, itdr_TransKinds) VALUES (900, 'x', 1)"),
      EDbError);
  e->execute("UPDATE _InvTransDescRules SET itdr_OName = 'other' WHERE itdr_Code = 900");
  // Finds the row through the new column and reads its old name, which shows that the upgrade kept
  // the stored rule and did not replace it.
  EXPECT_EQ(e->scalar("SELECT itdr_Name FROM _InvTransDescRules WHERE itdr_OName = 'other'").toString(),
            QStringLiteral("old"));
  EXPECT_TRUE(ServerSchema::isCurrent(*e));
}

}  // namespace
