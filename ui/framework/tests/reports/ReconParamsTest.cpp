// Bank reconciliation parameters: the texts of the three lists, the rows
// they select (statement tables made here with the columns the screen
// reads), the currency and clear-state texts and the virtual header values.
#include "BooksFixture.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ReconParams.h"

// SetUp lays down a small set of statements once per test. The tests then either compare the where
// text the parameters produce or run that text and compare the row labels it selects, so a change
// in wording and a change in meaning fail in different places.
class ReconParamsTest : public BooksTest {
 protected:
  void SetUp() override {
    BooksTest::SetUp();
    // A return from the base SetUp does not stop this one, so a fatal failure or a skip there has
    // to be checked before conn is used.
    if (HasFatalFailure() || IsSkipped())
      return;
    const DbDialect& d = conn->dialect();
    conn->execute("create table t_ExtBatches (eb_Key integer primary key, eb_AccKey integer not null, eb_DetKey "
                  "integer, eb_CurrUnit integer)");
    // The column type for dates differs between databases, so it comes from the dialect instead of
    // being written out.
    conn->execute("create table t_ExtTranses (etr_Key integer primary key, etr_BatchKey integer not null, etr_Date " +
                  d.dateTimeType() + " not null, etr_Checked integer not null)");
    const int acc = Accs["101"], det = Dets["1001"];
    // Key, account, detail account, currency unit. Batches 1 to 3 belong to account 101 and differ
    // by one property each: plain, with detail account 1001, in currency unit 1. Batch 4 is on
    // account 102, so its line E5 must stay out of the results for 101.
    const QVector<QVector<DbValue>> batches = {{1, acc, DbValue(), DbValue()},
                                               {2, acc, det, DbValue()},
                                               {3, acc, DbValue(), 1},
                                               {4, Accs["102"], DbValue(), DbValue()}};
    for (const auto& b : batches)
      conn->execute("insert into t_ExtBatches values (?, ?, ?, ?)", b);
    // E1 to E5: batch, date, checked.
    const QVector<QVector<DbValue>> lines = {{1, 1, DbValue::fromDateTime(EncodeDate(2024, 4, 1)), 0},
                                             {2, 1, DbValue::fromDateTime(EncodeDate(2024, 6, 1)), 1},
                                             {3, 2, DbValue::fromDateTime(EncodeDate(2024, 4, 2)), 0},
                                             {4, 3, DbValue::fromDateTime(EncodeDate(2024, 4, 3)), 0},
                                             {5, 4, DbValue::fromDateTime(EncodeDate(2024, 4, 4)), 0}};
    for (const auto& l : lines)
      conn->execute("insert into t_ExtTranses values (?, ?, ?, ?)", l);
    // L1 is cleared under kind 2, L6 under kind 0.
    conn->execute("update _Transes set tr_CheckMarks = 4 where tr_Desc = 'L1'");
    // The mark is a bit mask with bit number equal to the clearing kind: kind 2 gives 1 << 2 = 4
    // and kind 0 gives 1 << 0 = 1. The two lines thus tell a test on the right bit from a test for
    // any mark.
    conn->execute("update _Transes set tr_CheckMarks = 1 where tr_Desc = 'L6'");
  }
  // Runs a where text on the statement tables. The join is needed because the text names batch
  // columns (eb_) as well as line columns (etr_), and the ordering by key makes the result
  // comparable with a fixed list.
  QStringList statementLines(const QString& where) {
    QStringList list;
    auto rows = conn->query(conn->dialect().translate(
        "select etr_Key from t_ExtTranses inner join t_ExtBatches on etr_BatchKey = eb_Key where " + where +
        " order by etr_Key"));
    while (rows->next())
      list << "E" + rows->value(0).toString();
    return list;
  }
  // The common starting point: account 101, all departments, clearing kind 2. Everything else
  // keeps its default, which the cases rely on: main currency, no detail account, no statement
  // date and state 0, not cleared, for both lists.
  std::unique_ptr<TReconParams> params() {
    auto p = std::make_unique<TReconParams>();
    p->AccKey = Accs["101"];
    p->ArtParams().AllDepts = true;
    p->ClearingKind = 2;
    return p;
  }
};

