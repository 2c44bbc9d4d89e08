// Bank statements, their lines and the saved discrepancy statements as the
// server keeps them, on both backends, in process and over vivur-server: the
// database refuses what breaks a statement's rules whoever writes (a client
// of our own sends its delta straight to the provider), the rights rows
// judge each write, and a database made before the rules receives them.
#include "client/tests/recon/ReconServerFixture.h"
#include "core/AccSrvErrorsU.h"
#include "platform/db/DbError.h"
#include "server/tests/DeltaRows.h"
#include "server/tests/SchemaDatabase.h"

// The statement columns' indexes of this file, apart from those of the
// other client tests built with it.
namespace reconstatements {
namespace {

// The columns a doctored delta of the statements sends, in order.
const std::vector<TApplyColumn> kBatchColumns = {
    {"eb_Key", TFieldType::ftInteger, dftInteger},       {"eb_AccKey", TFieldType::ftInteger, dftInteger},
    {"eb_DetKey", TFieldType::ftInteger, dftInteger},    {"eb_StDate", TFieldType::ftDateTime, dftDateTime},
    {"eb_EndDate", TFieldType::ftDateTime, dftDateTime}, {"eb_Num", TFieldType::ftInteger, dftInteger},
    {"eb_Desc", TFieldType::ftString, dftString},        {"eb_CurrUnit", TFieldType::ftInteger, dftInteger},
};
// Positions in kBatchColumns and in the rows of newBatch() and storedBatch(); all of them must
// keep one order.
enum { bKey, bAcc, bDet, bStart, bEnd, bNum, bDesc, bCurr };

// The columns of the statement lines' delta.
const std::vector<TApplyColumn> kLineColumns = {
    {"etr_Key", TFieldType::ftInteger, dftInteger},      {"etr_BatchKey", TFieldType::ftInteger, dftInteger},
    {"etr_OrderNum", TFieldType::ftInteger, dftInteger}, {"etr_Num", TFieldType::ftInteger, dftInteger},
    {"etr_Date", TFieldType::ftDateTime, dftDateTime},   {"etr_Deb", TFieldType::ftCurrency, dftCurrency},
    {"etr_Cre", TFieldType::ftCurrency, dftCurrency},    {"etr_Desc", TFieldType::ftString, dftString},
    {"etr_Checked", TFieldType::ftBoolean, dftBoolean},
};
// Positions in kLineColumns, shared by newLine() and storedLine().
enum { lKey, lBatch, lOrder, lNum, lDate, lDeb, lCre, lDesc, lChecked };

// The columns of a saved discrepancy statement's delta.
const std::vector<TApplyColumn> kReconColumns = {
    {"rc_Key", TFieldType::ftInteger, dftInteger},
    {"rc_Desc", TFieldType::ftString, dftString},
    {"rc_Rem", TFieldType::ftCurrency, dftCurrency},
    {"rc_StatusStr", TFieldType::ftString, dftString},
};
// Positions in kReconColumns. The old row of a saved discrepancy statement is written out by hand
// in this order further down.
enum { rKey, rDesc, rRem, rStatus };

// A date goes into a delta as a double, the form in which storedRow() returns the stored ones. The
// month is May unless told, so day(30, 4) is the day before the first of May.
QVariant day(int d, int m = 5) { return double(EncodeDate(2024, m, d)); }

// batch() and line() insert straight into the tables, newBatch() and newLine() build rows for a
// delta, and applyBatches() and applyLines() send such rows through the definitions. storedBatch()
// and storedLine() supply the old values a modified row needs.
class ReconStatements : public ReconServerTest {
 protected:
  void SetUp() override {
    ReconServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(
        QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (1, '1', 1, 'bank')"));
    acc = number(QStringLiteral("select max(acc_Key) from _Accs"));
    for (int i = 1; i <= 2; ++i)
      conn->execute(QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name) values (?, ?, 1, 'd')"),
                    {DbValue(i), DbValue(QString::number(i * 10))});
    // The two details are told apart by their keys, the lowest for det1 and the highest for det2.
    det1 = number(QStringLiteral("select min(det_Key) from _Dets"));
    det2 = number(QStringLiteral("select max(det_Key) from _Dets"));
    conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (1, 'usd')"));
    // The insert names no cu_Num, so the number the statements refer to has to be read back.
    usd = number(QStringLiteral("select max(cu_Num) from _CurrUnits"));
  }
  // A statement as the table keeps it (the dates of May 2024); its key.
  int batch(int from, int to, int det = 0, int curr = 0) {
    // The database's own rules judge this insert too, so a test must ask for ranges that do not
    // clash with the statements already there. A detail or currency of 0 is stored as null,
    // meaning the account as a whole or the main currency.
    conn->execute(QStringLiteral("insert into _ExtBatches (eb_AccKey, eb_DetKey, eb_StDate, eb_EndDate, eb_Num, "
                                 "eb_CurrUnit) values (?, ?, ?, ?, 1, ?)"),
                  {DbValue(acc), det ? DbValue(det) : DbValue(), DbValue::fromDateTime(EncodeDate(2024, 5, from)),
                   DbValue::fromDateTime(EncodeDate(2024, 5, to)), curr ? DbValue(curr) : DbValue()});
    return number(QStringLiteral("select max(eb_Key) from _ExtBatches"));
  }
  int line(int batchKey, int d) {
    // The day must lie inside the statement's range, or the insert itself is refused.
    conn->execute(QStringLiteral("insert into _ExtTranses (etr_BatchKey, etr_OrderNum, etr_Num, etr_Date, etr_Deb, "
                                 "etr_Cre) values (?, 1, 7, ?, 15000000, 0)"),
                  {DbValue(batchKey), DbValue::fromDateTime(EncodeDate(2024, 5, d))});
    return number(QStringLiteral("select max(etr_Key) from _ExtTranses"));
  }
  std::vector<QVariant> newBatch(int from, int to, int det = 0, int curr = 0) const {
    // The key is null because the row is new. As in batch(), 0 stands for no detail and no
    // currency, and the values follow kBatchColumns.
    return {QVariant(),
            acc,
            det ? QVariant(det) : QVariant(),
            day(from),
            day(to),
            2,
            QStringLiteral("s"),
            curr ? QVariant(curr) : QVariant()};
  }
  std::vector<QVariant> storedBatch(int key) { return storedRow("_ExtBatches", key, kBatchColumns); }
  std::vector<QVariant> storedLine(int key) { return storedRow("_ExtTranses", key, kLineColumns); }
  std::vector<QVariant> newLine(int batchKey, const QVariant& date) const {
    // The date is passed as a ready value and not as a day of May, so that a test can send one
    // from April.
    return {QVariant(),
            batchKey,
            1,
            8,
            date,
            QVariant::fromValue(Currency::fromRaw(10000)),
            QVariant::fromValue(Currency::fromRaw(0)),
            QStringLiteral("l"),
            false};
  }
  QStringList applyBatches(const std::vector<TDeltaRow>& rows) {
    return ApplyThroughDefinition(*app, 148, QStringLiteral("ExtBatchesDS"), QStringLiteral("_ExtBatches"),
                                  KeyedApplyFields(kBatchColumns), rows);
  }
  QStringList applyLines(const std::vector<TDeltaRow>& rows) {
    return ApplyThroughDefinition(*app, 149, QStringLiteral("ExtTranesDS"), QStringLiteral("_ExtTranses"),
                                  KeyedApplyFields(kLineColumns), rows);
  }
  static QString says(const char* name) {
    // TranslateAccSrvError changes the string it is given, so the rule's name is copied first and
    // the copy comes back as the message.
    QString m = QString::fromLatin1(name);
    TranslateAccSrvError(m);
    return m;
  }
  QString statements() {
    QStringList out;
    // One string for the whole table, ordered by key, so that a single comparison shows a changed,
    // added or missing statement. The loop bound of 7 must match the number of columns selected.
    auto cur =
        conn->query(QStringLiteral("select eb_Key, eb_DetKey, eb_StDate, eb_EndDate, eb_Num, eb_Desc, "
                                   "eb_CurrUnit from _ExtBatches order by eb_Key"));
    while (cur->next()) {
      QStringList row;
      for (int i = 0; i < 7; ++i)
        row << cur->value(i).toString();
      out << row.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char(';'));
  }
  int acc = 0, det1 = 0, det2 = 0, usd = 0;
};

// Each rule refuses a doctored delta with its message and leaves the
// statements as they were; what the rules leave open is stored.
TEST_P(ReconStatements, EachStatementRuleRefusesADoctoredDelta) {
  // The ranges are chosen so that the cases can hit them one by one: 1 to 10 for the whole
  // account, 20 to 25 for both details, and all of May for the first detail in another currency.
  // They can stand together because different details, or different currencies, may share days.
  // The days 11 to 19 are free in the main currency.
  const int whole = batch(1, 10);  // the account as a whole, main currency
  batch(20, 25, det2);             // a detail's, main currency
  const int ofDet1 = batch(20, 25, det1);
  const int inUsd = batch(1, 31, det1, usd);
  // The line lies on 5 May, inside 1 to 10 but outside 20 to 25, which the cases that move it rely
  // on.
  const int held = line(whole, 5);
  const struct {
    const char* what;
    // The delta is built when the loop calls it, so its old values are those of the table at that
    // moment.
    std::function<QStringList()> apply;
    // The rule expected to answer. A new range of 24 to 28, for example, shares 24 and 25 with the
    // details' 20 to 25, and one of 10 to 12 shares just the day 10 with the whole account's,
    // which is enough.
    const char* name;
  } refused[] = {
      {"the whole account over a detail's range", [&] { return applyBatches({inserted(1, newBatch(24, 28))}); },
       "_ExtBatchDateRangeOverlap"},
      {"a detail's range over the whole account's", [&] { return applyBatches({inserted(1, newBatch(3, 4, det1))}); },
       "_ExtBatchDateRangeOverlap"},
      {"the whole account over a detail's in the same other currency",
       [&] { return applyBatches({inserted(1, newBatch(1, 10, 0, usd))}); }, "_ExtBatchDateRangeOverlap"},
      {"a range that starts on the day another ends", [&] { return applyBatches({inserted(1, newBatch(10, 12))}); },
       "_ExtBatchDateRangeOverlap"},
      {"a range that ends on the day another starts",
       [&] { return applyBatches({inserted(1, newBatch(15, 20, det2))}); }, "_ExtBatchDateRangeOverlap"},
      {"a start after the end", [&] { return applyBatches({inserted(1, newBatch(14, 12))}); },
       "CK__ExtBatches_DateRange"},
      {"the start moved",
       [&] {
         // Going from 1 to 2 May only narrows the range, and is refused all the same: the dates of
         // a stored statement do not change in either direction.
         return applyBatches({modified(1, storedBatch(whole), {{bStart, day(2)}})});
       },
       "_ExtBatchDateRangeReadOnly"},
      {"the range widened",
       [&] {
         // A range of 1 to 12 would touch no other statement in the main currency, so this is the
         // rule on changed dates and not the one on overlaps.
         return applyBatches({modified(1, storedBatch(whole), {{bEnd, day(12)}})});
       },
       "_ExtBatchDateRangeReadOnly"},
      // A stored statement given another detail, the whole account or
      // another currency meets the overlap rule as a new one does.
      {"a detail's statement moved to the other detail",
       [&] {
         // The second detail already has 20 to 25. No date is sent, so the rule on changed dates
         // has no part in it.
         return applyBatches({modified(1, storedBatch(ofDet1), {{bDet, det2}})});
       },
       "_ExtBatchDateRangeOverlap"},
      {"a detail's statement made the whole account's",
       [&] {
         // As the whole account's, 20 to 25 would clash with the second detail's statement of the
         // same days.
         return applyBatches({modified(1, storedBatch(ofDet1), {{bDet, QVariant()}})});
       },
       "_ExtBatchDateRangeOverlap"},
      {"a currency's statement brought to the main currency",
       [&] {
         // In the main currency all of May would cover both the whole account's 1 to 10 and the
         // same detail's 20 to 25.
         return applyBatches({modified(1, storedBatch(inUsd), {{bCurr, QVariant()}})});
       },
       "_ExtBatchDateRangeOverlap"},
      {"a line before its statement", [&] { return applyLines({inserted(1, newLine(whole, day(30, 4)))}); },
       "_ExtTransDateNotInRange"},
      {"a line after its statement", [&] { return applyLines({inserted(1, newLine(whole, day(11)))}); },
       "_ExtTransDateNotInRange"},
      {"a line's date moved out",
       [&] {
         return applyLines({modified(1, storedLine(held), {{lDate, day(30, 4)}})});
       },
       "_ExtTransDateNotInRange"},
      // Its date kept, a line moved to a statement whose range lacks it.
      {"a line moved to another statement",
       [&] {
         // The line keeps its 5 May while the new statement runs from 20 to 25, so the rule has to
         // look at the range of the statement moved to.
         return applyLines({modified(1, storedLine(held), {{lBatch, ofDet1}})});
       },
       "_ExtTransDateNotInRange"},
  };
  const QString before = statements();
  const int lines = number(QStringLiteral("select count(*) from _ExtTranses"));
  for (const auto& c : refused) {
    // The list must hold this one message and nothing else, so a delta refused for another reason
    // fails the case.
    EXPECT_EQ(c.apply(), QStringList{says(c.name)}) << c.what;
    // If a name had no message, both sides of the comparison above could be the bare name and
    // still agree; this rules that out.
    EXPECT_NE(says(c.name), QString::fromLatin1(c.name)) << c.what << ": the name has a message";
    EXPECT_EQ(statements(), before) << c.what;
    EXPECT_EQ(number(QStringLiteral("select count(*) from _ExtTranses")), lines) << c.what;
  }
  // What the rules leave open: the day after another's end, the same range
  // in another currency, a new number and description, a line's other
  // columns and a date inside the range.
  EXPECT_EQ(applyBatches({inserted(1, newBatch(11, 19))}), QStringList());
  // A third currency is needed because the first detail's statement already fills all of May in
  // the second one.
  conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (2, 'eur')"));
  const int eur = number(QStringLiteral("select max(cu_Num) from _CurrUnits"));
  EXPECT_EQ(applyBatches({inserted(1, newBatch(1, 10, 0, eur))}), QStringList());
  // The dates are not among the changes, so the statement may be renumbered and renamed although
  // its range is fixed.
  EXPECT_EQ(applyBatches({modified(1, storedBatch(whole), {{bNum, 9}, {bDesc, QStringLiteral("renamed")}})}),
            QStringList());
  EXPECT_EQ(number(QStringLiteral("select eb_Num from _ExtBatches where eb_Key = ?"), {DbValue(whole)}), 9);
  // 10 May is the statement's last day and 1 May, in the next insert, its first; both belong to
  // the range.
  EXPECT_EQ(applyLines({modified(1, storedLine(held), {{lDesc, QStringLiteral("x")}, {lDate, day(10)}})}),
            QStringList());
  EXPECT_EQ(applyLines({inserted(1, newLine(whole, day(1)))}), QStringList());
  // The line is on 10 May by now and this statement covers 1 to 31, so the same kind of move
  // refused above is accepted here.
  EXPECT_EQ(applyLines({modified(1, storedLine(held), {{lBatch, inUsd}})}), QStringList()) << "moved inside the range";
  EXPECT_EQ(number(QStringLiteral("select etr_BatchKey from _ExtTranses where etr_Key = ?"), {DbValue(held)}), inUsd);
  // Deleting a statement takes its lines.
  conn->execute(QStringLiteral("delete from _ExtBatches where eb_Key = ?"), {DbValue(whole)});
  // The line first held has moved to another statement, so what the deletion takes here is the
  // line inserted on 1 May.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _ExtTranses where etr_BatchKey = ?"), {DbValue(whole)}), 0);
}

// The statements and their lines are written with 287 and full use of
// accounting or of receipts and payments; a saved discrepancy statement
// changes only its description, with 288, and is deleted with 289.
TEST_P(ReconStatements, RightsJudgeEachWrite) {
  const struct {
    const char* what;
    int accounting, receipts;
    std::initializer_list<int> without;
    bool allowed;
  } levels[] = {
      {"full use of accounting", 3, 2, {}, true},
      {"full use of receipts and payments", 2, 3, {}, true},
      {"neither in full use", 2, 2, {}, false},
      {"without the reconciliation", 3, 3, {287}, false},
  };
  // The ranges step through 1 to 2, 3 to 4, 5 to 6 and 7 to 8. None meets another, so a refused
  // insert is refused for the rights and not for an overlap.
  int from = 1;
  for (const auto& l : levels) {
    setLevels(l.accounting, l.receipts);
    withoutFacilities(l.without);
    const int count = number(QStringLiteral("select count(*) from _ExtBatches"));
    const QStringList r = applyBatches({inserted(1, newBatch(from, from + 1))});
    EXPECT_EQ(r.isEmpty(), l.allowed) << l.what << " " << r.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(number(QStringLiteral("select count(*) from _ExtBatches")), count + (l.allowed ? 1 : 0)) << l.what;
    const int lines = number(QStringLiteral("select count(*) from _ExtTranses"));
    // The first case is an allowed one and leaves a statement of 1 to 2 May with the lowest key.
    // The later cases add their line to it, and 1 May is always inside its range.
    const int target = number(QStringLiteral("select min(eb_Key) from _ExtBatches"));
    EXPECT_EQ(applyLines({inserted(1, newLine(target, day(1)))}).isEmpty(), l.allowed) << l.what;
    EXPECT_EQ(number(QStringLiteral("select count(*) from _ExtTranses")), lines + (l.allowed ? 1 : 0)) << l.what;
    from += 2;
  }

  setLevels(3, 3);
  withoutFacilities({});
  conn->execute(
      QStringLiteral("insert into _Recons (rc_Date, tc_ExtDate, rc_Desc, rc_AccKey, rc_BitNum, rc_Rem, "
                     "rc_ExtRem, rc_BalRem) values (?, ?, 'r', ?, 0, 10000, 0, 1)"),
      {DbValue::fromDateTime(EncodeDate(2024, 5, 31)), DbValue::fromDateTime(EncodeDate(2024, 5, 31)), DbValue(acc)});
  const int recon = number(QStringLiteral("select max(rc_Key) from _Recons"));
  // A line of the saved statement, there to show at the end that it is deleted along with it.
  conn->execute(QStringLiteral("insert into _ReconTranses (rtr_ReconKey, rtr_IsExt, rtr_Num, rtr_Date, rtr_Amount) "
                               "values (?, 1, 3, ?, 10000)"),
                {DbValue(recon), DbValue::fromDateTime(EncodeDate(2024, 5, 2))});
  // These must equal the stored row, with the description 'r' and a remainder of 1. They are used
  // for all three definitions, so the row has to be brought back to them after each change.
  const std::vector<QVariant> old = {recon, QStringLiteral("r"), QVariant::fromValue(Currency::fromRaw(10000)),
                                     QVariant()};
  const auto reconApply = [&](int ddId, const std::vector<TDeltaRow>& rows) {
    // Three definitions write the same table with the same columns; only the name of the dataset
    // differs.
    const QString ds = ddId == 152   ? QStringLiteral("ReconListDS")
                       : ddId == 153 ? QStringLiteral("ReconBrfDS")
                                     : QStringLiteral("ReconDS");
    return ApplyThroughDefinition(*app, ddId, ds, QStringLiteral("_Recons"), KeyedApplyFields(kReconColumns), rows);
  };
  const auto desc = [&] {
    return conn->scalar(QStringLiteral("select rc_Desc from _Recons where rc_Key = ?"), {DbValue(recon)}).toString();
  };
  for (int ddId : {152, 153, 154}) {
    // The text differs for each definition, d152, d153 and d154, so a description left by one
    // cannot pass for the write of the next.
    const QString mark = QStringLiteral("d%1").arg(ddId);
    EXPECT_TRUE(reconApply(ddId, {modified(1, old, {{rRem, QVariant::fromValue(Currency::fromRaw(5))}})}).size())
        << ddId << ": the remainder";
    EXPECT_TRUE(reconApply(ddId, {modified(1, old, {{rStatus, QStringLiteral("n")}})}).size()) << ddId;
    EXPECT_TRUE(reconApply(ddId, {inserted(1, {QVariant(), QStringLiteral("new"), 0, QVariant()})}).size()) << ddId;
    // Checked after the refused insert, so that a row added despite the error would show.
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Recons")), 1) << ddId;
    withoutFacilities({288});
    // The same delta is sent twice, here without 288 and below with it. Nothing else differs
    // between the two, so the facility is what decides.
    EXPECT_TRUE(reconApply(ddId, {modified(1, old, {{rDesc, mark}})}).size()) << ddId << " without 288";
    EXPECT_NE(desc(), mark);
    withoutFacilities({});
    EXPECT_EQ(reconApply(ddId, {modified(1, old, {{rDesc, mark}})}), QStringList()) << ddId;
    EXPECT_EQ(desc(), mark) << ddId;
    // Puts back the description that the old values name, for the deletion below and for the next
    // definition.
    conn->execute(QStringLiteral("update _Recons set rc_Desc = 'r'"));
    withoutFacilities({289});
    EXPECT_TRUE(reconApply(ddId, {deleted(1, old)}).size()) << ddId << " without 289";
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Recons")), 1) << ddId;
  }
  withoutFacilities({});
  // The one accepted deletion waits until after the loop, since all three definitions need the
  // row. It goes through 152 alone.
  EXPECT_EQ(reconApply(152, {deleted(1, old)}), QStringList());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Recons")), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _ReconTranses")), 0) << "the saved lines go with it";
}

