// The voucher choice: the WHERE texts as written (a table of golden texts),
// their translation for each backend, and the lines they select over the
// books of BooksFixture.h.
#include "BooksFixture.h"
#include "ui/framework/ArtParams.h"

#include <functional>

namespace {

// Both ends of the year are included. The expected texts for period kinds 2 and 3 share this
// condition, as they add it to their own month limits.
const QString FYCond = "(art_Date >= '2024-03-20 00:00:00.000') and (art_Date <= '2025-03-20 00:00:00.000')";

// Only the accounting slot active, with the states given.
void accountingOnly(TArtParams& p, int states) {
  for (int n = 0; n < ArtSWSlotCount; ++n) {
    // StateSet is a bit mask in which bit n stands for art_State n: 14 = 2 + 4 + 8 takes states 1,
    // 2 and 3. A mask of 0 makes a slot inactive, so every slot is written to override the
    // defaults.
    p.SWParams(n).StateSet = n == 0 ? states : 0;
    p.SWParams(n).VerifiedAsOwn = n == 0;
  }
}

// A row of the text table: setup changes fresh parameters, build appends its condition to an empty
// string, and the result must equal expected character for character.
struct ParamsTextCase {
  const char* name;
  std::function<void(TArtParams&)> setup;
  std::function<void(TArtParams&, QString&)> build;
  QString expected;
};

}  // namespace

// Parameters are created inside each test through params(), after the fixture is set up, because
// their constructor takes its defaults from the application's settings and rights.
class ArtParamsTest : public BooksTest {
 protected:
  // The user's defaults, all departments.
  std::unique_ptr<TArtParams> params() {
    auto p = std::make_unique<TArtParams>();
    p->AllDepts = true;
    return p;
  }
};

TEST_P(ArtParamsTest, DefaultsComeFromTheSettingsAndRights) {
  auto p = params();
  EXPECT_TRUE(p->SingleFY);
  EXPECT_EQ(p->PeriodKind, 4);
  EXPECT_EQ(p->FYDate, FY1403());
  // 14 leaves out bit 0, the drafts. The other included kinds get 6, which is states 1 and 2.
  EXPECT_EQ(p->SWParams(0).StateSet, 14);
  EXPECT_TRUE(p->SWParams(0).VerifiedAsOwn);
  for (int sw = 1; sw <= 4; ++sw) {
    EXPECT_EQ(p->SWParams(sw).StateSet, 6) << sw;
    EXPECT_TRUE(p->SWParams(sw).VerifiedAsOwn) << sw;
  }
  EXPECT_EQ(p->SWParams(7).StateSet, 4);
  // Slot 7 has a state bit set and is still inactive, so a nonzero StateSet alone does not make a
  // slot count.
  EXPECT_FALSE(p->SWParams(7).IsActive());
  // One bit for each active slot: 1 + 2 + 4 + 8 + 16 = 31 for slots 0 to 4.
  EXPECT_EQ(p->ActiveSWMask(), 31);
  EXPECT_FALSE(p->HasDrafts());
  // Drafts and verified vouchers of other kinds as they are.
  app->GetSettings()->ArtParamsIncludeDraft = true;
  app->GetSettings()->ArtParamsNonNative = true;
  app->IncSW[2] = false;
  // A second object is needed to see the changed settings, since they are read when the parameters
  // are constructed. Including drafts adds bit 0, turning 14 into 15 and 6 into 7, while the
  // excluded kind 2 keeps just the bit of state 2.
  TArtParams q;
  EXPECT_EQ(q.SWParams(0).StateSet, 15);
  EXPECT_EQ(q.SWParams(1).StateSet, 7);
  EXPECT_FALSE(q.SWParams(1).VerifiedAsOwn);
  EXPECT_EQ(q.SWParams(2).StateSet, 4);
  EXPECT_TRUE(q.HasDrafts());
  // A home software kind counts its verified vouchers as its own.
  q.SetupForYear(2, true, false, 0, FY1403(), 0);
  // Kind 2 is still excluded in IncSW, yet as the home kind it gets the full 6 plus the draft bit.
  EXPECT_EQ(q.SWParams(2).StateSet, 7);
  EXPECT_TRUE(q.SWParams(2).VerifiedAsOwn);
  EXPECT_EQ(q.PeriodKind, 0);
  // Without accounting among the included kinds only the home kind's
  // vouchers remain.
  app->IncSW[0] = false;
  q.SetupForYear(1, true, true, 0, FY1403(), 0);
  EXPECT_EQ(q.SWParams(0).StateSet, 0);
}