TEST_P(ReconParamsTest, TextsAsWritten) {
  auto p = params();
  p->AccKey = 7;
  // The leading "x" must be gone afterwards: the method replaces the string and does not append to
  // it. This is also why the same variable can be passed to the later calls.
  QString where = "x";
  p->AddBatchWhere(where);
  EXPECT_EQ(where, "(eb_AccKey = 7) AND (eb_CurrUnit is null)");
  // A detail key above zero adds a condition of its own, and a chosen currency turns the "is null"
  // test into a comparison with the unit.
  p->DetKey = 3;
  p->MainCurr = false;
  p->CurrUnit = 2;
  p->AddBatchWhere(where);
  EXPECT_EQ(where, "(eb_AccKey = 7) AND (eb_DetKey = 3) AND (eb_CurrUnit = 2)");
  p->StatementDate = EncodeDate(2024, 5, 1);
  // State 2 asks for the checked lines, hence etr_Checked = 1. The statement date is an inclusive
  // upper bound.
  p->ExtClearState = 2;
  p->AddExtWhereWithState(nullptr, where);
  EXPECT_EQ(where, "(eb_AccKey = 7) AND (eb_DetKey = 3) AND (eb_CurrUnit = 2) AND (etr_Date <= '2024-05-01 "
                   "00:00:00.000') AND (etr_Checked = 1)");
  // Only the accounting slot, to keep the voucher choice short.
  for (int n = 1; n < ArtSWSlotCount; ++n)
    p->ArtParams().SWParams(n).StateSet = 0;
  p->ArtParams().Untotalize = true;
  // The statement date set above does not appear in this text, whose date range is the fiscal
  // year. TransClearState is still 0 and the kind is 2, so the last condition wants bit 4 to be
  // off.
  p->AddTransWhereWithState(nullptr, where);
  EXPECT_EQ(where, "((art_Date >= '2024-03-20 00:00:00.000') and (art_Date <= '2025-03-20 00:00:00.000')) AND "
                   "(((art_OwnerSW = 0) AND (art_State <> 0))) AND (tr_TotalState = 0) AND (tr_AccKey = 7) AND (3 in "
                   "(tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key)) AND (tr_Curr = 2) AND "
                   "(tr_CheckMarks & 4 = 0)");
  // Key 0 means no detail account, and state 1 means both cleared and uncleared, so each of the
  // two conditions disappears. The main currency adds no condition for voucher lines, unlike
  // batches, where it gives "is null"; the text therefore ends with the account.
  p->DetKey = 0;
  p->MainCurr = true;
  p->TransClearState = 1;
  p->AddTransWhereWithState(nullptr, where);
  EXPECT_FALSE(where.contains("tr_Det1Key"));
  EXPECT_FALSE(where.contains("tr_CheckMarks"));
  EXPECT_TRUE(where.endsWith("(tr_AccKey = 7)"));
}

TEST_P(ReconParamsTest, VoucherLinesSelected) {
  struct Case {
    const char* name;
    std::function<void(TReconParams&)> setup;
    QStringList expected;
  };
  // With kind 2 the mask is 4: L1 (4) counts as cleared, while L6 (1 & 4 = 0) and L10 do not. With
  // kind 0 the mask is 1, so L6 drops out and L1 comes back.
  const std::vector<Case> cases = {
      {"not cleared", [](TReconParams&) {}, {"L6", "L10"}},
      {"cleared", [](TReconParams& p) { p.TransClearState = 2; }, {"L1"}},
      {"both", [](TReconParams& p) { p.TransClearState = 1; }, {"L1", "L6", "L10"}},
      {"clearing kind 0", [](TReconParams& p) { p.ClearingKind = 0; }, {"L1", "L10"}},
      {"one detail account",
       [this](TReconParams& p) {
         // L1 is cleared, so the default state would hide it and leave this case empty whatever
         // the detail account did.
         p.TransClearState = 1;
         p.DetKey = Dets["1001"];
       },
       {"L1"}},
      {"another currency",
       [](TReconParams& p) {
         p.MainCurr = false;
         p.CurrUnit = 1;
       },
       {}},
  };
  for (const Case& c : cases) {
    auto p = params();
    c.setup(*p);
    QString where;
    p->AddTransWhereWithState(nullptr, where);
    EXPECT_EQ(select(where), c.expected) << c.name;
  }
}

