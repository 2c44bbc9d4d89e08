// What reconciliation and clearing write of voucher lines, and the deletion
// of a statement's lines (request 144), on both backends, in process and
// over vivur-server: a doctored delta changes only a line's clearing marks,
// reference phrase and numbers, a number only under a voucher its writer
// may change; the deletion takes the lines its conditions name and nothing
// of a statement the caller may not touch.
#include "client/tests/recon/ReconServerFixture.h"
#include "server/tests/DeltaRows.h"

namespace {

// The columns of the lines' doctored delta, in order.
const std::vector<TApplyColumn> kTransColumns = {
    {"tr_Key", TFieldType::ftInteger, dftInteger},      {"tr_CheckMarks", TFieldType::ftInteger, dftInteger},
    {"tr_CheckRef", TFieldType::ftString, dftString},   {"tr_DueNum", TFieldType::ftInteger, dftInteger},
    {"tr_OtherNum", TFieldType::ftInteger, dftInteger}, {"tr_Deb", TFieldType::ftCurrency, dftCurrency},
    {"tr_AccKey", TFieldType::ftInteger, dftInteger},   {"tr_Desc", TFieldType::ftString, dftString},
};
// These names index kTransColumns and the rows built in its order, so both lists must be changed
// together: a column inserted in the middle of one alone would make tDeb, now 5, point at another
// value.
enum { tKey, tMarks, tRef, tDue, tOther, tDeb, tAcc, tDesc };

// The raw count is in ten-thousandths, so 15000000 is 1,500 and 10000 is 1.
QVariant money(int64_t raw) { return QVariant::fromValue(Currency::fromRaw(raw)); }

// voucherLine() writes straight through conn, past the definitions under test; change() and
// apply() send a delta through them, and shown() reads back what the table then holds. Comparing
// shown() before and after a delta tells whether a refusal really left the row alone.
class ReconLineWrites : public ReconServerTest {
 protected:
  void SetUp() override {
    ReconServerTest::SetUp();
    // A skip or a fatal failure in the base set-up returns from that function alone, so it is
    // asked about here before conn is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(
        QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (1, '1', 1, "
                       "'bank'), (2, '2', 1, 'cash')"));
    // The lowest and highest keys pick the two accounts just inserted. The lines go on acc, and
    // other is a real account to move them to, so a refused change of account is not the refusal
    // of a key that does not exist.
    acc = number(QStringLiteral("select min(acc_Key) from _Accs"));
    other = number(QStringLiteral("select max(acc_Key) from _Accs"));
  }
  // A voucher of May (2024 unless told) with one line of 1,500 on the bank; the line's key.
  int voucherLine(int state, int dept = kUserDept, int day = 10, int year = 2024) {
    // arts rises before it is used, so the vouchers of one test get art_Num 1, 2, 3 and so on,
    // while art_NumInDept stays 1.
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                                 "values (?, 1, ?, ?, ?)"),
                  {DbValue(++arts), DbValue::fromDateTime(EncodeDate(year, 5, day)), DbValue(dept), DbValue(state)});
    const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
    // The amount is bound to no parameter: 15000000 is already the raw value that storedLine()
    // returns as currency and shown() prints as it stands.
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_EffArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, "
                                 "tr_DueNum, tr_CheckMarks, tr_Desc) values (?, ?, 1, ?, 15000000, 0, 4, 0, 'd')"),
                  {DbValue(art), DbValue(art), DbValue(acc)});
    return number(QStringLiteral("select max(tr_Key) from _Transes"));
  }
  std::vector<QVariant> storedLine(int key) { return storedRow("_Transes", key, kTransColumns); }
  // The line as stored, "|"-joined (the amount in ten-thousandths).
  QString shown(int key) {
    // The loop below reads by position up to the size of kTransColumns, so this list must name the
    // same columns in the same order.
    auto cur = conn->query(QStringLiteral("select tr_Key, tr_CheckMarks, tr_CheckRef, tr_DueNum, tr_OtherNum, tr_Deb, "
                                          "tr_AccKey, tr_Desc from _Transes where tr_Key = ?"),
                           {DbValue(key)});
    QStringList out;
    // A null column becomes an empty part, so null and an empty text look the same here; a key
    // without a row gives an empty string.
    if (cur->next())
      for (int i = 0; i < int(kTransColumns.size()); ++i)
        out << (cur->value(i).isNull() ? QString() : cur->value(i).toString());
    return out.join(QLatin1Char('|'));
  }
  QStringList apply(int ddId, const std::vector<TDeltaRow>& rows) {
    // 147 goes to TransesDS and any other number to CLRTransesDS, which the tests use for 449. A
    // third definition would need its own branch.
    return ApplyThroughDefinition(*app, ddId,
                                  ddId == 147 ? QStringLiteral("TransesDS") : QStringLiteral("CLRTransesDS"),
                                  QStringLiteral("_Transes"), KeyedApplyFields(kTransColumns), rows);
  }
  QStringList change(int ddId, int key, const std::vector<std::pair<int, QVariant>>& changes) {
    // The old values are read from the table at the time of the call, so the delta agrees with the
    // stored row and a refusal comes from the change it carries.
    return apply(ddId, {modified(1, storedLine(key), changes)});
  }
  int acc = 0, other = 0, arts = 0;
};

