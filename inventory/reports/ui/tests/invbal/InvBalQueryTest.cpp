// The inventory balance's statement on both backends, in process and over
// vivur-server: its rows against an independent GROUP BY of the same
// lines, level rows summing the goods whose codes begin with theirs (and
// no other: "_" in a code is a character), a goods set's count of sets in
// stock, the unit fee at money scale, the period columns, the critical
// limits and the open request amounts.
#include "inventory/reports/ui/tests/invbal/InvBalFixture.h"

namespace {

class InvBalQuery : public InvBalServed {
 protected:
  // A goods group "A" of level 1 above "A_1" and "AB1", and the balance's
  // rows the codes of level 1, whatever their length.
  void rowsOfLevelOneUnderA(TInvBalParams& p) {
    const int pat = conn->scalar(QStringLiteral("select mfp_Key from _MatFinPats where mfp_Code = 9")).toInt();
    mat("A", 0, 1, 1, pat);
    restrictNoBalance(p);
    p.MatLevelMode = 1;
    p.MatLevel = 1;
    p.MatIPL = false;
  }
  // A line of goods set `set`: `amount` of `goods`, at place `order`.
  void setLine(int set, int goods, int order, Currency amount) {
    insertKey(
        "insert into _MatSetLines (msl_SetKey, msl_MatKey, msl_Order, msl_Amount) values (?, ?, ?, ?) returning "
        "msl_Key",
        {DbValue(set), DbValue(goods), DbValue(order), DbValue(amount)});
  }
};

const char* const kSums[] = {"mat_Code",         "bal_DebAmount",   "bal_CreAmount",    "bal_DebPosAmount",
                             "bal_DebPrice",     "bal_CrePrice",    "bal_DebInHand",    "bal_CreInHand",
                             "bal_DebRemAmount", "bal_CrePosPrice", "bal_CreRemAmount", "bal_UnitCode"};

std::vector<std::pair<QString, QString>> sumFields() {
  std::vector<std::pair<QString, QString>> out;
  for (const char* n : kSums)
    out.push_back({QString::fromLatin1(n), QString()});
  return out;
}

// Each operational goods item is one row with its lines' movements and
// balances, quantities, values and the inventory account alike.
TEST_P(InvBalQuery, OperationalGoodsRowsAreTheirLinesTotals) {
  TInvBalParams p(ibkMat);
  restrictNoBalance(p);
  TDynamicCDS ds;
  open(ds, p, sumFields());
  const std::map<int, TSums> want = sumsByGoods();
  ASSERT_EQ(ds.RecordCount(), int(want.size()));
  for (const auto& [key, s] : want) {
    SCOPED_TRACE(code(key).toStdString());
    ASSERT_TRUE(locate(ds, code(key)));
    EXPECT_EQ(cur(ds, "bal_DebAmount"), s.deb);
    EXPECT_EQ(cur(ds, "bal_CreAmount"), s.cre);
    EXPECT_EQ(cur(ds, "bal_DebPosAmount"), s.deb - s.cre);
    EXPECT_EQ(cur(ds, "bal_DebRemAmount"), s.deb - s.cre);
    EXPECT_EQ(cur(ds, "bal_CreRemAmount"), Currency());  // never a negative sum
    EXPECT_EQ(cur(ds, "bal_DebPrice"), s.debPrice);
    EXPECT_EQ(cur(ds, "bal_CrePrice"), s.crePrice);
    EXPECT_EQ(cur(ds, "bal_CrePosPrice"), s.crePrice - s.debPrice);
    EXPECT_EQ(cur(ds, "bal_DebInHand"), s.debInHand);
    EXPECT_EQ(cur(ds, "bal_CreInHand"), s.creInHand);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("bal_UnitCode"))->AsInteger(), 6);
  }
}

// Without the quantity totals the quantities and units stay empty, the
// values are still totalled, one row per goods item.
TEST_P(InvBalQuery, WithoutQuantityTotalsOnlyValuesAreTotalled) {
  TInvBalParams p(ibkMat);
  restrictNoBalance(p);
  p.GroupByUnit = false;
  p.HideNoRemains = true;  // no effect without the totals
  TDynamicCDS ds;
  open(ds, p, sumFields());
  const std::map<int, TSums> want = sumsByGoods();
  ASSERT_EQ(ds.RecordCount(), int(want.size()));
  ASSERT_TRUE(locate(ds, QStringLiteral("AB1")));
  EXPECT_TRUE(isNull(ds, "bal_DebAmount"));
  EXPECT_TRUE(isNull(ds, "bal_UnitCode"));
  EXPECT_EQ(cur(ds, "bal_DebPrice"), want.at(gB1).debPrice);
}