TEST_P(ReconParamsTest, StatementLinesSelected) {
  struct Case {
    const char* name;
    std::function<void(TReconParams&)> setup;
    QStringList expected;
  };
  // E1 and E2 share batch 1, and E2 is the checked one dated 1 June. E3 shows that batches with a
  // detail account are included when none is chosen. E4 needs currency unit 1.
  const std::vector<Case> cases = {
      {"both states, no date", [](TReconParams& p) { p.ExtClearState = 1; }, {"E1", "E2", "E3"}},
      {"unchecked", [](TReconParams&) {}, {"E1", "E3"}},
      {"checked", [](TReconParams& p) { p.ExtClearState = 2; }, {"E2"}},
      {"up to the statement date",
       [](TReconParams& p) {
         p.ExtClearState = 1;
         // The limit of 1 May lies between E3 (2 April) and E2 (1 June), so E2 is the line that
         // falls away.
         p.StatementDate = EncodeDate(2024, 5, 1);
       },
       {"E1", "E3"}},
      {"one detail account", [this](TReconParams& p) { p.DetKey = Dets["1001"]; }, {"E3"}},
      {"another currency",
       [](TReconParams& p) {
         p.MainCurr = false;
         p.CurrUnit = 1;
       },
       {"E4"}},
  };
  for (const Case& c : cases) {
    auto p = params();
    c.setup(*p);
    QString where;
    p->AddExtWhereWithState(nullptr, where);
    EXPECT_EQ(statementLines(where), c.expected) << c.name;
  }
}

