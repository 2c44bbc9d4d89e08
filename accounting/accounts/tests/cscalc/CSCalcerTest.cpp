// The code-set calculators on client datasets of the test's own: amounts of
// the balance rows gathered into the lines whose patterns match, the lines
// the rows mode drops, the row that sums the zeroed lines, the eight-column
// groups, and the pattern index agreeing with the wildcard match.
#include "accounting/accounts/CodePatternIndex.h"
#include "accounting/accounts/ui/CSCalcer.h"
#include "client/TextFilters.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>

namespace {

// Small code-set reports are built here in memory, run through a calculator, and the lines that
// are left are compared as short strings. A Report holds the balance rows and the lines; balance
// rows are added with bal before Execute, and rows then reads the result back. TCS4Calcer works on
// one debit and credit pair, TCS8Calcer on three stored pairs from which two more groups are
// summed. The last test needs no dataset: it holds the pattern index to the answers of
// MatchWildcard.
Currency cur(int v) { return Currency::fromInt64(v); }
QVariant amt(int v) { return QVariant::fromValue(cur(v)); }
QString s(const char* t) { return QString::fromUtf8(t); }

// The report's field names are built from these stems, with "det_" in front and, in an
// eight-column report, a group digit behind. A stem that starts with RemKind becomes an integer
// field and the others become BCD, so a new stem's spelling also decides its type.
const char* kStems[] = {"Deb",           "Cre",     "RemDeb",     "RemCre",         "Rem",           "RemKindDebCre",
                        "RemKindCreDeb", "RemKind", "RemKindAbr", "RemDebPositive", "RemCrePositive"};

struct Line {
  int key;
  const char* pattern;
  const char* desc;
};

// A detail code-set report: the balance rows (code, debit, credit or the
// six eight-column amounts) and the lines with their amount columns.
struct Report {
  // The calculators receive pointers to both datasets, so a Report has to outlive the calculator
  // that works on it.
  TClientDataSet balance, lines;
  Report(bool eight, bool hasRemain, const std::vector<Line>& ls) {
    balance.FieldDefs().Add(QStringLiteral("det_Code"), TFieldType::ftWideString, 40);
    const QStringList bal = eight ? QStringList{"bal_Deb1", "bal_Cre1", "bal_Deb2", "bal_Cre2", "bal_Deb4", "bal_Cre4"}
                                  : QStringList{"bal_Deb", "bal_Cre"};
    for (const QString& b : bal)
      balance.FieldDefs().Add(b, TFieldType::ftBCD);
    balance.CreateDataSet();
    lines.FieldDefs().Add(QStringLiteral("dcsl_Key"), TFieldType::ftInteger);
    lines.FieldDefs().Add(QStringLiteral("dcsl_SrchStr"), TFieldType::ftWideString, 255);
    lines.FieldDefs().Add(QStringLiteral("dcsl_Desc"), TFieldType::ftWideString, 255);
    lines.FieldDefs().Add(QStringLiteral("dcsl_ODesc"), TFieldType::ftWideString, 255);
    // A four-column report goes round once with g at 0 and gets bare names such as det_Deb. An
    // eight-column one goes from 1 to 5 and gets det_Deb1 up to det_RemCrePositive5, which makes
    // 55 fields from the 11 stems.
    for (int g = eight ? 1 : 0; g <= (eight ? 5 : 0); ++g)
      for (const char* stem : kStems) {
        const QString name = QStringLiteral("det_") + QString::fromLatin1(stem) + (g ? QString::number(g) : QString());
        const bool kind = QByteArray(stem).startsWith("RemKind");
        lines.FieldDefs().Add(name, kind ? TFieldType::ftInteger : TFieldType::ftBCD);
      }
    // One flag serves the whole line, also when there are five groups. Leaving the field out lets
    // a test see how the calculator manages without it.
    if (hasRemain)
      lines.FieldDefs().Add(QStringLiteral("det_HasRemain"), TFieldType::ftBoolean);
    lines.CreateDataSet();
    // Only the key, the pattern and the description are filled. The amounts and det_HasRemain stay
    // null until a calculator writes them, which is how an untouched line can be told from a
    // computed one.
    for (const Line& l : ls) {
      lines.Append();
      lines.FieldByName(QStringLiteral("dcsl_Key"))->SetAsInteger(l.key);
      lines.FieldByName(QStringLiteral("dcsl_SrchStr"))->SetAsString(s(l.pattern));
      lines.FieldByName(QStringLiteral("dcsl_Desc"))->SetAsString(s(l.desc));
      lines.Post();
    }
  }
  void bal(const char* code, std::initializer_list<int> amounts) {
    // The values go in by position, so the amounts must follow the order of the balance fields:
    // two for a four-column report, six for an eight-column one.
    QVariantList row{s(code)};
    for (int a : amounts)
      row << amt(a);
    balance.AppendRecord(row);
  }
  // key: "Deb Cre Rem HasRemain" of each remaining line, in order.
  QStringList rows(const char* suffix = "") {
    QStringList out;
    // The suffix must be one the constructor made: empty for a four-column report, "1" to "5" for
    // an eight-column one.
    auto f = [&](const char* stem) { return lines.FindField(QStringLiteral("det_%1%2").arg(stem, suffix)); };
    for (lines.First(); !lines.Eof(); lines.Next()) {
      QString r = QStringLiteral("%1: %2 %3 %4")
                      .arg(lines.FieldByName(QStringLiteral("dcsl_Key"))->AsInteger())
                      .arg(f("Deb")->AsCurrency().toString(), f("Cre")->AsCurrency().toString(),
                           f("Rem")->AsCurrency().toString());
      // A null flag prints "-", true "+" and false "0"; without the field nothing is added. The
      // loop leaves the dataset at its end, so callers go back with First before they read single
      // fields.
      if (TField* h = lines.FindField(QStringLiteral("det_HasRemain")))
        r += h->IsNull() ? QStringLiteral(" -") : h->AsBoolean() ? QStringLiteral(" +") : QStringLiteral(" 0");
      out << r;
    }
    return out;
  }
};

void run4(Report& r, int rowsMode, bool sumZeroed) {
  TCS4Calcer c(true, nullptr, sumZeroed, rowsMode, &r.balance, &r.lines);
  c.Execute();
}

}  // namespace

