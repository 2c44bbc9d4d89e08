// The server judges every write of a temporary receipt sheet and of its
// lines with the caller's rights, row by row by the sheet each line belongs
// to as stored, whatever the client checked: a client of our own sends the
// sheet's definition straight to the dynamic provider, in process and over
// vivur-server, on both backends.
#include "client/tests/DefinitionApply.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/tempreceipts/InvQrtRules.h"
#include "platform/rtl/Currency.h"
#include "server/tests/DeltaRows.h"

#include <ostream>

namespace {

QString qrfa(const char* s) { return QString::fromUtf8(s); }

// The order of these columns is a contract: rows carry bare values by position, so storedSheet,
// newSheet and the h indexes below must follow the same sequence. A column inserted in the middle
// shifts every value after it without any compile error.
const std::vector<TApplyField> kQrHeader = {
    {"iqart_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
    {"iqart_Date", TFieldType::ftDateTime, dftDateTime, pfInUpdate | pfInWhere},
    {"iqart_Dept", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iqart_Series", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iqart_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iqart_StockKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iqart_Desc", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"iqart_InvCenterKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
};
// hLines is 8, one past the eight header columns, because apply appends the nested line dataset as
// the last column. The header rows therefore carry nine values, the ninth left empty and the lines
// attached through Details.
enum { hKey, hDate, hDept, hSeries, hNum, hStock, hDesc, hCenter, hLines };

// Same positional contract for the lines: the select in storedLine and the value list in newLine
// must follow this order.
const std::vector<TApplyField> kQrLine = {
    {"iqtr_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey},
    {"iqtr_InvQrtArtKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iqtr_TransKind", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iqtr_Order", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iqtr_MatKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iqtr_StockKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iqtr_Amount", TFieldType::ftCurrency, dftCurrency, pfInUpdate | pfInWhere},
    {"iqtr_State", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iqtr_Inspector", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iqtr_InspectDate", TFieldType::ftDateTime, dftDateTime, pfInUpdate | pfInWhere},
    {"iqtr_Returned", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iqtr_Inserter", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iqtr_InvPreTransKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"iqtr_InvCenterKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
};
// Names stop at lInserter (11) although the line has fourteen columns; the request line key (12)
// and the centre (13) are filled by position only and no test changes them through an index.
enum { lKey, lSheet, lKind, lOrder, lMat, lStock, lAmount, lState, lInspector, lInspectDate, lReturned, lInserter };

// Fixture that keeps one known sheet in the database and builds the delta rows a client would send
// against it. A test takes a row from storedSheet, storedLine, newSheet or newLine, sends it
// through apply, then compares the list of refusals and the summary from state. Rows quote the
// keys of the latest seedSheet, so a row built before a reseed no longer matches what is stored.
class InvQrtRights : public InvSheetServedTest {
 protected:
  void SetUp() override {
    InvSheetServedTest::SetUp();
    // The base may skip or fail before there is a usable server; a return there does not stop this
    // override, so it has to check for itself before touching app or conn.
    if (IsSkipped() || HasFatalFailure())
      return;
    me = app->GetUserInf().Num;
    other = insertKey("insert into _Users (u_sid, u_Name, u_IsGroup) values ('s-other', 'other', 0) returning u_Num");
    stock = insertKey("insert into _Stocks (st_Code, st_Name) values (1, 's') returning st_Key");
    center = insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c') returning ic_Key");
    mat = insertKey("insert into _Mats (mat_Code, mat_Name, mat_IsService) values ('01', 'm', 1) returning mat_Key");
    // Pairs the goods with the warehouse that both the sheet and its lines name.
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(mat), DbValue(stock)});
    seedSheet();
  }
  // The stored sheet of department 1 and its four lines, anew.
  void seedSheet() {
    // Only sheets are deleted here, yet the tests expect exactly four lines after a reseed, so the
    // lines have to disappear together with their sheet in the database.
    conn->execute(QStringLiteral("delete from _InvQrtArts"));
    // Without this the old keys would stay in front and storedLine(0) would look for a line that
    // is gone.
    keys.clear();
    sheet = insertKey(
        "insert into _InvQrtArts (iqart_Date, iqart_Dept, iqart_Series, iqart_Num, iqart_StockKey, iqart_Desc, "
        "iqart_InvCenterKey) values (?, ?, 1, 1, ?, 'sheet', ?) returning iqart_Key",
        {DbValue::fromDateTime(day), DbValue(kUserDept), DbValue(stock), DbValue(center)});
    // A pending line of mine, an inspected one, another user's, a returned
    // one.
    const struct { int state, returned, inserter; } lines[] = {{0, 0, me}, {1, 0, me}, {0, 0, other}, {2, 1, me}};
    // Orders come out as 1024, 2048, 3072 and 4096, which leaves 9000 free for newLine.
    int order = 0;
    // The amount is bound raw: 50000 is the stored form of 5, with four implied decimals, and
    // storedLine hands it back as Currency 5. Inspector and inspection date are null for state 0,
    // and returner and return date are null unless the line is returned, so the pending lines
    // carry no traces of an inspection.
    for (const auto& l : lines)
      keys.push_back(insertKey(
          "insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_StockKey, "
          "iqtr_Amount, iqtr_State, iqtr_Inspector, iqtr_InspectDate, iqtr_Returned, iqtr_Returner, "
          "iqtr_ReturnDate, iqtr_Inserter, iqtr_InvCenterKey) values (?, 0, ?, ?, ?, 50000, ?, ?, ?, ?, ?, ?, ?, ?) "
          "returning iqtr_Key",
          {DbValue(sheet), DbValue(++order * 1024), DbValue(mat), DbValue(stock), DbValue(l.state),
           l.state ? DbValue(me) : DbValue(), l.state ? DbValue::fromDateTime(day) : DbValue(), DbValue(l.returned),
           l.returned ? DbValue(me) : DbValue(), l.returned ? DbValue::fromDateTime(day) : DbValue(),
           DbValue(l.inserter), DbValue(center)}));
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }

  // Only the department is read back, because one test moves the sheet to department 2 directly in
  // the database. The other values repeat what seedSheet wrote and must be changed together with
  // it; after a successful rename this still says 'sheet'.
  std::vector<QVariant> storedSheet() {
    return {sheet,
            day,
            number(QStringLiteral("select iqart_Dept from _InvQrtArts where iqart_Key = ?"), {DbValue(sheet)}),
            1,
            1,
            stock,
            QStringLiteral("sheet"),
            center,
            QVariant()};
  }
  // The index is a position in keys, 0 to 3 in the order seeded. If the row no longer exists the
  // result is an empty vector, not a row of nulls.
  std::vector<QVariant> storedLine(int i) {
    auto cur = conn->query(
        QStringLiteral("select iqtr_Key, iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_StockKey, "
                       "iqtr_Amount, iqtr_State, iqtr_Inspector, iqtr_InspectDate, iqtr_Returned, iqtr_Inserter, "
                       "iqtr_InvPreTransKey, iqtr_InvCenterKey from _InvQrtTranses where iqtr_Key = ?"),
        {DbValue(keys[size_t(i)])});
    std::vector<QVariant> out;
    // Two columns are replaced with typed values of the kind the delta carries: the amount is
    // always Currency 5, whatever is stored by now, and a non-null inspection date becomes day. A
    // null date falls through to the last branch and stays null.
    if (cur->next())
      for (int c = 0; c < cur->fieldCount(); ++c)
        out.push_back(c == lAmount                           ? QVariant::fromValue(Currency::fromDouble(5))
                      : c == lInspectDate && !cur->isNull(c) ? QVariant(day)
                                                             : cur->value(c).toVariant());
    return out;
  }
  // The key is left null, as for a record the database has yet to number, and so is the request
  // line. The inserter is a parameter so that a test can claim somebody else entered the line.
  TDeltaRow newLine(uint32_t id, int inserter) {
    return inserted(id, {QVariant(), sheet, 0, 9000, mat, stock, QVariant::fromValue(Currency(2)), 0, QVariant(),
                         QVariant(), 0, inserter, QVariant(), center});
  }
  // The stored sheet, unchanged, over the line rows given.
  TDeltaRow underSheet(std::vector<TDeltaRow> lines) {
    // Built as a modification without changes and then marked unmodified, so the header only says
    // which sheet the lines belong to. Any refusal then comes from the lines, not from a header
    // write.
    TDeltaRow master = modified(1, storedSheet(), {});
    master.Status = TUpdateStatus::usUnmodified;
    master.Details.push_back({hLines, std::move(lines)});
    return master;
  }
  // Key and number are left null and the series is 2, so the row cannot be mistaken for the seeded
  // sheet of series 1, number 1.
  TDeltaRow newSheet(int dept, TDateTime date) {
    TDeltaRow r =
        inserted(1, {QVariant(), date, dept, 2, QVariant(), stock, QStringLiteral("new"), center, QVariant()});
    return r;
  }

  // The refusals of one apply of the sheet definition (453) with its
  // lines nested in the header.
  QStringList apply(const TDeltaRow& row) {
    // Only the line's sheet key gets a MasterFieldName, which ties it to the header's key. The
    // header call may pass a null master because none of its fields has that name, so the pointer
    // is never read.
    const auto fds = [](const std::vector<TApplyField>& fields, const char* master) {
      QString out;
      for (const TApplyField& f : fields)
        out += QStringLiteral("<FD FieldName=\"%1\" DataType=\"%2\" ProviderFlags=\"%3\"%4/>")
                   .arg(QString::fromLatin1(f.Name))
                   .arg(f.DataType)
                   .arg(f.Flags)
                   .arg(QLatin1String(f.Name) == QLatin1String("iqtr_InvQrtArtKey")
                            ? QStringLiteral(" MasterFieldName=\"%1\"").arg(QString::fromLatin1(master))
                            : QString());
      return out;
    };
    const QString def = QStringLiteral(
                            "<DD DDId=\"453\" UpdateMode=\"2\"><DSD IDX=\"0\" DSName=\"InvQrtArtsDS\" "
                            "TableName=\"_InvQrtArts\"><FDS>%1</FDS><DSDS><DSD IDX=\"1\" DSName=\"InvQrtTransesDS\" "
                            "TableName=\"_InvQrtTranses\"><FDS>%2</FDS></DSD></DSDS></DSD></DD>")
                            .arg(fds(kQrHeader, nullptr), fds(kQrLine, "iqart_Key"));
    // The columns have to describe the same fields in the same order as the definition text, hence
    // both are generated from the same two vectors. The nested dataset is added last, which is
    // what makes hLines its index.
    TDelta delta = ApplyDeltaOf(kQrHeader);
    TPacketColumn lines;
    lines.Name = QStringLiteral("InvQrtTransesDS");
    lines.DataType = TFieldType::ftDataSet;
    for (const TApplyField& f : kQrLine) {
      TPacketColumn c;
      c.Name = QString::fromLatin1(f.Name);
      c.DataType = f.Type;
      lines.Children.push_back(c);
    }
    delta.Columns.push_back(lines);
    delta.Rows = {row};
    // An empty list means the write was accepted; otherwise there is one text per refusal.
    return ApplyDeltaThroughDefinition(*app, def, delta, 0);
  }
  // Sheet count, line count and the seeded sheet's description, for example "1 4 sheet". Once that
  // sheet is deleted the description is empty and the text ends in a space: "0 0 ".
  QString state() {
    return QStringLiteral("%1 %2 %3")
        .arg(number(QStringLiteral("select count(*) from _InvQrtArts")))
        .arg(number(QStringLiteral("select count(*) from _InvQrtTranses")))
        .arg(conn->scalar(QStringLiteral("select iqart_Desc from _InvQrtArts where iqart_Key = ?"), {DbValue(sheet)})
                 .toString());
  }

  // Must stay on or before 1 March 2022, the protected date one test sets, or the stored sheet
  // would not fall under it.
  const TDateTime day = EncodeDate(2022, 2, 1);
  int me = 0, other = 0, stock = 0, center = 0, mat = 0, sheet = 0;
  // Line keys as seeded: 0 pending and mine, 1 inspected, 2 another user's, 3 returned.
  std::vector<int> keys;
};

// Each write needs its facility, another department's its own, a line by
// what it was and what it becomes; a refused write leaves everything as it
// was, and the same write with the facility passes.
TEST_P(InvQrtRights, EachWriteNeedsItsFacilities) {
  // A lambda rather than a ready row, because seedSheet gives the sheet a new key for each case
  // and the row must be built after that.
  const auto renamed = [&] { return modified(1, storedSheet(), {{hDesc, QStringLiteral("renamed")}}); };
  const auto lineChange = [&](int i, std::vector<std::pair<int, QVariant>> changes) {
    return underSheet({modified(2, storedLine(i), changes)});
  };
  const QVariant three = QVariant::fromValue(Currency(3));
  // Rows are functions for the same reason: they are called inside the loop, once for the refused
  // try and once for the accepted one.
  const struct {
    const char* what;
    std::function<TDeltaRow()> row;
    int facility;       // refused without it
    const char* after;  // what the write leaves when it passes
  } cases[] = {
      {"a new sheet", [&] { return newSheet(kUserDept, day); }, 1135, "2 4 sheet"},
      {"a new sheet, read facility", [&] { return newSheet(kUserDept, day); }, 1134, "2 4 sheet"},
      {"a new sheet of another department", [&] { return newSheet(2, day); }, 1141, "2 4 sheet"},
      {"a changed sheet", renamed, 1136, "1 4 renamed"},
      {"a deleted sheet", [&] { return deleted(1, storedSheet()); }, 1137, "0 0 "},
      {"a sheet moved to another department",
       [&] {
         // state does not show the department, so the expected text equals the starting one; that
         // the move passed is seen from the empty refusal list.
         return modified(1, storedSheet(), {{hDept, 2}});
       },
       1141, "1 4 sheet"},
      {"a pending line of mine",
       [&] {
         return lineChange(0, {{lAmount, three}});
       },
       1154, "1 4 sheet"},
      {"an inspected line",
       [&] {
         return lineChange(1, {{lAmount, three}});
       },
       1138, "1 4 sheet"},
      {"another user's line",
       [&] {
         return lineChange(2, {{lAmount, three}});
       },
       1234, "1 4 sheet"},
      {"a returned line", [&] { return underSheet({deleted(2, storedLine(3))}); }, 1139, "1 3 sheet"},
      // A doctored delta that inspects a pending line.
      {"a line inspected",
       [&] {
         // The stored line is still pending, yet facility 1138 is the one needed, the same as for
         // an already inspected line: the state the line would get counts as well as the one it
         // has.
         return lineChange(0, {{lState, 1}, {lInspector, me}, {lInspectDate, day}});
       },
       1138, "1 4 sheet"},
      {"a new line without a request line", [&] { return underSheet({newLine(2, me)}); }, 1154, "1 5 sheet"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The accepted write of the previous case has changed or deleted the sheet, so each case
    // starts from a fresh one.
    seedSheet();
    withoutFacilities({c.facility});
    EXPECT_EQ(apply(c.row()).size(), 1);
    // A refusal must also leave no partial write behind, which the returned text alone would not
    // show.
    EXPECT_EQ(state(), QStringLiteral("1 4 sheet"));
    // The call replaces the whole set of withheld facilities, so an empty list gives back the one
    // taken away above.
    withoutFacilities({});
    EXPECT_EQ(apply(c.row()), QStringList());
    EXPECT_EQ(state(), QString::fromLatin1(c.after));
  }
}

// Another department's sheet is changed and deleted with its own
// facilities; outside the current fiscal year or up to the protected date
// nothing is written.
TEST_P(InvQrtRights, DepartmentYearAndDatesAreTheServers) {
  // Done in SQL, past the provider, so that no facility is needed to set up the sheet of another
  // department.
  conn->execute(QStringLiteral("update _InvQrtArts set iqart_Dept = 2"));
  const auto renamed = [&] { return modified(1, storedSheet(), {{hDesc, QStringLiteral("renamed")}}); };
  withoutFacilities({1142});
  EXPECT_EQ(apply(renamed()).size(), 1);
  withoutFacilities({1143});
  EXPECT_EQ(apply(deleted(1, storedSheet())).size(), 1);
  EXPECT_EQ(state(), QStringLiteral("1 4 sheet"));
  // A new sheet outside the fiscal year, and the sheet moved out of it,
  // unless the user may choose another year.
  withoutFacilities({217});
  // Two routes to a date in 2023: a new sheet, and the stored one with its date changed.
  EXPECT_EQ(apply(newSheet(kUserDept, EncodeDate(2023, 12, 1))).size(), 1);
  EXPECT_EQ(apply(modified(1, storedSheet(), {{hDate, EncodeDate(2023, 2, 1)}})).size(), 1);
  EXPECT_EQ(state(), QStringLiteral("1 4 sheet"));
  withoutFacilities({});
  EXPECT_EQ(apply(newSheet(kUserDept, EncodeDate(2023, 12, 1))), QStringList());
  // The accepted sheet is removed so that the counts below start again from one sheet.
  conn->execute(QStringLiteral("delete from _InvQrtArts where iqart_Key <> ?"), {DbValue(sheet)});
  // Up to the protected date nothing changes.
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"),
                {DbValue::fromDateTime(EncodeDate(2022, 3, 1))});
  // The sheet is dated 1 February 2022 and the protected date is 1 March, so even a change of
  // description is refused with all facilities held. The same row passes once the date is cleared,
  // which shows nothing else stood in its way.
  EXPECT_EQ(apply(renamed()).size(), 1);
  EXPECT_EQ(state(), QStringLiteral("1 4 sheet"));
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = null"));
  EXPECT_EQ(apply(renamed()), QStringList());
  EXPECT_EQ(state(), QStringLiteral("1 4 renamed"));
}

// Who entered and who changed a line is the server's to say, and a sheet
// another session edits (its lock of kind 17) changes neither itself nor
// its lines, nor goes, whatever the client sends.
TEST_P(InvQrtRights, TheServerStampsTheWritersAndKeepsAnotherSessionsLock) {
  // The client claims the other user entered the line; the stored inserter must still be the
  // logged-in one.
  ASSERT_EQ(apply(underSheet({newLine(2, other)})), QStringList());
  EXPECT_EQ(number(QStringLiteral("select iqtr_Inserter from _InvQrtTranses where iqtr_Order = 9000")), me);
  ASSERT_EQ(apply(underSheet({modified(2, storedLine(0), {{lAmount, QVariant::fromValue(Currency(3))}})})),
            QStringList());
  // iqtr_Modifier is not among the columns sent, so the value can only have been set on the
  // server.
  EXPECT_EQ(number(QStringLiteral("select iqtr_Modifier from _InvQrtTranses where iqtr_Key = ?"), {keys[0]}), me);

  app2 = login(1);
  // The lock belongs to the second session and is found by the sheet's key as text, while the
  // writes below go through the first.
  sessions->AddActLock(app2->Sid, InvQrtArtEditLockKind, QVariant(QString::number(sheet)));
  const QString locked = qrfa("کاربر ديگري در حال اصلاح اين برگه رسيد موقت است.");
  // These rows can be built up front because all four are refused, so the stored sheet they quote
  // does not change between them.
  const TDeltaRow rows[] = {modified(1, storedSheet(), {{hDesc, QStringLiteral("again")}}), deleted(1, storedSheet()),
                            underSheet({deleted(2, storedLine(0))}), underSheet({newLine(2, me)})};
  for (const TDeltaRow& r : rows) {
    const QStringList refused = apply(r);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(locked)) << refused[0].toStdString();
  }
  // Five lines: the four seeded and the one added at the start of this test.
  EXPECT_EQ(state(), QStringLiteral("1 5 sheet"));
}

VIVUR_ACC_ROADS(InvQrtRights);

}  // namespace
