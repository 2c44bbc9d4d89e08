// The calculator of the grouped multi-level balance against the books with
// details, on both backends, in process and over vivur-server: detail rows
// equal an independent sum per combination, each upper group closes with a
// subtotal and a separator row holding it negated (so every amount column
// sums to the books), heading rows name the upper levels, levels without an
// account or detail read "بدون ...", rows without remainder can be hidden,
// a chosen tag separates rows, and pivot columns carry their conditions.
#include "../DetBalanceFixture.h"

#include "accounting/balances/ui/MLBalArtParams.h"
#include "accounting/balances/ui/MLBalCalcer.h"
#include "accounting/balances/ui/MLBalDD_DM.h"
#include "client/ui/ATTagsDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "ui/framework/FilterDef.h"

namespace {

// Runs the calculator into an in-memory dataset and copies each result row into a plain struct.
// The expected figures come from books, the list of lines kept beside the database, so the output
// is checked against sums made separately.
class MLBalCalc : public DetBalanceBooks {
 protected:
  static void SetUpTestSuite() {
    RegisterMLBalDDModule();
    DetBalanceBooks::SetUpTestSuite();
  }
  // Amounts are raw currency values with four decimals, so 3 units are 30000 and sums compare
  // exactly. kind holds a flag in its 0xF000 bits and a group code below them: 0x1001 is the
  // subtotal of group code 1, 0x2001 its separator.
  struct Row {
    int kind, dataKey, condAcc, condDet1, condDet2, levelNum;
    QString name, namePath;
    int64_t deb, cre, remDeb, remCre, pivot;
  };
  // Overwrites PeriodKind and Groups in the caller's parameters and passes them through chooseAll,
  // so a test sets its other options beforehand.
  std::vector<Row> calc(TMLBalArtParams& p, QList<int> groups) {
    p.PeriodKind = 0;
    chooseAll(p);
    p.Groups = std::move(groups);
    TClientDataSet result;
    for (const char* n : {"mlb_Order", "mlb_LevelNum", "mlb_DataKey", "mlb_CondAccKey", "mlb_CondDet1Key",
                          "mlb_CondDet2Key", "mlb_CondDet3Key", "mlb_CondDet4Key", "mlb_CondDet5Key", "mlb_Kind"})
      result.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftInteger);
    for (const char* n : {"mlb_KindStr", "mlb_Code", "mlb_Name", "mlb_CodeName", "mlb_LvlCodePath", "mlb_LvlNamePath",
                          "mlb_PrevLvlCode", "mlb_PrevLvlName"})
      result.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftWideString, 500);
    // mlb_Deb_0 is the first debit pivot column. It is defined for every run because the read loop
    // below fetches it even when a test asks for no pivot.
    for (const char* n : {"mlb_Deb", "mlb_Cre", "mlb_RemDeb", "mlb_RemCre", "mlb_RemDebPos", "mlb_Deb_0"})
      result.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftBCD);
    result.FieldDefs().Add(QStringLiteral("tr_Tag5"), TFieldType::ftInteger);
    result.CreateDataSet();
    TMLBalCalcer::Run(p, filter, &result, nullptr);
    std::vector<Row> rows;
    auto i = [&result](const char* n) { return result.FieldByName(QString::fromLatin1(n))->AsInteger(); };
    auto s = [&result](const char* n) { return result.FieldByName(QString::fromLatin1(n))->AsString(); };
    auto m = [&result](const char* n) { return result.FieldByName(QString::fromLatin1(n))->AsCurrency().raw(); };
    // The braces fill Row by position, so this order must follow the declaration. Neighbouring
    // fields share a type, and a swap would compile unnoticed.
    for (result.First(); !result.Eof(); result.Next())
      rows.push_back({i("mlb_Kind"), i("mlb_DataKey"), i("mlb_CondAccKey"), i("mlb_CondDet1Key"), i("mlb_CondDet2Key"),
                      i("mlb_LevelNum"), s("mlb_Name"), s("mlb_LvlNamePath"), m("mlb_Deb"), m("mlb_Cre"),
                      m("mlb_RemDeb"), m("mlb_RemCre"), m("mlb_Deb_0")});
    return rows;
  }
  // Adds one column over rows of every kind. Subtotals are counted too, and the separator after
  // each takes the same amount off again.
  static int64_t sum(const std::vector<Row>& rows, int64_t Row::*amount) {
    int64_t s = 0;
    for (const Row& r : rows)
      s += r.*amount;
    return s;
  }
  // A voucher of accounting in state 1 with lines of account, debit,
  // credit (whole units) and detail 1.
  void addArt(const char* date, std::vector<std::tuple<int, int, int, int>> lines) {
    const int num = number(QStringLiteral("select max(art_Num) from _Arts")) + 1;
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW, "
                                 "art_Kind, art_Desc) values (?, ?, '%1 00:00:00.000', 1, 1, 0, 0, 'x')")
                      .arg(QString::fromLatin1(date)),
                  {DbValue(num), DbValue(num)});
    // Reads the new voucher's key back as the highest one, which holds as long as keys rise with
    // each insert.
    const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
    int order = 0;
    for (const auto& [acc, deb, cre, det1] : lines) {
      // Orders run 1024, 2048 and so on, amounts are scaled by 10000, and a detail of 0 is stored
      // as null.
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det1Key, "
                                   "tr_Desc) values (?, ?, ?, ?, ?, ?, 'x')"),
                    {DbValue(art), DbValue(++order * 1024), DbValue(acc), DbValue(int64_t(deb) * 10000),
                     DbValue(int64_t(cre) * 10000), det1 ? DbValue(det1) : DbValue()});
      // The same line goes into the expected books, with 0 for no detail. Without it debits()
      // would lag behind the database.
      books.push_back({QString::fromLatin1(date), 0, acc, int64_t(deb) * 10000, int64_t(cre) * 10000, {det1, 0, 0, 0, 0}});
    }
  }
  int64_t debits() const {
    int64_t s = 0;
    for (const Line& l : books)
      s += l.deb;
    return s;
  }
  // Made for each test after the base set-up has passed; it stays null when that failed or
  // skipped.
  TFilterDef* filter = nullptr;
  void SetUp() override {
    DetBalanceBooks::SetUp();
    // A fatal assertion or a skip in the base set-up returns from that method alone, so it has to
    // be checked again here.
    if (HasFatalFailure() || IsSkipped())
      return;
    filter = make<TFilterDef>();
  }
};

}  // namespace

