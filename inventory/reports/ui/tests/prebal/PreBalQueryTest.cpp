// The goods-request balance's statement on both backends, in process and
// over vivur-server: its rows against an independent GROUP BY of the same
// request lines with what inventory lines and open temporary receipts
// delivered of them, level rows holding only the goods under their code,
// the centre rows with the lines of no centre in one row, and the
// designed columns of a period category with their conditions.
#include "inventory/reports/ui/tests/prebal/PreBalFixture.h"

namespace {

class PreBalQuery : public PreBalServed {};

std::vector<std::pair<QString, QString>> amountFields(const char* key) {
  std::vector<std::pair<QString, QString>> out;
  for (const char* n : {key, "bip_Amount", "bip_MAmount", "bip_MRemain", "bip_FcAmount", "bip_FcRemain", "bip_UnitCode",
                        "bip_SUAmount"})
    out.push_back({QString::fromLatin1(n), QString()});
  return out;
}

// Each goods item is one row of its unit with its lines' requested,
// delivered and not delivered amounts; temporary receipts count as
// delivered only when the filter says so. No sales lines reference the
// deliveries, so nothing is invoiced.
TEST_P(PreBalQuery, GoodsRowsAreTheirRequestLinesTotals) {
  struct Case {
    bool withQrt;
  } cases[] = {{false}, {true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withQrt);
    TInvPreBalParams p(ipbkMat);
    restrictNoPreBalance(p);
    p.LineIncQrtArts = c.withQrt;
    TDynamicCDS ds;
    openPre(ds, p, amountFields("mat_Code"));
    const auto want = sumsBy("iptr_MatKey");
    ASSERT_EQ(ds.RecordCount(), int(want.size()));
    for (const auto& [key, s] : want) {
      SCOPED_TRACE(code(key).toStdString());
      ASSERT_TRUE(locate(ds, code(key)));
      const Currency delivered = c.withQrt ? s.withQrt : s.delivered;
      EXPECT_EQ(cur(ds, "bip_Amount"), s.amount);
      EXPECT_EQ(cur(ds, "bip_MAmount"), delivered);
      EXPECT_EQ(cur(ds, "bip_MRemain"), s.amount - delivered);
      EXPECT_EQ(cur(ds, "bip_FcAmount"), Currency());
      EXPECT_EQ(cur(ds, "bip_FcRemain"), s.amount);
      EXPECT_EQ(ds.FieldByName(QStringLiteral("bip_UnitCode"))->AsInteger(), 6);
      EXPECT_TRUE(isNull(ds, "bip_SUAmount"));  // no chosen unit
    }
  }
  // The fixture's own figures: A_1 asked 17, got 8, and 3 more on a
  // temporary receipt (the rejected one counts not).
  EXPECT_EQ(sumsBy("iptr_MatKey").at(gA1).withQrt, Currency(11));
}

// A level row holds the lines of the goods whose code begins with its
// code and of no other: "A_" holds "A_1" and not "AB1".
TEST_P(PreBalQuery, ALevelRowHoldsTheGoodsUnderItsCodeOnly) {
  TInvPreBalParams p(ipbkMat);
  restrictNoPreBalance(p);
  p.MatLevelMode = 1;
  p.MatLevel = 1;
  TDynamicCDS ds;
  openPre(ds, p, amountFields("mat_Code"));
  const auto leaves = sumsBy("iptr_MatKey");
  ASSERT_EQ(ds.RecordCount(), 3);  // A_, AB and the operational C of level 1
  for (const QString group : {QStringLiteral("A_"), QStringLiteral("AB"), QStringLiteral("C")}) {
    SCOPED_TRACE(group.toStdString());
    Currency amount, delivered;
    for (const auto& [key, s] : leaves)
      if (code(key).startsWith(group)) {
        amount += s.amount;
        delivered += s.delivered;
      }
    ASSERT_TRUE(locate(ds, group));
    EXPECT_EQ(cur(ds, "bip_Amount"), amount);
    EXPECT_EQ(cur(ds, "bip_MAmount"), delivered);
  }
}

// Centre rows total the lines by their centre, else their sheet's; with
// the lines without a centre, those of neither are one row with an empty
// centre.
TEST_P(PreBalQuery, LinesWithoutACentreAreOneRowWithTheRightJoin) {
  struct Case {
    bool rightJoin;
    int rows;
  } cases[] = {{false, 2}, {true, 3}};
  const auto want = sumsBy("coalesce(iptr_InvCenterKey, ipart_InvCenterKey)");
  ASSERT_EQ(want.at(0).amount, Currency(12));  // L3 and L4
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rightJoin);
    TInvPreBalParams p(ipbkCenter);
    restrictNoPreBalance(p);
    p.RightJoin = c.rightJoin;
    TDynamicCDS ds;
    openPre(ds, p, amountFields("ic_Code"));
    ASSERT_EQ(ds.RecordCount(), c.rows);
    for (const auto& [centre, code] : {std::pair{c1, "71"}, std::pair{c2, "72"}}) {
      ASSERT_TRUE(locateCentre(ds, QString::fromLatin1(code)));
      EXPECT_EQ(cur(ds, "bip_Amount"), want.at(centre).amount) << code;
      EXPECT_EQ(cur(ds, "bip_MAmount"), want.at(centre).delivered) << code;
    }
    EXPECT_EQ(locateCentre(ds, QString()), c.rightJoin);
    if (c.rightJoin) {
      EXPECT_TRUE(isNull(ds, "ic_Key"));
      EXPECT_EQ(cur(ds, "bip_Amount"), Currency(12));
      EXPECT_EQ(cur(ds, "bip_MAmount"), want.at(0).delivered);
    }
  }
}