// Each way a delta of the lines under reconciliation may go: the clearing
// columns pass, anything else of the line is refused and leaves it as it
// was, whoever the voucher is.
TEST_P(ReconLineWrites, OnlyTheClearingColumnsOfALineChange) {
  // The lines differ in one circumstance each from the draft of 10 May 2024 or its state: the
  // state, a day before the locked date, the department or the year. Each one is the subject of
  // the cases that depend on it.
  const int draft = voucherLine(0);
  const int verified = voucherLine(2);
  const int locked = voucherLine(1, kUserDept, 3);
  const int otherDept = voucherLine(1, 2);
  const int lastYear = voucherLine(1, kUserDept, 10, 2023);
  // The locked date of 5 May falls between the line of 3 May and those of 10 May 2024, so of the
  // vouchers of that year only the one called locked lies before it.
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"),
                {DbValue::fromDateTime(EncodeDate(2024, 5, 5))});
  const struct {
    const char* what;
    int line;
    // Pairs of a column index and its new value; the columns not named keep their stored values in
    // the delta.
    std::vector<std::pair<int, QVariant>> changes;
    std::initializer_list<int> without;
    bool allowed;
  } cases[] = {
      {"marks and reference phrase", draft, {{tMarks, 1}, {tRef, QStringLiteral("12/7")}}, {}, true},
      {"a number of a draft", draft, {{tDue, 15}, {tOther, 3}}, {}, true},
      {"a number sent unchanged beside a mark", verified, {{tMarks, 2}, {tDeb, money(15000000)}}, {}, true},
      {"the marks of a verified voucher", verified, {{tMarks, 1}}, {}, true},
      {"the amount", draft, {{tDeb, money(99990000)}}, {}, false},
      {"the amount beside a mark", draft, {{tMarks, 3}, {tDeb, money(10000)}}, {}, false},
      {"the account", draft, {{tAcc, other}}, {}, false},
      {"the description", draft, {{tDesc, QStringLiteral("x")}}, {}, false},
      {"a number of a verified voucher", verified, {{tDue, 15}}, {}, false},
      {"a number before the locked date", locked, {{tOther, 8}}, {}, false},
      {"another fiscal year's line", lastYear, {{tMarks, 1}}, {215, 217}, false},
      {"without the reconciliation", draft, {{tMarks, 1}}, {287}, false},
      {"another department's line without reading it", otherDept, {{tMarks, 1}}, {216}, false},
      {"another department's number without editing it", otherDept, {{tDue, 15}}, {128}, false},
      {"another department's marks without editing it", otherDept, {{tMarks, 1}}, {128}, true},
  };
  for (const auto& c : cases) {
    // Called in every pass, with an empty list too, so that what one case took away does not
    // decide the next.
    withoutFacilities(c.without);
    // Every line goes back to known values before the snapshot below. Without this a case could
    // send a mark already stored by an earlier one, and an accepted write would show no
    // difference. The amount, account and description are not reset, since no case may change
    // them.
    conn->execute(
        QStringLiteral("update _Transes set tr_CheckMarks = 0, tr_CheckRef = null, tr_DueNum = 4, "
                       "tr_OtherNum = null"));
    const QString before = shown(c.line);
    const QStringList r = change(147, c.line, c.changes);
    // An empty list of errors means the delta was accepted.
    EXPECT_EQ(r.isEmpty(), c.allowed) << c.what << ": " << r.join(QLatin1Char(' ')).toStdString();
    // The answer alone is not enough: a refused delta must leave the row equal to its snapshot,
    // and an accepted one must have changed it. The case that resends the amount of 15000000 still
    // differs, because its mark goes from 0 to 2.
    if (!c.allowed)
      EXPECT_EQ(shown(c.line), before) << c.what;
    else
      EXPECT_NE(shown(c.line), before) << c.what;
  }
  // With all facilities back, the two refusals below come from the kind of row sent and not from a
  // missing right.
  withoutFacilities({});
  // Never a new line nor a deletion through the reconciliation.
  const int lines = number(QStringLiteral("select count(*) from _Transes"));
  EXPECT_FALSE(apply(147, {deleted(1, storedLine(draft))}).isEmpty());
  // The values follow kTransColumns, with a null key for the new line and an amount of 1.
  EXPECT_FALSE(
      apply(147, {inserted(1, {QVariant(), 0, QVariant(), 1, QVariant(), money(10000), acc, QVariant()})}).isEmpty());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes")), lines);
  // The stored values are what was sent.
  EXPECT_EQ(change(147, draft, {{tMarks, 5}, {tRef, QStringLiteral("3/1")}, {tDue, 15}}), QStringList());
  // The fifth part is empty because the last pass of the loop set tr_OtherNum to null and this
  // delta does not send it. The amount, account and description are still those voucherLine()
  // stored.
  EXPECT_EQ(shown(draft), QStringLiteral("%1|5|3/1|15||15000000|%2|d").arg(draft).arg(acc));
}

