// The breakdown core on both backends, in process and over HTTP: the
// account-by-detail-number totals built by the join setter and the WHERE
// builder equal an independent grouping of the same lines (by the line's own
// detail, by the level-1 ancestor's code prefix, with and without the lines
// without a detail, with hidden zero rows and with tag splits and a
// parallel account tag); the grouped pass adds its three marker rows per
// group without changing the column totals; the by-levels sub-query takes
// the first slot that matches; statements that would not be valid SQL are
// refused with a message.
#include "BreakdownTestKit.h"
#include "LedgerReportFixture.h"
#include "accounting/breakdowns/ui/AccDet_n_DD_DM.h"
#include "accounting/breakdowns/ui/BreakdownCDSFrame.h"
#include "accounting/breakdowns/ui/DetTransAccDD_DM.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"

#include <map>
#include <optional>

namespace {

// A missing field and a field of another type both end as null, because dynamic_cast of a null
// pointer is null. Callers have to test the result before use.
TClientDataSet* nested(TDataSet& ds, const char* name) {
  auto* f = dynamic_cast<TDataSetField*>(ds.FindField(QString::fromLatin1(name)));
  return f ? f->NestedDataSet() : nullptr;
}

// One line of the fixture's account "3".
struct TLine {
  // Amounts are whole units here. SetUp multiplies them by 10000 when it stores them, and the
  // readers divide again, so the tests compare plain numbers.
  qint64 deb, cre;
  const char* det2;  // code, null: none
  std::optional<int> tag1;
  const char* det1 = nullptr;
};

// A breakdown row: its key text (code or "-" for no detail, then the tag
// value when split), debit and credit.
struct TRow {
  QString key;
  qint64 deb, cre;
  // Equality compares key and both amounts, while the order below looks at the key alone. Sorting
  // therefore only lines up two row lists, and a wrong amount still shows as a difference.
  bool operator==(const TRow&) const = default;
  bool operator<(const TRow& o) const { return key < o.key; }
  // GoogleTest finds this by argument-dependent lookup, so a failed comparison prints the rows'
  // contents instead of raw bytes.
  friend void PrintTo(const TRow& r, std::ostream* os) {
    *os << "{" << r.key.toStdString() << ", " << r.deb << ", " << r.cre << "}";
  }
};

// By detail 2 these lines sum to: no detail 0/25, 1001 100/30, 1002 60/0 and 20 40/40, in all 200
// debit and 95 credit. Detail 20 balances on purpose for the zero-row cases, and the one line
// without a detail 2 carries 1001 in slot 1. Several tests depend on these sums, so a changed or
// added line also changes the literal figures there.
const std::vector<TLine> kLines = {
    {100, 0, "1001", 1}, {0, 30, "1001", 2}, {50, 0, "1002", std::nullopt},
    {40, 0, "20", 1},    {0, 40, "20", 1},   {0, 25, nullptr, std::nullopt, "1001"},
    {10, 0, "1002", 1},
};
// The account tag that stands in for an empty line tag 1.
constexpr int kAccTag7 = 9;

}  // namespace

