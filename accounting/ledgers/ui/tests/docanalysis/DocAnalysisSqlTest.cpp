// The queries of the analyses by receipt and payment instruments, run on
// both backends over one account's lines and instruments: the document rows
// of the totals for each treatment of due states, instruments without
// remainder and lines without an instrument, with the due-date range, the
// waiting days and the instrument conditions; and the lines the line-by-line
// analysis selects. Every case's rows add up to the lines they stand for.
#include "DocAnalysisFixture.h"

#include "platform/rtl/SysUtils.h"

class DocAnalysisSqlTest : public DocAnalysisTest {};

namespace {

// One parameter setup and the exact rows it must give. The vectors are compared element by
// element, so rows have to be listed in the order docRows returns them: by instrument, then due
// state, then row kind.
struct TDocCase {
  const char* name;
  std::function<void(TProbeDocParams&)> set;
  std::vector<TDocRow> rows;
};

// Adds up the debit and credit of the rows, which are the fourth and fifth tuple elements, in
// whole units and not in the stored scale.
std::pair<qint64, qint64> totals(const std::vector<TDocRow>& rows) {
  qint64 deb = 0, cre = 0;
  for (const TDocRow& r : rows) {
    deb += std::get<3>(r);
    cre += std::get<4>(r);
  }
  return {deb, cre};
}

// All four arguments are plain ints, so a swapped pair still compiles: the order is no remainder,
// no due date, due before the range, due after it. Lines due within the range have no treatment of
// their own.
void treat(TProbeDocParams& p, int noRem, int noDue, int oldDue, int willDue) {
  p.NoRemState = noRem;
  p.NoDueState = noDue;
  p.OldDueState = oldDue;
  p.WillDueState = willDue;
}

}  // namespace

