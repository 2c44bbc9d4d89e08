// The server's rules of the wage events written through the events
// worksheet's definition (418) on both backends, through the local broker
// and over HTTP, with deltas a client that skips the worksheet's checks
// would send: the stamps and numbers are the server's, each write needs its
// facilities judged on the stored row, a vouchered event stays as it is,
// and the back-pay marks come from the stored event, never from the keys
// the client names.
#include "payroll/definitions/WTransInfRules.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/tests/PayrollServerFixture.h"
#include "platform/rtl/DateTime.h"
#include "server/DefinitionProviders.h"

namespace {

using namespace srvtest;

constexpr int kWtrKeyFlags = pfInUpdate | pfInWhere | pfInKey;
constexpr int kWtrDataFlags = pfInUpdate | pfInWhere;

// The columns of every delta below, in this order.
const std::vector<TDefField> kWtrFields = {{"wtr_Key", TFieldType::ftInteger, dftInteger, kWtrKeyFlags, 1},
                                           {"wtr_FixKey", TFieldType::ftInteger, dftInteger, kWtrDataFlags},
                                           {"wtr_Series", TFieldType::ftInteger, dftInteger, kWtrDataFlags},
                                           {"wtr_Num", TFieldType::ftInteger, dftInteger, kWtrDataFlags},
                                           {"wtr_EffDate", TFieldType::ftDateTime, dftDateTime, kWtrDataFlags},
                                           {"wtr_Confirmed", TFieldType::ftBoolean, dftBoolean, kWtrDataFlags},
                                           {"wtr_DateTime", TFieldType::ftDateTime, dftDateTime, kWtrDataFlags},
                                           {"wtr_Inserter", TFieldType::ftInteger, dftInteger, kWtrDataFlags},
                                           {"wtr_Confirmer", TFieldType::ftInteger, dftInteger, kWtrDataFlags},
                                           {"wtr_Modifier", TFieldType::ftInteger, dftInteger, kWtrDataFlags},
                                           {"wtr_ArtKey", TFieldType::ftInteger, dftInteger, kWtrDataFlags}};
// The enumerators are positions in kWtrFields and also in the select list of stored(), so one
// constant serves a row of a delta and a row read back. A column added or moved in one of the
// three places must be added or moved in the others.
enum WtrCol { cKey, cFix, cSeries, cNum, cEffDate, cConfirmed, cDateTime, cInserter, cConfirmer, cModifier, cArtKey };

// Months count from January 2024 (month 1), on the Latin calendar.
TDateTime wtrDay(int month, int day) { return EncodeDate(2024, month, day); }

// Sets up two departments with one person each, three kinds of event with a table for each, and
// four months of salaries for the first person. event() plants rows by plain SQL, past the rules;
// write() sends a row through the server; stored(), marked() and state() read back what came of
// it.
class WTransInfRulesTest : public PayrollServerTest {
 protected:
  void SetUp() override {
    PayrollServerTest::SetUp();
    // The base may have skipped or failed the test, and a return from its SetUp() doesn't stop
    // this one, so the flags are looked at before conn is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // With base year 2024 and base month 0 the month number equals the calendar month: wtrDay(2,
    // 10) lies in month 2, which is what the expected marks below count on.
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 2024, orvsys_WBaseMonth = 0, orvsys_WDateIsLatin = 1");
    conn->executeBatch(
        "insert into _Depts (dpt_Code, dpt_Name) values (61, 'a'); "
        "insert into _Depts (dpt_Code, dpt_Name) values (62, 'b'); "
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (1, 'plain'); "
        "insert into _WTransKinds (trk_Code, trk_Name, trk_IsContract) values (2, 'contract', 1); "
        "insert into _WTransKinds (trk_Code, trk_Name, trk_Restricted) values (3, 'restricted', 1)");
    // The insert names only the code, so the numbers that the other tables refer to are read back.
    own = number("select dpt_Num from _Depts where dpt_Code = 61");
    other = number("select dpt_Num from _Depts where dpt_Code = 62");
    // The order fixes the meaning of the index in every test: kinds[0] is plain, kinds[1] the
    // contract, kinds[2] the restricted one.
    for (int code : {1, 2, 3})
      kinds.push_back(number(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = %1").arg(code)));
    conn->beginTransaction();
    for (int k : kinds)
      WDataTables::CreateTransInfTable(*conn, k);
    conn->commit();
    // The select yields a person for each row of _WOrgUnits, so it counts on the single unit
    // inserted above. The department's number doubles as the person's number and card number,
    // which keeps the two persons apart.
    for (int dept : {own, other})
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
          "select ?, ?, 's', 'n', ?, ou_Key from _WOrgUnits",
          {DbValue(dept), DbValue(dept), DbValue(dept)});
    ownFix = number("select fi_Key from _WFixInf where fi_Dept = ?", {DbValue(own)});
    otherFix = number("select fi_Key from _WFixInf where fi_Dept = ?", {DbValue(other)});
    // The person's salaries of months 1 to 4, calculated in June.
    for (int month = 1; month <= 4; ++month) {
      // The aggregate min(u_Num) makes this exactly one log row however many users there are.
      conn->execute(
          "insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) select ?, min(u_Num), ?, 'r' "
          "from _Users",
          {DbValue::fromDateTime(wtrDay(6, 1)), DbValue(month)});
      // The subselect ties the salary to the log row written just before it, so the two inserts
      // must stay in this order within the month.
      conn->execute(
          "insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_DateTime) "
          "select (select max(ml_Key) from _WMainLog), fi_Key, fi_Dept, fi_OrgUnitKey, ?, ? from _WFixInf "
          "where fi_Key = ?",
          {DbValue(month), DbValue::fromDateTime(wtrDay(6, 1)), DbValue(ownFix)});
    }
    // Users get only the first department. The second is granted to nobody here, and that makes
    // every event of otherFix one of another department.
    conn->execute("insert into _UserDept (ud_UserNum, ud_DeptNum) select u_Num, ? from _Users where u_IsGroup = 0",
                  {DbValue(own)});
    atFullPayroll();
  }

  QString table(int k) const { return WDataTables::TransInfTableName(k); }
  // An event written as the worksheet left it: recorded on the first of
  // January by the user.
  int event(int k, int fix, int series, int num, TDateTime eff, bool confirmed, int user) {
    // Goes straight to the table, so a test can plant rows the rules might refuse, such as another
    // user's confirmed event. The confirmer is set only together with the confirmed flag;
    // otherwise it is null.
    conn->execute(QStringLiteral("insert into %1 (wtr_FixKey, wtr_Series, wtr_Num, wtr_EffDate, wtr_Confirmed, "
                                 "wtr_DateTime, wtr_Inserter, wtr_Confirmer) values (?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(table(k)),
                  {DbValue(fix), DbValue(series), DbValue(num), DbValue::fromDateTime(eff), DbValue(confirmed),
                   DbValue::fromDateTime(wtrDay(1, 1)), DbValue(user), confirmed ? DbValue(user) : DbValue()});
    // The highest key is taken as that of the row just inserted, so nothing else may insert into
    // the table in between.
    return number(QStringLiteral("select max(wtr_Key) from %1").arg(table(k)));
  }
  // Gives the row in the order of WtrCol, so the result can be passed as it is to modified() or
  // deleted() as the row's old values.
  std::vector<QVariant> stored(int k, int key) {
    auto cur = conn->query(QStringLiteral("select wtr_Key, wtr_FixKey, wtr_Series, wtr_Num, wtr_EffDate, "
                                          "wtr_Confirmed, wtr_DateTime, wtr_Inserter, wtr_Confirmer, wtr_Modifier, "
                                          "wtr_ArtKey from %1 where wtr_Key = ?")
                               .arg(table(k)),
                           {DbValue(key)});
    EXPECT_TRUE(cur->next());
    std::vector<QVariant> out;
    for (int i = 0; i < cur->fieldCount(); ++i) {
      // A null stays an invalid QVariant rather than becoming 0, so the tests can tell an event
      // without a confirmer or modifier from one with a number there. The flag is made a bool, as
      // in the rows built by newRow().
      if (cur->isNull(i))
        out.push_back(QVariant());
      else if (i == cEffDate || i == cDateTime)
        out.push_back(cur->value(i).toDateTime());
      else if (i == cConfirmed)
        out.push_back(cur->value(i).toInt() != 0);
      else
        out.push_back(cur->value(i).toInt());
    }
    return out;
  }
  // Applies one row through the worksheet's definition; with keys the
  // request carries them as the worksheet sends its back-pay keys.
  int write(const Client& c, int k, TDeltaRow row, QStringList* messages = nullptr, const QString& bpKeys = {}) {
    // Returns the count of errors, 0 when the row was stored. The table in the definition is that
    // of kind k, so the same eleven columns serve each kind.
    TDelta delta;
    delta.Columns = columns(kWtrFields);
    delta.Rows.push_back(std::move(row));
    const QString dd = definition(418, table(k), kWtrFields);
    if (bpKeys.isEmpty())
      return apply(c, dd, delta, messages);
    // The keys and the definition go in with one arg call, which fills both places in a single
    // pass; a percent sign followed by a digit inside the keys would otherwise be taken for a
    // place to fill.
    QString request = QStringLiteral("<RQST _Sid=\"%1\" BPNMKeys=\"%2\">%3</RQST>").arg(c.Sid).arg(bpKeys, dd);
    int errors = 0;
    try {
      const TApplyResult r = TApplyResult::Decode(
          c.Server->AS_ApplyUpdates(QString::fromLatin1(TheDSPName), delta.Encode(), -1, errors, request));
      // The server reports a refused row in the result and not by an exception, so its message has
      // to be fetched from the row.
      for (const TApplyRowResult& rr : r.Rows)
        if (rr.Failed && messages)
          *messages << rr.Message;
    } catch (const Exception& e) {
      if (messages)
        *messages << e.message();
      // An exception may arrive while errors is still 0. Counting it as at least 1 lets the
      // callers test for a refusal with "greater than 0" in both cases.
      return std::max(errors, 1);
    }
    return errors;
  }
  // Builds an insert with false stamps on purpose: the first of January as its moment and 999 as
  // inserter, confirmer and modifier. The event date is always 10 February, and a null num leaves
  // the number to the server.
  TDeltaRow newRow(int fix, int series, QVariant num, bool confirmed) {
    return inserted(1,
                    {QVariant(), fix, series, num, wtrDay(2, 10), confirmed, wtrDay(1, 1), 999, 999, 999, QVariant()});
  }
  // Lists the months whose salary is marked for back pay in ascending order, as "2,3,4", or an
  // empty string when there are none.
  QString marked() {
    auto cur = conn->query("select mi_Month from _WMainInf where mi_NeedsBP <> 0 order by mi_Month");
    QStringList out;
    while (cur->next())
      out << cur->value(0).toString();
    return out.join(QLatin1Char(','));
  }
  // A picture of the events of the three kinds and of the back-pay marks. Taken before and after a
  // refused write, two equal pictures show that neither the row nor a mark was left behind.
  std::string state() {
    QStringList out;
    for (int k : kinds) {
      auto cur = conn->query(QStringLiteral("select wtr_Key, wtr_FixKey, wtr_Series, wtr_Num, wtr_Confirmed, "
                                            "wtr_Modifier, wtr_ArtKey from %1 order by wtr_Key")
                                 .arg(table(k)));
      while (cur->next()) {
        QStringList row;
        // A null is written as a dash, so it can't be confused with 0 or an empty text when two
        // pictures are compared.
        for (int i = 0; i < cur->fieldCount(); ++i)
          row << (cur->isNull(i) ? QStringLiteral("-") : cur->value(i).toString());
        out << row.join(QLatin1Char(' '));
      }
    }
    return (out.join(QLatin1Char('\n')) + QLatin1Char('|') + marked()).toStdString();
  }

  // The departments are held by dpt_Num, not by the codes 61 and 62, and the persons by fi_Key.
  // Only ownFix has salaries, so only its events can lead to marks.
  int own = 0, other = 0, ownFix = 0, otherFix = 0;
  std::vector<int> kinds;
};

}  // namespace

// A new event takes the server's moment, the caller as its inserter and
// confirmer and, without a number, the next one of its series; a change
// takes the caller as its modifier and keeps the insert's stamps.
TEST_P(WTransInfRulesTest, TheStampsAndNumbersAreTheServers) {
  const int k = kinds[0];
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    // Each client starts from an empty table; otherwise the rows of the client before would take
    // the numbers tried here.
    conn->execute(QStringLiteral("delete from %1").arg(table(k)));
    // Series 7 holds number 4 before the write, so the event sent without a number must come out
    // as 5.
    event(k, ownFix, 7, 4, wtrDay(2, 1), false, c.UserNum);
    QStringList m;
    // An hour is taken off to allow for a small difference between the clocks or in rounding. The
    // moment in the delta is 1 January 2024, so it can't pass for the server's.
    const TDateTime before = Now() - 1.0 / 24;
    ASSERT_EQ(write(c, k, newRow(ownFix, 7, QVariant(), true), &m), 0) << m.join(QLatin1Char(' ')).toStdString();
    const int key = number(QStringLiteral("select max(wtr_Key) from %1").arg(table(k)));
    std::vector<QVariant> row = stored(k, key);
    EXPECT_EQ(row[cNum].toInt(), 5);
    EXPECT_EQ(row[cInserter].toInt(), c.UserNum);
    EXPECT_EQ(row[cConfirmer].toInt(), c.UserNum);
    // The delta named 999 as modifier, but an insert has none, so the value must have been
    // dropped.
    EXPECT_TRUE(row[cModifier].isNull());
    EXPECT_GT(DbValue::fromVariant(row[cDateTime]).toDateTime(), before);
    // A number the series holds, given or moved to, is refused.
    m.clear();
    // The number 4 is the one planted above. The messages are joined without a separator, so a
    // second message beside the expected one would fail the comparison.
    EXPECT_GT(write(c, k, newRow(ownFix, 7, 4, false), &m), 0);
    EXPECT_EQ(m.join(QString()).toStdString(), std::string(WTransInfRules::SWTransNumRepeated));
    m.clear();
    // The event holds 5 and asks for 4, which the planted event has. As the change is refused, row
    // still matches the stored event and can serve as the old values of the next attempts.
    EXPECT_GT(write(c, k, modified(1, row, {{cNum, 4}}), &m), 0);
    EXPECT_EQ(m.join(QString()).toStdString(), std::string(WTransInfRules::SWTransNumRepeated));
    m.clear();
    // A null number is filled in only for a new event; on a change it is refused with a message of
    // its own.
    EXPECT_GT(write(c, k, modified(1, row, {{cNum, QVariant()}}), &m), 0);
    EXPECT_EQ(m.join(QString()).toStdString(), std::string(WTransInfRules::SWTransNumIsNull));
    // Unconfirmed, with doctored stamps: the modifier is the caller, the
    // insert's stamps stay, the confirmer goes.
    m.clear();
    ASSERT_EQ(
        write(c, k,
              modified(1, row, {{cConfirmed, false}, {cInserter, 999}, {cDateTime, wtrDay(1, 2)}, {cModifier, 999}}),
              &m),
        0)
        << m.join(QLatin1Char(' ')).toStdString();
    const std::vector<QVariant> after = stored(k, key);
    EXPECT_EQ(after[cInserter].toInt(), c.UserNum);
    // The delta asked for 2 January, so equality with the first reading shows that the moment of
    // the insert was kept.
    EXPECT_EQ(after[cDateTime], row[cDateTime]);
    EXPECT_EQ(after[cModifier].toInt(), c.UserNum);
    EXPECT_TRUE(after[cConfirmer].isNull());
  }
}

// Each write needs its facility, full use of payroll and, judged on the
// stored row, the facilities of a confirmed event, another department's
// person and another user's event; a refused write stores nothing.
TEST_P(WTransInfRulesTest, EachWriteNeedsTheFacilitiesItsRowAsks) {
  const int k = kinds[0];
  const Client& c = clients[1];  // the clerk: the broker's user holds every facility
  // Five events that differ in one or two respects: confirmed or not, own or other department, the
  // clerk's or another user's. Each case below picks the one that brings its facility into play.
  const int mine = event(k, ownFix, 1, 1, wtrDay(2, 1), false, clerkNum);
  const int confirmed = event(k, ownFix, 1, 2, wtrDay(2, 1), true, clerkNum);
  const int othersDept = event(k, otherFix, 1, 3, wtrDay(2, 1), false, clerkNum);
  const int othersUser = event(k, ownFix, 1, 4, wtrDay(2, 1), false, meNum);
  const int otherConfirmed = event(k, otherFix, 1, 5, wtrDay(2, 1), true, clerkNum);
  // The key makes the new number unique, as key 12 gives 112, so a renumbering can't be refused
  // for a repeated number. The stored row is read at the time of the call.
  auto renumber = [&](int key) { return modified(1, stored(k, key), {{cNum, 100 + key}}); };
  // The new events go into series 2 with the numbers 1 to 4, clear of the planted series 1 and of
  // one another, since in the last pass they are all stored.
  const struct Case {
    const char* what;
    // The list needn't be complete. The change of a confirmed event names only 1119, though a
    // plain change shows that 928 is asked as well.
    std::vector<int> needs;  // each refused alone
    // A function and not a finished row, because earlier cases change the events in the last pass:
    // the case that confirms must carry the number the renumbering before it gave.
    std::function<TDeltaRow()> row;
  } cases[] = {
      {"a new event", {927}, [&] { return newRow(ownFix, 2, 1, false); }},
      {"a new confirmed event", {927, 1119}, [&] { return newRow(ownFix, 2, 2, true); }},
      {"a new event of another department", {927, 1080}, [&] { return newRow(otherFix, 2, 3, false); }},
      {"a new confirmed event of another department", {1080, 1119, 1120}, [&] { return newRow(otherFix, 2, 4, true); }},
      {"a change", {928}, [&] { return renumber(mine); }},
      {"a change that confirms",
       {928, 1119},
       [&] {
         // The stored event is unconfirmed, yet 1119 is needed, so the new value of the flag
         // counts as well as the stored one.
         return modified(1, stored(k, mine), {{cConfirmed, true}});
       }},
      {"a change of a confirmed event", {1119}, [&] { return renumber(confirmed); }},
      {"a change of another department's event", {1081}, [&] { return renumber(othersDept); }},
      {"a move to another department's person",
       {1081},
       [&] {
         // The stored person is of the clerk's own department. Only the person moved to makes this
         // a matter of another department.
         return modified(1, stored(k, mine), {{cFix, otherFix}});
       }},
      {"a change of another user's event", {1093}, [&] { return renumber(othersUser); }},
      {"a change of another department's confirmed event",
       {1081, 1119, 1120},
       [&] { return renumber(otherConfirmed); }},
      {"a delete of another user's event", {926, 1094}, [&] { return deleted(1, stored(k, othersUser)); }},
      {"a delete of another department's event", {926, 1079}, [&] { return deleted(1, stored(k, othersDept)); }},
      {"a delete of a confirmed event", {1119}, [&] { return deleted(1, stored(k, confirmed)); }},
  };
  for (const Case& w : cases) {
    for (int f : w.needs) {
      // The facility is withheld first and the login comes after it, so the write is made in a
      // session opened without the facility.
      withhold({f});
      reloginAt(3);
      const std::string before = state();
      QStringList m;
      EXPECT_GT(write(c, k, w.row(), &m), 0) << w.what << " without " << f;
      // The exact message matters: a refusal for another reason, such as a repeated number, would
      // otherwise pass for a missing facility.
      EXPECT_EQ(m.join(QString()).toStdString(), std::string(SAccessLevelError)) << w.what << " without " << f;
      EXPECT_EQ(state(), before) << w.what << " without " << f;
    }
    // Now the facilities are all given back and only the level is lowered, so the refusal must
    // come from the level. The login at 3 that ends the turn restores what the next case and the
    // last pass start from.
    withhold({});
    reloginAt(1);
    const std::string before = state();
    EXPECT_GT(write(c, k, w.row()), 0) << w.what << " below full use of payroll";
    EXPECT_EQ(state(), before) << w.what;
    reloginAt(3);
  }
  // With every facility each passes.
  for (const Case& w : cases) {
    QStringList m;
    // These writes are really stored, so the order of the cases matters: the deletes stand last
    // because they remove events that the changes before them still need.
    EXPECT_EQ(write(c, k, w.row(), &m), 0) << w.what << ": " << m.join(QLatin1Char(' ')).toStdString();
  }
  // A restricted kind's events only for a user given the kind.
  const int restricted = kinds[2];
  QStringList m;
  // The clerk holds every facility at this point, so it is the kind alone that stands in the way.
  EXPECT_GT(write(c, restricted, newRow(ownFix, 1, 1, false), &m), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from %1").arg(table(restricted))), 0);
  conn->execute("insert into _UserWTransKind (uwtrk_UserNum, uwtrk_WTransKindKey) values (?, ?)",
                {DbValue(clerkNum), DbValue(restricted)});
  // The grant was written by plain SQL, so the version of the users is raised by hand and the
  // clerk logs in again before the same write is repeated.
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  reloginAt(3);
  m.clear();
  EXPECT_EQ(write(c, restricted, newRow(ownFix, 1, 1, false), &m), 0) << m.join(QLatin1Char(' ')).toStdString();
}

// An event in a payroll voucher is neither changed nor deleted, and no
// client names a voucher for an event.
TEST_P(WTransInfRulesTest, AVoucheredEventStaysAsItIs) {
  const int k = kinds[0];
  conn->execute("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) values (9, 9, ?, ?)",
                {DbValue::fromDateTime(wtrDay(3, 1)), DbValue(own)});
  const int art = number("select max(art_Key) from _Arts");
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    // The turn of the client before leaves an event with a voucher. The link is taken off first,
    // then the rows are deleted.
    conn->execute(QStringLiteral("update %1 set wtr_ArtKey = null").arg(table(k)));
    conn->execute(QStringLiteral("delete from %1").arg(table(k)));
    const int plain = event(k, ownFix, 1, 1, wtrDay(2, 1), true, c.UserNum);
    const int vouchered = event(k, ownFix, 1, 2, wtrDay(2, 1), true, c.UserNum);
    // The link is set by SQL, since the rules refuse a voucher that comes from a client, as two of
    // the cases show.
    conn->execute(QStringLiteral("update %1 set wtr_ArtKey = ? where wtr_Key = ?").arg(table(k)),
                  {DbValue(art), DbValue(vouchered)});
    const struct {
      const char* what;
      // A finished row will do here, unlike in the test above: every one of these writes is
      // refused, so the stored values it carries stay true through the loop.
      TDeltaRow row;
      const char* message;
    } cases[] = {
        {"changed", modified(1, stored(k, vouchered), {{cNum, 9}}), WTransInfRules::SWTransInArtNoEdit},
        {"deleted", deleted(1, stored(k, vouchered)), WTransInfRules::SWTransInfWithArtCantDelete},
        {"given a voucher", modified(1, stored(k, plain), {{cArtKey, art}}), WTransInfRules::SWTransArtKeyReadOnly},
        {"new with a voucher",
         inserted(1,
                  {QVariant(), ownFix, 1, 3, wtrDay(2, 1), true, QVariant(), QVariant(), QVariant(), QVariant(), art}),
         WTransInfRules::SWTransArtKeyReadOnly},
    };
    for (const auto& w : cases) {
      const std::string before = state();
      QStringList m;
      EXPECT_GT(write(c, k, w.row, &m), 0) << w.what;
      EXPECT_EQ(m.join(QString()), QString::fromUtf8(w.message)) << w.what;
      EXPECT_EQ(state(), before) << w.what;
    }
  }
}

// Moving an event to another date or deleting it marks the salaries the
// stored event touched; a change that keeps the date marks nothing, and the
// keys a client sends mark nothing of their own.
TEST_P(WTransInfRulesTest, BackPayIsMarkedFromTheStoredEvent) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    // The key of the salary of month 4 goes along with every write as the client's own choice.
    // Month 4 may be marked only where the stored event reaches it, which is so in one case of the
    // five.
    const QString doctored =
        QString::number(number("select mi_Key from _WMainInf where mi_Month = 4 and mi_FixKey = ?", {DbValue(ownFix)}));
    const struct {
      const char* what;
      int kind;
      // Takes the key because the event is created anew for each case, after this table has been
      // built.
      std::function<TDeltaRow(int key)> row;
      const char* marks;
    } cases[] = {
        {"a plain event renumbered", kinds[0],
         [&](int key) {
           return modified(1, stored(kinds[0], key), {{cNum, 8}});
         },
         ""},
        {"a plain event moved from month 2 to month 3", kinds[0],
         [&](int key) {
           // The event is stored on 5 February and moves to 10 March. Only month 2, the stored
           // one, is expected, though month 3 has a salary too.
           return modified(1, stored(kinds[0], key), {{cEffDate, wtrDay(3, 10)}});
         },
         "2"},
        {"a plain event deleted", kinds[0], [&](int key) { return deleted(1, stored(kinds[0], key)); }, "2"},
        {"a contract event moved", kinds[1],
         [&](int key) {
           // A contract event counts from its month on, so from February it touches the salaries
           // of months 2, 3 and 4. Month 1, where it moves to, isn't marked.
           return modified(1, stored(kinds[1], key), {{cEffDate, wtrDay(1, 10)}});
         },
         "2,3,4"},
        {"a contract event deleted before the next", kinds[1],
         [&](int key) {
           // The second contract event of 1 April ends the reach of the first, which leaves months
           // 2 and 3. It is inserted while the row is being built, so it is in place before the
           // delete is sent.
           event(kinds[1], ownFix, 1, 2, wtrDay(4, 1), false, c.UserNum);
           return deleted(1, stored(kinds[1], key));
         },
         "2,3"},
    };
    for (const auto& w : cases) {
      // Marks and events are wiped between cases, as a mark left from one would show up in the
      // next.
      conn->execute("update _WMainInf set mi_NeedsBP = 0");
      for (int k : kinds)
        conn->execute(QStringLiteral("delete from %1").arg(table(k)));
      const int key = event(w.kind, ownFix, 1, 1, wtrDay(2, 5), false, c.UserNum);
      QStringList m;
      // A failed write ends the test here, because an empty list of marks after it would look like
      // a right answer for the renumbered event.
      ASSERT_EQ(write(c, w.kind, w.row(key), &m, doctored), 0) << w.what << m.join(QLatin1Char(' ')).toStdString();
      EXPECT_EQ(marked(), QString::fromLatin1(w.marks)) << w.what;
    }
  }
}

// The tests are written with TEST_P and run only once they are given parameters; this supplies the
// database backends.
VIVUR_DB_BACKENDS(WTransInfRulesTest);
