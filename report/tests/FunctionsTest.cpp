/*
 * Checks the functions an expression can call. Scalar functions run from a table, the clock
 * functions and the library's registrations have tests of their own, and the aggregates use a
 * fixture with a single field X. An aggregate test compiles once, calls ResetAggregates, takes in
 * one record per Accumulate and reads the total with Evaluate, which adds nothing. MAX and MIN
 * have a second table that changes the kind of X from record to record.
 */
#include "ExprCase.h"
#include "StubData.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "report/BRFunctions.h"

#include <gtest/gtest.h>

namespace {

using K = TBREvResultType;

class Functions : public ::testing::TestWithParam<ExprCase> {};

TEST_P(Functions, Evaluates) {
  TBREvaluator e;
  EXPECT_TRUE(Evaluates(e, GetParam()));
}

const ExprCase kScalar[] = {
    {"IF(1=1, 'a', 'b')", K::STRING, "a"},
    {"IF(1=2, 'a', 'b')", K::STRING, "b"},
    {"IF(1, 'a', 'b')", K::ERROR, "Wrong arguments for IF"},
    {"IF(TRUE, 1)", K::ERROR, "Wrong arguments for IF"},
    {"IF(TRUE, 1/0, 2)", K::ERROR, "Cannot divide by 0"},
    {"IF(FALSE, 1/0, 2)", K::INTEGER, "2"},
    {"if(true, 'x', 0)", K::STRING, "x"},
    {"TYPEOF(1)", K::STRING, "INTEGER"},
    {"TYPEOF(1.5)", K::STRING, "FLOAT"},
    {"TYPEOF('a')", K::STRING, "STRING"},
    {"TYPEOF(TRUE)", K::STRING, "BOOLEAN"},
    {"TYPEOF(1/0)", K::STRING, "ERROR"},
    {"TYPEOF()", K::ERROR, "Wrong arguments for TypeOf"},
    {"TYPEOF(1,2)", K::ERROR, "Wrong arguments for TypeOf"},
    {"INT(-2.7)", K::INTEGER, "-2"},
    {"INT(5)", K::INTEGER, "5"},
    {"INT('a')", K::ERROR, "Wrong arguments for INT"},
    {"INT(3000000000.5)", K::FLOAT, "3000000000"},
    {"FRAC(-2.5)", K::FLOAT, "-0.5"},
    {"FRAC(3)", K::FLOAT, "0"},
    {"FRAC('a')", K::ERROR, ""},
    {"SQRT(16)", K::FLOAT, "4"},
    {"SQRT(2)", K::FLOAT, "1.4142135623731"},
    {"SQRT(0-1)", K::ERROR, "Invalid argument to SQRT function"},
    {"SQRT('x')", K::ERROR, "Invalid argument to SQRT function"},
    {"SQRT()", K::ERROR, "Invalid argument to SQRT function"},
    {"DIV(7, 2)", K::INTEGER, "3"},
    {"DIV(-7, 2)", K::INTEGER, "-3"},
    {"DIV(7.5, 2)", K::INTEGER, "4"},
    {"DIV(6.5, 2)", K::INTEGER, "3"},
    {"DIV(7, 0)", K::ERROR, "Division by Zero"},
    {"DIV(7, 0.4)", K::ERROR, "Division by Zero"},
    {"DIV('7', 2)", K::ERROR, "Wrong arguments for DIV"},
    {"DIV(7)", K::ERROR, "Wrong arguments for DIV"},
    {"DIV(-2147483647-1,-1)", K::FLOAT, "2147483648"},
    {"STR(12)", K::STRING, "12"},
    {"STR(1.5)", K::STRING, "1.5"},
    {"STR(TRUE)", K::STRING, "True"},
    {"STR('x')", K::ERROR, "Conversion error"},
    {"STR()", K::ERROR, "Conversion error"},
    {"UPPER('abc')", K::STRING, "ABC"},
    {"LOWER('ABC')", K::STRING, "abc"},
    {"UPPER(12)", K::ERROR, ""},
    {"UPPER()", K::ERROR, "Missing argument for UPPER"},
    {"LOWER('a', 'b')", K::ERROR, "Missing argument for LOWER"},
    {"UPPER(1/0)", K::ERROR, "Cannot divide by 0"},
    {"PRETTY('hELLO wORLD')", K::STRING, "Hello world"},
    {"PRETTY('')", K::STRING, ""},
    {"PRETTY(\xF0\x90\x90\xA8\xF0\x90\x90\x80)", K::ERROR, "Error in expression : \xF0\x90\x90\xA8\xF0\x90\x90\x80"},
    {"PRETTY('\xF0\x90\x90\xA8\xF0\x90\x90\x80')", K::STRING, "\xF0\x90\x90\x80\xF0\x90\x90\xA8"},
    {"PRETTY(TRUE)", K::ERROR, ""},
    {"PRETTY()", K::ERROR, "Missing argument for PRETTY"},
    {"COPY('abcdef', 0, 2)", K::STRING, "ab"},
    {"COPY('abcdef', 5, 10)", K::STRING, "ef"},
    {"COPY('abcdef', 2, 3)", K::STRING, "bcd"},
    {"COPY('abc', 7, 1)", K::STRING, ""},
    {"COPY('abc', 1, 0)", K::STRING, ""},
    {"COPY('abc',-5, 2)", K::STRING, "ab"},
    {"COPY('abc', 1)", K::ERROR, ""},
    {"COPY('abc', 1.0, 2)", K::ERROR, ""},
    // a, a pair of surrogates, b: a copy never splits the pair.
    {"COPY('a\xF0\x9F\x98\x80" "b', 1, 2)", K::STRING, "a"},
    {"COPY('a\xF0\x9F\x98\x80" "b', 3, 2)", K::STRING, "b"},
    {"COPY('a\xF0\x9F\x98\x80" "b', 2, 2)", K::STRING, "\xF0\x9F\x98\x80"},
    {"FORMATNUMERIC('#,##0.00', 1234.5)", K::STRING, "1,234.50"},
    {"FORMATNUMERIC('0.0', 3)", K::STRING, "3.0"},
    {"FORMATNUMERIC('0;(0)', 0-4)", K::STRING, "(4)"},
    {"FORMATNUMERIC(1, 2)", K::ERROR, ""},
    {"FORMATNUMERIC('0', 'x')", K::ERROR, ""},
    {"TRUE", K::BOOLEAN, "True"},
    {"TRUE()", K::BOOLEAN, "True"},
    {"FALSE", K::BOOLEAN, "False"},
    {"TRUE(1)", K::ERROR, "Too many arguments"},
    {"TIME(1)", K::ERROR, ""},
    {"DATE(1)", K::ERROR, ""},
    {"COUNT(1)", K::ERROR, "COUNT - Too many arguments"},
    {"COUNT", K::INTEGER, "0"},
    {"SUM(1, 2)", K::INTEGER, "0"},
    {"AVERAGE(1)", K::FLOAT, "0"},
};
// These rows run without any Accumulate, so SUM, COUNT and AVERAGE show their starting values: an
// INTEGER 0 for the first two and a FLOAT 0 for AVERAGE.
INSTANTIATE_TEST_SUITE_P(Scalar, Functions, ::testing::ValuesIn(kScalar));

// The date is formatted before and after the call, so a run that crosses midnight still matches
// one of the two. The time moves on too quickly for that and only has to parse.
TEST(FunctionsClock, DateAndTimeUseTheRegionalFormats) {
  TBREvaluator e;
  const QString before = FormatDateTime(FormatSettings().ShortDateFormat, Date());
  TBREvResult d = e.EvaluateText(QStringLiteral("DATE"));
  const QString after = FormatDateTime(FormatSettings().ShortDateFormat, Date());
  ASSERT_EQ(d.Kind, K::STRING);
  EXPECT_TRUE(d.StringResult == before || d.StringResult == after) << d.StringResult.toStdString();
  TBREvResult t = e.EvaluateText(QStringLiteral("TIME()"));
  ASSERT_EQ(t.Kind, K::STRING);
  TDateTime parsed;
  EXPECT_TRUE(TryStrToTime(t.StringResult, parsed)) << t.StringResult.toStdString();
}

// Positions are part of what is tested: a function inserted in the middle shifts the later ones
// and breaks the indexes 12, 18 and 20 used below.
TEST(FunctionLibrary, RegistrationsInTheWizardsOrder) {
  const char* names[] = {"IF",  "STR", "UPPER", "LOWER", "PRETTY", "TIME", "DATE",
                         "COPY", "SUM", "COUNT", "MAX",   "MIN",    "AVERAGE", "TRUE",
                         "FALSE", "INT", "FRAC", "SQRT",  "DIV",    "TYPEOF", "FORMATNUMERIC"};
  const TBRFunctionLibrary& lib = FunctionLibrary();
  ASSERT_EQ(lib.Count(), 21);
  for (int i = 0; i < 21; ++i)
    EXPECT_EQ(lib.EntryAt(i).Name, QLatin1String(names[i]));
  EXPECT_EQ(lib.EntryAt(0).ArgCode, QLatin1String("5BVV"));
  // The description holds several parts divided by bars, the first being the call form. Its
  // trailing blank belongs to the text.
  EXPECT_EQ(lib.EntryAt(18).Description.section(QLatin1Char('|'), 0, 0), QLatin1String("DIV(<X>, <Y>) "));
  EXPECT_TRUE(lib.EntryAt(20).Description.endsWith(
      QString::fromUtf8("مقدار عددي N را با توجه به قالب F فرمت ميكند")));
  // Compares addresses, so Find must return the library's own entry and not a copy, whatever the
  // case of the name.
  EXPECT_EQ(lib.Find(QStringLiteral("average")), &lib.EntryAt(12));
  EXPECT_TRUE(lib.CreateFunction(QStringLiteral("sum"))->Aggregate);
  EXPECT_FALSE(lib.CreateFunction(QStringLiteral("if"))->Aggregate);
  TBRFiFo none;
  // An unknown name still yields a function object, so the caller needs no null check. The fault
  // appears only as the ERROR value, even with an empty argument list.
  TBREvResult r = lib.CreateFunction(QStringLiteral("Nope"))->GetValue(none);
  EXPECT_TRUE(HasResult(r, K::ERROR, QStringLiteral("Unknown function : Nope")));
}

// ------------------------------------------------------------ aggregates

// One data set with one field X; each record is taken in by Accumulate.
class Aggregates : public ::testing::Test {
 protected:
  // x points to the field that data keeps, so it must not be used once the field is replaced or
  // removed.
  void SetUp() override {
    x = &data.Add("X", TBRFieldClass::fcInteger);
    sets = {&data};
    e.AssignDataSets(&sets);
  }

