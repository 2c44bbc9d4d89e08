// Saving a discrepancy statement (request 149) on both backends, through the
// local broker and vivur-server's HTTP endpoint: the statement and the
// outstanding lines the client's two selections name, in the main currency
// and in another, and the refusals that leave nothing written, a selection
// that tries to write among them.
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "server/AccTreeProcs.h"
#include "server/DefinitionProviders.h"
#include "server/ReconSaver.h"
#include "server/RemoteRequests.h"
#include "server/VivURSrvDM.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

// One row of _ReconTranses as the tests expect it. The members are filled by position in the case
// tables, so their order matters. Amount is signed: a debit is positive, a credit negative. A
// credit of 20000 is expected as -20000.
struct TSaved {
  bool IsExt;
  int Num;
  QVariant RefNum;
  QString Desc;
  int64_t Amount;  // ten-thousandths

  // An absent reference number is an invalid QVariant on both sides, as savedLines turns a
  // database null into one.
  bool operator==(const TSaved& o) const {
    return IsExt == o.IsExt && Num == o.Num && RefNum == o.RefNum && Desc == o.Desc && Amount == o.Amount;
  }
};

// Lets a failed comparison of saved lines print readable rows instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const TSaved& s) {
  return os << (s.IsExt ? "ext " : "trans ") << s.Num << " ref " << s.RefNum.toString().toStdString() << " "
            << s.Desc.toStdString() << " " << s.Amount;
}

