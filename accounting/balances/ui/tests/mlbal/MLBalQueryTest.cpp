// The grouped statement of the grouped multi-level balance against books
// whose lines carry details, on both backends, in process and over
// vivur-server: the rows are one per distinct combination of the levels'
// sources and add up to the books; pivot columns sum the lines of their
// condition, a line meeting two conditions of one amount kind counting
// under the first; the conditions on voucher state, on a date range while
// dates are shown solar, and on a line tag that falls back to its parallel
// account tag select exactly the lines an independent statement selects.
#include "../DetBalanceFixture.h"

#include "accounting/balances/ui/MLBalArtParams.h"
#include "accounting/balances/ui/MLBalDD_DM.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "client/ui/ATTagsDef.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/FilterDef.h"

#include <set>

namespace {

// The fixture of the statement tests. They fill parameters with prepare, may add pivot conditions
// through UseColField, and let run send the text of HelperCmd and collect the rows. What they
// expect comes from the lines in books or from independent, which reads the tables over conn
// without the report's code.
class MLBalQuery : public DetBalanceBooks {
 protected:
  static void SetUpTestSuite() {
    RegisterMLBalDDModule();
    DetBalanceBooks::SetUpTestSuite();
  }
  void SetUp() override {
    DetBalanceBooks::SetUp();
    // A fatal failure or a skip inside the base set-up only returns from that function, so it must
    // be asked for here before going on.
    if (HasFatalFailure() || IsSkipped())
      return;
    filter = make<TFilterDef>();
  }
  void prepare(TMLBalArtParams& p, QList<int> groups) {
    p.PeriodKind = 0;
    chooseAll(p);
    p.Groups = std::move(groups);
  }
  // A key stays 0 when the statement has no such column, the same value the books use for a line
  // without that detail. Amounts are whole numbers scaled by 10000, so 40 is held as 400000.
  struct Row {
    int acc = 0, det1 = 0;
    std::map<QString, int64_t> amounts;
  };
  std::vector<Row> run(TMLBalArtParams& p, const QStringList& amounts) {
    app->OpenReqSQL(p.HelperCmd(filter));
    TOrvaCDS* ds = app->ReqCDS();
    std::vector<Row> rows;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      Row r;
      // The key columns depend on the chosen groups, hence FindField, which may answer null; the
      // amounts below are asked for by name and must exist.
      if (TField* a = ds->FindField(QStringLiteral("mlb_AccKey")))
        r.acc = a->AsInteger();
      if (TField* d = ds->FindField(QStringLiteral("mlb_Det1Key")))
        r.det1 = d->AsInteger();
      for (const QString& a : amounts)
        r.amounts[a] = ds->FieldByName(a)->AsLargeInt();
      rows.push_back(r);
    }
    // The application hands out its request dataset, so it is closed once the rows have been
    // copied.
    ds->Close();
    return rows;
  }
  // The amount must be one of those given to run; at() throws for another name, so a misspelt one
  // cannot pass as zero.
  static int64_t total(const std::vector<Row>& rows, const char* amount) {
    int64_t sum = 0;
    for (const Row& r : rows)
      sum += r.amounts.at(QString::fromLatin1(amount));
    return sum;
  }
  // Both joins are there so that a condition may name voucher and account columns; coalesce turns
  // a sum over no lines into 0.
  int64_t independent(const QString& where) {
    return conn->scalar(QStringLiteral("select coalesce(sum(tr_Deb), 0) from _Transes inner join _Arts on tr_ArtKey = "
                                       "art_Key inner join _Accs on tr_AccKey = acc_Key where ") +
                        where)
        .toInt64();
  }
  // A debit pivot of one condition.
  int64_t pivotDebit(const QString& condition) {
    TMLBalArtParams p;
    prepare(p, {0});
    QString field = QStringLiteral("mlb_Deb_"), expr;
    bool changed = false;
    // UseColField rewrites the name it is given: in fresh parameters the first debit condition
    // turns mlb_Deb_ into mlb_Deb_0, the column to read.
    p.UseColField(field, expr, condition, changed);
    EXPECT_EQ(field, "mlb_Deb_0");
    return total(run(p, {field}), "mlb_Deb_0");
  }
  static QString xml(const QString& attributes) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML %1/>").arg(attributes);
  }
  TFilterDef* filter = nullptr;
};

}  // namespace