// A line of a negative quantity and value counts on the other side, as a
// positive one of its opposite kind would: a receipt of -4 worth -400 is
// an issue of 4 worth 400 beside "C"'s receipt of 3 worth 10,000.
TEST_P(InvBalQuery, ANegativeLineCountsOnTheOtherSide) {
  line(4, gC, 0, -4, -400);
  TInvBalParams p(ibkMat);
  restrictNoBalance(p);
  TDynamicCDS ds;
  open(ds, p, sumFields());
  ASSERT_TRUE(locate(ds, QStringLiteral("C")));
  EXPECT_EQ(cur(ds, "bal_DebAmount"), Currency(3));
  EXPECT_EQ(cur(ds, "bal_CreAmount"), Currency(4));
  EXPECT_EQ(cur(ds, "bal_DebPosAmount"), Currency(-1));
  EXPECT_EQ(cur(ds, "bal_DebPrice"), Currency(10000));
  EXPECT_EQ(cur(ds, "bal_CrePrice"), Currency(400));
  EXPECT_EQ(cur(ds, "bal_CrePosPrice"), Currency(400 - 10000));
}
// A level row sums every line of the goods whose code begins with its
// code, and of no other: "A_" holds "A_1" and not "AB1".
TEST_P(InvBalQuery, ALevelRowSumsTheGoodsUnderItsCodeOnly) {
  TInvBalParams p(ibkMat);
  restrictNoBalance(p);
  p.MatLevelMode = 1;
  p.MatLevel = 1;
  p.MatIPL = true;
  TDynamicCDS ds;
  open(ds, p, sumFields());
  const std::map<int, TSums> leaves = sumsByGoods();
  ASSERT_EQ(ds.RecordCount(), 3);  // A_, AB and the operational C of level 1
  for (const QString group : {QStringLiteral("A_"), QStringLiteral("AB"), QStringLiteral("C")}) {
    SCOPED_TRACE(group.toStdString());
    TSums s;
    for (const auto& [key, l] : leaves)
      if (code(key).startsWith(group)) {
        s.deb += l.deb;
        s.cre += l.cre;
        s.debPrice += l.debPrice;
      }
    ASSERT_TRUE(locate(ds, group));
    EXPECT_EQ(cur(ds, "bal_DebAmount"), s.deb);
    EXPECT_EQ(cur(ds, "bal_CreAmount"), s.cre);
    EXPECT_EQ(cur(ds, "bal_DebPrice"), s.debPrice);
  }
}

// Rows whose codes are of several lengths each hold the goods whose codes
// begin with theirs: "A" holds "A_1" and "AB1", "A_" only "A_1".
TEST_P(InvBalQuery, RowsOfCodesOfSeveralLengthsHoldTheGoodsUnderTheirCodes) {
  TInvBalParams p(ibkMat);
  rowsOfLevelOneUnderA(p);
  TDynamicCDS ds;
  open(ds, p, sumFields());
  const std::map<int, TSums> leaves = sumsByGoods();
  struct Case {
    const char* row;
    std::vector<int> goods;
  } cases[] = {{"A", {gA1, gB1}}, {"A_", {gA1}}, {"AB", {gB1}}, {"C", {gC}}};
  ASSERT_EQ(ds.RecordCount(), int(std::size(cases)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    TSums s;
    for (int g : c.goods) {
      s.deb += leaves.at(g).deb;
      s.cre += leaves.at(g).cre;
      s.debPrice += leaves.at(g).debPrice;
    }
    ASSERT_TRUE(locate(ds, QString::fromLatin1(c.row)));
    EXPECT_EQ(cur(ds, "bal_DebAmount"), s.deb);
    EXPECT_EQ(cur(ds, "bal_CreAmount"), s.cre);
    EXPECT_EQ(cur(ds, "bal_DebPrice"), s.debPrice);
  }
}

// A row whose code holds several goods items sums every part of theirs
// alike: each period part, each designed column of its conditions, and the
// period's remainder judged on the row's total, not item by item ("A"
// holds "A_1", whose period issues 2, and "AB1", whose period adds 1).
TEST_P(InvBalQuery, ARowOfSeveralGoodsSumsEachPartOfAllOfThem) {
  TInvBalParams p(ibkMat);
  rowsOfLevelOneUnderA(p);
  p.StDate = F + 3;
  const auto xml = [](int category, const char* more = "") {
    return QStringLiteral("<_VQXML Category=\"%1\" CondsActive=\"1\" %2/>").arg(category).arg(QLatin1String(more));
  };
  // Receipts are kind 0: the kinds' bit mask 1.
  const char* const receipts = "InvTransKinds=\"1\"";
  TDynamicCDS ds;
  open(ds, p,
       {{QStringLiteral("mat_Code"), QString()},
        {QStringLiteral("bal_DebAmountPat"), xml(1)},
        {QStringLiteral("bal_CreAmountPat"), xml(2)},
        {QStringLiteral("bal_DebPosAmountPat"), xml(1, receipts)},
        {QStringLiteral("bal_DebPosAmountPat"), xml(1)},
        {QStringLiteral("bal_DebRemAmountPat"), xml(1)},
        {QStringLiteral("bal_DebPricePat"), xml(0)}});
  const std::map<int, TSums> during = sumsByGoods("art_Date >= ?"), before = sumsByGoods("art_Date < ?"),
                             all = sumsByGoods();
  TSums d, b, w;
  for (int goods : {gA1, gB1}) {
    for (auto [sums, total] : {std::pair{&during, &d}, std::pair{&before, &b}, std::pair{&all, &w}}) {
      const TSums s = sums->count(goods) ? sums->at(goods) : TSums{};
      total->deb += s.deb;
      total->cre += s.cre;
      total->debPrice += s.debPrice;
    }
  }
  ASSERT_TRUE(locate(ds, QStringLiteral("A")));
  struct Case {
    const char* field;
    Currency want;
  } cases[] = {{"bal_DebAmountCur_0", d.deb},
               {"bal_CreAmountPre_0", b.cre},
               {"bal_DebPosAmountCur_0", d.deb},
               {"bal_DebPosAmountCur_1", -d.cre},
               {"bal_DebRemAmountCur_0", d.deb > d.cre ? d.deb - d.cre : Currency()},
               {"bal_DebPrice_0", w.debPrice}};
  // The fixture's lines: the row's period part is a net issue.
  ASSERT_LT(d.deb, d.cre);
  for (const Case& c : cases)
    EXPECT_EQ(cur(ds, c.field), c.want) << c.field;
}

// A return merged into the receipt it returns lowers the receipt and is
// no line of its own; unmerged it is an issue like any other.
TEST_P(InvBalQuery, AMergedReturnLowersTheReceiptItReturns) {
  const int receipt = conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_MatKey = ? and "
                                                  "itr_TransKind = 0"),
                                   {DbValue(gA1)})
                          .toInt();
  line(7, gA1, 12, 1, 1000, receipt);
  struct Case {
    bool merged;
    int deb, cre, debPrice, crePrice;
  } cases[] = {{false, 12, 3, 12000, 3000}, {true, 11, 2, 11000, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.merged);
    TInvBalParams p(ibkMat);
    restrictNoBalance(p);
    p.MergeRets = c.merged;
    TDynamicCDS ds;
    open(ds, p, sumFields());
    ASSERT_TRUE(locate(ds, QStringLiteral("A_1")));
    EXPECT_EQ(cur(ds, "bal_DebAmount"), Currency(c.deb));
    EXPECT_EQ(cur(ds, "bal_CreAmount"), Currency(c.cre));
    EXPECT_EQ(cur(ds, "bal_DebPrice"), Currency(c.debPrice));
    EXPECT_EQ(cur(ds, "bal_CrePrice"), Currency(c.crePrice));
  }
}

