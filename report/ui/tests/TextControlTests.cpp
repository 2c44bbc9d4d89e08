// Field, expression and memo texts printed in a run: masks, group totals,
// placeholders and their merging.
#include "report/ui/BRDBText.h"
#include "report/ui/BRExpr.h"
#include "report/ui/BRExprMemo.h"
#include "report/ui/tests/LineRecorder.h"
#include "report/ui/tests/ReportRig.h"

#include "platform/ui/Strings.h"

// The text scan treats a placeholder as the last opening brace before a closing one, with
// something between them. In "a{b {x}" the inner brace starts the expression, so "a{b " stays as
// text, while an empty pair or a brace without its partner is left alone.
TEST(BRStripPlaceholders, CutsBracedExpressionsAndKeepsStrayBraces) {
  const struct {
    QString line;
    QString stripped;
    // Positions count from 1 in the stripped text, not in the source line. For "Sum {SUM(x)} of
    // {COUNT}" four characters precede the first value, which gives 5, and the eight left of "Sum
    // of " give 9 for the second.
    std::vector<std::pair<int, QString>> found;  // position, expression
  } cases[] = {
      {QStringLiteral("Sum {SUM(x)} of {COUNT}"), QStringLiteral("Sum  of "), {{5, "SUM(x)"}, {9, "COUNT"}}},
      {QStringLiteral("{a}{b}"), QString(), {{1, "a"}, {1, "b"}}},
      {QStringLiteral("empty {} stays"), QStringLiteral("empty {} stays"), {}},
      {QStringLiteral("open { only"), QStringLiteral("open { only"), {}},
      {QStringLiteral("x}{y"), QStringLiteral("x}{y"), {}},
      {QStringLiteral("a{b {x}"), QStringLiteral("a{b "), {{5, "x"}}},
      {QStringLiteral("{{}"), QStringLiteral("{{}"), {}},
      {QStringLiteral("plain"), QStringLiteral("plain"), {}},
  };
  for (const auto& c : cases) {
    std::vector<TBRPlaceholder> ph;
    EXPECT_EQ(BRStripPlaceholders({c.line}, ph), QStringList{c.stripped}) << c.line.toStdString();
    // This has to stop the test on a mismatch, because the loop below indexes the expected list by
    // the size of the found one.
    ASSERT_EQ(ph.size(), c.found.size()) << c.line.toStdString();
    for (size_t i = 0; i < ph.size(); ++i) {
      EXPECT_EQ(ph[i].LineIndex, 0);
      EXPECT_EQ(ph[i].Position, c.found[i].first) << c.line.toStdString();
      EXPECT_EQ(ph[i].Expression, c.found[i].second);
    }
  }
}

// The values form one flat list that runs through the placeholders of all lines in order, so the
// second line starts with the third value. Positions refer to the stripped text: once "12" is in,
// the place of "3" has moved on by two. "{a}{b}" gives two values at position 1, and they must
// keep their order to read "AB".
TEST(BRMergePlaceholders, PutsValuesWhereTheBracesStood) {
  std::vector<TBRPlaceholder> ph;
  const QStringList stripped =
      BRStripPlaceholders({QStringLiteral("Sum {SUM(x)} of {COUNT}"), QStringLiteral("{a}{b}!")}, ph);
  EXPECT_EQ(BRMergePlaceholders(stripped, ph, {"12", "3", "A", "B"}),
            (QStringList{QStringLiteral("Sum 12 of 3"), QStringLiteral("AB!")}));
}

namespace {

// Three rows in two groups, A with 1 and 2 and B with 4, so a total that restarts (3, 4) differs
// from one that runs on (3, 7).
struct TextRig : ReportRig {
  std::unique_ptr<TClientDataSet> ds = MakeRows({{"A", 1}, {"A", 2}, {"B", 4}});
  TLineRecorder recorder{report};
  TBRGroup* group = nullptr;
  TBRCustomBand* footer = nullptr;
  TBRCustomBand* detail = nullptr;
  TBRCustomBand* summary = nullptr;
  TextRig() {
    report->SetDataSet(ds.get());
    // Expressions name their data set, and this hook resolves the name. Just "Rows" is known;
    // another name gives null.
    report->DataSetByNameHook = [this](const QString& n) { return n == QLatin1String("Rows") ? ds.get() : nullptr; };
    detail = band(rbDetail, 8);
    group = add<TBRGroup>(QStringLiteral("G"));
    group->Expression = QStringLiteral("Rows.Grp");
    footer = band(rbGroupFooter, 8);
    group->SetFooterBand(footer);
    summary = band(rbSummary, 8);
  }
  template <class C>
  C* put(TBRCustomBand* on) {
    auto* c = Create<C>(form);
    c->SetParent(on);
    c->Size()->SetWidth(80);
    c->Size()->SetHeight(8);
    return c;
  }
  // The filter is attached for the run alone. Recorded lines are not cleared here, so a test that
  // prints more than once on one rig must empty them itself.
  QStringList print() {
    report->SetExportFilter(&recorder);
    run();
    report->SetExportFilter(nullptr);
    return recorder.Texts();
  }
};

}  // namespace