TEST_P(MLBalQuery, RowsAreTheDistinctCombinationsOfTheLevelsSourcesAndAddUpToTheBooks) {
  TMLBalArtParams p;
  // Account level 1, the operational account, then detail 1: two of the three levels share the
  // account as their source.
  prepare(p, {1, 0, 256});
  const QString cmd = p.HelperCmd(filter);
  // The account's eleven columns once, detail 1's seven, three level codes.
  EXPECT_EQ(cmd.count(QStringLiteral("mlb_AccKey = tr_AccKey")), 1);
  EXPECT_EQ(cmd.count(QStringLiteral("mlb_Det1GovCode = d1.det_GovCode")), 1);
  EXPECT_FALSE(cmd.contains(QStringLiteral("mlb_Det2Key")));
  // Level codes are numbered from 0, so the third level is mlb_LvlCode2 and a column 3 would mean
  // a fourth level.
  EXPECT_TRUE(cmd.contains(QStringLiteral("mlb_LvlCode2 = cast(null as varchar(255))")));
  EXPECT_FALSE(cmd.contains(QStringLiteral("mlb_LvlCode3")));
  EXPECT_TRUE(cmd.contains(QStringLiteral("ColNum0 = 0, ColNum1 = 0, ColNum2 = 0, ColNum3 = 0")));

  const std::vector<Row> rows = run(p, {"mlb_Deb", "mlb_Cre"});
  // The key is the account and detail 1 only. Account level 1 adds nothing to it, because it
  // follows from the account and cannot split a combination.
  std::map<std::pair<int, int>, DetSums> want, got;
  int64_t debits = 0;
  for (const Line& l : books) {
    DetSums& s = want[{l.acc, l.dets[0]}];
    s.deb += l.deb;
    s.cre += l.cre;
    debits += l.deb;
  }
  for (const Row& r : rows) {
    // Checked before storing, since the assignment below would silently overwrite a repeated
    // combination.
    EXPECT_EQ(got.count({r.acc, r.det1}), 0u) << "one row per combination";
    got[{r.acc, r.det1}] = DetSums{r.amounts.at("mlb_Deb"), r.amounts.at("mlb_Cre")};
  }
  EXPECT_EQ(got, want);
  EXPECT_EQ(total(rows, "mlb_Deb"), debits);

  // With no levels there is nothing to group by; the failure line is reached only if HelperCmd
  // returns instead of raising.
  p.Groups.clear();
  try {
    p.HelperCmd(filter);
    ADD_FAILURE() << "a statement without groups was built";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromLatin1(SMLBalGroupsEmpty));
  }
}

TEST_P(MLBalQuery, EqualConditionsShareAColumnAndALineCountsUnderTheFirstItMeets) {
  // Voucher 3 (March 15th) becomes verified: its cash debit of 40 meets
  // both debit conditions below.
  conn->execute(QStringLiteral("update _Arts set art_State = 2 where art_Num = 3"));
  TMLBalArtParams p;
  prepare(p, {0, 256});
  // All calls share p, so its condition lists grow from call to call and the order of the calls
  // decides the numbers.
  auto use = [&p](const char* name, const QString& condition) {
    QString field = QString::fromLatin1(name), expr;
    bool changed = false;
    p.UseColField(field, expr, condition, changed);
    return field;
  };
  const QString verified = xml(QStringLiteral("ArtStates=\"4\"")), cashCode = xml(QStringLiteral("AccCodePat=\"101\""));
  // Each amount kind numbers its conditions from 0. For debits verified comes first, for credits
  // the cash code does, and asking for the cash code again gives 0 back rather than a new column.
  EXPECT_EQ(use("mlb_Deb_", verified), "mlb_Deb_0");
  EXPECT_EQ(use("mlb_Deb_", cashCode), "mlb_Deb_1");
  EXPECT_EQ(use("mlb_Cre_", cashCode), "mlb_Cre_0");
  EXPECT_EQ(use("mlb_Cre_", cashCode), "mlb_Cre_0");
  EXPECT_EQ(use("mlb_Cre_", verified), "mlb_Cre_1");
  EXPECT_EQ(use("mlb_RemDebPos_", verified), "mlb_RemDebPos_0");

  const auto rows = run(p, {"mlb_Deb", "mlb_Deb_0", "mlb_Deb_1", "mlb_Cre_0", "mlb_Cre_1", "mlb_RemDebPos_0"});
  int64_t cashDebits = 0, cashCredits = 0;
  for (const Line& l : books)
    if (l.acc == cash) {
      cashDebits += l.deb;
      cashCredits += l.cre;
    }
  EXPECT_EQ(total(rows, "mlb_Deb_0"), 40 * 10000);
  EXPECT_EQ(total(rows, "mlb_Deb_1"), cashDebits - 40 * 10000) << "the verified cash line counts under the first only";
  // Here the cash code is the first credit condition, so it takes every cash credit, whatever the
  // state of the voucher.
  EXPECT_EQ(total(rows, "mlb_Cre_0"), cashCredits);
  // The 40 is the credit side of voucher 3. It is not on cash, or column 0 would have taken it
  // already.
  EXPECT_EQ(total(rows, "mlb_Cre_1"), 40 * 10000) << "credit lines are numbered on their own";
  EXPECT_EQ(total(rows, "mlb_RemDebPos_0"), 0) << "the verified voucher balances";
  // Each row's pivot is its own lines' part: cash's row holds the 40.
  for (const Row& r : rows) {
    if (r.acc == bank) {
      EXPECT_EQ(r.amounts.at("mlb_Deb_1"), 0);
    }
  }
}