class BreakdownCoreTest : public LedgerReportTest {
 protected:
  // The data definition modules are registered before the base suite setup runs, and the tests
  // reach them through the global AccDet_n_DD_DM and AccTransDet_n_DD_DM pointers.
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterAccDetNDDModules();
    LedgerReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    // A return or skip inside the base SetUp leaves only that function, so it has to be checked
    // here; otherwise the inserts below would run without a usable connection.
    if (HasFatalFailure() || IsSkipped())
      return;
    acc3 = addAcc(QStringLiteral("3"), 1, 0, QStringLiteral("حساب تفكيك"));
    // The account gets tag 7 = 9, a value no line uses as its own tag 1, so a 9 in a result can
    // only come from the account.
    conn->execute(QStringLiteral("update _Accs set acc_Tag7 = ? where acc_Key = ?"), {kAccTag7, acc3});
    const int art = addArt("B1", 20, 20, EncodeDate(2024, 8, 1), D1, 0, 1, 0);
    int order = 0;
    // Lines are numbered 1024, 2048 and so on up to 7168, in the order of kLines. An absent detail
    // or tag is stored as SQL null, not as 0, which the grouping and the tag fallback both depend
    // on.
    for (const TLine& l : kLines)
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det1Key, "
                                   "tr_Det2Key, tr_Tag1, tr_Desc) values (?, ?, ?, ?, ?, ?, ?, ?, 'x')"),
                    {art, ++order * 1024, acc3, DbValue(Currency::fromRaw(l.deb * 10000)),
                     DbValue(Currency::fromRaw(l.cre * 10000)), l.det1 ? DbValue(Dets.at(u(l.det1))) : DbValue(),
                     l.det2 ? DbValue(Dets.at(u(l.det2))) : DbValue(), l.tag1 ? DbValue(*l.tag1) : DbValue()});
    art_ = std::make_unique<TArtParams>();
    art_->SetupForSW(0, true, 15, ArtKindAll, D1, true, 0, 0, 0, 0);
    // The period runs from FY1403() to the day before FY1404(), both ends included, and the
    // article dated 1 August 2024 lies inside it.
    art_->PeriodKind = 4;
    art_->FromDate = FY1403();
    art_->ToDate = FY1404() - 1;
    // The loop starts at 1, so slot 0 keeps what SetupForSW gave it and the other slots have their
    // state set emptied.
    for (int n = 1; n < ArtSWSlotCount; ++n)
      art_->SWParams(n).StateSet = 0;
    TATTagsDef* tags = app->TagsDef();
    tags->TransTags()->GetTag(1)->Enabled = true;
    // No fallback to begin with: an empty line tag 1 stays empty unless a test names a parallel
    // account tag.
    tags->TransTags()->GetTag(1)->ParallelTagNum = 0;
    tags->AccTags()->GetTag(7)->Enabled = true;
    // Both the key and the code range are filled in, so a test can switch between choosing the
    // account by key and by code by changing mst.Mode alone.
    mst.Key = acc3;
    mst.StartCode = mst.EndCode = QStringLiteral("3");
  }
  void TearDown() override {
    // The data set holds pointers to the application as its host and server, so it is destroyed
    // before the base class tears the application down.
    ds.reset();
    art_.reset();
    LedgerReportTest::TearDown();
  }

  // The fixture owns the result. A later call replaces the previous data set, and pointers to it
  // or to its nested sets are then dangling.
  TDynamicCDS* makeDataSet(TDataDef* dd) {
    ds = std::make_unique<TDynamicCDS>();
    ds->SetDataDef(dd);
    ds->ProviderName = QString::fromLatin1(TheDSPName);
    ds->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds->Host = app;
    return ds.get();
  }

  // Opens the totals of account "3" (the master `mst`) and runs the totals
  // pass.
  TClientDataSet* openTotals(const TDetNLevelDefRec& lvl, int transMask = 0, int accMask = 0,
                             const TFilterDef* lineFilter = nullptr) {
    // The definition is filled in completely before OpenOrCreate: fields used, joins, table
    // source, conditions and tag fields. The same level record and the same two tag masks go to
    // the joins, the SQL and the tag fields, because the three have to agree on which columns
    // exist.
    makeDataSet(AccDet_n_DD_DM->dd_AccDet_n);
    TDataSetDef* master = ds->GetDataSetDef(nullptr);
    TDataSetDef* det = ds->GetDataSetDef(AccDet_n_DD_DM->dsd_Det);
    for (QString f :
         {"acc_Key", "acc_Code", "acc_Name", "acc_RemDeb", "acc_RemCre", "acc_RemCrePositive", "acc_RemKind"})
      master->UseField(f, nullptr, QString());
    for (QString f : {"ad_DetKey", "ad_DetCode", "ad_DetName", "ad_DetOtherName", "ad_Deb", "ad_Cre", "ad_HasDetail",
                      "ad_RemDeb", "ad_RemCre", "ad_Rem", "ad_RemKind", "ad_RemKindAbr", "ad_RemKindDebCre",
                      "ad_RemKindCreDeb", "ad_RemDebPositive", "ad_RemCrePositive"})
      det->UseField(f, nullptr, QString());
    SetAccDetNJoins(lvl, transMask, accMask, det);
    det->TableSQL = BuildAccDetNSQL(lineFilter, mst, lvl, transMask, accMask, *art_);
    det->WhereClause = BuildDetNLevelWhere(nullptr, det, lvl);
    // The condition applies to the summed group, not to single lines: detail 20 has a 40 debit
    // line and a 40 credit line and disappears only after they are added up.
    det->HavingClause = lvl.HideZeroRem ? QStringLiteral("Sum(sq.dDeb) <> Sum(sq.dCre)") : QString();
    app->TagsDef()->SetTagFieldsUsed(det, transMask, accMask);
    master->WhereClause = QStringLiteral("(acc_Key = %1)").arg(acc3);
    ds->OpenOrCreate();
    EXPECT_EQ(ds->RecordCount(), 1);
    TClientDataSet* totals = nested(*ds, "DetDS");
    EXPECT_NE(totals, nullptr);
    // The totals pass needs the nested set, so it is skipped when that is missing. The caller then
    // gets null and stops at its own ASSERT_NE. The pointer returned belongs to ds.
    if (totals)
      CalcAccBreakdownTotals(nullptr, lvl.DetNum, ds.get(), totals);
    return totals;
  }

  // Reads the whole nested set and leaves its cursor at the end. If the code under test returned
  // one group as two rows, both would stay in the vector, and the comparison with expected() would
  // fail on the length.
  std::vector<TRow> rowsOf(TClientDataSet* t, const char* tagField = nullptr) {
    std::vector<TRow> rows;
    for (t->First(); !t->Eof(); t->Next()) {
      TField* code = t->FieldByName(QStringLiteral("ad_DetCode"));
      QString key = code->IsNull() ? QStringLiteral("-") : code->AsString();
      if (tagField) {
        TField* tag = t->FieldByName(QString::fromLatin1(tagField));
        // The tag becomes part of the key, with "-" for null: "1002/-" and "1002/1" are two
        // different rows of one detail.
        key += QStringLiteral("/") + (tag->IsNull() ? QStringLiteral("-") : QString::number(tag->AsInteger()));
      }
      rows.push_back({key, breakdowntest::money(t, "ad_Deb"), breakdowntest::money(t, "ad_Cre")});
    }
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  // The independent grouping of the fixture's lines: the key of a line
  // from its detail code (null: none), summed and filtered as asked.
  std::vector<TRow> expected(const std::function<std::optional<QString>(const TLine&)>& keyOf, bool withNoDetail,
                             bool hideZero) {
    // Works from kLines alone and shares no code with the SQL builders, so an error there cannot
    // repeat itself in the expected rows.
    std::map<QString, TRow> m;
    for (const TLine& l : kLines) {
      const std::optional<QString> k = keyOf(l);
      if (!k)
        continue;
      // The test is on the first character, so it also catches the tag-split keys of lines without
      // a detail, such as "-/9". A detail code beginning with "-" would be mistaken for one.
      if (k->startsWith(QLatin1Char('-')) && !withNoDetail)
        continue;
      // A new map entry starts with zero amounts, because operator[] value-initialises it.
      TRow& r = m[*k];
      r.key = *k;
      r.deb += l.deb;
      r.cre += l.cre;
    }
    std::vector<TRow> rows;
    // Balanced groups are dropped after the summing, just as a HAVING clause works, so 40/0 and
    // 0/40 of detail 20 cancel out first.
    for (auto& [k, r] : m)
      if (!hideZero || r.deb != r.cre)
        rows.push_back(r);
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  int acc3 = 0;
  // Set up for choosing by key; openTotals and the grouped-lines test both read it.
  TMstAccDefRec mst;
  std::unique_ptr<TArtParams> art_;
  std::unique_ptr<TDynamicCDS> ds;
};

TEST_P(BreakdownCoreTest, TotalsByTheLinesOwnDetailEqualAnIndependentGrouping) {
  const struct {
    const char* name;
    bool withNoDetail, hideZero;
  } cases[] = {{"with the lines without detail 2", true, false},
               {"without them", false, false},
               {"hiding a detail whose equal turnover leaves no remainder", true, true}};
  // The three cases give four rows, then three without the 0/25 row, then three without the
  // balanced detail 20.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TDetNLevelDefRec lvl;
    lvl.DetNum = 2;
    lvl.WithNoDetail = c.withNoDetail;
    lvl.HideZeroRem = c.hideZero;
    TClientDataSet* t = openTotals(lvl);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(rowsOf(t), expected([](const TLine& l) { return std::optional<QString>(l.det2 ? u(l.det2) : u("-")); },
                                  c.withNoDetail, c.hideZero));
    // The data set is closed before the next case builds its own, and t is not valid after this.
    ds.reset();
  }
}