// Designed columns: a column of the period (from day 3) with a
// request-kind and state condition sums only the period's matching lines;
// one before the period the lines before it; a centre range judges the
// line's own centre, else its sheet's; a kind list holding SQL selects no
// line; a chosen-unit column of the period without a chosen unit is null.
TEST_P(PreBalQuery, DesignedColumnsSumTheLinesTheirConditionsSelect) {
  TInvPreBalParams p(ipbkMat);
  restrictNoPreBalance(p);
  p.StDate = F + 3;
  const QString duringK1Open =
      QStringLiteral("<_VQXML Category=\"1\" CondsActive=\"1\" InvPreArtKinds=\"%1\" StateCtrl=\"1\"/>").arg(k1);
  const QString before = QStringLiteral("<_VQXML Category=\"2\" CondsActive=\"0\"/>");
  const QString ofK1 = QStringLiteral("<_VQXML Category=\"0\" CondsActive=\"1\" ICStCode=\"71\" ICEndCode=\"71\"/>");
  const QString forged = QStringLiteral("<_VQXML Category=\"0\" CondsActive=\"1\" InvPreArtKinds=\"1) or (1 = 1\"/>");
  const QString unitDuring = QStringLiteral("<_VQXML Category=\"1\" CondsActive=\"0\"/>");
  TDynamicCDS ds;
  openPre(ds, p,
          {{QStringLiteral("mat_Code"), QString()},
           {QStringLiteral("bip_AmountPat"), duringK1Open},
           {QStringLiteral("bip_AmountPat"), before},
           {QStringLiteral("bip_AmountPat"), ofK1},
           {QStringLiteral("bip_AmountPat"), forged},
           {QStringLiteral("bip_SUAmountPat"), unitDuring},
           {QStringLiteral("bip_MRemainPat"), QString()}});
  struct Case {
    const char* code;
    int during, before, ofK1;
  } cases[] = {
      {"A_1", 0, 10, 10},  // L1 before the period (K1 by its sheet), L3 of the other kind
      {"AB1", 3, 4, 3},    // L5 in the period, open, of K1 by itself; L2 before it, of K2
      {"C", 0, 0, 0},      // L4 in the period but closed, of no centre
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(locate(ds, QString::fromLatin1(c.code)));
    EXPECT_EQ(cur(ds, "bip_AmountCur_0"), Currency(c.during));
    EXPECT_EQ(cur(ds, "bip_AmountPre"), Currency(c.before));
    EXPECT_EQ(cur(ds, "bip_Amount_0"), Currency(c.ofK1));
    EXPECT_EQ(cur(ds, "bip_Amount_1"), Currency());
    EXPECT_TRUE(isNull(ds, "bip_SUAmountCur"));
    EXPECT_TRUE(isNull(ds, "bip_MRemainPatNull"));
  }
}