TEST_P(DocAnalysisSqlTest, DocumentRowsFollowTheTreatmentsAndConditions) {
  const TDateTime jun5 = EncodeDate(2024, 6, 5);
  // The due states are 0 without a due date, 1 before the range, 2 within it and 3 after it. In
  // the first case the state 0 sum of 5 and 15 joins A's undated debit of 5 to the credit of 15
  // without an instrument, and the no-remainder row of 60 and 60 is B's 50 and 50 plus E's 10 and
  // 10.
  const std::vector<TDocCase> cases = {
      // No range: state 0 for lines without due date, 2 for the rest.
      {"all treatments summed",
       [](TProbeDocParams& p) { treat(p, dtSummed, dtSummed, dtSummed, dtSummed); },
       {{"", 0, drkStateSum, 5, 15},
        {"", 2, drkNoDoc, 20, 0},
        {"", 2, drkNoRem, 60, 60},
        {"A", 2, drkDoc, 100, 40},
        {"C", 2, drkDoc, 70, 0},
        {"D", 2, drkDoc, 30, 0}}},
      {"instruments without remainder shown one by one",
       [](TProbeDocParams& p) { treat(p, dtShown, dtShown, dtShown, dtShown); },
       {{"", 0, drkNoDoc, 0, 15},
        {"", 2, drkNoDoc, 20, 0},
        {"A", 0, drkDoc, 5, 0},
        {"A", 2, drkDoc, 100, 40},
        {"B", 2, drkDoc, 50, 50},
        {"C", 2, drkDoc, 70, 0},
        {"D", 2, drkDoc, 30, 0},
        {"E", 2, drkDoc, 10, 10}}},
      {"instruments without remainder hidden",
       [](TProbeDocParams& p) { treat(p, dtHidden, dtShown, dtShown, dtShown); },
       {{"", 0, drkNoDoc, 0, 15},
        {"", 2, drkNoDoc, 20, 0},
        {"A", 0, drkDoc, 5, 0},
        {"A", 2, drkDoc, 100, 40},
        {"C", 2, drkDoc, 70, 0},
        {"D", 2, drkDoc, 30, 0}}},
      {"lines without due date hidden",
       [](TProbeDocParams& p) { treat(p, dtShown, dtHidden, dtSummed, dtSummed); },
       {{"", 2, drkNoDoc, 20, 0},
        {"A", 2, drkDoc, 100, 40},
        {"B", 2, drkDoc, 50, 50},
        {"C", 2, drkDoc, 70, 0},
        {"D", 2, drkDoc, 30, 0},
        {"E", 2, drkDoc, 10, 10}}},
      {"start date only: nothing due after the range",
       [jun5](TProbeDocParams& p) {
         treat(p, dtShown, dtShown, dtShown, dtShown);
         // With no end date, state 3 cannot occur: A, B and the line without an instrument move to
         // state 1, while C, D and E stay in 2.
         p.StDate = jun5;
       },
       {{"", 0, drkNoDoc, 0, 15},
        {"", 1, drkNoDoc, 20, 0},
        {"A", 0, drkDoc, 5, 0},
        {"A", 1, drkDoc, 100, 40},
        {"B", 1, drkDoc, 50, 50},
        {"C", 2, drkDoc, 70, 0},
        {"D", 2, drkDoc, 30, 0},
        {"E", 2, drkDoc, 10, 10}}},
      {"end date only: nothing due before the range",
       [jun5](TProbeDocParams& p) {
         treat(p, dtShown, dtShown, dtShown, dtShown);
         // The mirror case: C, D and E fall after the end and become 3, and everything dated
         // earlier stays in 2, since without a start nothing can be 1.
         p.EndDate = jun5;
       },
       {{"", 0, drkNoDoc, 0, 15},
        {"", 2, drkNoDoc, 20, 0},
        {"A", 0, drkDoc, 5, 0},
        {"A", 2, drkDoc, 100, 40},
        {"B", 2, drkDoc, 50, 50},
        {"C", 3, drkDoc, 70, 0},
        {"D", 3, drkDoc, 30, 0},
        {"E", 3, drkDoc, 10, 10}}},
      {"summed due states before and after the range",
       [jun5](TProbeDocParams& p) {
         // The state 3 sum of 110 and 10 is C's 70, D's 30 and E's 10 and 10. E goes into it
         // although instruments without remainder are to be shown, so a summed due state takes
         // them in as well; B, due within the range, keeps its own row.
         treat(p, dtShown, dtSummed, dtSummed, dtSummed);
         p.StDate = EncodeDate(2024, 5, 10);
         p.EndDate = jun5;
       },
       {{"", 0, drkStateSum, 5, 15},
        {"", 1, drkStateSum, 100, 40},
        {"", 2, drkNoDoc, 20, 0},
        {"", 3, drkStateSum, 110, 10},
        {"B", 2, drkDoc, 50, 50}}},
      // C's waiting days are null: 0 days; D's 30 days carry it past the end.
      {"waiting days",
       [](TProbeDocParams& p) {
         // Hiding undated and earlier lines leaves C and D alone, so that the effect of the
         // waiting days on their states is all that shows.
         treat(p, dtShown, dtHidden, dtHidden, dtShown);
         p.StDate = EncodeDate(2024, 7, 1);
         p.EndDate = EncodeDate(2024, 8, 10);
         p.IncludeWaitDays = true;
       },
       {{"C", 2, drkDoc, 70, 0}, {"D", 3, drkDoc, 30, 0}}},
      {"receivable instruments only",
       [](TProbeDocParams& p) {
         treat(p, dtShown, dtShown, dtShown, dtShown);
         // The types are a bit set. Only B drops out; lines without an instrument have no type to
         // test and stay.
         p.DocsTypes = 1;
       },
       {{"", 0, drkNoDoc, 0, 15},
        {"", 2, drkNoDoc, 20, 0},
        {"A", 0, drkDoc, 5, 0},
        {"A", 2, drkDoc, 100, 40},
        {"C", 2, drkDoc, 70, 0},
        {"D", 2, drkDoc, 30, 0},
        {"E", 2, drkDoc, 10, 10}}},
      {"bank cheques and promissory notes only",
       [](TProbeDocParams& p) {
         treat(p, dtShown, dtShown, dtShown, dtShown);
         // Bits 2 and 3 keep B and E. A's undated debit of 5 goes with A, yet the lines without an
         // instrument remain.
         p.DocsKinds = (1 << 2) | (1 << 3);
       },
       {{"", 0, drkNoDoc, 0, 15}, {"", 2, drkNoDoc, 20, 0}, {"B", 2, drkDoc, 50, 50}, {"E", 2, drkDoc, 10, 10}}},
      {"lines without an instrument left out",
       [](TProbeDocParams& p) {
         treat(p, dtSummed, dtSummed, dtSummed, dtSummed);
         // The state 0 sum shrinks from 5 and 15 to 5 and 0, because its credit came from a line
         // without an instrument, and the row of 20 disappears.
         p.HideNoDocs = true;
       },
       {{"", 0, drkStateSum, 5, 0},
        {"", 2, drkNoRem, 60, 60},
        {"A", 2, drkDoc, 100, 40},
        {"C", 2, drkDoc, 70, 0},
        {"D", 2, drkDoc, 30, 0}}},
      {"instrument detail codes from 1002",
       [](TProbeDocParams& p) {
         treat(p, dtShown, dtHidden, dtShown, dtShown);
         // The code bounds judge instruments only, so the row of 20 without an instrument passes
         // beside C.
         p.DocDetFromCode = QStringLiteral("1002");
       },
       {{"", 2, drkNoDoc, 20, 0}, {"C", 2, drkDoc, 70, 0}}},
      {"instrument detail pattern",
       [](TProbeDocParams& p) {
         treat(p, dtShown, dtHidden, dtShown, dtShown);
         // The star stands for any leading characters, which picks A and D.
         p.DocDetCodePattern = QStringLiteral("*01");
       },
       {{"", 2, drkNoDoc, 20, 0}, {"A", 2, drkDoc, 100, 40}, {"D", 2, drkDoc, 30, 0}}},
      // A quote or a LIKE character in a code is only a character.
      {"instrument detail codes that hold quotes",
       [](TProbeDocParams& p) {
         treat(p, dtShown, dtHidden, dtShown, dtShown);
         // Compared as text, 1001 sorts after this bound, so no instrument passes and just the row
         // without one is left. Read as SQL, the quotes would change the condition itself.
         p.DocDetToCode = QStringLiteral("1000' or '1'='1");
         p.DocDetCodePattern = QStringLiteral("10_1");
       },
       {{"", 2, drkNoDoc, 20, 0}}},
  };
  for (const TDocCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh parameters for each case keep one case's settings out of the next.
    TProbeDocParams p;
    chooseYear(p.ArtParams());
    c.set(p);
    const std::vector<TDocRow> rows = docRows(p);
    EXPECT_EQ(rows, c.rows);
  }
  // The rows of a case that keeps every line add up to the account's lines.
  TProbeDocParams p;
  chooseYear(p.ArtParams());
  treat(p, dtSummed, dtSummed, dtSummed, dtSummed);
  const auto [deb, cre] = totals(docRows(p));
  // Rows are in whole units and stored amounts are scaled by 10000. The summed rows give debits of
  // 5 + 20 + 60 + 100 + 70 + 30 = 285 and credits of 15 + 60 + 40 = 115, so the stored sums must
  // be 2850000 and 1150000. The query has no year condition, so the chosen year must cover all the
  // account's lines.
  EXPECT_EQ(deb * 10000,
            conn->scalar(QStringLiteral("select sum(tr_Deb) from _Transes where tr_AccKey = ?"), {acc}).toInt64());
  EXPECT_EQ(cre * 10000,
            conn->scalar(QStringLiteral("select sum(tr_Cre) from _Transes where tr_AccKey = ?"), {acc}).toInt64());
}