TEST_P(ArtParamsTest, WhereTextsAsWritten) {
  const std::vector<ParamsTextCase> cases = {
      {"no active slot selects nothing", [](TArtParams& p) { accountingOnly(p, 0); },
       [](TArtParams& p, QString& w) { p.AddSWWhere(w, true, true); }, "(art_Num < 0)"},
      {"accounting states 1 2 3", [](TArtParams& p) { accountingOnly(p, 14); },
       [](TArtParams& p, QString& w) { p.AddSWWhere(w, true, true); }, "(((art_OwnerSW = 0) AND (art_State <> 0)))"},
      {"all kinds and states", [](TArtParams& p) { accountingOnly(p, 15); },
       [](TArtParams& p, QString& w) { p.AddSWWhere(w, true, true); }, "(((art_OwnerSW = 0)))"},
      {"other kind without verified as own",
       [](TArtParams& p) {
         accountingOnly(p, 0);
         // With VerifiedAsOwn false the bit of state 2 is taken out of the mask, so 6 becomes the
         // 2 seen in the expected text.
         p.SWParams(1).StateSet = 6;
       },
       [](TArtParams& p, QString& w) { p.AddSWWhere(w, true, true); },
       "(((art_OwnerSW = 1) AND (Power(2, art_State) & 2 <> 0)))"},
      {"normal and opening kinds",
       [](TArtParams& p) {
         accountingOnly(p, 14);
         // KindSet works like StateSet, by art_Kind: 3 = 1 + 2 takes kind 0, normal, and kind 1,
         // opening.
         p.SWParams(0).KindSet = 3;
       },
       [](TArtParams& p, QString& w) { p.AddSWWhere(w, true, true); },
       "(((art_OwnerSW = 0) AND (Power(2, art_Kind) & 3 <> 0) AND (art_State <> 0)))"},
      {"number range in one department",
       [](TArtParams& p) {
         accountingOnly(p, 14);
         // Limiting to one department makes the range compare art_NumInDept instead of art_Num.
         // The department condition itself is missing from the text because AddSWWhere does not
         // write it.
         p.AllDepts = false;
         p.PeriodKind = 1;
         p.SWParams(0).FromNum = 2;
         p.SWParams(0).ToNum = 5;
       },
       [](TArtParams& p, QString& w) { p.AddSWWhere(w, true, true); },
       "(((art_OwnerSW = 0) AND (art_NumInDept >= 2) AND (art_NumInDept <= 5) AND (art_State <> 0)))"},
      {"period kind 3",
       [](TArtParams& p) {
         accountingOnly(p, 14);
         p.PeriodKind = 3;
         // Month counts from 0. In a year starting on 2024-03-20, month 1 runs from 2024-04-20 to
         // 2024-05-20; period kind 3 uses its end alone and so reaches back to the start of the
         // year.
         p.Month = 1;
       },
       [](TArtParams& p, QString& w) { p.AddPeriodWhere(w); },
       "(art_Date <= '2024-05-20 00:00:00.000') AND (" + FYCond + ") AND (((art_OwnerSW = 0) AND (art_State <> 0)))"},
      {"period kind 2 in one department",
       [](TArtParams& p) {
         accountingOnly(p, 14);
         // Unlike period kind 3, kind 2 writes both ends of the month.
         p.PeriodKind = 2;
         p.Month = 1;
         p.AllDepts = false;
         p.Dept = 3;
       },
       [](TArtParams& p, QString& w) { p.AddPeriodWhere(w); },
       "(art_Date >= '2024-04-20 00:00:00.000') AND (art_Date <= '2024-05-20 00:00:00.000') AND (" + FYCond +
           ") AND (art_Dept = 3) AND (((art_OwnerSW = 0) AND (art_State <> 0)))"},
      {"several years with dates",
       [](TArtParams& p) {
         accountingOnly(p, 14);
         // Without SingleFY the year's condition disappears. ToDate is not set, so the range stays
         // open at its end.
         p.SingleFY = false;
         p.FromDate = EncodeDate(2023, 5, 1);
       },
       [](TArtParams& p, QString& w) { p.AddPeriodWhere(w); },
       "(art_Date >= '2023-05-01 00:00:00.000') AND (((art_OwnerSW = 0) AND (art_State <> 0)))"},
      {"untotalize", [](TArtParams& p) { p.Untotalize = true; },
       [](TArtParams& p, QString& w) { p.AddTotalStateWhere(w); }, "(tr_TotalState = 0)"},
      {"total state", [](TArtParams&) {}, [](TArtParams& p, QString& w) { p.AddTotalStateWhere(w); },
       "(((tr_ParentKey is null) and (tr_TotalState = 0)) or ((tr_ParentKey is null) and (Power(2, tr_OwnerSW) & 30 "
       "= 0)) or ((tr_ParentKey is not null) and (Power(2, tr_OwnerSW) & 30 <> 0)))"},
      {"group account with quote and wildcard",
       [](TArtParams& p) {
         p.HasAcc = p.AccIsGroup = true;
         // The underscore and percent sign typed in the code are escaped and the quote is doubled;
         // the last percent sign is the wildcard added for the group's prefix match.
         p.AccCode = "1_'%";
       },
       [](TArtParams& p, QString& w) { p.AddAccWhere(w); }, "(ac.acc_Code like '1\\_''\\%%' escape '\\')"},
      {"one account",
       [](TArtParams& p) {
         p.HasAcc = true;
         p.AccKey = 7;
       },
       [](TArtParams& p, QString& w) { p.AddAccWhere(w); }, "(tr_AccKey = 7)"},
      {"before numbers",
       [](TArtParams& p) {
         // Slots without a FromNum add no term. All departments are included here, so the
         // comparison is with art_Num.
         p.SWParams(0).FromNum = 3;
         p.SWParams(1).FromNum = 2;
       },
       [](TArtParams& p, QString& w) { EXPECT_TRUE(p.AddBeforeNumWhere(w)); },
       "(((art_OwnerSW = 0) AND (art_Num < 3)) OR ((art_OwnerSW = 1) AND (art_Num < 2)))"},
      {"opening rows of period kind 0 add nothing", [](TArtParams& p) { p.PeriodKind = 0; },
       [](TArtParams& p, QString& w) { EXPECT_FALSE(p.AddOpeningWhere(w)); }, ""},
      {"opening once across years",
       [](TArtParams& p) {
         accountingOnly(p, 14);
         p.SingleFY = false;
         p.OpeningSpecial = true;
         // The start date lies in the year that ends on 2024-03-19, so opening vouchers are
         // accepted up to that day. Those of later years would count again the balances carried
         // forward.
         p.FromDate = EncodeDate(2023, 5, 1);
       },
       [](TArtParams& p, QString& w) { p.AddArtWhereOpeningOnce(w); },
       "(art_Date >= '2023-05-01 00:00:00.000') AND (((art_OwnerSW = 0) AND (Power(2, art_Kind) & 3 <> 0) AND "
       "(art_State <> 0))) AND ((tr_ParentKey is null) and (tr_OwnerSW is not null)) AND ((art_Kind <> 1) or "
       "(art_Date <= '2024-03-19 00:00:00.000'))"},
  };
  // Fresh parameters for each row keep one case's setup from leaking into the next.
  for (const ParamsTextCase& c : cases) {
    auto p = params();
    c.setup(*p);
    QString where;
    c.build(*p, where);
    EXPECT_EQ(where, c.expected) << c.name;
  }
  auto p = params();
  // The argument is the mask of active slots, the same 31 as in the defaults.
  EXPECT_EQ(p->GetTransesBySWSource(), "zsf_TransesBySW(31)");
}