TEST_P(BreakdownCoreTest, TotalsAtTreeLevelOneCollectTheSubtreeByCodePrefix) {
  TDetNLevelDefRec lvl;
  // Without-detail lines are not switched off here, so the expected rows are no detail 0/25, "10"
  // with 160/30 and "20" with 40/40.
  lvl.DetNum = 2;
  lvl.ByLevel = true;
  lvl.Level = 1;
  TClientDataSet* t = openTotals(lvl);
  ASSERT_NE(t, nullptr);
  // Level-1 details: "10" (over 1001 and 1002) and the leaf "20".
  EXPECT_EQ(rowsOf(t), expected(
                           [](const TLine& l) {
                             if (!l.det2)
                               return std::optional<QString>(u("-"));
                             const QString c = u(l.det2);
                             // The prefix stands for the tree: 1001 and 1002 lie below "10". A
                             // code outside that subtree is itself the level-1 detail.
                             return std::optional<QString>(c.startsWith(QStringLiteral("10")) ? u("10") : c);
                           },
                           true, false));
}

TEST_P(BreakdownCoreTest, TheRowWithoutDetailIsCaptionedAndTheAccountRemainderIsTheSignedSum) {
  TDetNLevelDefRec lvl;
  lvl.DetNum = 2;
  TClientDataSet* t = openTotals(lvl);
  ASSERT_NE(t, nullptr);
  qint64 sum = 0;
  for (const TLine& l : kLines)
    sum += l.cre - l.deb;
  // Σ(credit − debit) = 95 − 200 = −105: a debit remainder.
  EXPECT_EQ(sum, -105);
  // The master's signed field counts credit as positive, so a debit remainder reads −105 there and
  // 105 in acc_RemDeb, with acc_RemCre at 0.
  EXPECT_EQ(breakdowntest::money(ds.get(), "acc_RemCrePositive"), sum);
  EXPECT_EQ(breakdowntest::money(ds.get(), "acc_RemDeb"), -sum);
  EXPECT_EQ(breakdowntest::money(ds.get(), "acc_RemCre"), 0);
  EXPECT_EQ(ds->FieldByName(QStringLiteral("acc_RemKind"))->AsInteger(), 2);  // 2 debit in the master's encoding
  bool sawNoDetail = false;
  for (t->First(); !t->Eof(); t->Next()) {
    const bool has = t->FieldByName(QStringLiteral("ad_HasDetail"))->AsBoolean();
    const QString code = t->FieldByName(QStringLiteral("ad_DetCode"))->AsString();
    // A row without a detail has a null code, which AsString gives as an empty text, so it meets
    // neither code comparison below.
    if (!has) {
      sawNoDetail = true;
      EXPECT_EQ(t->FieldByName(QStringLiteral("ad_DetName"))->AsString(), u("جمع عمليات فاقد تفصيلي 2"));
      EXPECT_EQ(t->FieldByName(QStringLiteral("ad_DetOtherName"))->AsString(),
                u("Sum of transactions with no detail #2"));
    }
    if (code == QStringLiteral("20")) {
      // Balanced: the kinds of the row are null, its two-way kinds 0.
      EXPECT_TRUE(t->FieldByName(QStringLiteral("ad_RemKind"))->IsNull());
      EXPECT_TRUE(t->FieldByName(QStringLiteral("ad_RemKindAbr"))->IsNull());
      EXPECT_EQ(t->FieldByName(QStringLiteral("ad_RemKindDebCre"))->AsInteger(), 0);
      EXPECT_EQ(t->FieldByName(QStringLiteral("ad_RemKindCreDeb"))->AsInteger(), 0);
    }
    // The kind codes differ between fields: this one debit remainder of 70 is 0 in ad_RemKind and
    // 2 in ad_RemKindCreDeb, and the master's acc_RemKind also says 2 for debit. A code cannot be
    // carried from one field to another unchanged.
    if (code == QStringLiteral("1001")) {
      // 100 debit, 30 credit.
      EXPECT_EQ(breakdowntest::money(t, "ad_RemDeb"), 70);
      EXPECT_EQ(breakdowntest::money(t, "ad_RemCre"), 0);
      EXPECT_EQ(breakdowntest::money(t, "ad_RemCrePositive"), -70);
      EXPECT_EQ(t->FieldByName(QStringLiteral("ad_RemKind"))->AsInteger(), 0);
      EXPECT_EQ(t->FieldByName(QStringLiteral("ad_RemKindCreDeb"))->AsInteger(), 2);
    }
  }
  EXPECT_TRUE(sawNoDetail);
  // The index puts the row without detail first.
  SetBreakdownOrderBy(nullptr, nullptr, t, 0, 0);
  t->First();
  EXPECT_FALSE(t->FieldByName(QStringLiteral("ad_HasDetail"))->AsBoolean());
  DropReportIndex(t);
  EXPECT_TRUE(t->IndexName().isEmpty());
}