// The lines the line-by-line analysis selects, each with its due state.
TEST_P(DocAnalysisSqlTest, LineConditionsChooseInstrumentsAndDueStates) {
  // Unlike the totals, there is one entry for each line, so an instrument with two lines in the
  // same state is listed twice. The entries must be in sorted order.
  struct TLineCase {
    const char* name;
    std::function<void(TProbeTransDocParams&)> set;
    std::vector<std::pair<std::string, int>> lines;  // instrument, due state
  };
  const TDateTime jun5 = EncodeDate(2024, 6, 5);
  const std::vector<TLineCase> cases = {
      {"everything",
       [](TProbeTransDocParams&) {},
       {{"", 0}, {"", 2}, {"A", 0}, {"A", 2}, {"A", 2}, {"B", 2}, {"B", 2}, {"C", 2}, {"D", 2}, {"E", 2}, {"E", 2}}},
      {"one instrument",
       [this](TProbeTransDocParams& p) {
         p.DocFilterKind = dfkOneDoc;
         p.DocKey = Docs.at("A");
       },
       {{"A", 0}, {"A", 2}, {"A", 2}}},
      // Lines without an instrument, even when those are to be hidden.
      {"lines without an instrument",
       [](TProbeTransDocParams& p) {
         p.DocFilterKind = dfkNoDocs;
         p.HideNoDocs = true;
       },
       {{"", 0}, {"", 2}}},
      {"only due before the start",
       [jun5](TProbeTransDocParams& p) {
         p.StDate = jun5;
         p.EndDate = EncodeDate(2024, 7, 25);
         // Three of the four states are hidden, leaving state 1; the undated lines, A's among
         // them, drop out.
         p.HideNoDues = p.HideDues = p.HideWillDues = true;
       },
       {{"", 1}, {"A", 1}, {"A", 1}, {"B", 1}, {"B", 1}}},
      {"only due within the range, with waiting days",
       [](TProbeTransDocParams& p) {
         p.StDate = EncodeDate(2024, 7, 1);
         p.EndDate = EncodeDate(2024, 8, 10);
         // The waiting days carry D past the end into state 3, which is hidden, so C is the only
         // line left.
         p.IncludeWaitDays = true;
         p.HideNoDues = p.HideOldDues = p.HideWillDues = true;
       },
       {{"C", 2}}},
      // Without a start date nothing is due before it: hiding those hides nothing.
      {"hiding old dues without a start date",
       [](TProbeTransDocParams& p) {
         p.HideOldDues = true;
         p.HideNoDocs = true;
       },
       {{"A", 0}, {"A", 2}, {"A", 2}, {"B", 2}, {"B", 2}, {"C", 2}, {"D", 2}, {"E", 2}, {"E", 2}}},
  };
  // The due dates enter the conditions as stored dates, whatever short
  // date form the client writes: the rows are the same under another one.
  const TFormatSettings kept = FormatSettings();
  // The empty form stands for the client's own settings, the second for a changed date order and
  // separator.
  for (const char* form : {"", "mm/dd/yy"})
    for (const TLineCase& c : cases) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(form);
      // The format has to change before the conditions are built below, as that is when a due date
      // could be written in the client's form.
      if (*form) {
        FormatSettings().ShortDateFormat = QString::fromLatin1(form);
        FormatSettings().DateSeparator = QLatin1Char('-');
      }
      TProbeTransDocParams p;
      chooseYear(p.ArtParams());
      p.MstParams().MstKey = acc;
      c.set(p);
      auto* lines = Create<TDataSetDef>(holder());
      p.SetDetailTableSQL(lines);
      p.SetDetailWhere(lines);
      // The selected state is computed from the same range and waiting-days choice as the
      // conditions, so each line shows the state it was chosen by.
      const QString state = DocDueStateSQL(p.IncludeWaitDays, p.StDate, p.EndDate);
      // The outer join keeps lines without an instrument, which an inner join would drop. Passing
      // the three pieces to one arg call fills them in a single pass, so a percent sign inside one
      // piece is not taken for a placeholder.
      auto cur = conn->query(run(QStringLiteral("select tr_CFCDocKey, %1 from %2 inner join _Arts on tr_EffArtKey = "
                                                "art_Key left outer join _CFCDocs on tr_CFCDocKey = cfcd_Key where %3")
                                     .arg(state, lines->TableSQL, lines->WhereClause)));
      std::vector<std::pair<std::string, int>> got;
      while (cur->next())
        got.emplace_back(cur->value(0).isNull() ? std::string() : DocLabels.at(cur->value(0).toInt()),
                         cur->value(1).toInt());
      // The query asks for no order, so the lines are sorted before the comparison.
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, c.lines);
      FormatSettings() = kept;
    }
  TProbeTransDocParams p;
  // Without a range, states 1 and 3 cannot occur, so hiding 0 and 2 leaves nothing to show and
  // LineConds must refuse.
  p.HideNoDues = p.HideDues = true;
  EXPECT_THROW(p.LineConds(), Exception);
  // EXPECT_THROW discards the exception, hence the second call to compare its message.
  try {
    p.LineConds();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromLatin1(SHideCondEmpty));
  }
}