TEST_P(ArtParamsTest, SumExpressions) {
  auto p = params();
  // With opening vouchers kept apart, kind 1 goes to the opening sum alone and the other kinds are
  // split by FromDate. No row is then counted in two of the three sums.
  p->OpeningSpecial = true;
  p->FromDate = EncodeDate(2024, 5, 1);
  const TArtParams::TAmountSumExprs e = p->GetAmountSumExprs();
  EXPECT_EQ(e.OpeningDeb, "sum(case when (art_Kind = 1) then tr_Deb else 0 end)");
  EXPECT_EQ(e.OpeningCre, "sum(case when (art_Kind = 1) then tr_Cre else 0 end)");
  EXPECT_EQ(e.BeforeDeb,
            "sum(case when (art_Date < '2024-05-01 00:00:00.000') AND (art_Kind <> 1) then tr_Deb else 0 end)");
  EXPECT_EQ(e.PeriodCre,
            "sum(case when (art_Kind <> 1) AND (art_Date >= '2024-05-01 00:00:00.000') then tr_Cre else 0 end)");
  // Nothing lies before a whole year; its period sum takes every row.
  p->OpeningSpecial = false;
  // FromDate is still set from above, but period kind 0 ignores it. The unused sums become the
  // literal 0, so the select list keeps its shape.
  p->PeriodKind = 0;
  const TArtParams::TAmountSumExprs y = p->GetAmountSumExprs();
  EXPECT_EQ(y.OpeningDeb, "0");
  EXPECT_EQ(y.BeforeCre, "0");
  EXPECT_EQ(y.PeriodDeb, "sum(tr_Deb)");
  // The sums run as written on the backend.
  const QString sql = QStringLiteral("select %1, %2, %3 from _Transes inner join _Arts on tr_ArtKey = art_Key where %4")
                          .arg(e.BeforeDeb, e.PeriodDeb, e.OpeningDeb, "art_Date >= '2024-03-20 00:00:00.000'");
  // The condition holds just a date, with no state or total state. That is why the draft L3, and
  // L4T together with L4a and L4b, are all summed.
  auto rows = conn->query(conn->dialect().translate(sql));
  ASSERT_TRUE(rows->next());
  // Before 2024-05-01 and not opening: L2; from then on, not opening: L3,
  // L4T, L4a, L4b, L5, L6, L10; opening: L1 and L9.
  EXPECT_EQ(rows->value(0).toCurrency().raw(), 10000);
  EXPECT_EQ(rows->value(1).toCurrency().raw(), 70000);
  EXPECT_EQ(rows->value(2).toCurrency().raw(), 20000);
}