TEST_P(MLBalQuery, ConditionsSelectExactlyTheLinesAnIndependentStatementSelects) {
  conn->execute(QStringLiteral("update _Arts set art_State = 2 where art_Num in (2, 5)"));
  // Line tag 5 falls back to account tag 7: the lines of "other" carry no
  // tag of their own but the account's 3; one cash line has its own 3, one
  // bank line its own 4 while bank's account tag is 3.
  TATTagsDef* tags = app->TagsDef();
  // The tags are used through this pointer right away, so a missing definition has to end the test
  // here.
  ASSERT_NE(tags, nullptr);
  tags->TransTags()->GetTag(5)->Enabled = true;
  tags->TransTags()->GetTag(5)->ParallelTagNum = 7;
  tags->AccTags()->GetTag(7)->Enabled = true;
  conn->execute(QStringLiteral("update _Accs set acc_Tag7 = 3 where acc_Key in (?, ?)"), {DbValue(other), DbValue(bank)});
  conn->execute(QStringLiteral("update _Transes set tr_Tag5 = 3 where tr_AccKey = ? and tr_Deb = 250000"), {DbValue(cash)});
  conn->execute(QStringLiteral("update _Transes set tr_Tag5 = 4 where tr_AccKey = ?"), {DbValue(bank)});

  // Dates are shown solar; the condition still compares stored dates.
  app->SysInf().IsSolar = true;
  // The end day is included: an EndDate of March 20 is compared as before March 21, so the whole
  // of that day belongs to the range.
  const double from = EncodeDate(2024, 3, 1), to = EncodeDate(2024, 3, 20);
  // Each condition stands beside the SQL it must equal: ArtStates 4 selects stored state 2, and a
  // tag of -1 the lines with no value on the line or its account. The last case may find nothing,
  // hence its minimum of 0.
  struct Case {
    QString condition, where;
    int64_t atLeast;
  } cases[] = {
      {QStringLiteral("ArtStates=\"4\""), QStringLiteral("art_State = 2"), 1},
      {QStringLiteral("StDate=\"%1\" EndDate=\"%2\"").arg(from).arg(to),
       QStringLiteral("art_Date >= '2024-03-01' and art_Date < '2024-03-21'"), 1},
      {QStringLiteral("TRTag5=\"3\""), QStringLiteral("coalesce(tr_Tag5, acc_Tag7) = 3"), 1},
      {QStringLiteral("TRTag5=\"-1\""), QStringLiteral("coalesce(tr_Tag5, acc_Tag7) is null"), 1},
      {QStringLiteral("ArtStates=\"4\" TRTag5=\"3\""), QStringLiteral("art_State = 2 and coalesce(tr_Tag5, acc_Tag7) = 3"), 0},
  };
  for (const Case& c : cases) {
    const int64_t want = independent(c.where);
    // Without this minimum, two empty sums would agree and the case would prove nothing.
    EXPECT_GE(want, c.atLeast) << c.where.toStdString() << ": the books must hold such lines";
    EXPECT_EQ(pivotDebit(xml(c.condition)), want) << c.condition.toStdString();
  }
  // A disabled tag restricts nothing.
  tags->TransTags()->GetTag(5)->Enabled = false;
  // The condition still names tag 5, but the total must be that of all lines, which is what 1 = 1
  // selects.
  EXPECT_EQ(pivotDebit(xml(QStringLiteral("TRTag5=\"3\""))), independent(QStringLiteral("1 = 1")));
}