TEST_P(BreakdownCoreTest, ATagSplitsRowsAndAParallelAccountTagFillsAnEmptyLineTag) {
  // The lines are summed by their detail and tags before the level's
  // details meet them: at tree level 1 the tags still split the rows.
  const struct {
    const char* name;
    int parallel;
    bool byLevel;
  } cases[] = {{"own tag only", 0, false},
               {"falling back to account tag 7", 7, false},
               {"at tree level 1, falling back to account tag 7", 7, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The tag definition is read while the statement is built, so the parallel number is set
    // before openTotals.
    app->TagsDef()->TransTags()->GetTag(1)->ParallelTagNum = c.parallel;
    TDetNLevelDefRec lvl;
    lvl.DetNum = 2;
    lvl.ByLevel = c.byLevel;
    lvl.Level = 1;
    // Tag masks use bit n for tag n, so tag 1 is 1 << 1 and bit 0 stands for none of the tags used
    // here.
    TClientDataSet* t = openTotals(lvl, 1 << 1, 0);
    ASSERT_NE(t, nullptr);
    const int parallel = c.parallel;
    const bool byLevel = c.byLevel;
    // With the fallback and at tree level 1 the rows are 10/1 110/0, 10/2 0/30, 10/9 50/0, 20/1
    // 40/40 and -/9 0/25. The 110 joins 100 of 1001 with 10 of 1002, since both lines carry tag 1.
    auto keyOf = [parallel, byLevel](const TLine& l) {
      QString det = l.det2 ? u(l.det2) : u("-");
      if (byLevel && det.startsWith(QStringLiteral("10")))
        det = QStringLiteral("10");
      // The line's own tag comes first and the account's value is used only for an empty one: the
      // untagged line of 1002 moves from "1002/-" to "1002/9", while its tagged line stays
      // "1002/1".
      const std::optional<int> v = l.tag1 ? l.tag1 : parallel ? std::optional<int>(kAccTag7) : std::nullopt;
      return std::optional<QString>(det + QStringLiteral("/") + (v ? QString::number(*v) : QStringLiteral("-")));
    };
    EXPECT_EQ(rowsOf(t, "tr_Tag1"), expected(keyOf, true, false));
    ds.reset();
  }
  // An account tag comes from the line's account.
  TDetNLevelDefRec lvl;
  lvl.DetNum = 2;
  // All lines belong to one account, so this mask splits nothing: the four detail rows remain,
  // each with "/9" in its key.
  TClientDataSet* t = openTotals(lvl, 0, 1 << 7);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(rowsOf(t, "acc_Tag7"),
            expected(
                [](const TLine& l) {
                  return std::optional<QString>((l.det2 ? u(l.det2) : u("-")) + QStringLiteral("/%1").arg(kAccTag7));
                },
                true, false));
}

TEST_P(BreakdownCoreTest, TheLinesConditionsAndAMasterByCodeChooseTheLinesBeforeTheyAreSummed) {
  const struct {
    const char* name;
    const char* det1Code;  // the lines' condition on detail 1, null: none
    uint8_t mode;          // 0 the account by key, 1 by code
  } cases[] = {{"the lines of detail 1 \"1001\"", "1001", 0}, {"the account by code", nullptr, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The filter is passed even when it has no condition, so the second case also shows that an
    // empty filter leaves out no line.
    TDrillFilter filter;
    if (c.det1Code)
      AddDetNCodeFilter(filter.f, 1, false, u(c.det1Code));
    // Set in both rounds, because mst belongs to the fixture and would otherwise keep the mode of
    // the round before.
    mst.Mode = c.mode;
    TDetNLevelDefRec lvl;
    lvl.DetNum = 2;
    TClientDataSet* t = openTotals(lvl, 0, 0, filter.f);
    ASSERT_NE(t, nullptr);
    const char* det1 = c.det1Code;
    EXPECT_EQ(rowsOf(t), expected(
                             [det1](const TLine& l) {
                               // The texts are compared, not the pointers. With the condition on
                               // detail 1 a single line remains, 0/25, and it has no detail 2, so
                               // the result is one "-" row.
                               if (det1 && !(l.det1 && qstrcmp(l.det1, det1) == 0))
                                 return std::optional<QString>();
                               return std::optional<QString>(l.det2 ? u(l.det2) : u("-"));
                             },
                             true, false));
    ds.reset();
  }
}

TEST_P(BreakdownCoreTest, GroupedLinesEndEachGroupWithMarkersThatLeaveTheColumnTotals) {
  makeDataSet(AccTransDet_n_DD_DM->dd_AccTransDet_n);
  TDataSetDef* master = ds->GetDataSetDef(nullptr);
  TDataSetDef* lines = ds->GetDataSetDef(AccTransDet_n_DD_DM->dsd_Transes);
  for (QString f : {"acc_Key", "acc_Code", "acc_Name", "acc_RemCrePositive"})
    master->UseField(f, nullptr, QString());
  for (QString f :
       {"tr_Key", "ad_DetKey", "ad_DetCode", "ad_DetName", "ad_DetOtherName", "tr_Deb", "tr_Cre", "tr_Desc",
        "tr_OtherDesc", "tr_GroupDebRemPos", "tr_GroupCreRemPos", "tr_DebRemPos", "tr_CreRemPos", "ad_RepOrder"})
    lines->UseField(f, nullptr, QString());
  TDetNLevelDefRec lvl;
  lvl.DetNum = 2;
  // The lines are read straight from the article source without grouping, so the record count
  // before the pass equals the number of fixture lines.
  lines->TableSQL = art_->GetTransesBySWSource();
  lines->WhereClause = BuildAccTransDetNWhere(lines, nullptr, mst, lvl, *art_);
  // The order by code keeps the lines of one detail together, which makes the end of a group
  // recognisable, and tr_Order settles the sequence inside it and so the running remainders.
  lines->OrderByClause = QStringLiteral("(d.det_Code), tr_Order");
  SetAccTransDetNJoins(mst, lvl, lines);
  master->WhereClause = QStringLiteral("(acc_Key = %1)").arg(acc3);
  ds->OpenOrCreate();
  TClientDataSet* t = nested(*ds, "TransListDS");
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->RecordCount(), int(kLines.size()));
  CalcAccGroupedBreakdown(nullptr, 2, ds.get(), t);
  // Four groups (no detail, 1001, 1002, 20), three markers each.
  ASSERT_EQ(t->RecordCount(), int(kLines.size()) + 4 * 3);
  qint64 deb = 0, cre = 0, running = 0, groupDeb = 0, groupCre = 0;
  std::vector<int> markers;
  for (t->First(); !t->Eof(); t->Next()) {
    // A null key means a real line without a detail and is read as 0. Markers are told apart by a
    // negative key, so the two must not be confused.
    const int key = t->FieldByName(QStringLiteral("ad_DetKey"))->IsNull()
                        ? 0
                        : t->FieldByName(QStringLiteral("ad_DetKey"))->AsInteger();
    const qint64 d = breakdowntest::money(t, "tr_Deb"), c = breakdowntest::money(t, "tr_Cre");
    // Added up before the marker check on purpose: the column totals include the markers. They can
    // equal the real 200 and 95 only if the amounts of the markers cancel out, so the separator
    // has to take back what the sum and remainder rows add.
    deb += d;
    cre += c;
    if (key < 0) {
      markers.push_back(key);
      if (key == bmSumRow) {
        EXPECT_EQ(d, groupDeb);
        EXPECT_EQ(c, groupCre);
        // The sum row shows group amounts in the debit and credit columns, but its remainder
        // covers all lines from the top of the list, not those of the group.
        EXPECT_EQ(breakdowntest::money(t, "tr_CreRemPos"), running) << "the running remainder at the group's end";
      } else if (key == bmRemainRow) {
        EXPECT_EQ(t->FieldByName(QStringLiteral("tr_Desc"))->AsString(), u("حاصل (مانده)"));
        // Exactly one side carries the remainder: 1001 with 100/30 gives 70/0, the lines without a
        // detail give 0/25, and the balanced 20 gives 0/0.
        EXPECT_EQ(d, groupDeb > groupCre ? groupDeb - groupCre : 0);
        EXPECT_EQ(c, groupCre >= groupDeb ? groupCre - groupDeb : 0);
      } else {
        // The separator closes the group, so the group sums start again at zero while the running
        // remainder carries on.
        groupDeb = groupCre = 0;
      }
      continue;
    }
    groupDeb += d;
    groupCre += c;
    running += c - d;
    // The two remainders have opposite signs: this one is debit minus credit within the group, the
    // next is credit minus debit since the first line.
    EXPECT_EQ(breakdowntest::money(t, "tr_GroupDebRemPos"), groupDeb - groupCre);
    EXPECT_EQ(breakdowntest::money(t, "tr_CreRemPos"), running);
  }
  const std::vector<int> trio = {bmSumRow, bmRemainRow, bmSeparatorRow};
  std::vector<int> all;
  for (int i = 0; i < 4; ++i)
    all.insert(all.end(), trio.begin(), trio.end());
  // The sequence inside a group is checked as well as the number: sum, remainder, separator, four
  // times over.
  EXPECT_EQ(markers, all);
  qint64 realDeb = 0, realCre = 0;
  for (const TLine& l : kLines) {
    realDeb += l.deb;
    realCre += l.cre;
  }
  EXPECT_EQ(deb, realDeb);
  EXPECT_EQ(cre, realCre);
  EXPECT_EQ(breakdowntest::money(ds.get(), "acc_RemCrePositive"), realCre - realDeb);
}

TEST_P(BreakdownCoreTest, TheByLevelsSubQueryTakesTheFirstMatchingSlot) {
  // Slots 1 and 2 searched for the root "10": a line whose slot 1 holds
  // 1001 goes there even when slot 2 holds 1002.
  TDetLevelsDefRec lvl;
  // Slot masks begin at bit 0 for slot 1, unlike the tag masks, where tag 1 is bit 1. So 0x3 means
  // slots 1 and 2.
  lvl.DetNums = 0x3;
  const QString sq = BuildAccDetBreakdownSQL(false, lvl, *art_, nullptr, {QStringLiteral("10")}, false, 0, 0);
  EXPECT_TRUE(sq.startsWith(QStringLiteral("(select dKey = (case when ")));
  EXPECT_TRUE(sq.endsWith(QStringLiteral(") sq")));
  // Run as free SQL through the server's read-only path, the key bound; the
  // sums come back as the stored ten-thousandths.
  app->OpenReqSQL(QStringLiteral("sq.dKey, sq.dDeb, sq.dCre from ") +
                      QString(sq).replace(QStringLiteral(":acc_Key"), QStringLiteral("?")),
                  {acc3});
  TOrvaCDS* c = app->ReqCDS();
  std::map<int, std::pair<qint64, qint64>> got;
  // A null key is stored under 0, the key used for lines that match no slot. Results are assigned,
  // not added, so two rows with one key would lose an amount and fail the comparison.
  for (c->First(); !c->Eof(); c->Next())
    got[c->Fields()[0]->IsNull() ? 0 : c->Fields()[0]->AsInteger()] = {c->Fields()[1]->AsLargeInt() / 10000,
                                                                       c->Fields()[2]->AsLargeInt() / 10000};
  c->Close();
  std::map<int, std::pair<qint64, qint64>> want;
  for (const TLine& l : kLines) {
    // The slots are tried in order, slot 1 before slot 2. The result is 1001 with 100/55, its 25
    // credit coming from slot 1, then 1002 with 60/0, and 40/40 under 0 because "20" does not
    // begin with "10".
    const char* pick = l.det1 && QString::fromUtf8(l.det1).startsWith(QStringLiteral("10"))   ? l.det1
                       : l.det2 && QString::fromUtf8(l.det2).startsWith(QStringLiteral("10")) ? l.det2
                                                                                              : nullptr;
    auto& w = want[pick ? Dets.at(u(pick)) : 0];
    w.first += l.deb;
    w.second += l.cre;
  }
  EXPECT_EQ(got, want);
}

TEST_P(BreakdownCoreTest, StatementsThatWouldNotBeValidSQLAreRefused) {
  TDetLevelsDefRec lvl;
  lvl.DetNums = 0x1;
  // An empty pattern list is refused by itself; the levels of the article parameters are still in
  // place at this point.
  EXPECT_THROW(BuildAccDetBreakdownSQL(false, lvl, *art_, nullptr, {}, false, 0, 0), Exception);
  // Here a pattern is given, so the refusal comes from the empty level set.
  art_->DetLevels = 0;
  EXPECT_THROW(BuildDetDetBreakdownSQL(true, lvl, *art_, nullptr, {QStringLiteral("10")}, false, 0, 0), Exception);
  TMstDetDefRec byCode;
  byCode.Mode = 1;
  TDetNLevelDefRec n;
  EXPECT_THROW(BuildDetTransDetNWhere(nullptr, nullptr, byCode, n, *art_), Exception);
  // EXPECT_THROW checks only the type, so the call is repeated to read the message. It is still
  // the one about patterns, although DetLevels is now 0.
  try {
    BuildAccDetBreakdownSQL(false, lvl, *art_, nullptr, {}, false, 0, 0);
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SBreakdownNoPatterns));
  }
}