// The header values: the shown due states and the drill-down's title.
TEST_P(DocAnalysisSqlTest, ContentCaptionNamesTheShownDueStates) {
  TProbeTransDocParams p;
  p.HideOldDues = true;
  p.HideNoDocs = true;
  p.PrepareCaptions(nullptr, nullptr);
  EXPECT_EQ(p.ContentCaption, QStringLiteral("فاقد سررسيد + سررسيد شده + سررسيد آينده (داراي مدرک)"));
  // The drill-down's title takes the place of the words in parentheses that HideNoDocs gave.
  // PrepareCaptions has to run again after each change, since the captions are derived values.
  p.DocTitle = QStringLiteral("عمليات مدرك شماره 9");
  p.PrepareCaptions(nullptr, nullptr);
  QVariant v;
  p.GetVirtualValue(dacContent, v);
  QVariant range;
  // A start without an end gives a text that opens with the start and closes with the words for an
  // open end. Only these two parts are compared, which leaves the written form of the date free.
  p.StDate = EncodeDate(2024, 6, 5);
  p.PrepareCaptions(nullptr, nullptr);
  p.GetVirtualValue(dacDueRange, range);
  EXPECT_TRUE(range.toString().startsWith(QStringLiteral("از "))) << range.toString().toStdString();
  EXPECT_TRUE(range.toString().endsWith(QStringLiteral(" تا انتها")));
  EXPECT_EQ(v.toString(), QStringLiteral("فاقد سررسيد + سررسيد شده + سررسيد آينده (عمليات مدرك شماره 9)"));
}

VIVUR_BOOKS_BACKENDS(DocAnalysisSqlTest);
