// The server judges every write of a goods request with the caller's
// rights and the stored rows, whatever the client checked: a client of
// our own sends the request's header and lines straight to the dynamic
// provider under the request definition, in process and over
// vivur-server, on both backends.
#include "client/tests/DefinitionApply.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "platform/rtl/Currency.h"
#include "platform/testkit/QStringPrint.h"
#include "server/tests/DeltaRows.h"

#include <QRegularExpression>

namespace {

// Builds deltas of a goods request by hand, applies them as the caller, and checks both the
// refusals returned and the rows left in the tables. A test picks the caller's facilities, makes a
// row with newRequest, lineChange or a plain change or delete, passes it to apply, then reads the
// result with SQL over conn. Rows that must already exist are put in by storeRequest, which writes
// to the tables directly and so does not pass through the checks under test. Row values are
// positional, so the field lists, their enums, the row builders and the select lists must keep one
// common order.
const int kInt = dftInteger, kAll = pfInUpdate | pfInWhere;

// Two type codes stand side by side: the TFieldType goes into the delta's columns, the dft code
// into the definition's text. A field added here also needs its place in the enum below, in
// newRequest and in storedHeader's select.
const std::vector<TApplyField> kRequestHeader = {
    {"ipart_Key", TFieldType::ftInteger, dftInteger, kAll | pfInKey},
    {"ipart_InvPreArtKindKey", TFieldType::ftInteger, dftInteger, kAll},
    {"ipart_Series", TFieldType::ftInteger, dftInteger, kAll},
    {"ipart_Num", TFieldType::ftInteger, dftInteger, kAll},
    {"ipart_Date", TFieldType::ftDateTime, dftDateTime, kAll},
    {"ipart_Dept", TFieldType::ftInteger, dftInteger, kAll},
    {"ipart_Desc", TFieldType::ftWideString, dftWideString, kAll},
};
// hLines is 7, one past the last header field. It is the index of the nested lines column that
// apply appends after the seven header columns, and details are attached under it.
enum { hKey, hKind, hSeries, hNum, hDate, hDept, hDesc, hLines };

// The order is that of newLine's values and storedLine's select. iptr_InvPreArtKey is the link to
// the header: apply marks it with the master field, so a new line can leave it null.
const std::vector<TApplyField> kRequestLine = {
    {"iptr_Key", TFieldType::ftInteger, dftInteger, kAll | pfInKey},
    {"iptr_InvPreArtKey", TFieldType::ftInteger, dftInteger, kAll},
    {"iptr_TransKind", TFieldType::ftInteger, dftInteger, kAll},
    {"iptr_Order", TFieldType::ftInteger, dftInteger, kAll},
    {"iptr_MatKey", TFieldType::ftInteger, dftInteger, kAll},
    {"iptr_Amount", TFieldType::ftCurrency, dftCurrency, kAll},
    {"iptr_Inserter", TFieldType::ftInteger, dftInteger, kAll},
    {"iptr_Confirmed", TFieldType::ftBoolean, dftBoolean, kAll},
    {"iptr_Confirmer", TFieldType::ftInteger, dftInteger, kAll},
    {"iptr_Reserved", TFieldType::ftBoolean, dftBoolean, kAll},
    {"iptr_Modifier", TFieldType::ftInteger, dftInteger, kAll},
    {"iptr_Desc", TFieldType::ftWideString, dftWideString, kAll},
};
// Positions in kRequestLine. lineChange takes its changes as pairs of such a position and the new
// value.
enum { lKey, lSheet, lKind, lOrder, lMat, lAmount, lInserter, lConfirmed, lConfirmer, lReserved, lModifier, lDesc };

// The fixture holds one request kind, one goods item and two users: me, the caller, and other,
// whose number is used for forged stamps and for lines somebody else made.
class InvPreArtRights : public InvSheetServedTest {
 protected:
  // A skip or fatal failure in the base SetUp only returns from that function, so it is tested
  // here before conn and app are used.
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The keys are read back without a filter, which relies on this being the one row of its
    // table; the same holds for the goods row below.
    conn->execute(
        QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_TransKinds) values (7, 'k', 255)"));
    conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name) values ('01', 'm')"));
    kind = number(QStringLiteral("select ipak_Key from _InvPreArtKinds"));
    mat = number(QStringLiteral("select mat_Key from _Mats"));
    me = app->GetUserInf().Num;
    // The second user has to exist as a stored row, because his number is written as inserter and
    // confirmer of stored lines. He never logs in here.
    conn->execute(
        QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_Dept) values ('S-1-22-1-1', 'o', 0, 1)"));
    other = number(QStringLiteral("select u_Num from _Users where u_sid = 'S-1-22-1-1'"));
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }

  // The refusals of one apply of the request definition: the header with
  // its lines nested under it.
  QStringList apply(const TDeltaRow& header) {
    // Writes one FD element per field. The nested link field gets MasterFieldName, a key field
    // gets AutoGenerateValue, and the rest get no extra attribute. The link is tested first, and
    // only when nested is true.
    const auto fds = [](const std::vector<TApplyField>& fields, bool nested) {
      QString out;
      for (const TApplyField& f : fields)
        out += QStringLiteral("<FD FieldName=\"%1\" DataType=\"%2\" ProviderFlags=\"%3\"%4/>")
                   .arg(QString::fromLatin1(f.Name))
                   .arg(f.DataType)
                   .arg(f.Flags)
                   .arg(nested && QLatin1String(f.Name) == QLatin1String("iptr_InvPreArtKey")
                            ? QStringLiteral(" MasterFieldName=\"ipart_Key\"")
                        : (f.Flags & pfInKey) ? QStringLiteral(" AutoGenerateValue=\"1\"")
                                              : QString());
      return out;
    };
    // The lines' dataset sits inside the header's DSDS, and its DSName must equal the name of the
    // nested column added to the delta below.
    const QString def = QStringLiteral(
                            "<DD DDId=\"203\" UpdateMode=\"2\"><DSD IDX=\"0\" DSName=\"InvPreArtsDS\" "
                            "TableName=\"_InvPreArts\"><FDS>%1</FDS><DSDS><DSD IDX=\"1\" DSName=\"InvPreTransesDS\" "
                            "TableName=\"_InvPreTranses\"><FDS>%2</FDS></DSD></DSDS></DSD></DD>")
                            .arg(fds(kRequestHeader, false), fds(kRequestLine, true));
    // ApplyDeltaOf supplies the header columns. The lines column must be pushed after them, or
    // hLines would no longer point at it.
    TDelta delta = ApplyDeltaOf(kRequestHeader);
    TPacketColumn lines;
    lines.Name = QStringLiteral("InvPreTransesDS");
    lines.DataType = TFieldType::ftDataSet;
    // The children come from the same list as the definition's fields, so the positions in a
    // line's row agree with both.
    for (const TApplyField& f : kRequestLine) {
      TPacketColumn c;
      c.Name = QString::fromLatin1(f.Name);
      c.DataType = f.Type;
      lines.Children.push_back(c);
    }
    delta.Columns.push_back(lines);
    delta.Rows = {header};
    // The last argument is the number of errors tolerated. With 0, one refused row keeps the whole
    // apply from being stored, which the row counts in the tests rely on.
    return ApplyDeltaThroughDefinition(*app, def, delta, 0);
  }
  // Key and number are sent null for the server to fill. The header takes row id 1, so lines
  // passed in start at 2. The default date is the one storedHeader assumes.
  TDeltaRow newRequest(std::vector<TDeltaRow> lines, int dept = kUserDept, TDateTime date = EncodeDate(2022, 3, 1)) {
    TDeltaRow r = inserted(1, {QVariant(), kind, 0, QVariant(), date, dept, QStringLiteral("request")});
    r.Details.push_back({hLines, std::move(lines)});
    return r;
  }
  // A new line of kind, amount, confirmation and reservation, with a
  // forged inserter, confirmer and modifier.
  TDeltaRow newLine(int rowId, int transKind, int amount, bool confirmed, bool reserved = false) {
    // The order value follows the row id: row 2 gets 2048 and row 3 gets 3072, so lineOf finds the
    // lines in the sequence they were built. An unconfirmed line carries no confirmer, not even a
    // forged one.
    return inserted(rowId,
                    {QVariant(), QVariant(), transKind, rowId * 1024, mat, QVariant::fromValue(Currency(amount)), other,
                     confirmed, confirmed ? QVariant(other) : QVariant(), reserved, other, QStringLiteral("l")});
  }
  // A stored request of department dept with one line per inserter and
  // confirmer pair (0: none); its key.
  int storeRequest(int dept, const std::vector<std::pair<int, int>>& lines, bool reserved = false) {
    // The number comes from the counter stored_, so several requests stored by one test get 1, 2
    // and so on and do not share a number.
    const int key = insertKey(
        "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
        "ipart_Desc) values (?, 0, ?, ?, ?, 'stored') returning ipart_Key",
        {DbValue(kind), DbValue(++stored_), DbValue::fromDateTime(EncodeDate(2022, 3, 1)), DbValue(dept)});
    // Lines get the orders 1024, 2048, 3072 in the sequence of the pairs, which lets lineOf
    // address them by index. The pair {other, 0} becomes an unconfirmed line with a null
    // confirmer; {me, other} becomes a confirmed one. The amount is written in the raw form that
    // storedLine reads with Currency::fromRaw.
    int order = 0;
    for (const auto& [inserter, confirmer] : lines)
      conn->execute(
          QStringLiteral("insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, "
                         "iptr_MatKey, iptr_Amount, iptr_Inserter, iptr_Confirmed, iptr_Confirmer, "
                         "iptr_Reserved, iptr_Desc) values (?, 6, ?, ?, 10000, ?, ?, ?, ?, 'l')"),
          {DbValue(key), DbValue(order += 1024), DbValue(mat), DbValue(inserter), DbValue(confirmer > 0 ? 1 : 0),
           confirmer > 0 ? DbValue(confirmer) : DbValue::fromVariant(QVariant()), DbValue(reserved ? 1 : 0)});
    return key;
  }
  // Gives the old values for a change or delete, in kRequestHeader's order. The date is not taken
  // from the row but set to 1 March 2022, so this suits requests stored with that date and no
  // others. An unknown key gives an empty list.
  std::vector<QVariant> storedHeader(int key) {
    auto cur = conn->query(QStringLiteral("select ipart_Key, ipart_InvPreArtKindKey, ipart_Series, ipart_Num, "
                                          "ipart_Date, ipart_Dept, ipart_Desc from _InvPreArts where ipart_Key = ?"),
                           {DbValue(key)});
    std::vector<QVariant> out;
    if (cur->next())
      for (int i = 0; i < cur->fieldCount(); ++i)
        out.push_back(i == hDate ? QVariant(EncodeDate(2022, 3, 1)) : cur->value(i).toVariant());
    return out;
  }
  // Like storedHeader, for a line. The amount is turned from its raw integer into Currency and the
  // two flags into booleans, so the old values have the types the delta's columns declare.
  std::vector<QVariant> storedLine(int key) {
    auto cur = conn->query(QStringLiteral("select iptr_Key, iptr_InvPreArtKey, iptr_TransKind, iptr_Order, "
                                          "iptr_MatKey, iptr_Amount, iptr_Inserter, iptr_Confirmed, iptr_Confirmer, "
                                          "iptr_Reserved, iptr_Modifier, iptr_Desc from _InvPreTranses where iptr_Key "
                                          "= ?"),
                           {DbValue(key)});
    std::vector<QVariant> out;
    if (cur->next())
      for (int i = 0; i < cur->fieldCount(); ++i)
        out.push_back(i == lAmount ? QVariant::fromValue(Currency::fromRaw(cur->value(i).toInt64()))
                      : i == lConfirmed || i == lReserved ? QVariant(cur->value(i).toInt() != 0)
                                                          : cur->value(i).toVariant());
    return out;
  }
  // The header unchanged, with one changed line of the stored request.
  TDeltaRow lineChange(int request, int line, const std::vector<std::pair<int, QVariant>>& changes) {
    // The header has to be sent although nothing in it changes, since the line can only travel
    // nested in its row.
    TDeltaRow head = modified(1, storedHeader(request), {});
    head.Details.push_back({hLines, {modified(2, storedLine(line), changes)}});
    return head;
  }
  int lineOf(int request, int nth = 0) {
    // nth counts from 0 in the lines' order, not in the order of their keys.
    return number(QStringLiteral("select iptr_Key from _InvPreTranses where iptr_InvPreArtKey = ? order by "
                                 "iptr_Order limit 1 offset %1")
                      .arg(nth),
                  {DbValue(request)});
  }
  QString descOf(int line) {
    return conn->scalar(QStringLiteral("select iptr_Desc from _InvPreTranses where iptr_Key = ?"), {DbValue(line)})
        .toString();
  }

  int kind = 0, mat = 0, me = 0, other = 0, stored_ = 0;
};