VIVUR_ACC_ROADS(ReconStatements);

// A database made by an earlier build of the scripts, upgraded by this one.
class ReconStatementsUpgrade : public DbBackendTest {
 protected:
  void SetUp() override {
    // Registered ahead of the base set-up, so that the functions are in place before it does
    // anything with a database.
    ServerSchema::registerFunctions();
    DbBackendTest::SetUp();
  }
  // The upgrade by this build: the names of what its repair added, in
  // lower case.
  QStringList upgraded() {
    // The upgrade reports through this list what it found missing and added. Lower case lets the
    // tests look for a name however the scripts spell it.
    QVector<DbSchemaGap> repairs;
    ServerSchema::upgrade(*conn, nullptr, &repairs);
    QStringList added;
    for (const DbSchemaGap& g : repairs)
      added << g.Name.toLower();
    return added;
  }
};

// A database made before the statements' rules and indexes receives them.
TEST_P(ReconStatementsUpgrade, AnEarlierDatabaseReceivesTheRules) {
  // A copy of this build's steps is cut down to what an earlier build had; the real ones are still
  // used by upgraded() afterwards.
  QVector<DbSchemaStep> steps = ServerSchema::steps();
  bool cut = false;
  for (DbSchemaStep& s : steps) {
    if (s.Version == 102) {
      const int from = s.Script.indexOf(QStringLiteral("/*\n  The statements' rules"));
      const int to = s.Script.indexOf(QStringLiteral("--#endif\n"), from);
      // True only when both marks of the passage were found, the second after the first.
      cut = from > 0 && to > from;
      // The closing mark goes too: it is nine characters long with its line break, hence the 9.
      s.Script.remove(from, to + 9 - from);
    }
    // Here all of the script from the mark to its end goes.
    if (s.Version == 104)
      s.Script.truncate(s.Script.indexOf(QStringLiteral("-- The bank statements and the saved")));
  }
  // Had the passage not been found, the old database would already have the rules and the test
  // would prove nothing.
  ASSERT_TRUE(cut);
  SchemaTesting::upgradeWith(*conn, steps);
  conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (1, '1', 1, 'bank')"));
  const QString insert = QStringLiteral(
      "insert into _ExtBatches (eb_AccKey, eb_StDate, eb_EndDate, eb_Num) "
      "select max(acc_Key), ?, ?, 1 from _Accs");
  // The second range, 5 to 6 May, lies inside the first, 1 to 10. Both go in only because the
  // rules are not there yet, and the upgrade must accept such rows.
  conn->execute(insert, {DbValue::fromDateTime(EncodeDate(2024, 5, 1)), DbValue::fromDateTime(EncodeDate(2024, 5, 10))});
  conn->execute(insert, {DbValue::fromDateTime(EncodeDate(2024, 5, 5)), DbValue::fromDateTime(EncodeDate(2024, 5, 6))});

  // From here on the full steps are applied to the database made with the shortened ones.
  const QStringList added = upgraded();
  for (const char* name : {"ins_extbatches", "upd_extbatches", "ins_exttranses", "upd_exttranses", "ix__extbatches_acc",
                           "ix__extbatches_det", "ix__recons_acc", "ix__recons_det"})
    EXPECT_TRUE(added.contains(QString::fromLatin1(name))) << name << " in " << added.join(' ').toStdString();
  // The rows it held stay; a new overlap is refused now.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _ExtBatches")).toInt(), 2);
  QString refusal;
  try {
    // The new range begins on 10 May, the last day of the first statement, and goes straight to
    // the table without any definition, so it is the database that refuses.
    conn->execute(insert,
               {DbValue::fromDateTime(EncodeDate(2024, 5, 10)), DbValue::fromDateTime(EncodeDate(2024, 5, 12))});
  } catch (const EDbError& e) {
    refusal = e.Message;
    TranslateAccSrvError(refusal);
  }
  // The wording itself is fixed here, while the earlier test compares with whatever
  // TranslateAccSrvError returns.
  EXPECT_EQ(refusal, QString::fromUtf8("محدوده تاريخ صورتحساب (بانكي) با ساير صورتحسابهاي همين حساب تداخل دارد."));
}