TEST_P(MLBalQuery, TagColumnsGroupTooAndCodeRangesRestrictTheLines) {
  TATTagsDef* tags = app->TagsDef();
  tags->TransTags()->GetTag(5)->Enabled = true;
  tags->TransTags()->GetTag(5)->ParallelTagNum = 7;
  tags->AccTags()->GetTag(7)->Enabled = true;
  conn->execute(QStringLiteral("update _Accs set acc_Tag7 = 3 where acc_Key = ?"), {DbValue(other)});
  conn->execute(QStringLiteral("update _Transes set tr_Tag5 = 9 where tr_AccKey = ? and tr_Deb = 250000"), {DbValue(cash)});
  TMLBalArtParams p;
  prepare(p, {0});
  // The columns are chosen by bits: bit 5 asks for line tag 5.
  p.TransTagCols = 1 << 5;
  // An account tag column too: its name is also a column of the accounts
  // the rows' texts come from.
  p.AccTagCols = 1 << 7;
  app->OpenReqSQL(p.HelperCmd(filter));
  TOrvaCDS* ds = app->ReqCDS();
  std::map<std::pair<int, int>, int64_t> got;
  // A missing tag reads as 0. The lines of other show 3 in tr_Tag5 although they have no tag of
  // their own, because the column holds the value after the fall-back to account tag 7.
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int acc = ds->FieldByName(QStringLiteral("mlb_AccKey"))->AsInteger();
    got[{acc, ds->FieldByName(QStringLiteral("tr_Tag5"))->AsInteger()}] +=
        ds->FieldByName(QStringLiteral("mlb_Deb"))->AsLargeInt();
    // The account tag belongs to the account, so it must be the same on all rows of one account,
    // however the line tag splits them.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("acc_Tag7"))->AsInteger(), acc == other ? 3 : 0);
  }
  ds->Close();
  // The cash line of 25 (250000 scaled) stands alone under its own tag 9, other's lines under 3
  // and the rest under 0.
  std::map<std::pair<int, int>, int64_t> want;
  for (const Line& l : books)
    want[{l.acc, l.acc == other ? 3 : (l.acc == cash && l.deb == 250000 ? 9 : 0)}] += l.deb;
  EXPECT_EQ(got, want);

  TMLBalArtParams r;
  prepare(r, {256});
  // Both ends belong to the range, so details p2 and q1 are expected. Lines without detail 1 have
  // no code to compare and stay out.
  r.SetDetStCode(1, QStringLiteral("1002"));
  r.SetDetEndCode(1, QStringLiteral("2001"));
  int64_t want1 = 0;
  for (const Line& l : books)
    if (l.dets[0] == p2 || l.dets[0] == q1)
      want1 += l.deb;
  EXPECT_EQ(total(run(r, {"mlb_Deb"}), "mlb_Deb"), want1);
}