TEST(CSCalcer, BalanceRowsCountInEveryLineTheirCodeMatches) {
  Report r(false, true,
           {{1, "11%", "گروه ۱۱"}, {2, "1101", "تفصيلي ۱۱۰۱"}, {3, "12%", "گروه ۱۲"}, {4, "1_0%", "الگو"}});
  r.bal("1101", {300, 100});
  r.bal("1102", {0, 50});
  r.bal("1201", {70, 0});
  r.bal("2101", {9, 0});  // 1_0% takes 1101, 1102 and 1201
  run4(r, 2, false);
  EXPECT_EQ(r.rows(), (QStringList{"1: 300 150 150 +", "2: 300 100 200 +", "3: 70 0 70 +", "4: 370 150 220 +"}));
}

TEST(CSCalcer, RowsModesAndTheZeroedSum) {
  // Line 1 balanced after turnover, line 2 without turnover, line 3 with
  // a remainder.
  struct Case {
    // Mode 0 keeps the lines with a remainder, mode 1 also those with turnover, and mode 2 every
    // line; 7 gives the same result as 2. A sum row appears only in mode 0, where a line with
    // amounts was dropped.
    int rowsMode;
    bool hasRemain, sumZeroed;
    QStringList expected;
  } cases[] = {
      {0, true, true, {"3: 40 10 30 +", "-2: 500 500 0 0"}},
      {0, true, false, {"3: 40 10 30 +"}},
      // Without the has-remain field there is nothing to mark the sum row.
      {0, false, true, {"3: 40 10 30"}},
      {1, true, true, {"1: 500 500 0 +", "3: 40 10 30 +"}},
      {2, true, true, {"1: 500 500 0 +", "2: 0 0 0 +", "3: 40 10 30 +"}},
      {7, true, true, {"1: 500 500 0 +", "2: 0 0 0 +", "3: 40 10 30 +"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "rows mode " << k.rowsMode << " has-remain " << k.hasRemain);
    Report r(false, k.hasRemain, {{1, "11%", "صفر"}, {2, "13%", "بي گردش"}, {3, "12%", "مانده"}});
    r.bal("1101", {200, 500});
    r.bal("1102", {300, 0});
    r.bal("1201", {40, 10});
    run4(r, k.rowsMode, k.sumZeroed);
    EXPECT_EQ(r.rows(), k.expected);
  }
}

TEST(CSCalcer, TheZeroedSumRowCarriesItsTextsAndNoSide) {
  Report r(false, true, {{1, "11%", "صفر"}, {2, "12%", "صفر ديگر"}});
  r.bal("1101", {500, 500});
  // The negative row still balances, so both lines are dropped and the sum nets them: 500 - 20 =
  // 480 on each side.
  r.bal("1201", {-20, -20});
  run4(r, 0, true);
  ASSERT_EQ(r.lines.RecordCount(), 1);
  r.lines.First();
  EXPECT_EQ(r.lines.FieldByName(QStringLiteral("dcsl_Key"))->AsInteger(), CSZeroedSumKey);
  EXPECT_EQ(r.lines.FieldByName(QStringLiteral("dcsl_Desc"))->AsString(), s("جمع سطرهاي صفر شده"));
  EXPECT_EQ(r.lines.FieldByName(QStringLiteral("dcsl_ODesc"))->AsString(), s("Sum of zeroed lines"));
  EXPECT_EQ(r.lines.FieldByName(QStringLiteral("det_Deb"))->AsCurrency(), cur(480));
  EXPECT_EQ(r.lines.FieldByName(QStringLiteral("det_Cre"))->AsCurrency(), cur(480));
  EXPECT_TRUE(r.lines.FieldByName(QStringLiteral("det_RemKind"))->IsNull());
  EXPECT_TRUE(r.lines.FieldByName(QStringLiteral("det_RemKindAbr"))->IsNull());
  // Of the side columns this one holds 0 for "no side", while RemKind and RemKindAbr stay null.
  // The false det_HasRemain below is what sets the sum row apart from the lines that were kept.
  EXPECT_EQ(r.lines.FieldByName(QStringLiteral("det_RemKindDebCre"))->AsInteger(), 0);
  EXPECT_FALSE(r.lines.FieldByName(QStringLiteral("det_HasRemain"))->AsBoolean());
  // The computed values are no pending changes.
  EXPECT_EQ(r.lines.ChangeCount(), 0);
}

TEST(CSCalcer, SideColumnsOfACreditLine) {
  Report r(false, true, {{1, "11%", "بستانكار"}});
  r.bal("1101", {100, 250});
  run4(r, 0, true);
  r.lines.First();
  auto v = [&](const char* n) { return r.lines.FieldByName(QString::fromLatin1(n)); };
  // 100 - 250 leaves 150 on the credit side. RemDeb and RemCre never go negative and show 0 on the
  // other side, while the two Positive columns carry the sign, each seen from its own side.
  // RemKindDebCre numbers debit 1 and credit 2; RemKindCreDeb turns that round.
  EXPECT_EQ(v("det_RemCre")->AsCurrency(), cur(150));
  EXPECT_EQ(v("det_RemDeb")->AsCurrency(), cur(0));
  EXPECT_EQ(v("det_RemDebPositive")->AsCurrency(), cur(-150));
  EXPECT_EQ(v("det_RemCrePositive")->AsCurrency(), cur(150));
  EXPECT_EQ(v("det_RemKindDebCre")->AsInteger(), 2);
  EXPECT_EQ(v("det_RemKindCreDeb")->AsInteger(), 1);
  EXPECT_EQ(v("det_RemKind")->AsInteger(), 1);
  EXPECT_EQ(v("det_RemKindAbr")->AsInteger(), 1);
}

TEST(CSCalcer, EightColumnsJudgeTheEndOfTheRange) {
  struct Case {
    int rowsMode;
    QStringList expected5;
  } cases[] = {
      // Opening debit 100, credit 100 within the range: group 5 balanced.
      {0, {"-2: 100 100 0 0"}},
      {1, {"1: 100 100 0 +"}},
  };
  for (const Case& k : cases) {
    Report r(true, true, {{1, "11%", "افتتاحيه و طي دوره"}});
    // The amounts are Deb1, Cre1, Deb2, Cre2, Deb4, Cre4. Group 3 is 1 plus 2, here 100 and 0;
    // group 5 is 3 plus 4, here 100 and 100. Mode 0 drops the line on group 5 alone, although
    // groups 1 and 3 have a remainder.
    r.bal("1101", {100, 0, 0, 0, 0, 100});
    TCS8Calcer c(true, nullptr, true, k.rowsMode, &r.balance, &r.lines);
    c.Execute();
    EXPECT_EQ(r.rows("5"), k.expected5) << k.rowsMode;
    r.lines.First();
    EXPECT_EQ(r.lines.FieldByName(QStringLiteral("det_Deb1"))->AsCurrency(), cur(100));
    EXPECT_EQ(r.lines.FieldByName(QStringLiteral("det_Cre4"))->AsCurrency(), cur(100));
    EXPECT_EQ(r.lines.FieldByName(QStringLiteral("det_RemDeb3"))->AsCurrency(), cur(100));
    EXPECT_EQ(r.lines.FieldByName(QStringLiteral("det_RemKindDebCre3"))->AsInteger(), 1);
  }
}

TEST(CSCalcer, EightColumnGroupsSumTheStoredOnes) {
  Report r(true, true, {{1, "11%", "گروهها"}});
  r.bal("1101", {10, 0, 0, 30, 50, 0});
  r.bal("1102", {0, 0, 5, 0, 0, 0});
  TCS8Calcer c(true, nullptr, false, 2, &r.balance, &r.lines);
  c.Execute();
  // Group 3 adds 10 + 5 debit and 30 credit. The remainder reads 15 without a sign although it is
  // on the credit side; det_RemCre3 below tells the side. Group 5 adds the 50 of group 4 to the
  // debit: 65 - 30 = 35.
  EXPECT_EQ(r.rows("3"), QStringList{"1: 15 30 15 +"});
  EXPECT_EQ(r.rows("5"), QStringList{"1: 65 30 35 +"});
  r.lines.First();
  EXPECT_EQ(r.lines.FieldByName(QStringLiteral("det_RemCre3"))->AsCurrency(), cur(15));
  EXPECT_EQ(r.lines.FieldByName(QStringLiteral("det_RemKindDebCre5"))->AsInteger(), 1);
}

TEST(CSCalcer, AnEmptyBalanceDataset) {
  for (int mode : {0, 1, 2}) {
    Report r(false, true, {{1, "11%", "الف"}, {2, "12%", "ب"}});
    run4(r, mode, true);
    // With no balance rows, modes 0 and 1 drop every line and add no sum row, even though the sum
    // is asked for. Mode 2 keeps the lines with amounts of 0.
    EXPECT_EQ(r.rows(), mode == 2 ? (QStringList{"1: 0 0 0 +", "2: 0 0 0 +"}) : QStringList{}) << mode;
  }
}

TEST(CSCalcer, RequiredFieldsAreCheckedBeforeAnything) {
  Report r(false, true, {{1, "11%", "الف"}});
  // Eight-column balance fields are missing from a four-column balance.
  EXPECT_THROW(TCS8Calcer(true, nullptr, true, 0, &r.balance, &r.lines), EDatabaseError);
  // An account calculator needs acc_Code and the acsl_ fields.
  EXPECT_THROW(TCS4Calcer(false, nullptr, true, 0, &r.balance, &r.lines), EDatabaseError);
  // The constructors throw before they touch the lines: the amounts are still null, which reads as
  // 0, and the flag is still null, which shows as "-".
  EXPECT_EQ(r.rows(), QStringList{"1: 0 0 0 -"});
}

TEST(CSCalcer, StopConfirmedOnTheWaitFormAbortsSilently) {
  Report r(false, true, {{1, "11%", "الف"}});
  for (int i = 0; i < 20; ++i)
    r.bal("1101", {1, 0});
  std::unique_ptr<TWaitForm> wait(ShowStoppableProgressForm(nullptr));
  // The stop is requested before Execute starts, and the answer to the confirming message is
  // queued in advance because that message is modal.
  wait->StopRequested = true;
  ModalSteps steps;
  steps.Answer(mrYes);
  TCS4Calcer c(true, wait.get(), true, 0, &r.balance, &r.lines);
  EXPECT_THROW(c.Execute(), EAbort);
  EXPECT_EQ(steps.Messages, QStringList{s("تاييد توقف عمليات.")});
  // Change logging has to be on again after the abort, or later edits of the lines would not be
  // recorded as changes.
  EXPECT_TRUE(r.lines.LogChanges());
}

TEST(CodePatternIndex, AgreesWithTheWildcardMatch) {
  const QStringList patterns{"11%", "1101", "1_01", "%01", "11%%", "%", "110", "1%1", "11", "_"};
  TCodePatternIndex index(patterns);
  for (const char* code : {"1101", "11", "110", "1", "", "2201", "11011", "1x01"}) {
    std::vector<int> expected;
    for (int i = 0; i < patterns.size(); ++i)
      if (MatchWildcard(s(code), patterns[i], QLatin1Char('_'), QLatin1Char('%')))
        expected.push_back(i);
    // The vectors are compared in order, so the index must give its matches by rising pattern
    // number and name each once. Code "110" gives 0, 4, 5 and 6; the empty code matches only "%",
    // number 5.
    EXPECT_EQ(index.MatchingLines(s(code)), expected) << code;
  }
}