TEST_P(ReconParamsTest, VirtualValuesAndTexts) {
  auto p = params();
  p->AccCode = "101";
  p->AccName = "صندوق";
  p->DetCode = "1001";
  p->DetName = "علي";
  p->CurrName = "ريال";
  p->TransClearState = 2;
  p->ArtParams().PeriodKind = 2;
  // Months count from 0. The year starts on 20 March 2024 and its first month has 31 days, so
  // month 1 runs from 20 April to 20 May, the values expected under 135 and 136.
  p->ArtParams().Month = 1;
  p->PrepareCaptions(nullptr, nullptr);
  const QString rlm = QString(QChar(0x200F));
  // Where the expected value is asked from the application or from the same ArtParams, the check
  // is about which text an id leads to, not about its wording.
  const std::vector<std::pair<int, QVariant>> cases = {
      {1, "101"},
      {2, "صندوق"},
      {3, "1001"},
      {4, "علي"},
      {5, "واحد پول (ارز) اصلي سيستم (ريال)"},
      {6, app->GetClearingKindName(2)},
      {7, "فقط حاوي موارد تصفيه شده"},
      {101, "اسناد ماه " + app->SysInf().GetMonthText(1, FY1403())},
      {102, p->ArtParams().GetSWKindsText()},
      {103, p->ArtParams().GetSWStatesText()},
      {104, "اسناد تمام بخشها"},
      {107, ""},
      {108, p->ArtParams().GetSWDetailText()},
      {109, p->ArtParams().GetSWSummaryText()},
      {121, ""},
      {122, ""},
      {135, double(EncodeDate(2024, 4, 20))},
      {136, double(EncodeDate(2024, 5, 20))},
  };
  for (const auto& [id, expected] : cases) {
    // The marker is set anew for each id, so an id that writes an empty string, such as 107,
    // differs from one that writes nothing.
    QVariant v = QStringLiteral("unchanged");
    p->GetVirtualValue(id, v);
    EXPECT_EQ(v, expected) << id;
  }
  QVariant v = QStringLiteral("unchanged");
  // An id without a value leaves the variable as the caller passed it.
  p->GetVirtualValue(8, v);
  EXPECT_EQ(v, QVariant(QStringLiteral("unchanged")));
  // A zero date is given out as an invalid variant, not as the number 0, which would read as a
  // real day.
  p->StartDate = 0;
  p->GetVirtualValue(135, v);
  EXPECT_FALSE(v.isValid());
  EXPECT_EQ(TReconParams::GetClearStateText(0), "فقط حاوي موارد تصفيه نشده");
  EXPECT_EQ(TReconParams::GetClearStateText(1), "حاوي موارد تصفيه شده و نشده");
  EXPECT_EQ(TReconParams::GetClearStateText(5), "Unknown");
  p->MainCurr = false;
  EXPECT_EQ(p->GetCurrencyText(), "واحد پول دلخواه (ريال)");
  EXPECT_EQ(p->TransFilter()->Kind, ReconTransFilterKind);
  EXPECT_EQ(p->ExtFilter()->Kind, ReconExtFilterKind);

  auto forAcc = p->CreateArtParamsForAcc();
  EXPECT_TRUE(forAcc->HasAcc);
  EXPECT_EQ(forAcc->AccCode, "101");
  EXPECT_EQ(forAcc->PeriodKind, 2);
  // The copy must take the nested voucher choice along with the plain fields, hence the check on
  // Month.
  TReconParams copy;
  copy.Assign(*p);
  EXPECT_EQ(copy.AccKey, p->AccKey);
  EXPECT_EQ(copy.ArtParams().Month, 1);
  EXPECT_EQ(copy.PeriodText, p->PeriodText);
}

TEST_P(ReconParamsTest, CurrencyOfTheMainUnitOrAChosenOne) {
  conn->execute("insert into _CurrUnits (cu_Code, cu_Name, cu_FracCount) values (?, ?, ?)", {31, "ريال", 0});
  // The key is read back as the highest one, so this has to follow its own insert directly, before
  // the second unit is added.
  const int rial = conn->scalar("select max(cu_Num) from _CurrUnits").toInt();
  conn->execute("insert into _CurrUnits (cu_Code, cu_Name, cu_FracCount) values (?, ?, ?)", {32, "دلار", 2});
  const int dollar = conn->scalar("select max(cu_Num) from _CurrUnits").toInt();
  // The units were inserted with plain SQL, so the application has to reload its list before it
  // can find them.
  app->RefreshCurrUnits();
  auto p = params();
  app->SetMainCurrNum(0);
  EXPECT_THROW(p->LoadCurrency(), Exception) << "no main currency";
  app->SetMainCurrNum(rial);
  p->LoadCurrency();
  EXPECT_EQ(p->CurrName, "ريال");
  EXPECT_EQ(p->CurrCode, 31);
  EXPECT_EQ(p->CurrFracDigits, 0);
  EXPECT_EQ(p->GetCurrencyText(), "واحد پول (ارز) اصلي سيستم (ريال)");
  // From here the unit comes from CurrUnit; the main currency is still the rial, so a dollar
  // result proves that the choice was followed.
  p->MainCurr = false;
  p->CurrUnit = dollar;
  p->LoadCurrency();
  EXPECT_EQ(p->CurrName, "دلار");
  EXPECT_EQ(p->CurrCode, 32);
  EXPECT_EQ(p->CurrFracDigits, 2);
  QVariant v;
  p->GetVirtualValue(5, v);
  EXPECT_EQ(v, QVariant(QStringLiteral("واحد پول دلخواه (دلار)")));
}

VIVUR_BOOKS_BACKENDS(ReconParamsTest);