// The unit fee is a money quotient at money scale on both backends.
TEST_P(InvBalQuery, TheUnitFeeIsAtMoneyScale) {
  TInvBalParams p(ibkMat);
  restrictNoBalance(p);
  TDynamicCDS ds;
  open(ds, p, plain({"mat_Code", "bal_Fee", "bal_UserFee", "bal_UserPrice"}));
  ASSERT_TRUE(locate(ds, QStringLiteral("C")));
  EXPECT_EQ(cur(ds, "bal_Fee"), Currency::fromRaw(33333333));  // 10,000 / 3
  EXPECT_EQ(cur(ds, "bal_UserFee"), Currency::fromRaw(33333333));
  EXPECT_EQ(cur(ds, "bal_UserPrice"), Currency(10000));
  ASSERT_TRUE(locate(ds, QStringLiteral("A_1")));
  EXPECT_EQ(cur(ds, "bal_Fee"), Currency(1000));
}

// Quantities by a chosen unit are that unit's: a goods item whose minor
// unit is the chosen one divides or multiplies its lines' main-unit
// amounts by the factor (the sums of the exact quotients, 7 / 3 being
// 2.3333), one whose main unit is chosen keeps them.
TEST_P(InvBalQuery, ChosenUnitAmountsAreInThatUnit) {
  const int pat = conn->scalar(QStringLiteral("select mfp_Key from _MatFinPats where mfp_Code = 9")).toInt();
  const int chosen = insertKey("insert into _Units (ut_Code, ut_Name) values (7, 'crate') returning ut_Num");
  struct Case {
    const char* code;
    int perMainUnit;          // -1: the chosen unit is the goods item's main unit
    qint64 factor, deb, cre;  // raw amounts
  };
  const Case cases[] = {
      {"U3", 1, 30000, 23333, 3333},  // a crate is 3 main units: 5 + 2 in, 1 out
      {"U1", 1, 10000, 70000, 10000},
      {"M3", 0, 30000, 210000, 30000},  // a main unit is 3 crates
      {"MU", -1, 0, 70000, 10000},
  };
  for (const Case& c : cases) {
    const int m = mat(c.code, 0, 1, 0, pat);
    if (c.perMainUnit < 0)
      conn->execute(QStringLiteral("update _Mats set mat_Unit = ? where mat_Key = ?"), {DbValue(chosen), DbValue(m)});
    else
      conn->execute(QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_PerMainUnit, mmu_Factor) "
                                   "values (?, ?, ?, ?)"),
                    {DbValue(m), DbValue(chosen), DbValue(c.perMainUnit), DbValue(Currency::fromRaw(c.factor))});
    line(6, m, 0, 5, 500);
    line(7, m, 0, 2, 200);
    line(8, m, 6, 1, 100);
  }
  TInvBalParams p(ibkMat);
  restrictNoBalance(p);
  p.SingleUnit = true;
  p.Unit = chosen;
  TDynamicCDS ds;
  open(ds, p, plain({"mat_Code", "bal_DebAmount", "bal_CreAmount", "bal_DebSUAmount", "bal_CreSUAmount"}));
  for (const Case& c : cases) {
    ASSERT_TRUE(locate(ds, QString::fromLatin1(c.code))) << c.code;
    EXPECT_EQ(cur(ds, "bal_DebSUAmount").raw(), c.deb) << c.code;
    EXPECT_EQ(cur(ds, "bal_CreSUAmount").raw(), c.cre) << c.code;
    EXPECT_EQ(cur(ds, "bal_DebAmount"), Currency(7)) << c.code;
    EXPECT_EQ(cur(ds, "bal_CreAmount"), Currency(1)) << c.code;
  }
}