// In one chosen unit the chosen-unit columns read the lines' amounts in
// it, the period column too; the lines of goods without it are left out.
TEST_P(PreBalQuery, ChosenUnitColumnsReadTheAmountInTheUnit) {
  TInvPreBalParams p(ipbkMat);
  restrictNoPreBalance(p);
  p.SingleUnit = true;
  p.Unit = unit;
  p.StDate = F + 3;
  TDynamicCDS ds;
  openPre(ds, p,
          {{QStringLiteral("mat_Code"), QString()},
           {QStringLiteral("bip_SUAmount"), QString()},
           {QStringLiteral("bip_SUAmountPat"), QStringLiteral("<_VQXML Category=\"1\"/>")}});
  ASSERT_TRUE(locate(ds, QStringLiteral("A_1")));
  EXPECT_EQ(cur(ds, "bip_SUAmount"), Currency(17));
  EXPECT_EQ(cur(ds, "bip_SUAmountCur"), Currency(7));  // L3 of day 5
  EXPECT_EQ(ds.FieldByName(QStringLiteral("bip_SU"))->AsInteger(), unit);
}

// Goods of another main unit come to the chosen one through their minor
// unit's factor, multiplied where the factor counts the minor units in a
// main unit and divided where it counts main units in a minor one; a line
// kept in the chosen unit as its minor unit takes its minor amount.
TEST_P(PreBalQuery, ChosenUnitColumnsConvertThroughTheMinorUnitsFactor) {
  const int kg = insertKey("insert into _Units (ut_Code, ut_Name) values (7, 'kg') returning ut_Num");
  const int sheet = request(k1, 2, 0);
  const struct {
    const char* code;
    bool perMainUnit;
    double factor;
    int amount;
    double minorAmount;  // 0: the line in its main unit
    double want;
  } cases[] = {
      {"D1", false, 12, 2, 0, 24},
      {"D2", true, 4, 8, 0, 2},
      {"D3", false, 2.5, 3, 0, 7.5},
      {"D4", false, 12, 2, 5, 5},
  };
  for (const auto& c : cases) {
    const int goods = insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_CDC) values (?, ?, ?, 0) "
        "returning mat_Key",
        {DbValue(QString::fromLatin1(c.code)), DbValue(QString::fromLatin1(c.code)), DbValue(kg)});
    conn->execute(
        QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_PerMainUnit, mmu_Factor) "
                       "values (?, ?, ?, ?)"),
        {DbValue(goods), DbValue(unit), DbValue(c.perMainUnit ? 1 : 0), DbValue(Currency::fromDouble(c.factor))});
    const int l = preLine(sheet, goods, c.amount, 0, 0);
    if (c.minorAmount > 0)
      conn->execute(QStringLiteral("update _InvPreTranses set iptr_MinorUnit = ?, iptr_MinorAmount = ? where "
                                   "iptr_Key = ?"),
                    {DbValue(unit), DbValue(Currency::fromDouble(c.minorAmount)), DbValue(l)});
  }
  TInvPreBalParams p(ipbkMat);
  restrictNoPreBalance(p);
  p.SingleUnit = true;
  p.Unit = unit;
  TDynamicCDS ds;
  openPre(ds, p,
          {{QStringLiteral("mat_Code"), QString()},
           {QStringLiteral("bip_Amount"), QString()},
           {QStringLiteral("bip_SUAmount"), QString()}});
  for (const auto& c : cases) {
    ASSERT_TRUE(locate(ds, QString::fromLatin1(c.code))) << c.code;
    EXPECT_EQ(cur(ds, "bip_SUAmount"), Currency::fromDouble(c.want)) << c.code;
    EXPECT_EQ(cur(ds, "bip_Amount"), Currency(c.amount)) << c.code << ": the main unit's amount";
  }
}