// A new request with a confirmed and an unconfirmed line: numbered by the
// server, each line inserted by the caller, the confirmed one confirmed by
// him, whatever the client wrote; then a change stamps him as modifier
// and keeps the first confirmer.
TEST_P(InvPreArtRights, TheServerNumbersAndStampsTheCallersLines) {
  // The stamps below use 0 for a missing user, so the caller's own number must differ from it.
  ASSERT_GT(me, 0);
  ASSERT_EQ(apply(newRequest({newLine(2, 6, 3, true), newLine(3, 0, 2, false)})), QStringList());
  const int request = number(QStringLiteral("select ipart_Key from _InvPreArts"));
  EXPECT_EQ(number(QStringLiteral("select ipart_Num from _InvPreArts")), 1);
  // Packs three user numbers into one integer. With me 1 and other 2, a line inserted by me,
  // confirmed by other and modified by me reads 1002001. Confirmer and modifier must stay below
  // 1000 to keep their places apart, and the inserter small enough for the product to fit an int.
  const QString stamps = QStringLiteral(
      "select iptr_Inserter * 1000000 + coalesce(iptr_Confirmer, 0) * 1000 + coalesce(iptr_Modifier, 0) "
      "from _InvPreTranses where iptr_Key = ?");
  // The confirmed line was row 2 with order 2048 and the open one row 3 with order 3072, hence
  // offsets 0 and 1.
  const int confirmed = lineOf(request), open = lineOf(request, 1);
  EXPECT_EQ(number(stamps, {DbValue(confirmed)}), me * 1000000 + me * 1000);
  EXPECT_EQ(number(stamps, {DbValue(open)}), me * 1000000);

  // The confirmer stays the first one; the modifier is the caller.
  conn->execute(QStringLiteral("update _InvPreTranses set iptr_Confirmer = ? where iptr_Key = ?"),
                {DbValue(other), DbValue(confirmed)});
  // The delta names other as modifier while the stored confirmer is now also other. The expected
  // stamp tells the two apart: the confirmer is kept and the modifier is replaced by the caller.
  EXPECT_EQ(apply(lineChange(request, confirmed, {{lDesc, QStringLiteral("x")}, {lModifier, other}})), QStringList());
  EXPECT_EQ(number(stamps, {DbValue(confirmed)}), me * 1000000 + other * 1000 + me);
  // Confirming the open line names the caller; unconfirming clears it.
  EXPECT_EQ(apply(lineChange(request, open, {{lConfirmed, true}, {lConfirmer, other}})), QStringList());
  EXPECT_EQ(number(stamps, {DbValue(open)}), me * 1000000 + me * 1000 + me);
  EXPECT_EQ(apply(lineChange(request, open, {{lConfirmed, false}})), QStringList());
  // The middle place is back to 0 while the last one still names the caller, so unconfirming also
  // counts as a change by him.
  EXPECT_EQ(number(stamps, {DbValue(open)}), me * 1000000 + me);
}