// Gives a quoted literal, since the selections travel as SQL text without parameters. Month and
// day are padded to two digits: 2024, 3, 1 becomes '2024-03-01 00:00:00.000'.
QString sqlDate(int y, int m, int d) { return QStringLiteral("'%1-%2-%3 00:00:00.000'").arg(y).arg(m, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0')); }

class ReconSaverTest : public ServerRequestsTest {
 protected:
  // The handlers are registered before the module is handed over, so no client can reach it
  // without them.
  std::unique_ptr<TServerModule> makeModule() override {
    auto m = std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
    RegisterRemoteRequests(*m);
    RegisterReconSaver(*m);
    return m;
  }
  // Builds from the top down, as each row needs the key of the one above: currency and accounts,
  // then the voucher and its lines, then the bank's statements and theirs. Each group holds rows
  // that a correct selection takes and rows that it must leave out.
  void SetUp() override {
    ServerRequestsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
    conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (2, 'usd')"));
    // The database gives out the key, so it is read back as the highest one. This holds only
    // directly after the insert, as for the voucher and the statements below.
    usd = number(QStringLiteral("select max(cu_Num) from _CurrUnits"));
    const int group = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
    bank = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", "bank"}});
    other = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_parentkey", group}, {"acc_num", 2}, {"acc_name", "other"}});
    // Dated 1 March, before the 20 March limit of transSQL, so the date keeps none of its lines
    // out. Its number 7 is expected as the reference number of each saved voucher line.
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) values (7, 7, ?, 1, 1)"),
                  {DbValue::fromDateTime(EncodeDate(2024, 3, 1))});
    const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
    // Bank lines: two outstanding in kind 2 (bit 4), one cleared there, one
    // after the statement's date; a line of another account.
    struct {
      int Acc;
      // Raw currency in ten-thousandths: 50000 is an amount of 5.
      int64_t Deb, Cre;
      // A bit mask with one bit for each clearing kind. Kind 2 is tested with 4, so the line
      // marked 1 is cleared only in another kind and still counts as outstanding, while the one
      // marked 4 does not.
      int Marks;
      const char* Desc;
      // Two different numbers, so a test can tell which one was saved: the first line gives 11
      // when FNI is 0 and 21 when it is 2.
      int DueNum, OtherNum;
      // Adds the dollar unit and a raw amount of 5000 to the line. The dollar statement saves that
      // amount, not the 50000 of the debit.
      bool Curr;
    } lines[] = {{bank, 50000, 0, 0, "cheque in", 11, 21, true},
                 {bank, 0, 20000, 1, "cheque out", 12, 22, false},
                 {bank, 0, 30000, 4, "cleared", 13, 23, false},
                 {other, 90000, 0, 0, "elsewhere", 14, 24, false}};
    int order = 0;
    for (const auto& l : lines)
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre, tr_Desc, tr_CheckMarks, "
                                   "tr_DueNum, tr_DueDate, tr_OtherNum, tr_Curr, tr_CurrAmount) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {DbValue(art), DbValue(l.Acc), DbValue(++order), DbValue(Currency::fromRaw(l.Deb)), DbValue(Currency::fromRaw(l.Cre)),
                     DbValue(QString::fromLatin1(l.Desc)), DbValue(l.Marks), DbValue(l.DueNum),
                     DbValue::fromDateTime(EncodeDate(2024, 2, 20)), DbValue(l.OtherNum), l.Curr ? DbValue(usd) : DbValue(),
                     l.Curr ? DbValue(Currency::fromRaw(5000)) : DbValue()});
    // eb_CurrUnit is left null, which marks a statement in the main currency for the selections
    // below.
    conn->execute(QStringLiteral("insert into _ExtBatches (eb_AccKey, eb_StDate, eb_EndDate, eb_Num) values (?, ?, ?, 1)"),
                  {DbValue(bank), DbValue::fromDateTime(EncodeDate(2024, 3, 1)), DbValue::fromDateTime(EncodeDate(2024, 3, 31))});
    const int batch = number(QStringLiteral("select max(eb_Key) from _ExtBatches"));
    struct {
      int Num;
      int Day;
      int64_t Deb, Cre;
      bool Checked;
    } ext[] = {{901, 5, 0, 70000, false}, {902, 6, 20000, 0, true}, {903, 28, 10000, 0, false}};
    // Of these only 901 is outstanding up to 10 March: 902 is checked and 903 is dated the 28th.
    // The reference number is the number plus 1000, so 901 is saved with 1901.
    for (const auto& e : ext)
      conn->execute(QStringLiteral("insert into _ExtTranses (etr_BatchKey, etr_OrderNum, etr_Num, etr_RefNum, etr_Date, etr_Deb, "
                                   "etr_Cre, etr_Desc, etr_Checked) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {DbValue(batch), DbValue(e.Num), DbValue(e.Num), DbValue(e.Num + 1000),
                     DbValue::fromDateTime(EncodeDate(2024, 3, e.Day)), DbValue(Currency::fromRaw(e.Deb)),
                     DbValue(Currency::fromRaw(e.Cre)), DbValue(QStringLiteral("bank %1").arg(e.Num)), DbValue(e.Checked)});
    // A statement of the bank account in dollars with one outstanding line.
    conn->execute(QStringLiteral("insert into _ExtBatches (eb_AccKey, eb_CurrUnit, eb_StDate, eb_EndDate, eb_Num) values (?, ?, ?, ?, 3)"),
                  {DbValue(bank), DbValue(usd), DbValue::fromDateTime(EncodeDate(2024, 3, 1)),
                   DbValue::fromDateTime(EncodeDate(2024, 3, 31))});
    // Dated 8 March and unchecked, so it meets every condition but the currency: only a dollar
    // selection may bring it in, as -7000.
    conn->execute(QStringLiteral("insert into _ExtTranses (etr_BatchKey, etr_OrderNum, etr_Num, etr_RefNum, etr_Date, etr_Deb, "
                                 "etr_Cre, etr_Desc, etr_Checked) values (?, 1, 904, 1904, ?, 0, ?, 'bank 904', 0)"),
                  {DbValue(number(QStringLiteral("select max(eb_Key) from _ExtBatches"))),
                   DbValue::fromDateTime(EncodeDate(2024, 3, 8)), DbValue(Currency::fromRaw(7000))});
    // A statement of the other account with one outstanding line.
    conn->execute(QStringLiteral("insert into _ExtBatches (eb_AccKey, eb_StDate, eb_EndDate, eb_Num) values (?, ?, ?, 2)"),
                  {DbValue(other), DbValue::fromDateTime(EncodeDate(2024, 3, 1)), DbValue::fromDateTime(EncodeDate(2024, 3, 31))});
    // Unchecked and within the dates, but of the other account: it turns up only when a selection
    // drops the account condition.
    conn->execute(QStringLiteral("insert into _ExtTranses (etr_BatchKey, etr_OrderNum, etr_Num, etr_Date, etr_Deb, etr_Cre, "
                                 "etr_Checked) values (?, 1, 950, ?, ?, 0, 0)"),
                  {DbValue(number(QStringLiteral("select max(eb_Key) from _ExtBatches"))),
                   DbValue::fromDateTime(EncodeDate(2024, 3, 7)), DbValue(Currency::fromRaw(30000))});
  }
  // The request as the save dialog sends it for the bank account in kind 2
  // up to the 20th of March, the statement lines up to the 10th.
  std::vector<std::pair<const char*, QVariant>> statement(std::vector<std::pair<const char*, QVariant>> more = {}) const {
    // The balances are sent as text and the dates as day numbers. Rem "1.5" is expected back as
    // raw 15000, XRem "-4" as -40000.
    std::vector<std::pair<const char*, QVariant>> a = {
        {"AccKey", bank},
        {"MainCurr", 1},
        {"BitNum", 2},
        {"SQL", transSQL()},
        {"XSQL", extSQL(QStringLiteral("eb_CurrUnit is null"))},
        {"FNI", 0},
        {"Date", double(EncodeDate(2024, 3, 20))},
        {"XDate", double(EncodeDate(2024, 3, 10))},
        {"Desc", QStringLiteral("March")},
        {"BalRem", QStringLiteral("1")},
        {"Rem", QStringLiteral("1.5")},
        {"XRem", QStringLiteral("-4")},
        {"URem", QStringLiteral("3")},
        {"UXRem", QStringLiteral("-7")},
        {"Note", QStringLiteral("note")}};
    // Each entry changes the defaults by name: an invalid value removes the argument, a known name
    // gets the new value, an unknown one is appended. {"MainCurr", QVariant()} so sends no
    // MainCurr at all, not an empty one.
    for (const auto& [name, value] : more) {
      // The names are plain char pointers, so == would compare addresses and could miss an equal
      // name.
      auto it = std::find_if(a.begin(), a.end(), [&](const auto& p) { return strcmp(p.first, name) == 0; });
      // Asks isValid and not isNull, because an empty QString is still a valid value: the case of
      // empty statement lines has to send XSQL as an empty text, not leave it out.
      if (!value.isValid()) {
        if (it != a.end())
          a.erase(it);
      }
      else if (it != a.end())
        it->second = value;
      else
        a.emplace_back(name, value);
    }
    return a;
  }
  // The uncleared statement lines of the bank account up to the 10th of
  // March in the statements of the currency.
  QString extSQL(const QString& currency) const {
    // Begins at "from" because that is the form the request takes; a text with columns before it
    // is refused, as the "no from" case shows. The currency condition is put in brackets as it
    // stands.
    return QStringLiteral("from _ExtTranses inner join _ExtBatches on etr_BatchKey = eb_Key where (etr_Date <= %1) AND "
                          "(eb_AccKey = %2) AND (%3) AND etr_Checked = 0")
        .arg(sqlDate(2024, 3, 10))
        .arg(bank)
        .arg(currency);
  }
  // The uncleared voucher lines of the bank account up to the 20th of March.
  QString transSQL(const QString& more = QString()) const {
    // The added condition is set directly behind the account's bracket, so it has to bring its own
    // leading " AND ". The 4 is the bit of clearing kind 2, the BitNum that statement() sends.
    return QStringLiteral("from zsf_TransesBySW(1) inner join _Arts on (tr_EffArtKey = art_Key) where (art_Date <= %1) "
                          "AND (tr_AccKey = %2)%3 AND tr_CheckMarks & 4 = 0")
        .arg(sqlDate(2024, 3, 20))
        .arg(bank)
        .arg(more);
  }
  // Ordered by key, so the rows come in the order they were written: the expected lists have the
  // voucher lines first and the bank's lines after them.
  std::vector<TSaved> savedLines(int recon) {
    std::vector<TSaved> out;
    auto cur = conn->query(QStringLiteral("select rtr_IsExt, rtr_Num, rtr_RefNum, rtr_Desc, rtr_Amount from _ReconTranses "
                                          "where rtr_ReconKey = ? order by rtr_Key"),
                           {DbValue(recon)});
    while (cur->next())
      out.push_back({cur->value(0).toInt() != 0, cur->value(1).toInt(), cur->isNull(2) ? QVariant() : QVariant(cur->value(2).toInt()),
                     cur->value(3).toString(), cur->value(4).toCurrency().raw()});
    return out;
  }
  // The table name becomes part of the SQL text, so pass only names fixed in the test.
  int count(const char* table) { return number(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(table))); }

  // Keys given out by the database and filled in by SetUp. The selections paste them in as
  // numbers, so statement(), extSQL() and transSQL() give useful text only after it.
  int usd = 0, bank = 0, other = 0;
};