// The backend's SQL of a text with a bit test, a LIKE prefix and dates.
TEST_P(ArtParamsTest, TranslationForEachBackend) {
  auto p = params();
  accountingOnly(*p, 14);
  p->SWParams(0).KindSet = 3;
  p->HasAcc = p->AccIsGroup = true;
  p->AccCode = "1_";
  QString where;
  p->AddSWWhere(where, false, true);
  // No date is set yet, so this call adds nothing; the same call after ToDate adds the upper
  // limit. The expected text therefore holds a single date condition.
  p->AddDateRangeWhere(where);
  p->ToDate = EncodeDate(2024, 6, 1);
  p->AddDateRangeWhere(where);
  p->AddAccWhere(where);
  // The bit test written with Power becomes a shift. PostgreSQL gets a BIGINT operand, while the
  // dates and the LIKE text are the same on both backends.
  const QString bit = backend() == DbBackend::PostgreSQL ? "CAST(1 AS BIGINT) << (art_Kind)" : "1 << (art_Kind)";
  EXPECT_EQ(conn->dialect().translate("select 1 from _Arts where " + where),
            "select 1 from _Arts where (((art_OwnerSW = 0) AND (((" + bit +
                ") & 3) <> 0) AND (art_State <> 0))) AND (art_Date <= '2024-06-01 00:00:00.000') AND "
                "(ac.acc_Code like '1\\_%' escape '\\')");
}