TEST_P(MLBalQuery, TheDefinitionsSelectNoRowsAndNameEachHeaderOnce) {
  TMLBalDD_DM& dm = MLBalDD();
  struct Case {
    TDataDef* dd;
    int ddId, headers;
  } cases[] = {{dm.dd_MLBal, MLBalDDId, 12}, {dm.dd_TBL, TBLDDId, 14}, {dm.dd_APBal, APBalDDId, 12}};
  // A set drops repeats, so its size equals the field count only if every header id is used once;
  // the second comparison then fixes the number itself.
  for (const Case& c : cases) {
    EXPECT_EQ(c.dd->DDId, c.ddId);
    std::set<int> ids;
    for (int i = 0; i < c.dd->VirtualFields()->Count(); ++i)
      ids.insert(c.dd->VirtualFields()->Items(i)->ContentId);
    EXPECT_EQ(int(ids.size()), c.dd->VirtualFields()->Count()) << c.ddId << ": a header id twice";
    EXPECT_EQ(int(ids.size()), c.headers) << c.ddId;
  }
  // No account has a negative key, so opening the definition gives its columns without any rows.
  EXPECT_EQ(dm.dsd_MLBal->WhereClause, "acc_Key < 0");
  // The tag placeholders are expanded: the calculator writes them.
  ASSERT_NE(dm.dsd_MLBal->FindField(QStringLiteral("tr_Tag15")), nullptr);
  EXPECT_EQ(dm.dsd_MLBal->FindField(QStringLiteral("acc_TagPL30"))->SQLExpr, "NULL");
  // The placeholder itself must be gone once its numbered columns stand in its place.
  EXPECT_EQ(dm.dsd_MLBal->FindField(QStringLiteral("TransTags")), nullptr);
  EXPECT_NE(dm.dsd_APBal->FindField(QStringLiteral("acc_Tag1")), nullptr);
  // The pivot base name ends in an underscore and has no number yet; UseColField adds it when a
  // condition is used.
  EXPECT_NE(dm.dsd_MLBal->FindField(QStringLiteral("mlb_RemCrePos_")), nullptr);
}

TEST_P(MLBalQuery, TheOperationPatternSubSelectKeepsOnlyThePatternsDetailsAndTags) {
  // Cash keeps detail 1 apart (pattern mask 1), every other account
  // collapses its details.
  conn->execute(QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name, ap_RemDets, ap_RemTransTags) values (1, 'p1', 1, 0)"));
  conn->execute(QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name, ap_RemDets, ap_RemTransTags) values (2, 'p0', 0, 0)"));
  // The database gives out the keys, so they are read back by code instead of being assumed.
  const int keep = number(QStringLiteral("select ap_Key from _AccGovPats where ap_Code = 1"));
  const int none = number(QStringLiteral("select ap_Key from _AccGovPats where ap_Code = 2"));
  // Every account gets the collapsing pattern first and cash is changed afterwards; the other way
  // round this update would overwrite cash's own pattern.
  conn->execute(QStringLiteral("update _Accs set acc_GovPatKey = ?"), {DbValue(none)});
  conn->execute(QStringLiteral("update _Accs set acc_GovPatKey = ? where acc_Key = ?"), {DbValue(keep), DbValue(cash)});
  TAPBalArtParams p;
  p.PeriodKind = 0;
  chooseAll(p);
  const QString sq = p.GetBalSQ(filter);
  // Detail 1 is tested with bit 1 of ap_RemDets: mask 1 keeps it and mask 0 blanks it, so lines
  // that differ only there fall into one row.
  ASSERT_TRUE(sq.startsWith(QStringLiteral("(select tr_AccKey, tr_Det1Key = (case when (ap_RemDets & 1) = 0")));
  // The text begins with the column list, without a leading select, and the sub-select stands as
  // its source.
  app->OpenReqSQL(QStringLiteral("tr_AccKey, tr_Det1Key, tr_Det2Key, apb_Deb from ") + sq);
  TOrvaCDS* ds = app->ReqCDS();
  std::map<std::pair<int, int>, int64_t> got;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // Neither mask has a bit for detail 2, so it is null on cash's rows as well.
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("tr_Det2Key"))->IsNull());
    const auto key = std::pair{ds->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger(),
                               ds->FieldByName(QStringLiteral("tr_Det1Key"))->AsInteger()};
    // Rows that were blanked but not summed together would repeat a key, and the assignment below
    // would hide it.
    EXPECT_EQ(got.count(key), 0u);
    got[key] = ds->FieldByName(QStringLiteral("apb_Deb"))->AsLargeInt();
  }
  ds->Close();
  // Cash is expected once per detail 1, with 0 for its lines without one; every other account has
  // a single sum under 0.
  std::map<std::pair<int, int>, int64_t> want;
  for (const Line& l : books)
    want[{l.acc, l.acc == cash ? l.dets[0] : 0}] += l.deb;
  EXPECT_EQ(got, want);
}

VIVUR_ACC_ROADS(MLBalQuery);