  void Take(int32_t v) { Take(TBRFieldClass::fcInteger, [&] { x->Int = v; }); }
  void TakeFloat(long double v) { Take(TBRFieldClass::fcFloat, [&] { x->Real = v; }); }
  void TakeText(const char* v) { Take(TBRFieldClass::fcString, [&] { x->Text = QString::fromUtf8(v); }); }
  void TakeBool(bool v) { Take(TBRFieldClass::fcBoolean, [&] { x->Flag = v; }); }
  // Sets the class of X and its value, then accumulates; both must be in place first because
  // Accumulate reads the field at once. Since the class changes under a compiled expression, a
  // single aggregate can meet several kinds without compiling again.
  template <typename F>
  void Take(TBRFieldClass cls, F set) {
    x->Class = cls;
    set();
    e.Accumulate();
  }

  ::testing::AssertionResult Is(TBREvResultType kind, const char* value) {
    // Evaluating takes no record in, so a test may check a total halfway and go on.
    return HasResult(e.Evaluate(), kind, QString::fromUtf8(value));
  }

  StubDataSet data{"Data"};
  StubField* x = nullptr;
  TBRDataSetList sets;
  TBREvaluator e;
};

TEST_F(Aggregates, Sum) {
  e.Compile(QStringLiteral("SUM(X)"));
  e.ResetAggregates();
  EXPECT_TRUE(Is(K::INTEGER, "0"));
  Take(1), Take(2), Take(3);
  EXPECT_TRUE(Is(K::INTEGER, "6"));
  e.ResetAggregates();
  TakeFloat(1.5), TakeFloat(2.5);
  EXPECT_TRUE(Is(K::FLOAT, "4"));
  e.ResetAggregates();
  // A boolean as the first value makes the total an ERROR that the following 5 does not mend. Once
  // the total is a number, as in the next group, the boolean is passed over and 5 and 1 make 6.
  TakeBool(true), Take(5);
  EXPECT_TRUE(Is(K::ERROR, ""));
  e.ResetAggregates();
  Take(5), TakeBool(true), Take(1);
  EXPECT_TRUE(Is(K::INTEGER, "6"));
  // Carries on from the 6 without a reset. The text spoils the total, and the number after it does
  // not bring it back.
  Take(1), TakeText("x"), Take(1);
  EXPECT_TRUE(Is(K::ERROR, ""));
}

TEST_F(Aggregates, SumNeitherWrapsNorDropsAKind) {
  e.Compile(QStringLiteral("SUM(X)"));
  e.ResetAggregates();
  Take(2147483647), Take(1);
  EXPECT_TRUE(Is(K::FLOAT, "2147483648"));
  // The running total is 2147483648 + 2 * 2147483647 = 6442450942. The next line takes off three
  // times 2147483647 and then 1, which ends at 0. The kind follows the present total and not its
  // history, so the result is an INTEGER again.
  Take(2147483647), Take(2147483647);
  EXPECT_TRUE(Is(K::FLOAT, "6442450942"));
  Take(-2147483647), Take(-2147483647), Take(-2147483647), Take(-1);
  EXPECT_TRUE(Is(K::INTEGER, "0"));
  e.ResetAggregates();
  // Back inside 32 bits after leaving them: the total is exact again.
  Take(2000000000), Take(2000000000), Take(-2000000000);
  EXPECT_TRUE(Is(K::INTEGER, "2000000000"));
  e.ResetAggregates();
  // The two orders of the same pair must agree: an INTEGER total has to become FLOAT when 2.5
  // arrives, and a FLOAT total has to accept the integer 1.
  Take(1), TakeFloat(2.5);
  EXPECT_TRUE(Is(K::FLOAT, "3.5"));
  e.ResetAggregates();
  TakeFloat(2.5), Take(1);
  EXPECT_TRUE(Is(K::FLOAT, "3.5"));
}

// The total is near 2.1 * 10^14, far outside 32 bits but well inside a 64-bit mantissa, so it can
// be compared for equality with a sum kept in integers.
TEST_F(Aggregates, SumOfManyLargeIntegersIsExact) {
  e.Compile(QStringLiteral("SUM(X)"));
  e.ResetAggregates();
  const int n = 100000;
  for (int i = 0; i < n; ++i)
    Take(2147483647 - (i % 7));
  long long expected = 0;
  for (int i = 0; i < n; ++i)
    expected += 2147483647 - (i % 7);
  TBREvResult r = e.Evaluate();
  ASSERT_EQ(r.Kind, K::FLOAT);
  EXPECT_EQ((long long)r.FloatResult, expected);
}

TEST_F(Aggregates, Average) {
  e.Compile(QStringLiteral("AVERAGE(X)"));
  e.ResetAggregates();
  // With no records there is nothing to divide by, and the answer is a FLOAT 0 and not an error.
  EXPECT_TRUE(Is(K::FLOAT, "0"));
  Take(1), Take(2);
  EXPECT_TRUE(Is(K::FLOAT, "1.5"));
  e.ResetAggregates();
  EXPECT_TRUE(Is(K::FLOAT, "0"));
  // The sum of the two, 4294967294, passes 32 bits before it is halved.
  Take(2147483647), Take(2147483647);
  EXPECT_TRUE(Is(K::FLOAT, "2147483647"));
  e.ResetAggregates();
  TakeText("a");
  EXPECT_TRUE(Is(K::ERROR, ""));
}

// MAX and MIN over the values of a column, written as they are taken in:
// 5 an INTEGER, 2.5 a FLOAT, 'a' a STRING, true a BOOLEAN.
struct ExtremeCase {
  const char* Function;
  // Values are divided by blanks, so a text among them cannot contain one. An empty string stands
  // for no records.
  const char* Values;
  TBREvResultType Kind;
  const char* Value;
};

// Take MIN over 'b' 5 'a': the text b is kept first, the text part of 5 is empty and sorts lower,
// so the empty text replaces it, and a is not below that. MAX over -3 'x' moves from -3 to the
// text's integer part 0, and the result stays an INTEGER.
const ExtremeCase kExtremes[] = {
    {"MAX", "", K::INTEGER, "0"},
    {"MAX", "'b' 'a' 'c'", K::STRING, "c"},
    {"MAX", "false true", K::BOOLEAN, "True"},
    {"MIN", "3 1 2", K::INTEGER, "1"},
    {"MIN", "true false", K::BOOLEAN, "False"},
    {"MIN", "'B' 'a'", K::STRING, "B"},  // by code units: upper case first
    // Integers and floats compare by value and the new one is kept whole.
    {"MAX", "1 2.5 2", K::FLOAT, "2.5"},
    {"MIN", "2.5 1", K::INTEGER, "1"},
    // Other mixes compare by the kept kind, on the new value's part of that
    // kind, which replaces the kept part: a text's integer part is 0, a
    // number's text part is empty, its boolean part false.
    {"MAX", "5 'a'", K::INTEGER, "5"},
    {"MAX", "-3 'x'", K::INTEGER, "0"},
    {"MIN", "3 'x'", K::INTEGER, "0"},
    {"MIN", "'b' 5", K::STRING, ""},
    {"MIN", "'b' 5 'a'", K::STRING, ""},
    {"MAX", "'b' 5 'c'", K::STRING, "c"},
    {"MIN", "2.5 'z'", K::FLOAT, "0"},
    {"MAX", "2.5 true", K::FLOAT, "2.5"},
    {"MIN", "5 true", K::INTEGER, "0"},
    {"MIN", "true 7", K::BOOLEAN, "False"},
    {"MAX", "false 7", K::BOOLEAN, "False"},
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// ExtremeCase.
void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.Function << " over " << c.Values; }

// Aggregates already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class Extremes : public Aggregates, public ::testing::WithParamInterface<ExtremeCase> {};

TEST_P(Extremes, KeepTheLargestOrSmallest) {
  const ExtremeCase& c = GetParam();
  e.Compile(QString::fromLatin1(c.Function) + QStringLiteral("(X)"));
  e.ResetAggregates();
  for (const QString& v : QString::fromUtf8(c.Values).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    // The order of these checks matters. Quoted values go first, so that a text with a full stop
    // or the word true in it stays a text; the full stop then tells a FLOAT from an INTEGER.
    if (v.startsWith(QLatin1Char('\'')))
      TakeText(v.mid(1, v.size() - 2).toUtf8().constData());
    else if (v == QLatin1String("true") || v == QLatin1String("false"))
      TakeBool(v == QLatin1String("true"));
    else if (v.contains(QLatin1Char('.')))
      TakeFloat(v.toDouble());
    else
      Take(v.toInt());
  }
  EXPECT_TRUE(Is(c.Kind, c.Value)) << c.Function << " over " << c.Values;
}

INSTANTIATE_TEST_SUITE_P(Cases, Extremes, ::testing::ValuesIn(kExtremes));

// X of 0 makes the argument 1/0. As the first value that error is kept, and 5 does not replace it.
// After a 5 the same error is not taken over, and 7 becomes the maximum.
TEST_F(Aggregates, AKeptErrorStays) {
  e.Compile(QStringLiteral("MAX(IF(X>0, X, 1/0))"));
  e.ResetAggregates();
  Take(0), Take(5);
  EXPECT_TRUE(Is(K::ERROR, "Cannot divide by 0"));
  e.ResetAggregates();
  Take(5), Take(0), Take(7);
  EXPECT_TRUE(Is(K::INTEGER, "7"));
}

// COUNT goes by the number of Accumulate calls; the value of X plays no part.
TEST_F(Aggregates, Count) {
  e.Compile(QStringLiteral("COUNT"));
  e.ResetAggregates();
  Take(1), Take(1), Take(1);
  EXPECT_TRUE(Is(K::INTEGER, "3"));
  EXPECT_TRUE(Is(K::INTEGER, "3"));  // printing takes nothing in
  e.ResetAggregates();
  EXPECT_TRUE(Is(K::INTEGER, "0"));
}

// SUM(X) is 3, SUM(X*2) is 2+4 = 6 and COUNT() is 2, so the whole is 3000+6+2. The factor 1000
// keeps the first sum apart from the rest, so state shared between the two SUM calls would show in
// the digits.
TEST_F(Aggregates, EachCallKeepsItsOwnState) {
  e.Compile(QStringLiteral("SUM(X)*1000+SUM(X*2)+COUNT()"));
  EXPECT_TRUE(e.HasAggregates());
  e.ResetAggregates();
  Take(1), Take(2);
  EXPECT_TRUE(Is(K::INTEGER, "3008"));
  // A new compile starts from nothing.
  e.Compile(QStringLiteral("SUM(X)"));
  EXPECT_TRUE(Is(K::INTEGER, "0"));
  e.Compile(QStringLiteral("X+1"));
  EXPECT_FALSE(e.HasAggregates());
}

}  // namespace