// Full use of accounting or of receipts and payments writes the lines under
// reconciliation; the clearing worksheet's lines need receipts and
// payments and the worksheet's own facilities.
TEST_P(ReconLineWrites, TheLevelsAndFacilitiesOfEachDefinition) {
  const int line = voucherLine(1);
  // For 147 a level of 3 on either side is enough, so 3 with 2 and 2 with 3 pass while 2 with 2
  // does not. For 449 the 3 must be the second level, and losing either 1124 or 1125 is enough to
  // refuse.
  const struct {
    int ddId;
    int accounting, receipts;
    std::initializer_list<int> without;
    bool allowed;
  } cases[] = {
      {147, 3, 2, {}, true},  {147, 2, 3, {}, true},      {147, 2, 2, {}, false},     {449, 2, 3, {}, true},
      {449, 3, 2, {}, false}, {449, 2, 3, {1125}, false}, {449, 2, 3, {1124}, false},
  };
  int mark = 0;
  for (const auto& c : cases) {
    setLevels(c.accounting, c.receipts);
    withoutFacilities(c.without);
    // The mark rises in refused cases too, so it is new to the line each time. In the third case 3
    // is sent and refused, the line keeps 2, and the comparison below is false as expected; a
    // repeated mark would look as if it had been written.
    ++mark;
    const QStringList r = change(c.ddId, line, {{tMarks, mark}, {tDue, 20 + mark}});
    EXPECT_EQ(r.isEmpty(), c.allowed) << c.ddId << " " << c.accounting << c.receipts << " "
                                      << r.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(number(QStringLiteral("select tr_CheckMarks from _Transes where tr_Key = ?"), {DbValue(line)}) == mark,
              c.allowed)
        << c.ddId;
    // The number travels in the same delta as the mark: the first case stores mark 1 and number
    // 21, the fourth mark 4 and number 24.
    if (c.allowed)
      EXPECT_EQ(number(QStringLiteral("select tr_DueNum from _Transes where tr_Key = ?"), {DbValue(line)}), 20 + mark);
  }
  // Both levels are full and no facility is missing, so the amount is refused for being the
  // amount.
  setLevels(3, 3);
  withoutFacilities({});
  EXPECT_FALSE(change(449, line, {{tDeb, money(1)}}).isEmpty()) << "the worksheet's amount";
}

