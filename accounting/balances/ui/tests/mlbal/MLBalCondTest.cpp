// The column conditions of the grouped balances without a server: the
// WHERE text each stored restriction gives, which conditions count as one
// column, the column-number item of a list, the comprehensive trial
// balance's amount conditions and the group codes' captions. Without the
// application's tag definitions every tag counts as disabled.
#include "accounting/balances/ui/MLBalArtParams.h"
#include "accounting/balances/ui/MLBalCond.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace {

// A single arg call replaces the template's own marker and does not scan the inserted text again,
// so attributes that hold %1 arrive unchanged.
QString xml(const char* attributes) {
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML %1/>").arg(QString::fromUtf8(attributes));
}

}  // namespace

TEST(MLBalCond, EachStoredRestrictionGivesItsWhereText) {
  // ArtStates, ArtKinds and ArtSWs are bit masks: with ArtStates 2, state 1 passes because 2 & 2
  // is 2, and state 2 fails because 4 & 2 is 0. DeptNum has no effect unless SingleDept is set.
  // ChkStates 1 takes lines without check marks, 2 those with them, and 3 covers both, so it
  // restricts nothing.
  struct Case {
    const char* attributes;
    const char* where;
  } cases[] = {
      {"", "(tr_Key is not null)"},
      {"ArtStates=\"2\"", "(Power(2, art_State) & 2 <> 0)"},
      {"ArtKinds=\"3\" ArtSWs=\"1\"", "(Power(2, art_Kind) & 3 <> 0) AND (Power(2, art_OwnerSW) & 1 <> 0)"},
      {"SingleDept=\"1\" DeptNum=\"4\"", "(art_Dept = 4)"},
      {"DeptNum=\"4\"", "(tr_Key is not null)"},
      {"ChkStates=\"1\"", "(tr_CheckMarks = 0)"},
      {"ChkStates=\"2\"", "(tr_CheckMarks > 0)"},
      {"ChkStates=\"3\"", "(tr_Key is not null)"},
      {"AccStCode=\"101\" AccEndCode=\"1z\"", "(ac.acc_Code >= '101') AND (ac.acc_Code <= '1z')"},
      {"AccCodePat=\"1*\"", "(ac.acc_Code like '1%' escape '!')"},
      // A code is quoted, never pasted: the quote is doubled.
      {"AccStCode=\"1' or 1=1 --\"", "(ac.acc_Code >= '1'' or 1=1 --')"},
      // Details 1 and 3 form one group of OR, joined by AND to the rest.
      {"ArtStates=\"2\" Det1StCode=\"10\" Det1EndCode=\"20\" Det3CodePat=\"30*\"",
       "(Power(2, art_State) & 2 <> 0) AND (((d1.det_Code >= '10') AND (d1.det_Code <= '20')) OR ((d3.det_Code like "
       "'30%' escape '!')))"},
      {"DetCondAnd=\"1\" Det1StCode=\"10\" Det3CodePat=\"30*\"",
       "(((d1.det_Code >= '10')) AND ((d3.det_Code like '30%' escape '!')))"},
      // Tags are left out while the definitions do not enable them.
      {"TRTag5=\"-1\" AccTag7=\"3\"", "(tr_Key is not null)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TMLBalCond(xml(c.attributes)).GetWhereSQL(), QString::fromUtf8(c.where)) << c.attributes;
  // A condition without restrictions still gives a complete SQL test, so it can stand in a "case
  // when" without special treatment.
  EXPECT_EQ(TMLBalCond().GetWhereSQL(), "(tr_Key is not null)");
}

TEST(MLBalCond, DatesAreStoredDayNumbersAndBecomeDateLiteralsWhateverTheDisplay) {
  const double start = EncodeDate(2024, 3, 1), end = EncodeDate(2024, 3, 31);
  // The day numbers have five digits, which fits the six significant digits arg gives a double by
  // default. The temporary UTF-8 buffer lives until the end of the whole expression, long enough
  // for xml to read it.
  const QString text = xml(QStringLiteral("StDate=\"%1\" EndDate=\"%2\"").arg(start).arg(end).toUtf8().constData());
  TMLBalCond c(text);
  EXPECT_EQ(c.StDate, start);
  EXPECT_EQ(c.GetWhereSQL(),
            "(art_Date >= '2024-03-01 00:00:00.000') AND (art_Date <= '2024-03-31 00:00:00.000')");
  // With no StDate the lower bound is left out rather than compared with day zero.
  TMLBalCond open(xml(QStringLiteral("EndDate=\"%1\"").arg(end).toUtf8().constData()));
  EXPECT_EQ(open.GetWhereSQL(), "(art_Date <= '2024-03-31 00:00:00.000')");
}

TEST(MLBalCond, AnUnreadableStoredTextIsRefusedRatherThanTakenAsNoCondition) {
  // The element is not closed, so the text is not well-formed. Falling back to an empty condition
  // would let every line into the column.
  EXPECT_THROW(TMLBalCond(QStringLiteral("<_VQXML ArtStates=\"2\"")), Exception);
  EXPECT_THROW(TTBLAccPatCond(QStringLiteral("not xml")), Exception);
}

TEST(MLBalCond, SameAsComparesEveryRestrictionButDisabledTags) {
  const char* base = "ArtStates=\"2\" AccStCode=\"1\" Det2CodePat=\"5*\"";
  // The order of the attributes does not matter, but the field does: the same "5*" as a start code
  // instead of a pattern is another condition. DetCondAnd separates two conditions even when a
  // single detail is restricted.
  struct Case {
    const char* other;
    bool same;
  } cases[] = {
      {"ArtStates=\"2\" AccStCode=\"1\" Det2CodePat=\"5*\"", true},
      {"Det2CodePat=\"5*\" AccStCode=\"1\" ArtStates=\"2\"", true},
      {"ArtStates=\"2\" AccStCode=\"1\" Det2CodePat=\"5*\" TRTag3=\"4\"", true},  // tag 3 disabled
      {"ArtStates=\"6\" AccStCode=\"1\" Det2CodePat=\"5*\"", false},
      {"ArtStates=\"2\" AccStCode=\"A\" Det2CodePat=\"5*\"", false},
      {"ArtStates=\"2\" AccStCode=\"1\" Det2CodePat=\"5*\" DetCondAnd=\"1\"", false},
      {"ArtStates=\"2\" AccStCode=\"1\" Det2StCode=\"5*\"", false},
      {"ArtStates=\"2\" AccStCode=\"1\" Det2CodePat=\"5*\" ChkStates=\"1\"", false},
      {"ArtStates=\"2\" AccStCode=\"1\" Det2CodePat=\"5*\" StDate=\"45000\"", false},
  };
  TMLBalCond a(xml(base));
  // Compared in both directions, since each object runs its own SameAs and the answer must not
  // depend on which one is asked.
  for (const Case& c : cases) {
    TMLBalCond b(xml(c.other));
    EXPECT_EQ(a.SameAs(b), c.same) << c.other;
    EXPECT_EQ(b.SameAs(a), c.same) << c.other;
  }
  // Code texts compare case-sensitively.
  EXPECT_FALSE(TMLBalCond(xml("AccStCode=\"a\"")).SameAs(TMLBalCond(xml("AccStCode=\"A\""))));
}

TEST(MLBalCond, JoinNeedsFollowTheCodes) {
  struct Case {
    const char* attributes;
    // Bit 0 stands for the account table and bit n for detail n, so details 1 and 5 give 2 | 32 =
    // 34.
    int joins;
  } cases[] = {{"", 0},
               {"ArtStates=\"2\"", 0},
               {"AccCodePat=\"1*\"", 1},
               {"Det1StCode=\"1\" Det5EndCode=\"9\"", 2 | 32},
               {"TRTag5=\"3\" AccTag2=\"1\"", 0}};  // disabled tags need nothing
  for (const Case& c : cases) {
    int joins = 0;
    TMLBalCond(xml(c.attributes)).AddUsedJoins(joins);
    EXPECT_EQ(joins, c.joins) << c.attributes;
  }
}

TEST(MLBalColCondList, ALineMeetingSeveralConditionsCountsUnderTheFirst) {
  // The constructor's number becomes part of the column name. Without conditions there is nothing
  // to tell apart, so the column number is the constant 0.
  TMLBalColCondList empty(2);
  EXPECT_EQ(empty.GetColNumSQL(), "ColNum2 = 0");

  TMLBalColCondList list(1);
  // Add takes ownership and returns the position, which is also the number the line gets in the
  // "case" text.
  EXPECT_EQ(list.Add(std::make_unique<TMLBalCond>(xml("ArtStates=\"2\""))), 0);
  EXPECT_EQ(list.Add(std::make_unique<TMLBalCond>(xml("AccCodePat=\"1*\""))), 1);
  // SQL takes the first matching "when", so a line of state 1 on account 101 meets both conditions
  // and gets 0. A line meeting neither gets null, because 0 would count it under the first
  // condition.
  EXPECT_EQ(list.GetColNumSQL(),
            "ColNum1 = (case when (Power(2, art_State) & 2 <> 0) then 0 when (ac.acc_Code like '1%' escape '!') then 1 "
            "else cast(null as int) end)");
  EXPECT_EQ(list.IndexOfSame(TMLBalCond(xml("AccCodePat=\"1*\""))), 1);
  EXPECT_EQ(list.IndexOfSame(TMLBalCond(xml("AccCodePat=\"2*\""))), -1);
  int joins = 0;
  list.AddUsedJoins(joins);
  // The account join comes from the second condition; the state condition needs none.
  EXPECT_EQ(joins, 1);
}

TEST(MLBalColCondList, APatternHoldingArgumentMarkersStaysAsTyped) {
  // "%1" in a stored pattern must reach the statement as typed, not be
  // replaced by the column number.
  TMLBalColCondList list(0);
  list.Add(std::make_unique<TMLBalCond>(xml("AccCodePat=\"%1\"")));
  EXPECT_EQ(list.GetColNumSQL(),
            "ColNum0 = (case when (ac.acc_Code like '%1' escape '!') then 0 else cast(null as int) end)");
}

TEST(TBLCond, CategoryAndKindDoNotSeparateWholeAmounts) {
  // CondsActive is missing here, so ArtStates is not read and the two conditions match although
  // Category and Kind differ.
  TTBLCond a(xml("Category=\"1\" Kind=\"3\" ArtStates=\"2\""));
  TTBLCond b(xml("Category=\"4\" Kind=\"0\""));
  EXPECT_FALSE(a.CondsActive);
  EXPECT_EQ(a.ArtStates, 0) << "inactive conditions are not read";
  EXPECT_TRUE(a.SameAs(b));
  TTBLCond c(xml("Category=\"1\" Kind=\"3\" CondsActive=\"1\" ArtStates=\"2\""));
  TTBLCond d(xml("Category=\"2\" Kind=\"1\" CondsActive=\"1\" ArtStates=\"2\""));
  TTBLCond e(xml("CondsActive=\"1\" ArtStates=\"4\""));
  EXPECT_EQ(c.ArtStates, 2);
  EXPECT_FALSE(c.SameAs(a));
  EXPECT_TRUE(c.SameAs(d));
  EXPECT_FALSE(c.SameAs(e));
  // A plain condition is never the same as a trial balance one.
  EXPECT_FALSE(c.SameAs(TMLBalCond(xml("ArtStates=\"2\""))));
  // The index is Kind * 6 + Category, here 19. SplitColIndex reverses it: 29 divided by 6 gives
  // kind 4 and leaves category 5, so Category has to stay within 0 to 5.
  EXPECT_EQ(c.ColIndex(), 3 * 6 + 1);

  // Started at -1, a value the split should not give, so an output left unwritten would show.
  int kind = -1, category = -1;
  TTBLCond::SplitColIndex(29, kind, category);
  EXPECT_EQ(kind, 4);
  EXPECT_EQ(category, 5);
  TTBLCond f;
  f.Kind = kind;
  f.Category = category;
  EXPECT_EQ(f.ColIndex(), 29);

  TTBLAccPatCond pat(xml("Mode=\"1\" Level=\"3\" IPL=\"1\""));
  EXPECT_EQ(pat.Mode, 1);
  EXPECT_EQ(pat.Level, 3);
  EXPECT_TRUE(pat.IPL);
  EXPECT_EQ(TTBLAccPatCond().Level, 0);
}

TEST(MLBalArtParams, GroupCodesNameTheirSourceAndLevel) {
  // A code is source * 256 + level. Sources 1 to 5 are the details, while 0 and 6 both name the
  // account; level 0 is the operational level. So 258 is detail 1 at level 2, and 6 * 256 + 3 is
  // the account at level 3.
  struct Case {
    int code;
    const char* caption;
  } cases[] = {{0, "حساب عملياتي"},   {1, "حساب سطح 1"},          {256, "تفصيلي 1 عملياتي"},
               {258, "تفصيلي 1 سطح 2"}, {5 * 256 + 20, "تفصيلي 5 سطح 20"}, {6 * 256 + 3, "حساب سطح 3"}};
  for (const Case& c : cases)
    EXPECT_EQ(TMLBalArtParams::MLBalColKindCaption(c.code), QString::fromUtf8(c.caption)) << c.code;
  EXPECT_EQ(TMLBalArtParams::ColFieldName(0, 0), "mlb_Deb_0");
  EXPECT_EQ(TMLBalArtParams::ColFieldName(3, 12), "mlb_RemCrePos_12");
}

TEST(MLBalArtParams, PivotFieldsTakeOneColumnPerDistinctCondition) {
  TMLBalArtParams p;
  // UseColField rewrites both field and expression through references. The expression is handed
  // back just when the call reports a change, so a false report shows up as "unchanged".
  auto use = [&p](const char* name, const QString& condition) {
    // Spelled with a small "null", unlike the "Null" expected for an empty condition, so the test
    // can tell that the call wrote the expression.
    QString field = QString::fromLatin1(name), expr = QStringLiteral("cast(null as money)");
    bool changed = false;
    p.UseColField(field, expr, condition, changed);
    return std::pair{field, changed ? expr : QStringLiteral("unchanged")};
  };
  EXPECT_EQ(use("mlb_Cre_", xml("ArtStates=\"2\"")).first, "mlb_Cre_0");
  EXPECT_EQ(use("mlb_Cre_", xml("ArtStates=\"2\"")).first, "mlb_Cre_0");
  EXPECT_EQ(use("mlb_Cre_", xml("ArtStates=\"4\"")).first, "mlb_Cre_1");
  EXPECT_EQ(use("mlb_Deb_", xml("ArtStates=\"4\"")).first, "mlb_Deb_0") << "each amount kind numbers its own";
  EXPECT_EQ(use("mlb_Deb_", QString()), (std::pair{QStringLiteral("mlb_Deb_Null"), QStringLiteral("cast(Null as money)")}));
  // A field outside the pivot amounts keeps its name and expression even when it comes with a
  // condition.
  EXPECT_EQ(use("mlb_Name", xml("ArtStates=\"4\"")), (std::pair{QStringLiteral("mlb_Name"), QStringLiteral("unchanged")}));
  // Credit holds two distinct conditions after three calls. Debit holds one, as the call with an
  // empty condition took no column.
  EXPECT_EQ(p.ColCondLists(1).Count(), 2);
  EXPECT_EQ(p.ColCondLists(0).Count(), 1);
  EXPECT_EQ(p.ColCondLists(2).Count(), 0);
}

TEST(MLBalArtParams, CodeRangesGiveQuotedConditionsAndTheirCaption) {
  TMLBalArtParams p;
  QString where;
  // With no range set the text stays empty, unlike the placeholder TMLBalCond gives.
  p.AddCodeRangeWhere(where);
  EXPECT_EQ(where, "");
  EXPECT_EQ(p.GetCodeRangesText(), "");
  int joins = 0;
  // Groups need joins of their own, so they are cleared to show that parameters without code
  // ranges add none.
  p.Groups = {};
  p.AddUsedJoins(joins);
  EXPECT_EQ(joins, 0);

  p.AccStCode = QStringLiteral("1");
  p.AccEndCode = QStringLiteral("2");
  p.SetDetCodePat(2, QStringLiteral("10%"));
  p.AddCodeRangeWhere(where);
  // The pattern is held in SQL form with "%", while the caption checked next shows it to the user
  // with "*".
  EXPECT_EQ(where, "(ac.acc_Code >= '1') AND (ac.acc_Code <= '2') AND (d2.det_Code like '10%' escape '!')");
  EXPECT_EQ(p.GetCodeRangesText(), QString::fromUtf8("كد حساب: از 1 تا 2 • كد تفصيلي 2: با الگوي 10*"));
  p.Groups = {3 * 256 + 1};
  p.AddUsedJoins(joins);
  // 1 comes from the account range, 4 from the pattern on detail 2, and 8 from the group on detail
  // 3.
  EXPECT_EQ(joins, 1 | 4 | 8);

  TMLBalArtParams copy;
  // Set to values that differ from p first, so the checks below fail if Assign leaves either one
  // alone.
  copy.Groups = {1};
  copy.AddNamePathTitle = false;
  copy.Assign(p);
  EXPECT_EQ(copy.Groups, p.Groups);
  EXPECT_EQ(copy.AccEndCode, "2");
  EXPECT_EQ(copy.GetDetCodePat(2), "10%");
  EXPECT_TRUE(copy.AddNamePathTitle);
}