TEST_P(MLBalCalc, GroupsCloseWithSubtotalAndSeparatorRowsAndDetailRowsEqualTheBooks) {
  TMLBalArtParams p;
  p.AddNamePathTitle = false;
  // Rows without remainder must stay, as hiding them would take their turnover out of the sums
  // compared below.
  p.HideNoRems = false;
  // Account level 1, the operational account, then operational detail 1, from the outermost group
  // inwards. The innermost gives the detail rows, the other two the subtotals.
  const auto rows = calc(p, {1, 0, 256});
  // Stops here if rows are missing, since size() - 5 further down is unsigned and would wrap round
  // to a huge index.
  ASSERT_GE(rows.size(), 5u);

  // Every amount column sums to the books: each subtotal is followed by
  // its negation.
  EXPECT_EQ(sum(rows, &Row::deb), debits());
  EXPECT_EQ(sum(rows, &Row::remDeb) - sum(rows, &Row::remCre), 0) << "the books balance";

  // Detail rows: one per account and detail 1 (none: 0), as summed here.
  std::map<std::pair<int, int>, DetSums> want, got;
  for (const Line& l : books) {
    want[{l.acc, l.dets[0]}].deb += l.deb;
    want[{l.acc, l.dets[0]}].cre += l.cre;
  }
  for (const Row& r : rows)
    if ((r.kind & 0xF000) == 0) {
      EXPECT_EQ(r.kind, 256);
      EXPECT_EQ(r.levelNum, 3);
      // -1 marks a level that is not in the grouping, unlike 0, which stands for a line with no
      // detail.
      EXPECT_EQ(r.condDet2, -1) << "no level uses detail 2";
      // Checked before the assignment, which would otherwise overwrite an earlier row of the same
      // account and detail and hide the duplicate.
      EXPECT_EQ(got.count({r.condAcc, r.dataKey}), 0u);
      got[{r.condAcc, r.dataKey}] = DetSums{r.deb, r.cre};
      if (r.dataKey == 0) {
        EXPECT_EQ(r.name, u("بدون تفصيلي 1 عملياتي"));
      }
    }
  EXPECT_EQ(got, want);

  // The last group: account 2's only account "other" with its line on p2,
  // then the account's subtotal and separator, then the group's.
  std::vector<int> kinds;
  for (size_t k = rows.size() - 5; k < rows.size(); ++k)
    kinds.push_back(rows[k].kind);
  // From the inside out: the detail row, the subtotal and separator of code 0, then those of code
  // 1. The debits are 3, 3, -3, 3, -3, which adds up to the one line's 3.
  EXPECT_EQ(kinds, (std::vector<int>{256, 0x1000, 0x2000, 0x1001, 0x2001}));
  const Row& accSub = rows[rows.size() - 4];
  const Row& accSep = rows[rows.size() - 3];
  const Row& grpSub = rows[rows.size() - 2];
  EXPECT_EQ(accSub.dataKey, other);
  EXPECT_EQ(accSub.deb, 3 * 10000);
  EXPECT_EQ(accSub.remDeb, 3 * 10000);
  EXPECT_EQ(accSep.deb, -3 * 10000);
  EXPECT_EQ(accSep.remDeb, -3 * 10000) << "the subtotal's remainder negated";
  EXPECT_EQ(accSep.remCre, 0);
  EXPECT_EQ(grpSub.dataKey, group2);
  EXPECT_EQ(grpSub.levelNum, 1);
  EXPECT_EQ(grpSub.condAcc, group2) << "the deepest account level up to the row's";
  // Group 1's subtotal holds every line of cash and bank.
  int64_t group1Deb = 0;
  for (const Line& l : books)
    if (l.acc == cash || l.acc == bank)
      group1Deb += l.deb;
  bool seen = false;
  for (const Row& r : rows)
    if (r.kind == 0x1001 && r.dataKey == group) {
      EXPECT_EQ(r.deb, group1Deb);
      seen = true;
    }
  // The checks above sit inside a condition, so without this the test would pass with no such
  // subtotal at all.
  EXPECT_TRUE(seen);
}