// A goods set's row counts the sets its stock makes: 10 in stock of a
// line of 4 is 2.5 sets; a line of 0 counts none.
TEST_P(InvBalQuery, AGoodsSetRowCountsTheSetsInStock) {
  const int set = insertKey("insert into _MatSets (ms_Order, ms_Name) values (1, 'set') returning ms_Key");
  setLine(set, gA1, 1, Currency(4));
  setLine(set, gB1, 2, Currency(0));
  TInvBalParams p(ibkMatSet);
  restrictNoBalance(p);
  p.SetKey = set;
  TDynamicCDS ds;
  open(ds, p, plain({"mat_Code", "msl_SetCount", "bal_DebPosAmount"}));
  ASSERT_EQ(ds.RecordCount(), 2);
  ASSERT_TRUE(locate(ds, QStringLiteral("A_1")));
  EXPECT_EQ(cur(ds, "bal_DebPosAmount"), Currency(10));
  EXPECT_EQ(cur(ds, "msl_SetCount"), Currency::fromRaw(25000));
  ASSERT_TRUE(locate(ds, QStringLiteral("AB1")));
  EXPECT_EQ(cur(ds, "msl_SetCount"), Currency());
}

// A goods set's balance that lists its goods without lines too: a goods
// item of the set without lines is a row of nothing, its totals empty and
// its designed columns 0, beside an item whose row holds its lines.
TEST_P(InvBalQuery, ASetBalanceListsItsGoodsWithoutLines) {
  const int pat = conn->scalar(QStringLiteral("select mfp_Key from _MatFinPats where mfp_Code = 9")).toInt();
  const int idle = mat("D1", 0, 1, 0, pat);
  const int set = insertKey("insert into _MatSets (ms_Order, ms_Name) values (1, 'set') returning ms_Key");
  for (int goods : {gB1, idle})
    setLine(set, goods, 1, Currency(1));
  TInvBalParams p(ibkMatSet);
  restrictNoBalance(p);
  p.SetKey = set;
  p.LeftJoin = true;
  p.StDate = F + 3;
  TDynamicCDS ds;
  open(ds, p,
       {{QStringLiteral("mat_Code"), QString()},
        {QStringLiteral("bal_DebAmount"), QString()},
        {QStringLiteral("bal_DebAmountPat"), QStringLiteral("<_VQXML Category=\"1\" CondsActive=\"1\"/>")}});
  ASSERT_EQ(ds.RecordCount(), 2);
  ASSERT_TRUE(locate(ds, QStringLiteral("D1")));
  EXPECT_TRUE(isNull(ds, "bal_DebAmount"));
  EXPECT_EQ(cur(ds, "bal_DebAmountCur_0"), Currency());
  EXPECT_FALSE(isNull(ds, "bal_DebAmountCur_0"));
  ASSERT_TRUE(locate(ds, QStringLiteral("AB1")));
  EXPECT_EQ(cur(ds, "bal_DebAmount"), sumsByGoods().at(gB1).deb);
  EXPECT_EQ(cur(ds, "bal_DebAmountCur_0"), sumsByGoods("art_Date >= ?").at(gB1).deb);
}