// The reference phrase of a voucher line, typed during reconciliation,
// reaches a database made without it, its lines kept.
TEST_P(ReconStatementsUpgrade, AnEarlierDatabaseReceivesTheLinesReferencePhrase) {
  // The scripts of a build before the column.
  QVector<DbSchemaStep> steps = ServerSchema::steps();
  int cut = 0;
  for (DbSchemaStep& s : steps)
    cut += int(s.Script.remove(QStringLiteral("  tr_CheckRef VARCHAR(20),\n")).size() != 0);
  SchemaTesting::upgradeWith(*conn, steps);
  conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (1, '1', 1, 'bank')"));
  bool without = false;
  try {
    // Naming a column that does not exist raises an error, which shows on the database itself that
    // the old scripts made the table without it.
    conn->scalar(QStringLiteral("select count(tr_CheckRef) from _Transes"));
  } catch (const EDbError&) {
    without = true;
  }
  ASSERT_TRUE(without) << cut;
  const QStringList added = upgraded();
  EXPECT_TRUE(added.contains(QStringLiteral("tr_checkref"))) << added.join(' ').toStdString();
  // The query now runs, which is the proof that the column exists. It counts 0 because the table
  // has no lines.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(tr_CheckRef) from _Transes")).toInt(), 0);
  // The account stored before the upgrade is still there.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _Accs")).toInt(), 1);
}

// These tests take a database alone, without the application's server, so they run once for each
// backend and not for each way of reaching a server.
VIVUR_DB_BACKENDS(ReconStatementsUpgrade);

}  // namespace

}  // namespace reconstatements