TEST_P(MLBalCalc, HeadingRowsNameTheUpperLevelsBeforeTheFirstDetailRowOfEachGroup) {
  TMLBalArtParams p;
  p.AddNamePathTitle = true;
  const auto rows = calc(p, {1, 0, 256});
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].kind, 256 + 0x4000);
  EXPECT_EQ(rows[0].name, u("دارايي • صندوق"));
  EXPECT_EQ(rows[0].deb, 0);
  for (size_t k = 0; k + 1 < rows.size(); ++k)
    if ((rows[k].kind & 0x2000) != 0 && (rows[k + 1].kind & 0xF000) != 0x1000 && (rows[k + 1].kind & 0xF000) != 0) {
      EXPECT_EQ(rows[k + 1].kind, 256 + 0x4000) << "a heading follows a closed group, row " << k;
    }
  int headings = 0;
  for (const Row& r : rows)
    headings += (r.kind & 0x4000) != 0;
  EXPECT_EQ(headings, 3) << "cash, bank and other each open a group";
  EXPECT_EQ(sum(rows, &Row::deb), debits());
}

TEST_P(MLBalCalc, HiddenRowsWithoutRemainderAreNotRolledUp) {
  // Group 3 holds only z1, which turns over 9 and ends at zero; "other"
  // gets a balanced pair too.
  const int group3 = account({{"acc_num", 3}, {"acc_name", "گروه سه"}, {"acc_childrendigitcount", 2}});
  const int z1 = account({{"acc_parentkey", group3}, {"acc_num", 1}, {"acc_name", "z1"}});
  // Both lines are on z1, so it has turnover but no remainder. addArt also enters them in books,
  // so debits() includes the 9.
  addArt("2024-06-01", {{z1, 9, 0, 0}, {z1, 0, 9, 0}});
  for (bool hide : {false, true}) {
    TMLBalArtParams p;
    p.AddNamePathTitle = false;
    p.HideNoRems = hide;
    // The accounts are the innermost level here, so z1 gives one detail row and group 3 a subtotal
    // and a separator.
    const auto rows = calc(p, {1, 0});
    int z1Rows = 0, group3Rows = 0;
    for (const Row& r : rows) {
      z1Rows += r.dataKey == z1;
      group3Rows += r.dataKey == group3;
    }
    EXPECT_EQ(z1Rows, hide ? 0 : 1) << hide;
    EXPECT_EQ(group3Rows, hide ? 0 : 2) << "subtotal and separator; " << hide;
    EXPECT_EQ(sum(rows, &Row::deb), hide ? debits() - 9 * 10000 : debits()) << hide;
  }
}