// The designed columns of a period category: during the period (from
// day 3) and before it add up to the whole; without a period start the
// during-column is the whole and the before-column 0. A remainder column
// of the period shows no negative sum.
TEST_P(InvBalQuery, PeriodColumnsSplitTheWholeAtThePeriodStart) {
  const QString whole = QStringLiteral("<_VQXML Category=\"0\" CondsActive=\"1\"/>");
  const QString during = QStringLiteral("<_VQXML Category=\"1\" CondsActive=\"1\"/>");
  const QString before = QStringLiteral("<_VQXML Category=\"2\" CondsActive=\"0\"/>");
  const std::vector<std::pair<QString, QString>> cols = {
      {QStringLiteral("mat_Code"), QString()},         {QStringLiteral("bal_DebAmountPat"), whole},
      {QStringLiteral("bal_DebAmountPat"), during},    {QStringLiteral("bal_DebAmountPat"), before},
      {QStringLiteral("bal_CreRemAmountPat"), during}, {QStringLiteral("bal_DebPricePat"), QString()}};
  struct Case {
    int from;  // the period start's day, 0 for none
  } cases[] = {{3}, {0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    TInvBalParams p(ibkMat);
    restrictNoBalance(p);
    p.StDate = c.from > 0 ? F + c.from : TDateTime(0);
    TDynamicCDS ds;
    open(ds, p, cols);
    const std::map<int, TSums> all = sumsByGoods();
    const std::map<int, TSums> cur3 = sumsByGoods("art_Date >= ?");
    ASSERT_TRUE(locate(ds, QStringLiteral("AB1")));
    const TSums& w = all.at(gB1);
    const Currency inPeriod = c.from > 0 ? cur3.at(gB1).deb : w.deb;
    EXPECT_EQ(cur(ds, "bal_DebAmount_0"), w.deb);
    EXPECT_EQ(cur(ds, "bal_DebAmountCur_0"), inPeriod);
    EXPECT_EQ(cur(ds, "bal_DebAmountPre"), w.deb - inPeriod);
    EXPECT_EQ(cur(ds, "bal_CreRemAmountCur_0"), Currency());
    EXPECT_TRUE(isNull(ds, "bal_DebPricePatNull"));
  }
}

// Each period part of every amount, goods rows and level rows alike, is
// what an independent statement sums on its side of the period start: a
// row without lines in a part shows 0 there, not an empty cell.
TEST_P(InvBalQuery, BothPeriodPartsAreTheLinesOnTheirSideOfTheStart) {
  const char* const amounts[] = {"DebAmount", "CreAmount", "DebPrice", "CrePrice", "DebInHand", "CreInHand"};
  struct Case {
    const char* what;
    int level;    // 0: goods rows
    int fromDay;  // the period's first day
  } cases[] = {{"goods rows, the start inside the lines", 0, 3},
               {"goods rows, only the last line in the period", 0, 5},
               {"goods rows, every line in the period", 0, 1},
               {"level rows", 1, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TInvBalParams p(ibkMat);
    restrictNoBalance(p);
    p.StDate = F + c.fromDay;
    if (c.level > 0) {
      p.MatLevelMode = 1;
      p.MatLevel = c.level;
      p.MatIPL = false;
    }
    std::vector<std::pair<QString, QString>> cols = {{QStringLiteral("mat_Code"), QString()}};
    for (const char* a : amounts)
      for (int category : {1, 2})
        cols.push_back({QStringLiteral("bal_%1Pat").arg(QLatin1String(a)),
                        QStringLiteral("<_VQXML Category=\"%1\"/>").arg(category)});
    TDynamicCDS ds;
    open(ds, p, cols);
    const std::map<int, TSums> during = sumsByGoods("art_Date >= ?", c.fromDay);
    const std::map<int, TSums> before = sumsByGoods("art_Date < ?", c.fromDay);
    const auto part = [](const std::map<int, TSums>& sums, int goods) {
      return sums.count(goods) ? sums.at(goods) : TSums{};
    };
    const std::pair<const char*, int> rows[] = {
        {c.level > 0 ? "A_" : "A_1", gA1}, {c.level > 0 ? "AB" : "AB1", gB1}, {"C", gC}};
    ASSERT_EQ(ds.RecordCount(), int(std::size(rows)));
    for (const auto& [row, goods] : rows) {
      SCOPED_TRACE(row);
      ASSERT_TRUE(locate(ds, QString::fromLatin1(row)));
      for (const auto& [suffix, sums] : {std::pair{"Cur", &during}, std::pair{"Pre", &before}}) {
        const TSums s = part(*sums, goods);
        const Currency want[] = {s.deb, s.cre, s.debPrice, s.crePrice, s.debInHand, s.creInHand};
        for (size_t i = 0; i < std::size(amounts); ++i) {
          const QString name = QStringLiteral("bal_%1%2").arg(QLatin1String(amounts[i]), QLatin1String(suffix));
          EXPECT_EQ(cur(ds, name.toLatin1().constData()), want[i]) << name.toStdString();
        }
      }
    }
  }
}

// A line feeds the first designed column of its kind whose conditions it
// meets. Where the first column takes every line, the later ones of the
// kind get nothing; where a narrower column comes first, the lines it
// leaves feed the next. Alike for goods rows and level rows, for the whole
// and for the period's part.
TEST_P(InvBalQuery, ALineFeedsTheFirstDesignedColumnItMeets) {
  const auto xml = [](int category, const char* more) {
    return QStringLiteral("<_VQXML Category=\"%1\" CondsActive=\"1\" %2/>").arg(category).arg(QLatin1String(more));
  };
  // Receipts are kind 0: the kinds' bit mask 1.
  const char* const receipts = "InvTransKinds=\"1\"";
  struct Case {
    const char* what;
    int level;     // 0: goods rows
    int fromDay;   // the period's first day, 0 for none
    int category;  // 0 the whole, 1 the period's part
  } cases[] = {{"goods rows, the whole", 0, 0, 0},
               {"goods rows, the period's part", 0, 3, 1},
               {"level rows, the period's part", 1, 3, 1},
               {"level rows, the whole with a period", 1, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TInvBalParams p(ibkMat);
    restrictNoBalance(p);
    p.StDate = c.fromDay > 0 ? F + c.fromDay : TDateTime(0);
    if (c.level > 0) {
      p.MatLevelMode = 1;
      p.MatLevel = c.level;
      p.MatIPL = false;
    }
    const QString suffix = c.category == 1 ? QStringLiteral("Cur") : QString();
    TDynamicCDS ds;
    open(ds, p,
         {{QStringLiteral("mat_Code"), QString()},
          {QStringLiteral("bal_DebPosAmountPat"), xml(c.category, receipts)},
          {QStringLiteral("bal_DebPosAmountPat"), xml(c.category, "")},
          {QStringLiteral("bal_DebPricePat"), xml(c.category, "")},
          {QStringLiteral("bal_DebPricePat"), xml(c.category, receipts)}});
    const std::map<int, TSums> sums = c.category == 1 ? sumsByGoods("art_Date >= ?") : sumsByGoods();
    const auto sumsOf = [&](int goods) { return sums.count(goods) ? sums.at(goods) : TSums{}; };
    const std::pair<const char*, int> rows[] = {
        {c.level > 0 ? "A_" : "A_1", gA1}, {c.level > 0 ? "AB" : "AB1", gB1}, {"C", gC}};
    for (const auto& [row, goods] : rows) {
      SCOPED_TRACE(row);
      ASSERT_TRUE(locate(ds, QString::fromLatin1(row)));
      const TSums s = sumsOf(goods);
      const QString pos = QStringLiteral("bal_DebPosAmount") + suffix, price = QStringLiteral("bal_DebPrice") + suffix;
      EXPECT_EQ(cur(ds, (pos + QStringLiteral("_0")).toLatin1().constData()), s.deb);
      EXPECT_EQ(cur(ds, (pos + QStringLiteral("_1")).toLatin1().constData()), -s.cre);
      EXPECT_EQ(cur(ds, (price + QStringLiteral("_0")).toLatin1().constData()), s.debPrice);
      EXPECT_EQ(cur(ds, (price + QStringLiteral("_1")).toLatin1().constData()), Currency());
    }
  }
}

// A condition on the totals or an order of the user's may name a sum that
// no column of the report shows: the lines' inventory account amounts
// still decide the rows and their order.
TEST_P(InvBalQuery, ASumOnlyTheConditionsNameStillDecides) {
  struct Case {
    const char* having;
    const char* order;
    std::vector<const char*> codes;  // the rows in their order
  } cases[] = {{"Sum(DebInHand) > 1000", "mat_Code", {"A_1", "C"}},
               {"", "Sum(DebInHand) desc, mat_Code", {"A_1", "C", "AB1"}},
               {"Sum(CreInHand) > 0", "Sum(CreInHand) desc", {"A_1", "AB1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.having);
    TInvBalParams p(ibkMat);
    restrictNoBalance(p);
    TDynamicCDS ds;
    open(ds, p, plain({"mat_Code", "bal_DebAmount"}), QString::fromLatin1(c.having), QString::fromLatin1(c.order));
    QStringList got, want;
    for (ds.First(); !ds.Eof(); ds.Next())
      got << ds.FieldByName(QStringLiteral("mat_Code"))->AsString();
    for (const char* code : c.codes)
      want << QString::fromLatin1(code);
    EXPECT_EQ(got.join(QLatin1Char(' ')).toStdString(), want.join(QLatin1Char(' ')).toStdString());
  }
}

// Period quantity columns need the quantity totals; chosen-unit columns
// one chosen unit.
TEST_P(InvBalQuery, PeriodQuantityColumnsWithoutTheirUnitAreEmpty) {
  TInvBalParams p(ibkMat);
  restrictNoBalance(p);
  p.GroupByUnit = false;
  p.StDate = F + 3;
  TDynamicCDS ds;
  const QString during = QStringLiteral("<_VQXML Category=\"1\"/>");
  open(ds, p,
       {{QStringLiteral("mat_Code"), QString()},
        {QStringLiteral("bal_DebAmountPat"), during},
        {QStringLiteral("bal_DebSUAmountPat"), during},
        {QStringLiteral("bal_DebPricePat"), during}});
  ASSERT_TRUE(locate(ds, QStringLiteral("AB1")));
  EXPECT_TRUE(isNull(ds, "bal_DebAmountCur"));
  EXPECT_TRUE(isNull(ds, "bal_DebSUAmountCur"));
  EXPECT_EQ(cur(ds, "bal_DebPriceCur"), Currency(300));
}

// The balance controls: rows without a balance hidden, rows with or
// without movement in the period, goods at or below a limit (only goods
// that have it), goods without stock.
TEST_P(InvBalQuery, TheBalanceControlsChooseTheRows) {
  conn->execute(QStringLiteral("update _Mats set mat_CritAmount = ? where mat_Key = ?"),
                {DbValue(Currency(6)), DbValue(gB1)});
  conn->execute(QStringLiteral("update _Mats set mat_CritAmount = ? where mat_Key = ?"),
                {DbValue(Currency(5)), DbValue(gA1)});
  // C is emptied by an issue of its three.
  line(6, gC, 6, 3, 10000);
  struct Case {
    const char* name;
    std::function<void(TInvBalParams&)> set;
    QStringList codes;
  } cases[] = {
      {"all", [](TInvBalParams&) {}, {"A_1", "AB1", "C"}},
      {"no remains hidden", [](TInvBalParams& p) { p.HideNoRemains = true; }, {"A_1", "AB1"}},
      {"still in the period",
       [this](TInvBalParams& p) {
         p.StDate = F + 5;
         p.ActivityCtrl = 1;
       },
       {"A_1"}},
      {"moved in the period",
       [this](TInvBalParams& p) {
         p.StDate = F + 5;
         p.ActivityCtrl = 2;
       },
       {"AB1", "C"}},
      {"at or below the order point", [](TInvBalParams& p) { p.CritCtrl = 2; }, {"AB1"}},
      {"without stock", [](TInvBalParams& p) { p.CritCtrl = 4; }, {"C"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TInvBalParams p(ibkMat);
    restrictNoBalance(p);
    c.set(p);
    TDynamicCDS ds;
    open(ds, p, plain({"mat_Code", "bal_DebPosAmount"}));
    QStringList got;
    for (ds.First(); !ds.Eof(); ds.Next())
      got << ds.FieldByName(QStringLiteral("mat_Code"))->AsString();
    QStringList want = c.codes;
    got.sort();
    want.sort();
    EXPECT_EQ(got, want);
  }
}

// The open request amounts of a goods item: confirmed open lines less what
// inventory lines took from them, by side and reserved; the balance with
// them, and the critical limits judging it when asked.
TEST_P(InvBalQuery, RequestColumnsAreTheOpenRequestLines) {
  const int reqKind =
      insertKey("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (950, 'r') returning ipak_Key");
  const int sheet = insertKey(
      "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Date, ipart_Desc, ipart_Dept) values (?, ?, 'r', ?) "
      "returning ipart_Key",
      {DbValue(reqKind), DbValue::fromDateTime(F + 1), DbValue(int(kUserDept))});
  const int user = conn->scalar(QStringLiteral("select min(u_Num) from _Users where u_IsGroup = 0")).toInt();
  int order = 0;
  auto request = [&](int m, int transKind, int amount, int state, bool confirmed, bool reserved) {
    return insertKey(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_State, iptr_Inserter, iptr_Confirmed, iptr_Confirmer, iptr_Reserved) values (?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?) returning iptr_Key",
        {DbValue(sheet), DbValue(transKind), DbValue(++order), DbValue(m), DbValue(Currency(amount)), DbValue(state),
         DbValue(user), DbValue(confirmed ? 1 : 0), confirmed ? DbValue(user) : DbValue::fromVariant(QVariant()),
         DbValue(reserved ? 1 : 0)});
  };
  // Five to come in of which the receipt of two on day 4 took two; four to
  // go out, reserved; neither an unconfirmed line nor a closed one counts.
  const int in = request(gB1, 0, 5, 0, true, false);
  request(gB1, 6, 4, 0, true, true);
  request(gB1, 0, 7, 0, false, false);
  request(gB1, 0, 9, 1, true, false);
  request(gC, 0, 1, 0, true, false);
  conn->execute(QStringLiteral("update _InvTranses set itr_InvPreTransKey = ? where itr_MatKey = ? and itr_Amount = ?"),
                {DbValue(in), DbValue(gB1), DbValue(Currency(2))});
  {
    TInvBalParams p(ibkMat);
    restrictNoBalance(p);
    TDynamicCDS ds;
    open(ds, p,
         plain({"mat_Code", "bal_DebPreAmount", "bal_CrePreAmount", "bal_ResAmount", "bal_RemainWithPre",
                "bal_RemainWithRes"}));
    ASSERT_TRUE(locate(ds, QStringLiteral("AB1")));
    EXPECT_EQ(cur(ds, "bal_DebPreAmount"), Currency(3));
    EXPECT_EQ(cur(ds, "bal_CrePreAmount"), Currency(4));
    EXPECT_EQ(cur(ds, "bal_ResAmount"), Currency(4));
    EXPECT_EQ(cur(ds, "bal_RemainWithPre"), Currency(6 + 3 - 4));
    EXPECT_EQ(cur(ds, "bal_RemainWithRes"), Currency(6 - 4));
    ASSERT_TRUE(locate(ds, QStringLiteral("A_1")));
    EXPECT_TRUE(isNull(ds, "bal_DebPreAmount"));
  }
  // C's stock is issued; its incoming request keeps it out of the goods
  // without stock when requests count. Only AB1 has a reservation.
  line(6, gC, 6, 3, 10000);
  struct Case {
    const char* name;
    int crit;
    bool withRequests, reservedOnly;
    QStringList codes;
  } cases[] = {
      {"without stock", 4, false, false, {"C"}},
      {"without stock, requests counted", 4, true, false, {}},
      {"reserved only", 0, false, true, {"AB1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TInvBalParams p(ibkMat);
    restrictNoBalance(p);
    p.CritCtrl = c.crit;
    p.IncludePreTranses = c.withRequests;
    p.ReservedOnly = c.reservedOnly;
    TDynamicCDS ds;
    open(ds, p, plain({"mat_Code"}));
    QStringList got;
    for (ds.First(); !ds.Eof(); ds.Next())
      got << ds.FieldByName(QStringLiteral("mat_Code"))->AsString();
    EXPECT_EQ(got, c.codes);
  }
}

// A centre's row and a batch's row sum their lines as the goods' rows do;
// a centre of a level sums the centres under its code.
TEST_P(InvBalQuery, CentresAndBatchesSumTheirLines) {
  const int c31 =
      insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('31', 31, 'sub') returning ic_Key");
  conn->execute(QStringLiteral("update _InvCenters set ic_Level = 2 where ic_Key = ?"), {DbValue(c31)});
  conn->execute(QStringLiteral("update _InvCenters set ic_CDC = 1 where ic_Key = ?"), {DbValue(center)});
  const int b7 = insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (7, ?, 'b7') returning ib_Key",
                           {DbValue::fromDateTime(F)});
  // The goods C's receipt moves to the sub-centre and into batch 7.
  conn->execute(QStringLiteral("update _InvTranses set itr_InvCenterKey = ?, itr_InvBatchKey = ? where itr_MatKey = ?"),
                {DbValue(c31), DbValue(b7), DbValue(gC)});
  const auto sumOf = [this](const char* cond) {
    return conn
        ->scalar(QStringLiteral("select sum(case when itr_TransKind = 0 then itr_Amount else -itr_Amount end) from "
                                "_InvTranses where %1")
                     .arg(QLatin1String(cond)))
        .toCurrency();
  };
  struct Case {
    const char* name;
    int kind;
    std::function<void(TInvBalParams&)> set;
    const char* keyField;
    int key;
    const char* cond;
  } cases[] = {
      {"the operational sub-centre", ibkCenter, [](TInvBalParams&) {}, "ic_Key", c31, "itr_InvCenterKey = %1"},
      {"the centre of level 1 with the one under it", ibkCenter,
       [](TInvBalParams& p) {
         p.ICLevelMode = 1;
         p.ICLevel = 1;
         p.ICIPL = false;
       },
       "ic_Key", center, "itr_InvCenterKey in (%1, %2)"},
      {"batch 7", ibkBatch, [](TInvBalParams&) {}, "ib_Key", b7, "itr_InvBatchKey = %1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TInvBalParams p(c.kind);
    restrictNoBalance(p);
    c.set(p);
    TDynamicCDS ds;
    open(ds, p, plain({c.keyField, "bal_DebPosAmount", "bal_DebPrice"}));
    ASSERT_EQ(ds.RecordCount(), 1);
    ds.First();
    EXPECT_EQ(ds.FieldByName(QString::fromLatin1(c.keyField))->AsInteger(), c.key);
    const QString cond = QString::fromLatin1(c.cond).arg(c.key).arg(c31);
    EXPECT_EQ(cur(ds, "bal_DebPosAmount"), sumOf(cond.toLatin1().constData()));
  }
}

VIVUR_ACC_ROADS(InvBalQuery);

// ---- without a database ----

TEST(InvBalNames, PatternFieldsAndExcelColumns) {
  const struct {
    const char* name;
    int kind;
  } names[] = {{"bal_DebAmountPat", 0},    {"BAL_DEBAMOUNTPAT", 0}, {"bal_ExtInDevPat", 21},
               {"bal_CreRemInDevPat", 31}, {"bal_DebAmount", -1},   {"bal_DebAmountPatX", -1}};
  for (const auto& n : names)
    EXPECT_EQ(TInvBalParams::PatternIndexOf(QString::fromLatin1(n.name)), n.kind) << n.name;
  const struct {
    const char* col;
    const char* field;
    const char* pat;
  } cols[] = {{"DebAmountCur", "bal_DebAmountCur", "bal_DebAmountPat"},
              {"crepricepre", "bal_CrePricePre", "bal_crepricePat"},
              {"NothingCur", "", ""},
              {"DebAmount", "", ""}};
  for (const auto& c : cols) {
    QString field, pat;
    TInvBalParams::MapExcelColumn(QString::fromLatin1(c.col), field, pat);
    EXPECT_EQ(field, QString::fromLatin1(c.field)) << c.col;
    EXPECT_EQ(pat, QString::fromLatin1(c.pat)) << c.col;
  }
}

// A user price keeps the main currency's digits plus two, at most four,
// a half going to the even digit; a fee of a zero balance is 0.
TEST(InvBalUserFee, PricesRoundHalfToEven) {
  const struct {
    int64_t amount, fee;  // ten-thousandths
    int digits;
    int64_t price;
  } cases[] = {
      {30000, 33333333, 2, 99999999},  // 3 x 3333.3333 kept to 4 places
      {15000, 1, 0, 0},                // 0.00015 -> 0.00 at two places
      {5000, 100, 0, 0},               // 0.005 -> 0.00, the even digit
      {15000, 100, 0, 200},            // 0.015 -> 0.02
      {25000, 100, 0, 200},            // 0.025 -> 0.02
      {-15000, 100, 0, -200},
      {5000, 1, 9, 0},  // 0.00005 at four places at most: 0.0000
      {7000, 1, 9, 1},  // 0.00007 -> 0.0001
      {20000, 12345, 4, 24690},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TInvBalDD_DM::UserPriceOf(Currency::fromRaw(c.amount), Currency::fromRaw(c.fee), c.digits).raw(), c.price)
        << c.amount << " x " << c.fee;
  EXPECT_EQ(TInvBalDD_DM::UserFeeOf(Currency(), Currency(100)), Currency());
  EXPECT_EQ(TInvBalDD_DM::UserFeeOf(Currency(-3), Currency(10000)), Currency::fromRaw(33333333));
}

}  // namespace