// The column conditions: equal texts share one position, the category
// and every condition part tell them apart.
TEST(PreBalColConds, EqualConditionsShareTheirPosition) {
  TIPATColCondList list(0);
  const auto add = [&list](const char* xml) {
    auto c = std::make_unique<TIPATColCond>(QString::fromUtf8(xml));
    const int at = list.IndexOfSame(*c);
    return at >= 0 ? at : list.Add(std::move(c));
  };
  struct Case {
    const char* xml;
    int position;
  } cases[] = {
      {"<_VQXML CondsActive=\"1\" StateCtrl=\"1\"/>", 0},
      {"<_VQXML CondsActive=\"1\" StateCtrl=\"1\"/>", 0},
      {"<_VQXML CondsActive=\"1\" StateCtrl=\"2\"/>", 1},
      {"<_VQXML CondsActive=\"1\" SingleDept=\"1\" DeptNum=\"2\"/>", 2},
      {"<_VQXML CondsActive=\"1\" SingleDept=\"1\" DeptNum=\"3\"/>", 3},
      {"<_VQXML CondsActive=\"1\" SingleDept=\"0\" DeptNum=\"3\"/>", 4},
      {"<_VQXML CondsActive=\"1\" SingleDept=\"0\" DeptNum=\"5\"/>", 4},  // the number of no single department
      {"<_VQXML CondsActive=\"1\" BatchCtrl=\"2\" BatchStCode=\"4\"/>", 5},
      {"<_VQXML CondsActive=\"1\" BatchCtrl=\"2\" BatchStCode=\"9\"/>", 5},  // codes not judged
      {"<_VQXML CondsActive=\"1\" ICCodePat=\"K%\"/>", 6},
      {"<_VQXML CondsActive=\"1\" ReserveCtrl=\"2\"/>", 7},
      {"<_VQXML CondsActive=\"1\" ConfirmedCtrl=\"1\"/>", 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(add(c.xml), c.position) << c.xml;
}

// A condition's parts as SQL: codes quoted as values, the kind list
// rebuilt from its integers, the centre the line's own, else its sheet's.
TEST(PreBalColConds, TheConditionReadsTheRequestLine) {
  struct Case {
    const char* xml;
    const char* want;
  } cases[] = {
      {"<_VQXML/>", "(iptr_Key is not null)"},
      {"<_VQXML InvPreArtKinds=\"3, x, 5\"/>", "(ipart_InvPreArtKindKey in (3, 5))"},
      {"<_VQXML InvPreArtKinds=\"0) or (1 = 1\"/>", "(ipart_InvPreArtKindKey in (-1))"},
      {"<_VQXML ICStCode=\"K'1\"/>",
       "((case when iptr_InvCenterKey is null then ica.ic_Code else ict.ic_Code end) >= 'K''1')"},
      {"<_VQXML StateCtrl=\"5\"/>", "(Power(2, iptr_State) & 5 <> 0)"},
      {"<_VQXML ReserveCtrl=\"2\" ConfirmedCtrl=\"1\"/>", "(iptr_Reserved = 0) AND (iptr_Confirmed = 1)"},
      {"<_VQXML BatchCtrl=\"1\" BatchStCode=\"4\"/>", "(((iptr_InvBatchKey is not null) AND (ib_Code >= 4)))"},
      {"<_VQXML BatchCtrl=\"2\" BatchStCode=\"4\"/>", "((iptr_InvBatchKey is null))"},  // codes not judged
  };
  for (const Case& c : cases)
    EXPECT_EQ(TIPATColCond(QString::fromUtf8(c.xml)).GetCondition(), QString::fromUtf8(c.want)) << c.xml;
}

// A workbook column of a period category finds its period field and the
// pattern field it is made from; another column neither.
TEST(PreBalColConds, ExcelPeriodColumnsFindTheirFields) {
  struct Case {
    const char* column;
    const char* field;
    const char* pattern;
  } cases[] = {
      {"AmountCur", "bip_AmountCur", "bip_AmountPat"},
      {"MRemainPre", "bip_MRemainPre", "bip_MRemainPat"},
      {"suamountcur", "bip_SUAmountCur", "bip_suamountPat"},
      {"DebAmountCur", "", ""},  // the inventory balance's
      {"Amount", "", ""},
  };
  for (const Case& c : cases) {
    QString field, pattern;
    TInvPreBalParams::MapExcelColumn(QString::fromLatin1(c.column), field, pattern);
    EXPECT_EQ(field, QString::fromLatin1(c.field)) << c.column;
    EXPECT_EQ(pattern, QString::fromLatin1(c.pattern)) << c.column;
  }
  EXPECT_EQ(TInvPreBalParams::PatternIndexOf(QStringLiteral("BIP_FCREMAINPAT")), 4);
  EXPECT_EQ(TInvPreBalParams::PatternIndexOf(QStringLiteral("bip_FcRemain")), -1);
}

VIVUR_ACC_ROADS(PreBalQuery);

}  // namespace