TEST_P(ReconSaverTest, TheStatementKeepsItsOutstandingLines) {
  struct Case {
    const char* Name;
    std::vector<std::pair<const char*, QVariant>> More;
    // In the main currency: the two voucher lines without bit 4, under their due numbers, and 901.
    // In dollars: "cheque in", the only voucher line with a currency, under its other number, and
    // 904.
    std::vector<TSaved> Lines;
    // Invalid stands for a null rc_CurrUnit, that is, a statement in the main currency.
    QVariant CurrUnit;
  } cases[] = {
      {"main currency, due numbers",
       {},
       {{false, 11, 7, "cheque in", 50000}, {false, 12, 7, "cheque out", -20000}, {true, 901, 1901, "bank 901", -70000}},
       QVariant()},
      {"other currency, referral numbers",
       {{"MainCurr", QVariant()}, {"CurrUnit", usd}, {"FNI", 2}, {"SQL", transSQL(QStringLiteral(" AND (tr_Curr = %1)").arg(usd))},
        {"XSQL", extSQL(QStringLiteral("eb_CurrUnit = %1").arg(usd))}},
       {{false, 21, 7, "cheque in", 5000}, {true, 904, 1904, "bank 904", -7000}},
       usd},
  };
  // Every client saves every case into the same database, so statements pile up and each round has
  // to look only at the newest one.
  for (const Client& c : clients)
    for (const Case& k : cases) {
      const Reply r = request(c, 149, statement(k.More));
      // Must stop the test: after a refusal the highest key would be that of the statement before,
      // and the checks below would judge the wrong row.
      ASSERT_EQ(r.ErrNo, 0) << c.Name << " " << k.Name << ": " << r.ErrStr.toStdString();
      const int key = number(QStringLiteral("select max(rc_Key) from _Recons"));
      auto head = conn->query(QStringLiteral("select rc_Date, tc_ExtDate, rc_Desc, rc_AccKey, rc_DetKey, rc_BitNum, rc_Rem, rc_ExtRem, "
                                             "rc_CurrUnit, rc_BalRem, rc_StatusStr from _Recons where rc_Key = ?"),
                              {DbValue(key)});
      ASSERT_TRUE(head->next());
      EXPECT_EQ(head->value(0).toDateTime(), EncodeDate(2024, 3, 20)) << k.Name;
      EXPECT_EQ(head->value(1).toDateTime(), EncodeDate(2024, 3, 10)) << k.Name;
      EXPECT_EQ(head->value(2).toString(), QStringLiteral("March"));
      EXPECT_EQ(head->value(3).toInt(), bank);
      // The request carries no DetKey, so the column has to stay null and not become 0.
      EXPECT_TRUE(head->isNull(4));
      EXPECT_EQ(head->value(5).toInt(), 2);
      EXPECT_EQ(head->value(6).toCurrency().raw(), 15000);
      EXPECT_EQ(head->value(7).toCurrency().raw(), -40000);
      EXPECT_EQ(head->isNull(8) ? QVariant() : QVariant(head->value(8).toInt()), k.CurrUnit) << k.Name;
      EXPECT_EQ(head->value(9).toInt(), 1);
      EXPECT_EQ(head->value(10).toString(), QStringLiteral("note"));
      // Compares the whole list, so a line too many, such as the cleared or the late one, fails as
      // surely as a missing one.
      EXPECT_EQ(savedLines(key), k.Lines) << c.Name << " " << k.Name;
    }
}