TEST(BRExpr, GroupContextedSumsRestartWithEachGroup) {
  for (bool contexted : {true, false}) {
    TextRig rig;
    auto* e = rig.put<TBRExpr>(rig.footer);
    e->SetExpression(QStringLiteral("SUM(Rows.Amount)"));
    e->GroupContexted = contexted;
    auto* total = rig.put<TBRExpr>(rig.summary);
    total->SetExpression(QStringLiteral("SUM(Rows.Amount)"));
    // The summary prints 7 in both passes, which shows that restarting the footer's sum leaves the
    // other control's total untouched.
    EXPECT_EQ(rig.print(), contexted ? (QStringList{"3", "4", "7"}) : (QStringList{"3", "7", "7"})) << contexted;
  }
}

// The footer counts two rows for group A and one for B. A count that ran on over both groups would
// end with 3.
TEST(BRExpr, ResetAfterPrintStartsTheTotalAgain) {
  TextRig rig;
  auto* e = rig.put<TBRExpr>(rig.footer);
  e->SetExpression(QStringLiteral("COUNT"));
  e->ResetAfterPrint = true;
  EXPECT_EQ(rig.print(), (QStringList{"2", "1"}));
}

TEST(BRExpr, ResultKindsAndCaption) {
  TextRig rig;
  auto* e = rig.put<TBRExpr>(rig.summary);
  // With no expression set, the caption falls back to a fixed text instead of an empty one.
  EXPECT_EQ(e->Caption(), QStringLiteral("(none)"));
  const struct {
    const char* expression;
    const char* mask;
    const char* text;
  } cases[] = {{"1 = 1", "", "True"}, {"'x' + 'y'", "", "xy"}, {"1234.5", "#,##0.00", "1,234.50"}, {"7", "000", "007"}};
  for (const auto& c : cases) {
    e->SetExpression(QString::fromUtf8(c.expression));
    e->SetMask(QString::fromUtf8(c.mask));
    EXPECT_EQ(e->Caption(), QString::fromUtf8(c.expression));
    // One rig serves all cases, so the line of the case before would otherwise still be in the
    // result.
    rig.recorder.Lines.clear();
    EXPECT_EQ(rig.print(), QStringList{QString::fromUtf8(c.text)}) << c.expression;
  }
}

TEST(BRDBText, MaskAppliesToNumbersOnly) {
  const struct {
    const char* field;
    const char* mask;
    QStringList texts;
  } cases[] = {
      {"Amount", "#,##0.00", {"1.00", "2.00", "4.00"}},
      {"Name", "#,##0.00", {"n1", "n2", "n3"}},
      {"Missing", "", {}},
  };
  for (const auto& c : cases) {
    TextRig rig;
    auto* t = rig.put<TBRDBText>(rig.detail);
    t->SetDataSet(rig.ds.get());
    t->SetDataField(QString::fromUtf8(c.field));
    t->SetMask(QString::fromUtf8(c.mask));
    QStringList printed = rig.print();
    // Empty texts are dropped first, so the unknown field passes whether it exports blank lines or
    // none at all.
    printed.removeAll(QString());
    EXPECT_EQ(printed, c.texts) << c.field;
    EXPECT_EQ(t->Caption(), QString::fromUtf8(c.field));
  }
  // The rows above hold small amounts that never reach a thousands separator. The field is
  // therefore set to 1234.5 and the masking function called directly, without a print.
  TextRig rig;
  rig.ds->First();
  // A data set accepts field values only while it is being edited, and Post stores them in the
  // row.
  rig.ds->Edit();
  rig.ds->FieldByName(QStringLiteral("Amount"))->SetAsFloat(1234.5);
  rig.ds->Post();
  EXPECT_EQ(BRMaskedFieldText(rig.ds->FieldByName(QStringLiteral("Amount")), QStringLiteral("#,##0.00")),
            QStringLiteral("1,234.50"));
}

// The memo sits in the group footer and merges anew for each group. Its totals are not bound to
// the group: the second footer prints 7 in 3, the sum and count of all rows so far.
TEST(BRExprMemo, PlaceholdersMergeAtEachPrintAndBlankLinesGo) {
  for (bool removeBlank : {false, true}) {
    TextRig rig;
    auto* m = rig.put<TBRExprMemo>(rig.footer);
    m->Size()->SetHeight(30);
    m->MemoLines()->SetText(QStringLiteral("{Rows.Grp}: {SUM(Rows.Amount)} in {COUNT}\n{1 = 1}\nend {"));
    m->RemoveBlankLines = removeBlank;
    m->SetName(QStringLiteral("Memo1"));
    QStringList expected{"A: 3 in 2"};
    // The line "{1 = 1}" merges to an empty text here, although a TBRExpr prints the same
    // expression as "True". This is the line that RemoveBlankLines takes out.
    if (!removeBlank) expected << QString();
    expected << "end {" << "B: 7 in 3";
    if (!removeBlank) expected << QString();
    expected << "end {";
    EXPECT_EQ(rig.print(), expected) << removeBlank;
    // Values merged for printing must not stay in the memo's own text, or the next print would
    // find no placeholders.
    EXPECT_EQ(m->Lines, m->MemoLines()->ToStringList());
  }
}