TEST_P(MLBalCalc, ALevelBelowTheAccountsTreeLevelIsEmpty) {
  TMLBalArtParams p;
  p.AddNamePathTitle = false;
  // A single group has no upper level to close, so there is no subtotal or separator, and every
  // line falls into one row with key 0.
  const auto rows = calc(p, {3});
  ASSERT_EQ(rows.size(), 1u) << "every account is at level 2";
  EXPECT_EQ(rows[0].dataKey, 0);
  EXPECT_EQ(rows[0].name, u("بدون حساب سطح 3"));
  EXPECT_EQ(rows[0].deb, debits());
}

TEST_P(MLBalCalc, AChosenTagSeparatesRowsAndPivotsCarryTheirCondition) {
  TATTagsDef* tags = app->TagsDef();
  tags->TransTags()->GetTag(5)->Enabled = true;
  // Amounts are stored raw, so this tags the cash lines with a debit of 25 units.
  conn->execute(QStringLiteral("update _Transes set tr_Tag5 = 9 where tr_AccKey = ? and tr_Deb = 250000"), {DbValue(cash)});
  // State 2 is what the pivot condition below picks out: ArtStates is a bit mask, and 4 is 2 to
  // the power 2.
  conn->execute(QStringLiteral("update _Arts set art_State = 2 where art_Num = 2"));
  TMLBalArtParams p;
  p.AddNamePathTitle = false;
  p.TransTagCols = 1 << 5;
  QString field = QStringLiteral("mlb_Deb_"), expr;
  bool changed = false;
  // Registers the condition in p, so the same object must go to calc, and completes the field name
  // with the column number, here 0.
  p.UseColField(field, expr, QStringLiteral("<_VQXML ArtStates=\"4\"/>"), changed);
  ASSERT_EQ(field, "mlb_Deb_0");
  const auto rows = calc(p, {1, 0});
  int cashRows = 0;
  int64_t pivot = 0;
  for (const Row& r : rows) {
    // The mask leaves out subtotal and separator rows, which can carry the same account key.
    cashRows += r.dataKey == cash && (r.kind & 0xF000) == 0;
    pivot += r.pivot;
    if (r.dataKey == cash && r.kind == 0x1000) {
      EXPECT_EQ(r.pivot, 100 * 10000) << "the verified voucher's cash debit";
    }
  }
  EXPECT_EQ(cashRows, 2) << "the tagged cash line apart";
  EXPECT_EQ(pivot, 100 * 10000) << "subtotals and separators cancel";
}

VIVUR_ACC_ROADS(MLBalCalc);