namespace {

// As in the text table, but expected names the lines the condition selects, so a case tests the
// meaning of the condition and not its wording.
struct RowsCase {
  const char* name;
  std::function<void(TArtParams&)> setup;
  std::function<void(TArtParams&, QString&)> build;
  QStringList expected;
};

// Gives the usual builder the signature of RowsCase::build, so cases that differ in setup alone
// can share it.
void artWhere(TArtParams& p, QString& w) { p.AddArtWhere(w); }

}  // namespace

TEST_P(ArtParamsTest, BuildersSelectTheLinesTheyDescribe) {
  const std::vector<RowsCase> cases = {
      {"the year, the user's defaults", [](TArtParams&) {}, artWhere, {"L1", "L2", "L4a", "L4b", "L5", "L6", "L10"}},
      {"with drafts", [](TArtParams& p) { p.SWParams(0).StateSet = 15; }, artWhere,
       {"L1", "L2", "L3", "L4a", "L4b", "L5", "L6", "L10"}},
      {"no active slot", [](TArtParams& p) { accountingOnly(p, 0); }, artWhere, {}},
      {"one department",
       [this](TArtParams& p) {
         p.AllDepts = false;
         p.Dept = D2;
       },
       artWhere, {"L2"}},
      {"period kind 2",
       [](TArtParams& p) {
         p.PeriodKind = 2;
         p.Month = 1;
       },
       artWhere, {"L2"}},
      {"period kind 3",
       [](TArtParams& p) {
         // The same month as in the case above, but counted from the start of the year, which
         // brings in L1.
         p.PeriodKind = 3;
         p.Month = 1;
       },
       artWhere, {"L1", "L2"}},
      {"number ranges",
       [](TArtParams& p) {
         p.PeriodKind = 1;
         p.SWParams(0).FromNum = 2;
         p.SWParams(0).ToNum = 6;
         // Ranges belong to their slots: accounting is limited to 2 to 6, while slot 1 starts at 7
         // and has no upper limit.
         p.SWParams(1).FromNum = 7;
       },
       artWhere, {"L2", "L5", "L6", "L10"}},
      {"date range",
       [](TArtParams& p) {
         // The dates take effect because the default period kind is 4.
         p.FromDate = EncodeDate(2024, 4, 1);
         p.ToDate = EncodeDate(2024, 6, 15);
       },
       artWhere, {"L2", "L4a", "L4b"}},
      {"verified vouchers of receipts not as its own",
       [](TArtParams& p) { p.SWParams(1).VerifiedAsOwn = false; }, artWhere, {"L1", "L2", "L4T", "L5", "L6"}},
      {"untotalized",
       [](TArtParams& p) {
         p.SWParams(1).VerifiedAsOwn = false;
         // The case above has the same VerifiedAsOwn and gets the total line L4T. Untotalize takes
         // its detail lines L4a and L4b in its place.
         p.Untotalize = true;
       },
       artWhere, {"L1", "L2", "L4a", "L4b", "L5", "L6"}},
      {"normal vouchers only", [](TArtParams& p) { p.SWParams(0).KindSet = 1; }, artWhere,
       {"L2", "L4a", "L4b", "L5", "L10"}},
      {"every year", [](TArtParams& p) { p.SingleFY = false; }, artWhere,
       {"L1", "L2", "L4a", "L4b", "L5", "L6", "L7", "L8", "L9", "L10"}},
      {"a group account whose code holds a wildcard",
       [this](TArtParams& p) { p.SetAccKey(Accs["1_"]); }, [](TArtParams& p, QString& w) {
         // The account's code is "1_". Were the underscore not escaped, the prefix would also
         // match code 101 and bring in L1 and L6.
         p.AddArtWhere(w);
         p.AddAccWhere(w);
       },
       {"L2"}},
      {"one account", [this](TArtParams& p) { p.SetAccKey(Accs["101"]); },
       [](TArtParams& p, QString& w) {
         p.AddArtWhere(w);
         p.AddAccWhere(w);
       },
       {"L1", "L6", "L10"}},
      {"opening vouchers once across years",
       [](TArtParams& p) {
         // L1 and L9 are opening vouchers of a later year and drop out. L6 goes as well: it is
         // neither normal nor opening, and OpeningSpecial limits the kinds to those two.
         p.SingleFY = false;
         p.OpeningSpecial = true;
         p.FromDate = FY1402();
       },
       [](TArtParams& p, QString& w) { p.AddArtWhereOpeningOnce(w); },
       {"L2", "L4a", "L4b", "L5", "L7", "L8", "L10"}},
      {"opening rows before a date",
       [](TArtParams& p) { p.FromDate = EncodeDate(2024, 5, 1); },
       [](TArtParams& p, QString& w) { EXPECT_TRUE(p.AddOpeningWhere(w)); }, {"L1", "L2"}},
      {"up to the end of period kind 3",
       [](TArtParams& p) {
         // Selects the same lines as the period itself, as period kind 3 already starts with the
         // year.
         p.PeriodKind = 3;
         p.Month = 1;
       },
       [](TArtParams& p, QString& w) { p.AddUpToEndWhere(w); }, {"L1", "L2"}},
      {"opening rows with opening vouchers kept apart",
       [](TArtParams& p) {
         p.OpeningSpecial = true;
         p.FromDate = EncodeDate(2024, 5, 1);
       },
       [](TArtParams& p, QString& w) { EXPECT_TRUE(p.AddOpeningRowsWhere(w)); }, {"L1", "L2"}},
      {"opening rows across years",
       [](TArtParams& p) {
         // Compared with the case above, the earlier year's L7 and L8 come in and L1 drops out,
         // because its balance is already contained in them.
         p.SingleFY = false;
         p.OpeningSpecial = true;
         p.FromDate = EncodeDate(2024, 5, 1);
       },
       [](TArtParams& p, QString& w) { EXPECT_TRUE(p.AddOpeningRowsWhere(w)); }, {"L2", "L7", "L8"}},
      {"no opening rows for a whole year", [](TArtParams& p) { p.PeriodKind = 0; },
       [](TArtParams& p, QString& w) {
         // False means that there are no opening rows and the text was left untouched. A condition
         // no row meets is put in its place, so the shared select below can be compared with the
         // empty list.
         EXPECT_FALSE(p.AddOpeningRowsWhere(w));
         EXPECT_TRUE(w.isEmpty());
         w = "1 = 0";
       },
       {}},
      {"without opening vouchers across years",
       [](TArtParams& p) {
         p.SingleFY = false;
         p.OpeningSpecial = true;
         // Starting from the second year removes L7 and L8, which the cases across all years
         // include.
         p.FirstFY = 1;
       },
       [](TArtParams& p, QString& w) { p.AddArtWhereExclOpening(w); }, {"L2", "L4a", "L4b", "L5", "L10"}},
      {"up to the end across years, opening of the first year only",
       [](TArtParams& p) {
         p.SingleFY = false;
         p.OpeningSpecial = true;
         p.ToDate = EncodeDate(2024, 6, 15);
       },
       [](TArtParams& p, QString& w) { p.AddUpToEndWhere(w); }, {"L2", "L4a", "L4b", "L7", "L8"}},
      {"up to a voucher number",
       [](TArtParams& p) {
         // The limit is set on accounting alone. Against the user's default year, L6 is the one
         // line that falls out.
         p.PeriodKind = 1;
         p.SWParams(0).ToNum = 2;
       },
       [](TArtParams& p, QString& w) { p.AddUpToEndWhere(w); }, {"L1", "L2", "L4a", "L4b", "L5", "L10"}},
      {"up to the end of the first month",
       [](TArtParams& p) {
         // Month 0 is the first month of the year, so the end falls before L2, which belongs to
         // month 1.
         p.PeriodKind = 2;
         p.Month = 0;
       },
       [](TArtParams& p, QString& w) { p.AddUpToEndWhere(w); }, {"L1"}},
  };
  for (const RowsCase& c : cases) {
    auto p = params();
    c.setup(*p);
    QString where;
    c.build(*p, where);
    // The built condition is printed with the case's name, because a wrong list of lines does not
    // show which part of the text caused it.
    EXPECT_EQ(select(where), c.expected) << c.name << "\n" << where.toStdString();
  }
}

VIVUR_BOOKS_BACKENDS(ArtParamsTest);