TEST_P(ReconSaverTest, RefusalsLeaveNothingWritten) {
  // Taken before the first request, as SetUp has already filled some of these tables; the checks
  // compare with these numbers and not with zero.
  const int recons = count("_Recons"), lines = count("_ReconTranses"), transes = count("_Transes"), arts = count("_Arts");
  // The messages name the argument at fault, so comparing the full text shows that the intended
  // check refused the case and not some other one.
  const QString badSQL = FormatV(QString::fromLatin1(SReconBadSelection), QStringLiteral("SQL"));
  const QString badXSQL = FormatV(QString::fromLatin1(SReconBadSelection), QStringLiteral("XSQL"));
  const auto badValue = [](const char* name) { return FormatV(QString::fromLatin1(SReconBadValue), QString::fromLatin1(name)); };
  const auto foreign = [](const char* name) { return FormatV(QString::fromLatin1(SReconForeignLine), QString::fromLatin1(name)); };
  struct Case {
    const char* Name;
    std::vector<std::pair<const char*, QVariant>> More;
    QString Error;  // empty: the database's own message
  } cases[] = {
      {"a second statement", {{"SQL", QStringLiteral("from _Transes where 1 = 1; delete from _Arts")}}, badSQL},
      {"a write in the statement lines", {{"XSQL", QStringLiteral("from _ExtTranses; update _Transes set tr_Deb = 0")}}, badXSQL},
      {"no from", {{"SQL", QStringLiteral("tr_Key from _Transes")}}, badSQL},
      {"empty statement lines", {{"XSQL", QString()}}, badXSQL},
      {"a line comment", {{"SQL", QStringLiteral("from _Transes where 1 = 1 --")}}, badSQL},
      {"a row source of another shape", {{"SQL", QStringLiteral("from zsf_TransesBySW(tr_Key) inner join _Arts on 1 = 1")}}, badSQL},
      {"an unknown column", {{"SQL", QStringLiteral("from _Transes where no_such_column = 1")}}, QString()},
      {"clearing kind 8", {{"BitNum", 8}}, badValue("BitNum")},
      {"saving kind 3", {{"BalRem", QStringLiteral("3")}}, badValue("BalRem")},
      {"number kind 3", {{"FNI", 3}}, badValue("FNI")},
      {"no currency", {{"MainCurr", QVariant()}}, badValue("CurrUnit")},
      {"no account", {{"AccKey", QVariant()}}, badValue("AccKey")},
      {"no date", {{"Date", QVariant()}}, QString::fromUtf8(SReconNoDate)},
      {"no statement date", {{"XDate", QVariant()}}, QString::fromUtf8(SReconNoExtDate)},
      {"a long note", {{"Note", QString(256, QLatin1Char('n'))}}, badValue("Note")},
      {"an unknown account", {{"AccKey", 999999}}, QString()},
      // Each line is judged by the statement it would be saved under.
      {"voucher lines of every account",
       {{"SQL", QStringLiteral("from zsf_TransesBySW(1) inner join _Arts on (tr_EffArtKey = art_Key) where (art_Date <= %1)")
                    .arg(sqlDate(2024, 3, 20))}},
       foreign("SQL")},
      {"voucher lines of another currency", {{"MainCurr", QVariant()}, {"CurrUnit", usd}}, foreign("SQL")},
      {"voucher lines without the detail", {{"DetKey", bank}}, foreign("SQL")},
      {"statement lines of the main currency's statements",
       {{"MainCurr", QVariant()}, {"CurrUnit", usd}, {"SQL", transSQL(QStringLiteral(" AND (tr_Curr = %1)").arg(usd))}},
       foreign("XSQL")},
      {"statement lines of every account",
       {{"XSQL", QStringLiteral("from _ExtTranses inner join _ExtBatches on etr_BatchKey = eb_Key where etr_Checked = 0")}},
       foreign("XSQL")},
  };
  for (const Client& c : clients)
    for (const Case& k : cases) {
      const Reply r = request(c, 149, statement(k.More));
      // Does not stop the test, so one wrongly accepted case still lets the others run.
      EXPECT_NE(r.ErrNo, 0) << c.Name << " " << k.Name;
      if (!k.Error.isEmpty()) {
        EXPECT_EQ(r.ErrStr, k.Error) << c.Name << " " << k.Name;
      }
      // Checked after each case, so a statement whose head was written before one of its lines was
      // refused shows up under the name of that case.
      EXPECT_EQ(count("_Recons"), recons) << c.Name << " " << k.Name;
      EXPECT_EQ(count("_ReconTranses"), lines) << c.Name << " " << k.Name;
    }
  EXPECT_EQ(count("_Transes"), transes);
  EXPECT_EQ(count("_Arts"), arts);
  // The row count alone would not notice the update in the second case. With tr_Deb set to 0,
  // "cheque in" would have neither debit nor credit and be counted here.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_Deb = 0 and tr_Cre = 0")), 0);

  // Without the reconciliation workspace's facility nothing is saved (the
  // clerk is no administrator: his grants are all he has).
  withdraw(287);
  // The unchanged request, which the test before this one saves without error, so only the
  // withdrawn facility can be the reason for the refusal.
  const Reply r = request(clients[1], 149, statement());
  EXPECT_EQ(r.ErrStr, QString::fromUtf8(SAccessLevelError));
  EXPECT_EQ(count("_Recons"), recons);
}

VIVUR_DB_BACKENDS(ReconSaverTest);

}  // namespace