// TEST_P bodies run only for the parameters a suite is instantiated with, and this line supplies
// them.
VIVUR_CDSFRAME_ROADS(BreakdownCoreTest);

// ---- the texts alone ----

TEST(BreakdownTexts, Captions) {
  // With the first argument false the level number does not appear in the caption; with it true, 0
  // asks for the lines without a detail alone.
  EXPECT_EQ(DetLevelCaption(false, 3, true), u("برحسب تفصيليهاي عملياتي (سطح آخر)"));
  EXPECT_EQ(DetLevelCaption(true, 0, true), u("فقط عمليات فاقد تفصيلي موضوع گزارش"));
  EXPECT_EQ(DetLevelCaption(true, 2, true), u("بر حسب تفصيليهاي سطح 2 (به علاوه تفصيليهاي عملياتي سطوح قبل)"));
  // The expected text ends with a space: the level caption keeps it even when the addition about
  // earlier levels is left out.
  EXPECT_EQ(DetLevelCaption(true, 2, false), u("بر حسب تفصيليهاي سطح 2 "));
  // Level 1 is captioned by its own name, without the addition on earlier levels even though that
  // is asked for. The next line takes the number 3 from the second argument.
  EXPECT_EQ(AccLevelCaption(1, 4, true), u("بر حسب حسابهاي كل"));
  EXPECT_EQ(AccLevelCaption(2, 3, true), u("بر حسب حسابهاي سطح 3 (به علاوه حسابهاي عملياتي سطوح قبل)"));
  // −1 gives the wording for the details of the whole report, a positive number the wording for
  // that detail slot.
  EXPECT_EQ(NoDetailCaption(-1), u("جمع عمليات فاقد تفصيليهاي گزارش"));
  EXPECT_EQ(NoDetailCaption(3), u("جمع عمليات فاقد تفصيلي 3"));
}