// Each write of a request needs its facilities, held by the user himself;
// another department's its own; a refused apply leaves nothing.
TEST_P(InvPreArtRights, EachChangeOfARequestNeedsItsFacilities) {
  const QString count = QStringLiteral("select count(*) from _InvPreArts");
  struct Case {
    std::vector<int> without;
    int dept;
    bool confirmed, reserved;
    bool stored;
  };
  // In the first five cases one facility is missing and the request is made so that it needs that
  // one: 625 goes with department 2, 511 with a confirmed line, 565 with a reserved one. The sixth
  // lacks all three but needs none of them. The last needs them and has everything.
  const Case inserts[] = {
      {{508}, kUserDept, false, false, false},
      {{509}, kUserDept, false, false, false},
      {{625}, 2, false, false, false},
      {{511}, kUserDept, true, false, false},
      {{565}, kUserDept, false, true, false},
      {{625, 511, 565}, kUserDept, false, false, true},
      {{}, 2, true, true, true},
  };
  // The running count of requests that should exist: 0 through the five refusals, then 1 and 2.
  // Comparing it after each case catches a refused request that was stored all the same.
  int expected = 0;
  for (const Case& c : inserts) {
    withoutFacilities(c.without);
    const QStringList refused = apply(newRequest({newLine(2, 6, 1, c.confirmed, c.reserved)}, c.dept));
    EXPECT_EQ(refused.isEmpty(), c.stored) << c.without.front() << refused.join(' ').toStdString();
    expected += c.stored;
    EXPECT_EQ(number(count), expected);
  }
  // Outside the session's fiscal year (2022) without 853.
  withoutFacilities({853});
  // These requests have no lines, so the single refusal can only concern the header. One date lies
  // before the year and one after it.
  EXPECT_EQ(apply(newRequest({}, kUserDept, EncodeDate(2021, 12, 30))).size(), 1);
  EXPECT_EQ(apply(newRequest({}, kUserDept, EncodeDate(2023, 1, 2))).size(), 1);
  EXPECT_EQ(number(count), expected);

  // A change of another department's request needs 626, its delete 627;
  // of one's own 510 and 512.
  const int mine = storeRequest(kUserDept, {}), theirs = storeRequest(2, {});
  // Reads the stored header anew on each call, so the old values sent match the row at that
  // moment.
  const auto rename = [&](int key) { return modified(1, storedHeader(key), {{hDesc, QStringLiteral("renamed")}}); };
  const QString renamed = QStringLiteral("select count(*) from _InvPreArts where ipart_Desc = 'renamed'");
  const std::pair<int, int> changes[] = {{510, mine}, {626, theirs}};
  for (const auto& [without, key] : changes) {
    withoutFacilities({without});
    EXPECT_EQ(apply(rename(key)).size(), 1) << without;
    // Counts over all requests, so it shows that neither mine nor theirs was renamed.
    EXPECT_EQ(number(renamed), 0) << without;
    withoutFacilities({});
  }
  const std::pair<int, int> deletes[] = {{512, mine}, {627, theirs}};
  for (const auto& [without, key] : deletes) {
    withoutFacilities({without});
    EXPECT_EQ(apply(deleted(1, storedHeader(key))).size(), 1) << without;
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreArts where ipart_Key = ?"), {DbValue(key)}), 1);
  }
  withoutFacilities({});
  // With nothing withheld the same rename and delete go through, which ties the earlier refusals
  // to the missing facilities. The delete comes last because it removes the row, and it reads the
  // header again to carry the new description.
  EXPECT_EQ(apply(rename(theirs)), QStringList());
  EXPECT_EQ(apply(deleted(1, storedHeader(theirs))), QStringList());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreArts where ipart_Key = ?"), {DbValue(theirs)}), 0);
}