VIVUR_ACC_ROADS(ReconLineWrites);

// The lines of one statement deleted by the conditions of request 144.
class ExtTransesDelete : public ReconLineWrites {
 protected:
  void SetUp() override {
    ReconLineWrites::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The two statements meet without sharing a day, 1 to 10 and 11 to 20 May, because ranges of
    // one account that share a day are refused.
    conn->execute(
        QStringLiteral("insert into _ExtBatches (eb_AccKey, eb_StDate, eb_EndDate, eb_Num) values (?, ?, ?, "
                       "1), (?, ?, ?, 2)"),
        {DbValue(acc), DbValue::fromDateTime(EncodeDate(2024, 5, 1)), DbValue::fromDateTime(EncodeDate(2024, 5, 10)),
         DbValue(acc), DbValue::fromDateTime(EncodeDate(2024, 5, 11)), DbValue::fromDateTime(EncodeDate(2024, 5, 20))});
    batch = number(QStringLiteral("select min(eb_Key) from _ExtBatches"));
    neighbour = number(QStringLiteral("select max(eb_Key) from _ExtBatches"));
  }
  // Lines on days 1 to 6: odd days debit, even days credit; days 2 and 3
  // cleared; the neighbour statement's one line, cleared.
  void fill() {
    // A case uses up lines, so the table is emptied and filled anew. The delete has no condition
    // and takes the neighbour's line as well, which is then put back.
    conn->execute(QStringLiteral("delete from _ExtTranses"));
    // The day is also the line's number, which lets days() list the days from etr_Num. Day 3, for
    // example, is a debit of 1 and cleared, day 2 a credit of 1 and cleared, day 4 a credit and
    // not cleared.
    for (int d = 1; d <= 6; ++d)
      conn->execute(QStringLiteral("insert into _ExtTranses (etr_BatchKey, etr_OrderNum, etr_Num, etr_Date, etr_Deb, "
                                   "etr_Cre, etr_Checked) values (?, ?, ?, ?, ?, ?, ?)"),
                    {DbValue(batch), DbValue(d), DbValue(d), DbValue::fromDateTime(EncodeDate(2024, 5, d)),
                     DbValue(int64_t(d % 2 ? 10000 : 0)), DbValue(int64_t(d % 2 ? 0 : 10000)),
                     DbValue(d == 2 || d == 3 ? 1 : 0)});
    // This line is a cleared debit, so conditions on clearing or debit would match it too; it
    // survives them only if the deletion keeps to the statement asked for.
    conn->execute(QStringLiteral("insert into _ExtTranses (etr_BatchKey, etr_OrderNum, etr_Num, etr_Date, etr_Deb, "
                                 "etr_Cre, etr_Checked) values (?, 1, 9, ?, 10000, 0, 1)"),
                  {DbValue(neighbour), DbValue::fromDateTime(EncodeDate(2024, 5, 12))});
  }
  // The days of the statement's lines left, in order.
  QString days() {
    QStringList out;
    auto cur = conn->query(QStringLiteral("select etr_Num from _ExtTranses where etr_BatchKey = ? order by etr_Num"),
                           {DbValue(batch)});
    while (cur->next())
      out << cur->value(0).toString();
    return out.join(QLatin1Char(','));
  }
  int neighbourLines() {
    return number(QStringLiteral("select count(*) from _ExtTranses where etr_BatchKey = ?"), {DbValue(neighbour)});
  }
  QString refusal(const std::function<void()>& call) {
    // The message of the refusal, or an empty string when the call goes through. An exception of a
    // type not derived from Exception is not caught and fails the test.
    try {
      call();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  int batch = 0, neighbour = 0;
};

TEST_P(ExtTransesDelete, TheConditionsNameTheLinesDeleted) {
  // A date of 0 leaves that end of the range open.
  const TDateTime none = 0;
  const auto day = [](int d) { return EncodeDate(2024, 5, d); };
  const struct {
    const char* what;
    bool checkedOnly;
    int amountKind;
    TDateTime start, end;
    // Both dates count as inside the range: days 2 to 4 leave 1, 5 and 6. In the last case days 1
    // to 3 qualify by date, 1 and 3 of them are debits and only 3 is cleared, so 1, 2, 4, 5 and 6
    // stay.
    const char* left;
  } cases[] = {
      {"every line", false, 0, none, none, ""},
      {"up to an end date only", false, 0, none, day(3), "4,5,6"},
      {"from a start date only", false, 0, day(5), none, "1,2,3,4"},
      {"within a range", false, 0, day(2), day(4), "1,5,6"},
      {"the cleared ones", true, 0, none, none, "1,4,5,6"},
      {"debit lines", false, 1, none, none, "2,4,6"},
      {"credit lines", false, 2, none, none, "1,3,5"},
      {"cleared debit lines up to a day", true, 1, none, day(3), "1,2,4,5,6"},
  };
  for (const auto& c : cases) {
    fill();
    app->DeleteExtBatchLines(batch, c.start, c.end, c.checkedOnly, c.amountKind);
    EXPECT_EQ(days(), QString::fromLatin1(c.left)) << c.what;
    EXPECT_EQ(neighbourLines(), 1) << c.what << ": another statement's line";
    EXPECT_EQ(number(QStringLiteral("select count(*) from _ExtBatches")), 2) << c.what << ": the statements stay";
  }
}

TEST_P(ExtTransesDelete, ACallerWithoutTheRightsOrAStatementDeletesNothing) {
  // One filling serves the whole test, since nothing may be deleted before its last call.
  fill();
  EXPECT_FALSE(refusal([&] { app->DeleteExtBatchLines(99999, 0, 0, false, 0); }).isEmpty()) << "an unknown statement";
  // A doctored kind of amount is no licence to delete every line.
  EXPECT_FALSE(refusal([&] {
                 // The request is built by hand to carry a kind of amount other than the 0, 1 and
                 // 2 used above. It names a real statement, so the key is not what gets it
                 // refused.
                 auto doc = app->CreateRequestDoc();
                 doc->documentElement().setAttribute(QStringLiteral("Key"), batch);
                 doc->documentElement().setAttribute(QStringLiteral("AmntCtrl"), 7);
                 app->SendRequest(144, *doc);
               }).isEmpty());
  EXPECT_EQ(days(), QStringLiteral("1,2,3,4,5,6"));
  withoutFacilities({287});
  EXPECT_FALSE(refusal([&] { app->DeleteExtBatchLines(batch, 0, 0, false, 0); }).isEmpty()) << "without 287";
  withoutFacilities({});
  setLevels(2, 2);
  EXPECT_FALSE(refusal([&] { app->DeleteExtBatchLines(batch, 0, 0, false, 0); }).isEmpty()) << "neither in full use";
  EXPECT_EQ(days(), QStringLiteral("1,2,3,4,5,6"));
  setLevels(2, 3);
  // The second level alone at 3 suffices. The end date of 1 May takes just the first line, which
  // shows that the same call works once the rights are there.
  EXPECT_EQ(refusal([&] { app->DeleteExtBatchLines(batch, 0, EncodeDate(2024, 5, 1), false, 0); }), QString());
  EXPECT_EQ(days(), QStringLiteral("2,3,4,5,6"));
}

// A parameterized suite needs its own instantiation; the one for ReconLineWrites does not extend
// to this class, and the tests of the base are not run again here.
VIVUR_ACC_ROADS(ExtTransesDelete);

}  // namespace