TEST(BreakdownTexts, VirtualValuesAndLevelConditions) {
  TA_StatusRec s;
  s.Key = 3;
  s.Text(bcGrouping) = QStringLiteral("g");
  QVariant v;
  ASSERT_TRUE(GetBreakdownVirtualValue(s, bcKey, v));
  EXPECT_EQ(v.toInt(), 3);
  ASSERT_TRUE(GetBreakdownVirtualValue(s, bcGrouping, v));
  EXPECT_EQ(v.toString(), QStringLiteral("g"));
  // The return value says whether the column is known, not whether it holds something: an unset
  // date succeeds with a null value, while the unknown column 120 returns false.
  ASSERT_TRUE(GetBreakdownVirtualValue(s, bcStartDate, v));
  EXPECT_TRUE(v.isNull()) << "a zero date reads as null";
  EXPECT_FALSE(GetBreakdownVirtualValue(s, 120, v));

  TDetNLevelDefRec lvl;
  lvl.ByLevel = true;
  lvl.Level = 2;
  lvl.WithNoDetail = true;
  // The level condition also admits a detail above level 2 that has no children. Without it, the
  // amounts of a leaf such as "20" at level 1 would drop out of a level 2 report.
  EXPECT_EQ(BuildDetNLevelWhere(nullptr, nullptr, lvl),
            QStringLiteral("(tr_Det1Key is null) or (((d.det_Level = 2) or ((d.det_Level < 2) and "
                           "(d.det_ChildrenDigitCount = 0))))"))
      << "by level only a line without the detail is the row without detail";
  lvl.ByLevel = false;
  EXPECT_EQ(BuildDetNLevelWhere(nullptr, nullptr, lvl), QString()) << "nothing to wrap";
  QString fields;
  AddTagIndexFields(fields, (1 << 2) | (1 << 3), 1 << 5);
  // The call appends to the text and leaves out a field already there, so asking for tag 2 again
  // adds nothing. Every name is followed by a semicolon, the last one too.
  AddTagIndexFields(fields, 1 << 2, 0);
  EXPECT_EQ(fields, QStringLiteral("tr_Tag2;tr_Tag3;acc_Tag5;"));
}