// A stored line: another user's (neither inserted nor confirmed by the
// caller) needs 1230, a confirmed one 511, a reserved one 565.
TEST_P(InvPreArtRights, AStoredLineIsJudgedByWhoMadeIt) {
  // The first line belongs wholly to other. The second he inserted but the caller confirmed, and
  // the third is the reverse, so the caller has a part in both.
  const int request = storeRequest(kUserDept, {{other, 0}, {other, me}, {me, other}});
  const int others = lineOf(request), confirmedByMe = lineOf(request, 1), confirmedByOther = lineOf(request, 2);
  struct Case {
    int line;
    std::vector<int> without;
    bool allowed;
  };
  // Missing 1230 blocks only the first line, in which the caller has no part. Missing 511 blocks
  // the two confirmed lines, whichever of the two users confirmed them, while the unconfirmed line
  // changes without 511 and 565.
  const Case cases[] = {
      {others, {1230}, false},       {others, {511, 565}, true},       {confirmedByMe, {1230}, true},
      {confirmedByMe, {511}, false}, {confirmedByOther, {1230}, true}, {confirmedByOther, {511}, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    withoutFacilities(c.without);
    // A new text per case keeps an earlier write from passing for this one: the second line takes
    // changed3 in the third case, then must refuse changed4 in the fourth.
    const QString text = QStringLiteral("changed%1").arg(++n);
    EXPECT_EQ(apply(lineChange(request, c.line, {{lDesc, text}})).isEmpty(), c.allowed) << n;
    EXPECT_EQ(descOf(c.line) == text, c.allowed) << n;
  }
  // A delete of another user's line without 1230 leaves it.
  withoutFacilities({1230});
  TDeltaRow head = modified(1, storedHeader(request), {});
  head.Details.push_back({hLines, {deleted(2, storedLine(others))}});
  EXPECT_EQ(apply(head).size(), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreTranses where iptr_Key = ?"), {DbValue(others)}), 1);
  // A reserved line needs 565.
  const int reserved = storeRequest(kUserDept, {{me, 0}}, true);
  withoutFacilities({565});
  EXPECT_EQ(apply(lineChange(reserved, lineOf(reserved), {{lDesc, QStringLiteral("r")}})).size(), 1);
  EXPECT_EQ(descOf(lineOf(reserved)), QStringLiteral("l"));
}

// Another session editing the request (its lock of kind 2) keeps the
// request and its lines as they are, and the refusal names the holder.
TEST_P(InvPreArtRights, AnotherSessionsLockKeepsTheRequest) {
  // The line is the caller's own and no facility is withheld, so the lock is the one reason left
  // for a refusal.
  const int request = storeRequest(kUserDept, {{me, 0}});
  const int line = lineOf(request);
  app2 = login(1);
  sessions->AddActLock(app2->Sid, 2, QVariant(QString::number(request)));
  const QString locked = QString::fromUtf8("کاربر ديگري در حال اصلاح اين برگه درخواست است.");
  // The old values are read once, before the loop. They stay right for all three writes because
  // each must be refused and leave the rows as they were.
  const TDeltaRow writes[] = {modified(1, storedHeader(request), {{hDesc, QStringLiteral("again")}}),
                              lineChange(request, line, {{lDesc, QStringLiteral("again")}}),
                              deleted(1, storedHeader(request))};
  for (const TDeltaRow& r : writes) {
    const QStringList refused = apply(r);
    // An assertion that stops the test, since the next lines index the first refusal.
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(locked)) << refused[0].toStdString();
    EXPECT_TRUE(refused[0].contains(app2->GetUserInf().Name)) << refused[0].toStdString();
  }
  EXPECT_EQ(descOf(line), QStringLiteral("l"));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreArts where ipart_Desc = 'stored'")), 1);
  // Once the lock is released the line is written.
  sessions->ReleaseActLock(app2->Sid, 2, QVariant(QString::number(request)));
  // The same line change that was refused above now passes, so the lock and not the delta was the
  // cause.
  EXPECT_EQ(apply(lineChange(request, line, {{lDesc, QStringLiteral("again")}})), QStringList());
}

// TEST_P bodies do not run until their fixture is instantiated with parameters, so a new fixture
// needs a line like this too.
VIVUR_ACC_ROADS(InvPreArtRights);

}  // namespace
